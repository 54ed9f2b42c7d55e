/*
 * Builds the name-to-MegaObject map of an object's descendants, adding the component to those
 * without it.
 */
#include "game/core/MegaObject.h"

MegaObject::MegaChildren::MegaChildren(engine::Transform* root) : transform(root) {
  if (!root) return;
  root->gameObject()->ForEachDescendant([this](engine::GameObject& go) {
    MegaObject* mega = go.GetComponent<MegaObject>();
    if (!mega) mega = go.AddComponent<MegaObject>();
    map[go.name()] = engine::Ref<MegaObject>(mega);
  });
}

MegaObject* MegaObject::MegaChildren::at(const std::string& name) const {
  auto it = map.find(name);
  if (it == map.end()) throw engine::KeyNotFoundException(name);
  return it->second.get();
}

const MegaObject::MegaChildren& MegaObject::children() {
  // Built once and never refreshed, so descendants that arrive later stay out of this map.
  if (!_children) _children.emplace(transform());
  return *_children;
}
