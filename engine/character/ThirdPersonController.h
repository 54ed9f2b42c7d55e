#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class ThirdPersonCamera;
class ThirdPersonInput;

// Moves the player's body on the ground from the movement input, relative to its camera rig.
//
// Each frame, while enabled and not locked (`lockMovement`), the input of the body's
// ThirdPersonInput (x "Horizontal", y "Vertical", its length held to 1) is turned into a ground
// direction along the camera's heading (world axes without a camera) and the body moves by
// input times speed. Unless strafing, the body turns toward where it moves, at most
// `rotationSpeed` degrees a second (0 or less: at once); while strafing it keeps its facing.
//
// Speed: sprinting (and not strafing) runs at `freeRunSpeed + sprintModifier`, but never faster
// than `freeSprintSpeed` when that is above 0; otherwise `freeWalkSpeed` with `walkByDefault`,
// else `freeRunSpeed`.
//
// A body with a moving physics body is moved through its velocity (the ground part is set, the
// vertical part is left to gravity), so walls stop it. Any other body is moved by its transform
// and then put down on the ground found below it within `stepHeight` (rays against
// `groundLayers`); with no ground there it keeps its height. Such a body is still stopped by the
// level's fixed geometry (solid colliders without a physics body, on `wallLayers`, whose face
// stands steeper than 45 degrees): it comes to rest just touching the face, so the contact is
// reported, and slides along it with what is left of the move.
class ThirdPersonController : public Behaviour {
  ENGINE_CLONEABLE(ThirdPersonController)

 public:
  ThirdPersonController() = default;

  bool lockMovement = false;
  bool isStrafing = false;
  bool isSprinting = false;
  bool walkByDefault = false;

  float freeWalkSpeed = 2.0f;
  float freeRunSpeed = 4.0f;
  float freeSprintSpeed = 6.0f;
  float sprintModifier = 2.0f;
  float rotationSpeed = 720.0f;

  float stepHeight = 0.5f;
  // Layers that count as ground (all by default; triggers never do). A game
  // whose volumes are solid on some layer leaves that layer out here.
  std::uint32_t groundLayers = ~0u;
  // Layers whose fixed geometry stops a body moved by its transform.
  std::uint32_t wallLayers = ~0u;

  // The camera rig the input is relative to. Unset: the first ThirdPersonCamera among the
  // children of the body's parent (the rig next to the body), looked up when needed.
  const Ref<ThirdPersonCamera>& cameraRig() const { return cameraRig_; }
  void SetCameraRig(ThirdPersonCamera* rig);
  // The rig in use (found as above), or none.
  ThirdPersonCamera* FindCameraRig();

  // Speed the body would move at with full input, given the flags above.
  float CurrentSpeed() const;
  // The input of the last frame (zero when locked or without input handler).
  Vector2 input() const { return input_; }
  // Length of the last frame's input (0..1), remembered until the next frame moves or stops the
  // body; code that holds the player clears it together with the lock.
  float inputMagnitude = 0.0f;
  // Ground velocity of the last frame (units per second).
  Vector3 velocity() const { return velocity_; }
  bool isMoving() const { return glm::length(velocity_) > 1e-4f; }

  // Moves the body for one frame of `dt` seconds with the given input (what Update does with the
  // input handler's values); exposed so tools can drive a body without an input handler.
  void Move(const Vector2& moveInput, float dt);

  void Update() override;
  void OnDisable() override;

 private:
  Vector3 GroundDirection(const Vector2& moveInput);
  void StopBody();
  void SnapToGround();
  Vector3 ClipAgainstWalls(const Vector3& step) const;

  Ref<ThirdPersonCamera> cameraRig_;
  Vector2 input_{0.0f, 0.0f};
  Vector3 velocity_{0.0f, 0.0f, 0.0f};
};

}  // namespace engine
