// Image: a sprite drawn in an interface rectangle, tinted by its colour, optionally cut by a
// fill amount, through a material. Without a material of its own an image uses its default
// material (one per image, made on first use), and going back to it is setting none.
#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
  ENGINE_CLONEABLE(Image)

 public:
  Image() = default;
  ~Image() override;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  // 0..1 (clamped): how much of the picture a filled image shows.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The material drawn with: the image's own one, or its default material.
  const std::shared_ptr<Material>& material() const;
  // Gives the image a material of its own; none goes back to the default material.
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  const std::shared_ptr<Material>& defaultMaterial() const;
  bool usesDefaultMaterial() const { return material_ == nullptr; }

  // Makes the rectangle the size of the sprite (nothing without a sprite).
  void SetNativeSize();

 protected:
  // A copy shares sprite and own material but makes its own default material on first use.
  Image(const Image& other)
      : Graphic(other),
        sprite_(other.sprite_),
        fillAmount_(other.fillAmount_),
        material_(other.material_) {}

 private:
  std::shared_ptr<Sprite> sprite_;
  float fillAmount_ = 1.0f;
  std::shared_ptr<Material> material_;
  mutable std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace engine
