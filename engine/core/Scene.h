// Scene: a loaded scene, the owner of its root objects (in order). Scenes are
// built by builder functions registered with the SceneManager by name.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
 public:
  const std::string& name() const { return name_; }
  // A number unique within the world.
  int handle() const { return handle_; }
  bool IsLoaded() const { return loaded_; }
  // The keep-alive scene holds objects that survive every unload.
  bool IsKeepAlive() const { return keepAlive_; }
  std::size_t rootCount() const { return roots_.size() - head_; }
  // Root objects in order, inactive ones included.
  std::vector<GameObject*> GetRootGameObjects() const;
  std::span<GameObject* const> roots() const { return {roots_.data() + head_, rootCount()}; }

  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

 private:
  friend class World;
  friend class SceneManager;
  friend class Transform;
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  // The first root leaves in constant time (an unload destroys the roots
  // front to back), any other by a search.
  void AddRoot(GameObject* root) { roots_.push_back(root); }
  void InsertRoot(std::size_t index, GameObject* root);
  void RemoveRoot(const GameObject* root);
  // rootCount() when it is not a root of this scene.
  std::size_t IndexOfRoot(const GameObject* root) const;

  std::string name_;
  int handle_;
  bool loaded_ = false;
  bool keepAlive_ = false;
  std::vector<GameObject*> roots_;
  std::size_t head_ = 0;  // roots_ before it have left
};

}  // namespace engine
