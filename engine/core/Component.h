// Component: a part attached to a game object (its transform, behaviours,
// colliders, interface pieces). Components are made by
// GameObject::AddComponent<T>() and owned by their object.
//
// Copies: World::Instantiate(const GameObject&) copies each component through
// Clone(). A component type opts in by writing ENGINE_CLONEABLE(Type) in its
// class body, which copies it with its copy constructor; Refs the copy holds
// that point into the copied subtree are pointed at the copies (see Ref.h).
// Types that do not opt in are left out of copies, with a warning in the log.
// The macro leaves the class body in public access.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

namespace engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  World& world() const;
  // The name of the game object.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;
  // Short name of this component's kind, e.g. "BuildingBar".
  std::string typeName() const;
  std::string ToString() const override;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // A copy for World::Instantiate(const GameObject&); nullptr when not copyable.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  Component() = default;
  // Copies carry no identity: the world attaches them to their new object.
  Component(const Component& other) : Object(other) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool destroyScheduled_ = false;
};

}  // namespace engine

// Inside a component's class body: makes the type copyable with its copy constructor.
#define ENGINE_CLONEABLE(Type)                                    \
 public:                                                          \
  std::unique_ptr<::engine::Component> Clone() const override {   \
    return std::unique_ptr<::engine::Component>(new Type(*this)); \
  }

#include "engine/core/GameObject.h"
