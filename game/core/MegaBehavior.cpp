/*
 * Finds descendants by name, measures objects and runs delayed actions. Lookups by name alone use
 * a map built once per component, while those given a parent walk the live hierarchy each time.
 * The GetMegaChild forms take either route and end in MegaOf, which adds the component where it is
 * missing.
 */
#include "game/core/MegaBehavior.h"

#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MegaObject.h"

namespace {

void Fill(std::map<std::string, engine::Ref<engine::GameObject>>& map, engine::Transform* root) {
  if (!root) return;
  root->gameObject()->ForEachDescendant(
      [&map](engine::GameObject& go) { map[go.name()] = engine::Ref<engine::GameObject>(&go); });
}

// Tests each child before going below it and stops at the first match, so among namesakes the
// first in depth-first order wins, whereas in the map the last one does. The parent must not be
// null.
engine::GameObject* Search(const std::string& name, engine::Transform* parent) {
  for (engine::Transform* child : parent->children()) {
    if (child->gameObject()->name() == name) return child->gameObject();
    if (child->childCount() > 0)
      if (engine::GameObject* found = Search(name, child)) return found;
  }
  return nullptr;
}

::MegaObject* MegaOf(engine::GameObject* go) {
  if (!go) return nullptr;
  if (auto* mega = go->GetComponent<::MegaObject>()) return mega;
  return go->AddComponent<::MegaObject>();
}

}  // namespace

MegaBehavior::Children::Children(engine::Transform* root) : transform(root) {
  Rescan();
}

void MegaBehavior::Children::Rescan() {
  Fill(map, transform.get());
}

engine::GameObject* MegaBehavior::Children::at(const std::string& name) const {
  auto it = map.find(name);
  if (it == map.end()) throw engine::KeyNotFoundException(name);
  // A destroyed descendant keeps its entry, so a known name can still give nullptr here instead of
  // throwing.
  return it->second.get();
}

::MegaObject* MegaBehavior::MegaObject() {
  // A failed lookup is not remembered: without the component, each call searches again.
  if (!_MegaObject) _MegaObject = GetComponent<::MegaObject>();
  return _MegaObject.get();
}

MegaBehavior::Children& MegaBehavior::children() {
  // The map is a snapshot; descendants added or renamed later are not found under their new names
  // until a Rescan().
  if (!_children) _children.emplace(transform());
  return *_children;
}

engine::GameObject* MegaBehavior::GetChild(const std::string& name) {
  return children().at(name);
}

engine::GameObject* MegaBehavior::GetChild(const std::string& name, engine::GameObject* parent) {
  return parent ? Search(name, parent->transform()) : nullptr;
}

engine::GameObject* MegaBehavior::GetChild(const std::string& name, engine::Transform* parent) {
  return parent ? Search(name, parent) : nullptr;
}

::MegaObject* MegaBehavior::GetMegaChild(const std::string& name) {
  const Children& map = children();
  auto it = map.map.find(name);
  if (it == map.map.end()) return nullptr;
  return MegaOf(it->second.get());
}

::MegaObject* MegaBehavior::GetMegaChild(const std::string& name, engine::GameObject* parent) {
  return MegaOf(GetChild(name, parent));
}

::MegaObject* MegaBehavior::GetMegaChild(const std::string& name, ::MegaObject* parent) {
  return GetMegaChild(name, parent ? parent->gameObject() : nullptr);
}

engine::Vector3 MegaBehavior::GetSize(engine::GameObject* obj) {
  if (!obj) return {0.0f, 0.0f, 0.0f};
  // An object with both components is measured by its rectangle.
  if (auto* rect = obj->GetComponent<engine::RectTransform>()) {
    const engine::Rect r = rect->rect();
    return {r.width, r.height, 0.0f};
  }
  if (auto* renderer = obj->GetComponent<engine::MeshRenderer>()) return renderer->bounds().size();
  return {0.0f, 0.0f, 0.0f};
}

engine::Vector3 MegaBehavior::GetSize(engine::Transform* transform) {
  return GetSize(transform ? transform->gameObject() : nullptr);
}

namespace {
// Both parameters are taken by value because the routine outlives the call that starts it;
// references would dangle across the wait.
engine::Routine AfterDelay(float delay, std::function<void()> action) {
  co_await engine::Wait(delay);
  if (action) action();
}
}  // namespace

engine::RoutineHandle MegaBehavior::PerformWithDelay(float delay, std::function<void()> action) {
  return StartRoutine(AfterDelay(delay, std::move(action)));
}
