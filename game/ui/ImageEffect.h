// ImageEffect: draws its object's image through a material made from `shader` (a special look
// switched on and off by code), with the image's sprite as the material's main texture.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace engine {
class Image;
}

class ImageEffect : public engine::Behaviour {
  ENGINE_CLONEABLE(ImageEffect)

 public:
  ImageEffect() = default;

  std::shared_ptr<engine::Shader> shader;
  bool enable = false;
  engine::Ref<engine::Image> img;
  std::shared_ptr<engine::Material> material;

  void Start() override;
  // Takes the object's image again and gives it the effect material, textured with the image's
  // sprite. The material is made once and then reused (made anew only when `shader` changed).
  void Refresh();
  // Switches between the effect material and the image's default material.
  void Enable(bool needEnable);

 protected:
  // A copy makes its own material: two images must not share one texture slot.
  ImageEffect(const ImageEffect& other)
      : engine::Behaviour(other), shader(other.shader), enable(other.enable), img(other.img) {}

 private:
  void PrepareMaterial(const engine::Image& image);
};
