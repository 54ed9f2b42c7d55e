/*
 * Holds shared, read-only triangle data and reports a replaced mesh through ShapeChanged.
 */
#include "engine/physics/MeshCollider.h"

#include <utility>

namespace engine {

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> mesh) {
  mesh_ = std::move(mesh);
  ShapeChanged();
}

ShapeDesc MeshCollider::localShape() const {
  ShapeDesc shape;
  shape.kind = ShapeKind::Mesh;
  shape.mesh = mesh_;
  return shape;
}

}  // namespace engine
