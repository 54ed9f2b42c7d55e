#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

// What an object shows, without drawing it: whether it is shown (enabled), its material slots and
// the box it takes up. The box is given in the object's own space (`localBounds`, a unit cube
// around the origin unless a builder says otherwise) and read in world space through the
// object's transform.
class Renderer : public Behaviour {
  ENGINE_CLONEABLE(Renderer)

 public:
  Renderer() = default;
  ~Renderer() override;

  // Shown: enabled and on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

  // ---- materials (shared by reference; see Material)
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
  }
  std::size_t materialCount() const { return materials_.size(); }
  // The first slot, or none without slots.
  std::shared_ptr<Material> material() const {
    return materials_.empty() ? nullptr : materials_.front();
  }
  // Puts a material in the first slot (adding the slot when there is none).
  void SetMaterial(std::shared_ptr<Material> material);
  // Every slot gets the same material, keeping the number of slots.
  void SetAllMaterials(const std::shared_ptr<Material>& material);

  // ---- bounds
  const Bounds& localBounds() const { return localBounds_; }
  void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
  // The axis-aligned box in world space around the carried local box.
  Bounds bounds() const;

 protected:
  Renderer(const Renderer&) = default;

 private:
  std::vector<std::shared_ptr<Material>> materials_;
  Bounds localBounds_{Vector3(0.0f), Vector3(1.0f)};
};

// The renderer of a solid model (walls, waypoint areas, props).
class MeshRenderer : public Renderer {
  ENGINE_CLONEABLE(MeshRenderer)

 public:
  MeshRenderer() = default;
};

// The renderer of an animated, skinned model (characters).
class SkinnedMeshRenderer : public Renderer {
  ENGINE_CLONEABLE(SkinnedMeshRenderer)

 public:
  SkinnedMeshRenderer() = default;
};

// The fading streak behind a moving object (bullets).
class TrailRenderer : public Renderer {
  ENGINE_CLONEABLE(TrailRenderer)

 public:
  TrailRenderer() = default;
  // Seconds a point of the trail stays visible.
  float time = 0.2f;
};

}  // namespace engine
