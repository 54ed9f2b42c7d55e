#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class World;

// A line in space: a start and a unit direction.
struct Ray {
  Vector3 origin{0.0f, 0.0f, 0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A view into the world, as state: a perspective camera looking along its object's forward axis.
// The main camera is the first enabled camera, on an active object tagged "MainCamera", in the
// world's lookup order. Screen points are in pixels with (0, 0) at the bottom left; the screen is
// the world's device screen unless `pixelWidth` / `pixelHeight` are set above 0 (a camera that
// renders into a window picture), or else the size of `targetTexture` when it has one.
class Camera : public Behaviour {
  ENGINE_CLONEABLE(Camera)

 public:
  static constexpr std::string_view kMainCameraTag = "MainCamera";

  Camera() = default;

  // Vertical field of view in degrees.
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  // Cameras with a higher depth draw later (over lower ones).
  float depth = 0.0f;
  Color backgroundColor = Color::Black();
  int pixelWidth = 0;
  int pixelHeight = 0;
  // The picture this camera draws into instead of the screen (a preview in a window); none: the
  // screen.
  std::shared_ptr<Texture> targetTexture;

  // Draws: enabled and on an active object.
  bool isRendering() const { return isActiveAndEnabled(); }

  // Screen size in pixels used by the conversions below.
  Vector2 screenSize() const;
  float aspect() const;

  // The ray from the camera through a screen point; it starts where that line crosses the near
  // clip plane.
  Ray ScreenPointToRay(const Vector2& screenPoint) const;
  // The screen point of a world point (x, y in pixels, z the distance in front of the camera;
  // z is negative for points behind it).
  Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;

  // The main camera of a world, or none.
  static Camera* main(const World& world);
  // Every camera that draws, in lookup order.
  static std::vector<Camera*> allCameras(const World& world);
  // The first camera on an active object of that name, enabled or not; none when there is none.
  static Camera* FindByName(const World& world, std::string_view objectName);
};

}  // namespace engine
