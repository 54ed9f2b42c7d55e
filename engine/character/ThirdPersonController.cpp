#include "engine/character/ThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 180.0f / 3.14159265358979323846f;

// Signed yaw (degrees) of a ground direction: 0 along +z, 90 along +x.
float YawOf(const Vector3& direction) {
  return std::atan2(direction.x, direction.z) * kRadiansToDegrees;
}

// Shortest signed turn from one yaw to another, in (-180, 180].
float DeltaAngle(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace

void ThirdPersonController::SetCameraRig(ThirdPersonCamera* rig) {
  cameraRig_ = rig;
}

ThirdPersonCamera* ThirdPersonController::FindCameraRig() {
  if (cameraRig_) return cameraRig_.get();
  const Transform* parent = transform()->parent();
  if (!parent) return nullptr;
  for (const Transform* sibling : parent->children()) {
    if (auto* rig = sibling->GetComponent<ThirdPersonCamera>()) {
      cameraRig_ = rig;
      return rig;
    }
  }
  return nullptr;
}

float ThirdPersonController::CurrentSpeed() const {
  if (isSprinting && !isStrafing) {
    const float sprint = freeRunSpeed + sprintModifier;
    return freeSprintSpeed > 0.0f ? std::min(sprint, freeSprintSpeed) : sprint;
  }
  return walkByDefault ? freeWalkSpeed : freeRunSpeed;
}

Vector3 ThirdPersonController::GroundDirection(const Vector2& moveInput) {
  Vector3 forward = kForward;
  Vector3 right = kRight;
  if (ThirdPersonCamera* rig = FindCameraRig()) {
    forward = rig->flatForward();
    right = rig->flatRight();
  }
  return forward * moveInput.y + right * moveInput.x;
}

void ThirdPersonController::Move(const Vector2& moveInput, float dt) {
  Vector2 in = moveInput;
  if (!std::isfinite(in.x) || !std::isfinite(in.y)) in = {0.0f, 0.0f};
  const float length = glm::length(in);
  if (length > 1.0f) in /= length;
  input_ = in;
  inputMagnitude = std::min(length, 1.0f);

  const Vector3 direction = GroundDirection(in);
  velocity_ = direction * CurrentSpeed();

  Transform* body = transform();
  Rigidbody* rigidbody = GetComponent<Rigidbody>();
  if (rigidbody && rigidbody->isActiveAndEnabled() && !rigidbody->isKinematic()) {
    // The simulation moves the body; only its ground velocity is ours. It must not tip over.
    const Vector3 current = rigidbody->velocity();
    rigidbody->SetVelocity({velocity_.x, current.y, velocity_.z});
    rigidbody->SetAngularVelocity({0.0f, 0.0f, 0.0f});
  } else if (dt > 0.0f && glm::length(velocity_) > 0.0f) {
    body->SetPosition(body->position() + ClipAgainstWalls(velocity_ * dt));
    SnapToGround();
  }

  if (!isStrafing && glm::length(direction) > 1e-4f) {
    const Vector3 euler = body->eulerAngles();
    const float goal = YawOf(direction);
    float turn = DeltaAngle(euler.y, goal);
    if (rotationSpeed > 0.0f) {
      const float most = rotationSpeed * std::max(dt, 0.0f);
      turn = std::clamp(turn, -most, most);
    }
    body->SetEulerAngles({euler.x, euler.y + turn, euler.z});
  }
}

void ThirdPersonController::SnapToGround() {
  Transform* body = transform();
  // The ground does not move with the body, so the places physics holds are good enough; hits on
  // the body's own colliders are skipped below.
  Physics& physics = Physics::Of(world());
  const Vector3 from = body->position() + kUp * stepHeight;
  for (const RaycastHit& hit : physics.RaycastAll(from, -kUp, stepHeight * 2.0f, groundLayers)) {
    const Collider* collider = hit.collider.get();
    if (!collider || collider->isTrigger()) continue;
    const GameObject* owner = hit.gameObject();
    if (owner && owner->transform()->IsChildOf(body)) continue;
    body->SetPosition({body->position().x, hit.point.y, body->position().z});
    return;
  }
}

Vector3 ThirdPersonController::ClipAgainstWalls(const Vector3& step) const {
  // The body's width: its capsule's radius, or a person's without one.
  float radius = 0.4f;
  if (const auto* capsule = GetComponent<CapsuleCollider>()) radius = capsule->radius();
  // How far the body may reach into a face, so that the touch is still a contact.
  constexpr float kTouch = 0.02f;
  // Faces flatter than this are ground or slopes, which the snap handles.
  constexpr float kSteepest = 0.7071f;

  const Transform* body = transform();
  Physics& physics = Physics::Of(world());
  // How far a move from `start` gets before a face stops it, and that face's ground normal.
  const auto reach = [&](const Vector3& start, const Vector3& move, Vector3& face) {
    const float length = glm::length(move);
    if (length <= 1e-6f) return 0.0f;
    const Vector3 direction = move / length;
    const Vector3 side = glm::normalize(glm::cross(kUp, direction)) * radius;
    const Vector3 waist = start + kUp * (stepHeight + 0.1f);
    float nearest = Physics::kInfinity;
    // The middle and both flanks, so a post between them still stops the body.
    for (const Vector3& from : {waist, waist + side, waist - side}) {
      for (const RaycastHit& hit :
           physics.RaycastAll(from, direction, length + radius, wallLayers)) {
        const Collider* collider = hit.collider.get();
        if (!collider || collider->isTrigger() || hit.rigidbody()) continue;
        const GameObject* owner = hit.gameObject();
        if (owner && owner->transform()->IsChildOf(body)) continue;
        if (std::abs(hit.normal.y) > kSteepest || glm::dot(hit.normal, direction) >= 0.0f) continue;
        if (hit.distance < nearest) {
          nearest = hit.distance;
          face = glm::normalize(Vector3{hit.normal.x, 0.0f, hit.normal.z});
        }
      }
    }
    return std::clamp(nearest - radius + kTouch, 0.0f, length);
  };

  const float stepLength = glm::length(step);
  Vector3 face{0.0f, 0.0f, 0.0f};
  const float free = reach(body->position(), step, face);
  if (free >= stepLength) return step;
  // Up to the face, then what is left of the move runs along it, unless a second face (a
  // corner) stops that too.
  const Vector3 moved = step * (free / stepLength);
  const Vector3 rest = step - moved;
  const Vector3 slide = rest - face * glm::dot(rest, face);
  const float slideLength = glm::length(slide);
  if (slideLength <= 1e-6f) return moved;
  Vector3 corner{0.0f, 0.0f, 0.0f};
  return moved + slide * (reach(body->position() + moved, slide, corner) / slideLength);
}

void ThirdPersonController::Update() {
  if (lockMovement) {
    StopBody();
    return;
  }
  auto* handler = GetComponent<ThirdPersonInput>();
  const Vector2 in = handler ? handler->ReadMove() : Vector2{0.0f, 0.0f};
  Move(in, world().time().deltaTime());
}

void ThirdPersonController::OnDisable() {
  StopBody();
}

void ThirdPersonController::StopBody() {
  const bool wasMoving = isMoving();
  input_ = {0.0f, 0.0f};
  inputMagnitude = 0.0f;
  velocity_ = {0.0f, 0.0f, 0.0f};
  // A body that the simulation moves would slide on with the last ground velocity.
  Rigidbody* rigidbody = GetComponent<Rigidbody>();
  if (wasMoving && rigidbody && !rigidbody->isKinematic()) {
    const Vector3 current = rigidbody->velocity();
    rigidbody->SetVelocity({0.0f, current.y, 0.0f});
  }
}

}  // namespace engine
