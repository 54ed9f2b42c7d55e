#pragma once

// ComponentListStamp: tells whether an object's component list is still the
// one a kept lookup was made from. The list counts as the same while its
// length and the creation number of its last component are: components are
// only ever appended, so any addition puts a newer component last, and a
// removal alone shortens the list. Creation numbers are never reused, so an
// object made at the address of a destroyed one fails the check too.

#include <cstddef>
#include <cstdint>

#include "engine/core/GameObject.h"

struct ComponentListStamp {
  std::size_t count = 0;
  std::uint64_t lastId = 0;

  static ComponentListStamp Of(const engine::GameObject& object) {
    const std::size_t count = object.componentCount();
    // The transform is always first, so the list is never empty.
    return {count, object.componentAt(count - 1)->instanceId()};
  }
  bool operator==(const ComponentListStamp&) const = default;
};
