#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule along one local axis; `height` is the whole length, caps
// included (a height below twice the radius leaves a sphere).
class CapsuleCollider : public Collider {
  ENGINE_CLONEABLE(CapsuleCollider)

 public:
  CapsuleCollider() = default;

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);
  float height() const { return height_; }
  void SetHeight(float height);
  // 0 = x, 1 = y, 2 = z.
  int direction() const { return direction_; }
  void SetDirection(int direction);

 protected:
  CapsuleCollider(const CapsuleCollider&) = default;
  ShapeDesc localShape() const override;

 private:
  Vector3 center_{0.0f, 0.0f, 0.0f};
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
