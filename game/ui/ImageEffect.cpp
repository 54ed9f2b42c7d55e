/*
 * Keeps one effect material per component and puts it on the image or takes it off; Refresh finds
 * the image that Enable then works with.
 */
#include "game/ui/ImageEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ImageEffect::Start() {
  Refresh();
}

void ImageEffect::PrepareMaterial(const engine::Image& image) {
  // Shaders are compared by name, so another shader of the same name keeps the old material.
  if (!material || material->shaderName() != shader->name()) {
    material = engine::Material::Create(*shader);
  }
  const auto& sprite = image.sprite();
  material->SetTexture(engine::Material::kMainTexture, sprite ? sprite->texture() : nullptr);
}

void ImageEffect::Refresh() {
  img = GetComponent<engine::Image>();
  engine::Image* image = img.get();
  if (!image || !image->sprite() || !shader) return;
  PrepareMaterial(*image);
  image->SetMaterial(material);
}

void ImageEffect::Enable(bool needEnable) {
  engine::Image* image = img.get();
  if (!image || !shader) return;
  enable = needEnable;
  if (!needEnable) {
    image->SetMaterial(nullptr);
    return;
  }
  // An existing material keeps its texture here; after a change of sprite, call Refresh.
  if (!material) PrepareMaterial(*image);
  image->SetMaterial(material);
}
