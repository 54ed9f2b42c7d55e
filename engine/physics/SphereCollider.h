#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A collider whose whole shape is a centre and a radius, both private so that outside code changes
// them only through setters that call ShapeChanged().
class SphereCollider : public Collider {
  ENGINE_CLONEABLE(SphereCollider)

 public:
  SphereCollider() = default;

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  SphereCollider(const SphereCollider&) = default;
  ShapeDesc localShape() const override;

 private:
  Vector3 center_{0.0f, 0.0f, 0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
