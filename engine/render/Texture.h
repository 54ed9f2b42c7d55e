#pragma once

#include <memory>
#include <string>
#include <utility>

#include <glm/vec2.hpp>

namespace engine {

// A texture as the game sees it without a screen: a name and a pixel size. Textures are shared
// assets, so sprites and materials hold them through shared pointers.
class Texture {
 public:
  Texture(std::string name, int width, int height)
      : name_(std::move(name)), width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height) {}

  static std::shared_ptr<Texture> Create(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
  }

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

 private:
  std::string name_;
  int width_;
  int height_;
};

}  // namespace engine
