/*
 * Keeps the root objects in order in one vector whose slots before head_ have already left, so
 * indexes passed in or returned here count from head_ and not from the start of the vector.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  const std::span<GameObject* const> live = roots();
  return {live.begin(), live.end()};
}

void Scene::InsertRoot(std::size_t index, GameObject* root) {
  const std::size_t at = head_ + std::min(index, rootCount());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), root);
}

void Scene::RemoveRoot(const GameObject* root) {
  if (head_ < roots_.size() && roots_[head_] == root) {
    roots_[head_++] = nullptr;
    // Drop the part that left once it outweighs the rest.
    if (head_ == roots_.size()) {
      roots_.clear();
      head_ = 0;
    } else if (head_ >= 64 && head_ * 2 >= roots_.size()) {
      // With 100 slots this erase comes at the 64th front removal, as 64 * 2 >= 100; with 1000
      // slots it waits for the 500th, so shifting the rest stays cheap per removal.
      roots_.erase(roots_.begin(), roots_.begin() + static_cast<std::ptrdiff_t>(head_));
      head_ = 0;
    }
    return;
  }
  const std::size_t index = IndexOfRoot(root);
  if (index < rootCount())
    roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(head_ + index));
}

std::size_t Scene::IndexOfRoot(const GameObject* root) const {
  const std::span<GameObject* const> live = roots();
  return static_cast<std::size_t>(std::find(live.begin(), live.end(), root) - live.begin());
}

}  // namespace engine
