// Collider shapes for tests that drive the physics backend directly.
#pragma once

#include <memory>

#include "engine/physics/PhysicsWorld.h"

namespace testing_support {

inline const glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

inline engine::ShapeDesc Box(glm::vec3 size) {
  engine::ShapeDesc s;
  s.kind = engine::ShapeKind::Box;
  s.size = size;
  return s;
}

inline engine::ShapeDesc Sphere(float radius) {
  engine::ShapeDesc s;
  s.kind = engine::ShapeKind::Sphere;
  s.radius = radius;
  return s;
}

inline engine::ShapeDesc Capsule(float radius, float height) {
  engine::ShapeDesc s;
  s.kind = engine::ShapeKind::Capsule;
  s.radius = radius;
  s.height = height;
  return s;
}

// A flat square of two triangles, facing up, `half` from its centre to each side.
inline engine::ShapeDesc Quad(float half) {
  auto mesh = std::make_shared<engine::MeshData>();
  mesh->vertices = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  engine::ShapeDesc s;
  s.kind = engine::ShapeKind::Mesh;
  s.mesh = mesh;
  return s;
}

}  // namespace testing_support
