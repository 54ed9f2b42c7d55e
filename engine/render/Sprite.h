#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A picture for the interface: a named region of a texture. Without an explicit size the sprite
// covers its whole texture; its size is the native size an image takes on request. Sprites are
// shared assets: images hold them through shared pointers and compare them by identity.
class Sprite {
 public:
  Sprite(std::string name, std::shared_ptr<const Texture> texture)
      : name_(std::move(name)), texture_(std::move(texture)) {
    if (texture_) size_ = texture_->size();
  }
  Sprite(std::string name, std::shared_ptr<const Texture> texture, glm::vec2 size)
      : name_(std::move(name)), texture_(std::move(texture)), size_(ClampSize(size)) {}

  // A sprite with its own texture of the same name and the given size.
  static std::shared_ptr<Sprite> Create(std::string name, int width, int height) {
    auto texture = Texture::Create(name, width, height);
    return std::make_shared<Sprite>(std::move(name), std::move(texture));
  }
  static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<const Texture> texture) {
    return std::make_shared<Sprite>(std::move(name), std::move(texture));
  }

  const std::string& name() const { return name_; }
  const std::shared_ptr<const Texture>& texture() const { return texture_; }
  // Native size in pixels (width, height).
  glm::vec2 size() const { return size_; }
  float width() const { return size_.x; }
  float height() const { return size_.y; }

 private:
  static glm::vec2 ClampSize(glm::vec2 s) { return {s.x < 0 ? 0.0f : s.x, s.y < 0 ? 0.0f : s.y}; }

  std::string name_;
  std::shared_ptr<const Texture> texture_;
  glm::vec2 size_{0.0f, 0.0f};
};

}  // namespace engine
