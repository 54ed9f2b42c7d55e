/*
 * Carries out an object's operations by handing them to their keepers. The hierarchy lives in the
 * transforms, so parent and child calls go through transform_ and translate the result back to
 * game objects, with null for no match. Tags, active state and attaching components go through the
 * world, which keeps its own records of them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/WorldImpl.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  // The tag index makes the change, since it lists objects by tag; writing tag_ directly would
  // leave the object in its old list.
  if (tag != tag_) world_->impl_->tags.Retag(*this, std::move(tag));
}

void GameObject::SetLayer(int layer) {
  if (layer >= 0 && layer < Layers::kCount) layer_ = layer;
}

bool GameObject::SetLayer(std::string_view layerName) {
  int layer = world_->layers().NameToLayer(layerName);
  if (layer < 0) return false;
  layer_ = layer;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Stored before the call so that the world works from the new flag.
  activeSelf_ = active;
  world_->UpdateActiveState(*this);
}

GameObject* GameObject::parent() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  transform_->SetParent(parent ? parent->transform() : nullptr, worldPositionStays);
}

std::size_t GameObject::childCount() const {
  return transform_->childCount();
}

GameObject* GameObject::GetChild(std::size_t index) const {
  Transform* child = transform_->GetChild(index);
  return child ? child->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  Transform* found = transform_->Find(path);
  return found ? found->gameObject() : nullptr;
}

void GameObject::ForEachDescendant(const std::function<void(GameObject&)>& visit,
                                   bool includeSelf) const {
  if (includeSelf) visit(const_cast<GameObject&>(*this));
  // A copy of the child list keeps the walk sound when a visit changes it.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) {
    // The copied list can still name a child that an earlier visit destroyed; it is skipped with
    // its subtree.
    if (!child->gameObject()->alive()) continue;
    child->gameObject()->ForEachDescendant(visit, true);
  }
}

bool GameObject::WalkActive(bool includeInactive,
                            const std::function<bool(const GameObject&)>& visit) const {
  // An inactive object ends the walk for its whole subtree, so active flags further down are not
  // looked at.
  if (!includeInactive && !activeInHierarchy_) return false;
  if (visit(*this)) return true;
  // This loops over the live child list, not a copy, so `visit` must not change the hierarchy. A
  // true result passes up through each level and ends the whole walk.
  for (Transform* child : transform_->children())
    if (child->gameObject()->WalkActive(includeInactive, visit)) return true;
  return false;
}

void GameObject::SetName(std::string name) {
  name_ = std::move(name);
  // A lookup of its parent's children by name may have found it, or missed it.
  if (Transform* parent = transform_ ? transform_->parent_ : nullptr) parent->ChildListChanged();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  world_->AttachComponent(*this, std::move(component));
}

std::size_t GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
  // An operation may destroy components or add new ones, so the targets are noted first as Refs.
  // One that is gone by its turn reads as null and is skipped; one added during the send is not
  // called.
  std::vector<Ref<Component>> targets;
  targets.reserve(components_.size());
  for (const auto& c : components_) targets.emplace_back(c.get());
  std::size_t calls = 0;
  for (const Ref<Component>& target : targets)
    if (Component* c = target.get())
      if (Operations::Call(*c, name, arg)) ++calls;
  return calls;
}

}  // namespace engine
