#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// A shader is known by its name only: nothing is drawn, but materials remember which shader they
// were made from, and components that switch shaders compare and copy them.
class Shader {
 public:
  explicit Shader(std::string name) : name_(std::move(name)) {}

  static std::shared_ptr<Shader> Create(std::string name) {
    return std::make_shared<Shader>(std::move(name));
  }

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace engine
