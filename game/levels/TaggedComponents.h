#pragma once

// TaggedComponents: the components the level controller's search watcher
// reads on the objects of one tag, looked up once per object instead of on
// every pass. Finding a component walks the object's list with a type check
// per entry, which over a crowded level costs far more than the pass itself.
//
// ForEach() takes the tag lookup's result and visits one entry per object in
// its order. An entry is checked just before its visit, so what an earlier
// visit's listeners changed is seen, and it is looked up again unless its
// object's component list and child list are the ones it was made from (their
// stamps). While nothing anywhere has moved the count behind those stamps
// since every entry was last checked, the stamps cannot have changed and are
// not read: the pass then touches only what its visits read.
// An entry's pointers are read only after the check: a component destroyed
// since the last pass is never reached.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
class OutlineHighlight;
}  // namespace engine
class CharacterManager;
class CollectableResourceHandler;

// Where a searchable is measured from: its direct child "mixamorig:Hips",
// else its own transform.
const engine::Transform& SearchPoint(const engine::Transform& body);

class TaggedComponents {
 public:
  struct Entry {
    engine::GameObject* object = nullptr;
    const engine::Transform* transform = nullptr;
    // SearchPoint() of the object.
    const engine::Transform* point = nullptr;
    CharacterManager* character = nullptr;
    CollectableResourceHandler* handler = nullptr;
    engine::OutlineHighlight* outline = nullptr;
    // The component list and the child list the entry was looked up from.
    std::uint64_t stamp = 0;
    std::uint64_t childStamp = 0;
  };

  // Calls `visit(entry)` for each object of `objects`, in its order.
  template <class Visit>
  void ForEach(const std::vector<engine::GameObject*>& objects, Visit&& visit) {
    // Only the entries of this pass stay, so every kept entry was checked at checkedAt_.
    entries_.resize(objects.size());
    const std::uint64_t startedAt = engine::Object::NumbersHandedOut();
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Entry& entry = entries_[i];
      engine::GameObject& object = *objects[i];
      if (entry.object != &object ||
          (engine::Object::NumbersHandedOut() != checkedAt_ && !Holds(entry, object)))
        LookUp(entry, object);
      visit(static_cast<const Entry&>(entry));
    }
    // A visit that changed something leaves the next pass to check every entry.
    checkedAt_ = engine::Object::NumbersHandedOut() == startedAt ? startedAt : 0;
  }

 private:
  // The same object with the same components has the same transform.
  static bool Holds(const Entry& entry, const engine::GameObject& object) {
    return entry.stamp == object.componentListStamp() &&
           entry.childStamp == entry.transform->childListStamp();
  }
  static void LookUp(Entry& entry, engine::GameObject& object);

  std::vector<Entry> entries_;
  // Where the count behind the stamps stood when every entry was last checked (0: unknown).
  std::uint64_t checkedAt_ = 0;
};
