// MegaBehavior: the base behaviour of most game components. It finds
// descendants by name (a cached map of the whole subtree, or a fresh search
// under a given parent), measures sizes, writes joined developer log lines
// and performs actions after a delay of game time.
//
// Note: the property MegaObject() shares its name with the class ::MegaObject;
// inside classes derived from MegaBehavior write ::MegaObject for the type.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TextForm.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

class MegaObject;

// A generic GetChild<T> did not find a descendant of the wanted name.
class ChildNotFoundException : public engine::EngineException {
 public:
  explicit ChildNotFoundException(const std::string& name)
      : engine::EngineException("No child with name '" + name + "'") {}
};

class MegaBehavior : public engine::Behaviour {
 public:
  // Every descendant of a root at any depth by name, filled depth-first in
  // child order; a later namesake replaces an earlier one. Inactive
  // descendants are included.
  class Children {
   public:
    Children() = default;
    explicit Children(engine::Transform* root);
    // Walks the root again, adding or replacing entries; never removes any.
    void Rescan();
    bool Contains(const std::string& name) const { return map.find(name) != map.end(); }
    // The entry `name`; throws engine::KeyNotFoundException when missing.
    engine::GameObject* at(const std::string& name) const;
    std::size_t size() const { return map.size(); }

    std::map<std::string, engine::Ref<engine::GameObject>> map;
    engine::Ref<engine::Transform> transform;  // the root it was built from
  };

  // The MegaObject of this object; looked up again once the cached one is
  // destroyed; nullptr when there is none.
  ::MegaObject* MegaObject();
  // The descendant map, built at first use and kept (Rescan() refreshes it).
  Children& children();

  // The entry `name` of children(); throws engine::KeyNotFoundException when missing.
  engine::GameObject* GetChild(const std::string& name);
  // A fresh depth-first search below `parent` (nullptr gives nullptr).
  engine::GameObject* GetChild(const std::string& name, engine::GameObject* parent);
  engine::GameObject* GetChild(const std::string& name, engine::Transform* parent);

  // The T of the descendant named like T's short type name ("BuildingBar").
  template <class T>
  T* GetChild() {
    return GetChild<T>(engine::TypeName<T>());
  }
  template <class T>
  T* GetChild(const std::string& name) {
    const Children& map = children();
    if (!map.Contains(name)) throw ChildNotFoundException(name);
    engine::GameObject* go = map.map.at(name).get();
    return go ? go->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetChild(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = GetChild(name, parent);
    if (!go) throw ChildNotFoundException(name);
    return go->GetComponent<T>();
  }

  // The MegaObject of descendant `name` (added when it has none); nullptr
  // when children() has no such name.
  ::MegaObject* GetMegaChild(const std::string& name);
  ::MegaObject* GetMegaChild(const std::string& name, engine::GameObject* parent);
  ::MegaObject* GetMegaChild(const std::string& name, ::MegaObject* parent);

  // Size of this object: see GetSize(GameObject*).
  engine::Vector3 size() { return GetSize(); }
  engine::Vector3 GetSize() { return GetSize(gameObject()); }
  // (width, height, 0) of an interface rectangle; else the world-bounds size
  // of a mesh renderer; else zero.
  static engine::Vector3 GetSize(engine::GameObject* obj);
  static engine::Vector3 GetSize(engine::Transform* transform);

  // One developer log line: the values' text forms joined by ", ".
  template <class... Values>
  requires(sizeof...(Values) >= 2 && sizeof...(Values) <= 5) void print(const Values&... values) {
    world().log().Info(engine::JoinText(", ", values...));
  }

  // Calls `action` once after `delay` seconds of game time, unless this
  // component is destroyed or its object deactivated first.
  engine::RoutineHandle PerformWithDelay(float delay, std::function<void()> action);

 private:
  engine::Ref<::MegaObject> _MegaObject;
  std::optional<Children> _children;
};
