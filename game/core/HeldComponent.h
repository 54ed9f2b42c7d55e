#pragma once

// HeldComponent: a component found on an object once and kept for the next
// asks, for widgets that redraw many times a frame (the profile panel redraws
// on every hit the player takes) where GetComponent would cast its way
// through the object's components each time.
//
// The kept component is found again when the object asked about is another
// one, when the kept component has been destroyed, when the object's
// component list has changed since (its stamp: a text kind that wins may
// have come), and while none was found.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

template <class T>
class HeldComponent {
 public:
  // The component `find(holder)` gives, from the last ask when nothing above
  // has changed; nullptr for no holder.
  template <class Find>
  T* On(engine::GameObject* holder, Find&& find) {
    if (!holder) return nullptr;
    T* held = held_.get();
    const std::uint64_t stamp = holder->componentListStamp();
    if (!held || holder != holder_.get() || stamp != stamp_) {
      held = find(holder);
      holder_ = holder;
      held_ = held;
      stamp_ = stamp;
    }
    return held;
  }
  // The first component of type T on `holder`.
  T* On(engine::GameObject* holder) {
    return On(holder, [](engine::GameObject* object) { return object->GetComponent<T>(); });
  }

 private:
  engine::Ref<engine::GameObject> holder_;
  engine::Ref<T> held_;
  std::uint64_t stamp_ = 0;
};
