#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// Drawing state shared by renderers and images: the shader it was made from, a tint colour and
// named texture properties ("_TextureMain", ...). Materials are shared by reference: a renderer
// and the code that tints it hold the same std::shared_ptr<Material>, so a colour change is seen
// by everyone who holds it. Copying a material (Clone) makes an independent instance.
class Material {
 public:
  // Shader behind the default material of interface images.
  static constexpr std::string_view kImageDefaultShader = "UI/Default";
  // The texture property every shader of the game samples as its main picture.
  static constexpr std::string_view kMainTexture = "_TextureMain";

  explicit Material(std::string shaderName) : shaderName_(std::move(shaderName)) {}
  explicit Material(const Shader& shader) : shaderName_(shader.name()) {}

  static std::shared_ptr<Material> Create(std::string shaderName) {
    return std::make_shared<Material>(std::move(shaderName));
  }
  static std::shared_ptr<Material> Create(const Shader& shader) {
    return std::make_shared<Material>(shader);
  }
  // A fresh default material for an interface image: white, no textures. Each image keeps its own,
  // so a tint on one image's default never shows on another.
  static std::shared_ptr<Material> CreateImageDefault() {
    return std::make_shared<Material>(std::string(kImageDefaultShader));
  }
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::string& shaderName() const { return shaderName_; }
  bool IsImageDefault() const { return shaderName_ == kImageDefaultShader; }

  // Name of the material for logs and lookups; defaults to the shader's name.
  const std::string& name() const { return name_.empty() ? shaderName_ : name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Tint as RGBA in 0..1; white by default.
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  // Named texture properties. Setting none clears the texture but keeps the property.
  void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    auto it = textures_.find(property);
    if (it == textures_.end()) {
      textures_.emplace(std::string(property), std::move(texture));
    } else {
      it->second = std::move(texture);
    }
  }
  // The texture under a property, or none when the property is missing or empty.
  std::shared_ptr<const Texture> GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
  }
  bool HasProperty(std::string_view property) const {
    return textures_.find(property) != textures_.end();
  }
  // Property names in sorted order (deterministic for tests and logs).
  std::vector<std::string> texturePropertyNames() const {
    std::vector<std::string> names;
    names.reserve(textures_.size());
    for (const auto& [name, texture] : textures_) names.push_back(name);
    return names;
  }

 private:
  std::string shaderName_;
  std::string name_;
  Color color_ = Color::White();
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> textures_;
};

}  // namespace engine
