/*
 * Converts between screen pixels and world space for a perspective camera, and finds cameras in a
 * world. Both conversions take their size from screenSize() and their half extents from the field
 * of view, so they must change together to stay inverses.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

namespace {

constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.0f;

}  // namespace

Vector2 Camera::screenSize() const {
  // Both sides must be positive; setting only one falls through to the next source.
  if (pixelWidth > 0 && pixelHeight > 0) {
    return {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  }
  if (targetTexture && targetTexture->width() > 0 && targetTexture->height() > 0) {
    return targetTexture->size();
  }
  const DeviceInfo& device = world().device();
  // A missing device size counts as 1, which keeps the divisions by width and height finite.
  const float w = device.screenWidth > 0 ? static_cast<float>(device.screenWidth) : 1.0f;
  const float h = device.screenHeight > 0 ? static_cast<float>(device.screenHeight) : 1.0f;
  return {w, h};
}

float Camera::aspect() const {
  const Vector2 size = screenSize();
  return size.x / size.y;
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
  const Vector2 size = screenSize();
  // Normalised device position in -1..1 on both axes.
  const float nx = screenPoint.x / size.x * 2.0f - 1.0f;
  const float ny = screenPoint.y / size.y * 2.0f - 1.0f;
  const float halfHeight = std::tan(fieldOfView * 0.5f * kDegreesToRadians);
  const float halfWidth = halfHeight * aspect();
  // On an 800 by 600 screen with a 60 degree view, the half extents at depth 1 are about 0.770 and
  // 0.577, so pixel (800, 600) gives (0.770, 0.577, 1) and the middle gives (0, 0, 1).
  const Vector3 local{nx * halfWidth, ny * halfHeight, 1.0f};
  const Transform* t = transform();
  Ray ray;
  ray.direction = glm::normalize(t->TransformDirection(local));
  // `local` reaches depth 1, so the ray meets the near plane at `nearClipPlane` times its length.
  ray.origin = t->position() + ray.direction * (nearClipPlane * glm::length(local));
  return ray;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& worldPoint) const {
  const Transform* t = transform();
  const Vector3 local = t->InverseTransformDirection(worldPoint - t->position());
  const Vector2 size = screenSize();
  // In the plane of the camera the projection would divide by almost zero, so the screen centre
  // stands in.
  if (std::abs(local.z) < 1e-6f) return {size.x * 0.5f, size.y * 0.5f, local.z};
  const float halfHeight = std::tan(fieldOfView * 0.5f * kDegreesToRadians);
  const float halfWidth = halfHeight * aspect();
  // Behind the camera local.z is negative, which mirrors x and y about the screen centre.
  const float nx = local.x / (local.z * halfWidth);
  const float ny = local.y / (local.z * halfHeight);
  return {(nx + 1.0f) * 0.5f * size.x, (ny + 1.0f) * 0.5f * size.y, local.z};
}

Camera* Camera::main(const World& world) {
  Camera* found = nullptr;
  world.VisitObjects(false, [&](GameObject& go) {
    if (!go.CompareTag(kMainCameraTag)) return false;
    for (Camera* camera : go.GetComponents<Camera>()) {
      if (camera->enabled()) {
        found = camera;
        // Ends the search at the first match; a tagged object whose cameras are all disabled is
        // passed over.
        return true;
      }
    }
    return false;
  });
  return found;
}

std::vector<Camera*> Camera::allCameras(const World& world) {
  std::vector<Camera*> out;
  for (Camera* camera : world.FindObjectsOfType<Camera>()) {
    if (camera->enabled()) out.push_back(camera);
  }
  return out;
}

Camera* Camera::FindByName(const World& world, std::string_view objectName) {
  Camera* found = nullptr;
  world.VisitObjects(false, [&](GameObject& go) {
    if (go.name() != objectName) return false;
    found = go.GetComponent<Camera>();
    // An object of the right name but without a camera does not end the search.
    return found != nullptr;
  });
  return found;
}

}  // namespace engine
