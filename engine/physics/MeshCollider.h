#pragma once

#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// A collider made of triangles. Rays hit its faces from either side; it
// contains no inside. Under a non-kinematic body it stands in as the convex
// hull of its vertices.
class MeshCollider : public Collider {
  ENGINE_CLONEABLE(MeshCollider)

 public:
  MeshCollider() = default;

  const std::shared_ptr<const MeshData>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<const MeshData> mesh);

 protected:
  MeshCollider(const MeshCollider&) = default;
  ShapeDesc localShape() const override;

 private:
  std::shared_ptr<const MeshData> mesh_;
};

}  // namespace engine
