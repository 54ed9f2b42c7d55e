// GameObject: a named node of a scene. It has a tag, a layer, its own active
// flag, a transform (always its first component) that holds its place in the
// hierarchy, and its components. Made and destroyed through the World.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Operations.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;
namespace detail {
struct TagList;
}

// `component` as a T, or nullptr. A final class is recognised by an exact type
// test, which costs less than a cast's walk through the component's bases;
// scene-wide lookups make one per component.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
    return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
  } else {
    return dynamic_cast<T*>(component);
  }
}

class GameObject final : public Object {
 public:
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  // Layers 0..31; other numbers are ignored.
  void SetLayer(int layer);
  // By the world's layer names; returns false (and changes nothing) for an unknown name.
  bool SetLayer(std::string_view layerName);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  GameObject* parent() const;
  // See Transform::SetParent.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  std::size_t childCount() const;
  GameObject* GetChild(std::size_t index) const;
  // Direct-child path below this object ("A/B"), inactive objects included.
  GameObject* Find(std::string_view path) const;
  // Pre-order walk of the descendants in child order, inactive ones included.
  void ForEachDescendant(const std::function<void(GameObject&)>& visit,
                         bool includeSelf = false) const;

  // The scene that owns this object (the keep-alive scene for kept objects).
  Scene* scene() const { return scene_; }
  World& world() const { return *world_; }
  std::string ToString() const override { return name_; }

  // ---- components
  // Adds a component; its creation step runs inside the call (deferred to the
  // end of the build while a scene or template is being built, and to the
  // first activation on an inactive object).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_base_of_v<Transform, T>, "the transform is made with the object");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
  }
  // Appends the components of type T to `out`, in their order.
  template <class T>
  void AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
  }
  // This object first, then its descendants in pre-order; inactive objects
  // are skipped (with their subtrees) unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    WalkActive(includeInactive, [&](const GameObject& go) {
      found = go.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    WalkActive(includeInactive, [&](const GameObject& go) {
      go.AppendComponents(out);
      return false;
    });
    return out;
  }
  // This object first, then its ancestors upwards.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* go = this; go; go = go->parent())
      if (includeInactive || go->activeInHierarchy())
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  std::size_t componentCount() const { return components_.size(); }
  // Changes whenever a component joins or leaves this object, and is never the
  // same for two lists: a kept lookup of this object's components holds while
  // the stamp is the one it was made at (an object made where a destroyed one
  // was has a new stamp too).
  std::uint64_t componentListStamp() const { return componentListStamp_; }
  Component* componentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

  // Calls the operation `name` (see Operations.h) on every component of this
  // object that registered it, in component order. Returns how many did.
  std::size_t SendMessage(std::string_view name, const MessageArg& arg = {});

 private:
  friend class World;
  friend class Transform;
  friend class TagIndex;
  GameObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  // Visits this object and its descendants pre-order; stops when visit returns true.
  bool WalkActive(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAlive_ = false;
  bool destroyScheduled_ = false;
  Scene* scene_ = nullptr;
  std::size_t storageIndex_ = 0;
  // Kept by the world's tag index: the list it is in (while listed), its place
  // there, and its place in lookup order as last numbered.
  detail::TagList* tagList_ = nullptr;
  std::size_t tagSlot_ = 0;
  mutable std::uint64_t lookupOrder_ = 0;
  Transform* transform_ = nullptr;
  // Next to the transform: the lookups that check it read both.
  std::uint64_t componentListStamp_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- Component helpers that need GameObject
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
