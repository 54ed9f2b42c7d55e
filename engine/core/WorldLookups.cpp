// World: finding objects by name, path and tag, and visiting them in lookup order.
#include "engine/core/WorldImpl.h"

namespace engine {

std::size_t World::objectCount() const {
  return impl_->objects.size();
}

// Scenes are taken in order, and so are the roots within each; once WalkActive returns true, the
// return leaves both loops, so later roots and scenes are not visited.
void World::VisitObjects(bool includeInactive,
                         const std::function<bool(GameObject&)>& visit) const {
  for (const auto& scene : scenes_->allScenes()) {
    for (GameObject* root : scene->roots()) {
      if (root->WalkActive(includeInactive, [&](const GameObject& go) {
            return visit(const_cast<GameObject&>(go));
          }))
        return;
    }
  }
}

// A leading '/' demands that the first name belong to a root, and "" or "/" alone gives null.
// "A/B/" splits into A and B, as the loop ends when nothing follows the last slash.
GameObject* World::Find(std::string_view nameOrPath) const {
  bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (anchored) nameOrPath.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!nameOrPath.empty()) {
    std::size_t slash = nameOrPath.find('/');
    parts.push_back(nameOrPath.substr(0, slash));
    if (slash == std::string_view::npos) break;
    nameOrPath.remove_prefix(slash + 1);
  }
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  VisitObjects(false, [&](GameObject& go) {
    // The last name is tested first, so parents are climbed only for objects that can still match.
    if (go.name_ != parts.back()) return false;
    const GameObject* at = &go;
    // For "A/B/C" the parent must be B (i = 1) and its parent A (i = 0); a single name skips the
    // loop.
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
      at = at->parent();
      if (!at || at->name_ != parts[i]) return false;
    }
    if (anchored && at->parent()) return false;
    found = &go;
    return true;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  return impl_->tags.First(tag);
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  impl_->tags.Collect(tag, out);
  return out;
}

void World::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
  impl_->tags.Collect(tag, out);
}

}  // namespace engine
