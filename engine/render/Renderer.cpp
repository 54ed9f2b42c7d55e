/*
 * Fills material slots and turns the local box into a world-space one.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace engine {

Renderer::~Renderer() = default;

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
  } else {
    materials_.front() = std::move(material);
  }
}

void Renderer::SetAllMaterials(const std::shared_ptr<Material>& material) {
  // With no slots this does nothing, unlike SetMaterial, which adds one.
  for (auto& slot : materials_) slot = material;
}

Bounds Renderer::bounds() const {
  const Transform* t = transform();
  // Without a transform the local box is returned unchanged.
  if (!t) return localBounds_;
  return localBounds_.Transformed(t->localToWorldMatrix());
}

}  // namespace engine
