// Resources: the world's registry of object templates and assets by path
// ("TasksWindow/TasksWindow", "Equipment/knife"). A template is a builder
// function that makes a fresh object tree; Instantiate builds it and names
// the copy "<name>(Clone)". Assets are shared values of any type. Looking up
// a path that is missing (or holds another type) gives none.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class World;

// Builds the template's root object under `parent` (nullptr: a scene root)
// and returns it.
using TemplateBuilder = std::function<GameObject*(World& world, GameObject* parent)>;

class Template {
 public:
  Template(std::string path, TemplateBuilder builder)
      : path_(std::move(path)), builder_(std::move(builder)) {}
  const std::string& path() const { return path_; }
  const TemplateBuilder& builder() const { return builder_; }

 private:
  std::string path_;
  TemplateBuilder builder_;
};

class Resources {
 public:
  explicit Resources(World& world) : world_(world) {}

  void RegisterTemplate(std::string path, TemplateBuilder builder);
  template <class T>
  void Register(std::string path, std::shared_ptr<T> asset) {
    assets_[std::move(path)] = Entry{std::type_index(typeid(T)), std::move(asset)};
  }
  bool Contains(std::string_view path) const { return assets_.find(path) != assets_.end(); }
  void Remove(std::string_view path);

  // The asset of type T at `path`; nullptr when missing or of another type.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) const {
    auto it = assets_.find(path);
    if (it == assets_.end() || it->second.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(it->second.value);
  }
  std::shared_ptr<Template> LoadTemplate(std::string_view path) const {
    return Load<Template>(path);
  }
  // Every asset of type T whose path starts with `folder` ("characters/"), in path order.
  template <class T>
  std::vector<std::pair<std::string, std::shared_ptr<T>>> LoadAll(std::string_view folder) const {
    std::vector<std::pair<std::string, std::shared_ptr<T>>> out;
    for (auto it = assets_.lower_bound(folder); it != assets_.end(); ++it) {
      if (it->first.compare(0, folder.size(), folder) != 0) break;
      if (it->second.type == std::type_index(typeid(T)))
        out.emplace_back(it->first, std::static_pointer_cast<T>(it->second.value));
    }
    return out;
  }

  // Builds the template at `path`; nullptr (warning logged) when there is none.
  GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);

 private:
  struct Entry {
    std::type_index type = std::type_index(typeid(void));
    std::shared_ptr<void> value;
  };
  World& world_;
  std::map<std::string, Entry, std::less<>> assets_;
};

}  // namespace engine
