/*
 * Adds, removes and builds entries of the path table, where templates are stored as ordinary
 * assets of type Template and share their paths with all others.
 */
#include "engine/core/Resources.h"

#include "engine/core/World.h"

namespace engine {

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  auto t = std::make_shared<Template>(path, std::move(builder));
  Register<Template>(std::move(path), std::move(t));
}

void Resources::Remove(std::string_view path) {
  auto it = assets_.find(path);
  if (it != assets_.end()) assets_.erase(it);
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent) {
  // Null also when the path holds an asset of another type.
  std::shared_ptr<Template> t = LoadTemplate(path);
  if (!t) {
    world_.log().Warning("No template at '" + std::string(path) + "'");
    return nullptr;
  }
  return world_.Instantiate(*t, parent);
}

}  // namespace engine
