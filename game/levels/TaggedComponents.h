#pragma once

// TaggedComponents: the components the level controller's search watcher
// reads on the objects of one tag, looked up once per object instead of on
// every pass. Finding a component walks the object's list with a type check
// per entry, which over a crowded level costs far more than the pass itself.
//
// ForEach() takes the tag lookup's result and visits one entry per object in
// its order. An entry is checked just before its visit, so what an earlier
// visit's listeners changed is seen, and it is looked up again unless its
// object's component list is the one it was made from (ComponentListStamp).
// An entry's pointers are read only after the check: a component destroyed
// since the last pass is never reached.

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/ComponentListStamp.h"

namespace engine {
class OutlineHighlight;
}  // namespace engine
class CharacterManager;
class CollectableResourceHandler;

class TaggedComponents {
 public:
  struct Entry {
    engine::GameObject* object = nullptr;
    CharacterManager* character = nullptr;
    CollectableResourceHandler* handler = nullptr;
    engine::OutlineHighlight* outline = nullptr;
    // The component list the entry was looked up from.
    ComponentListStamp stamp;
  };

  // Calls `visit(entry)` for each object of `objects`, in its order.
  template <class Visit>
  void ForEach(const std::vector<engine::GameObject*>& objects, Visit&& visit) {
    if (entries_.size() < objects.size()) entries_.resize(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
      Entry& entry = entries_[i];
      engine::GameObject& object = *objects[i];
      if (entry.object != &object || entry.stamp != ComponentListStamp::Of(object))
        LookUp(entry, object);
      visit(static_cast<const Entry&>(entry));
    }
  }

 private:
  static void LookUp(Entry& entry, engine::GameObject& object);

  std::vector<Entry> entries_;
};
