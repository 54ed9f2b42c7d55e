// Scene: a loaded scene, the owner of its root objects (in order). Scenes are
// built by builder functions registered with the SceneManager by name.
#pragma once

#include <cstddef>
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
  bool isLoaded() const { return loaded_; }
  // The keep-alive scene holds objects that survive every unload.
  bool isKeepAlive() const { return keepAlive_; }
  std::size_t rootCount() const { return roots_.size(); }
  // Root objects in order, inactive ones included.
  std::vector<GameObject*> GetRootGameObjects() const { return roots_; }
  const std::vector<GameObject*>& roots() const { return roots_; }

  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

 private:
  friend class World;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

  std::string name_;
  int handle_;
  bool loaded_ = false;
  bool keepAlive_ = false;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
