/*
 * A box shape for Collider, described by a center and a size.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_CLONEABLE(BoxCollider)

 public:
  BoxCollider() = default;

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& center);
  // Full size along each local axis.
  const Vector3& size() const { return size_; }
  void SetSize(const Vector3& size);

 protected:
  // Collider's copy constructor leaves the handle at kNoBody, so a copy starts without a body.
  BoxCollider(const BoxCollider&) = default;
  ShapeDesc localShape() const override;

 private:
  Vector3 center_{0.0f, 0.0f, 0.0f};
  Vector3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
