/*
 * Falls back to a default material that is built on first request and then cached, so repeated
 * calls return the same one.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Image::~Image() = default;

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

const std::shared_ptr<Material>& Image::defaultMaterial() const {
  if (!defaultMaterial_) defaultMaterial_ = Material::CreateImageDefault();
  return defaultMaterial_;
}

const std::shared_ptr<Material>& Image::material() const {
  return material_ ? material_ : defaultMaterial();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  // SetSize allows for stretched anchors; setting the size delta alone would not.
  if (RectTransform* rt = rectTransform()) rt->SetSize(sprite_->size());
}

}  // namespace engine
