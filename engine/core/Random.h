// Random: the world's one seeded random source. The same seed gives the same
// sequence on every machine (own generator, own range mapping).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Exceptions.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);

  std::uint64_t NextU64();
  // Integer in [a, b], both ends included (the ends may come in either order).
  int Range(int a, int b);
  // Float in [a, b], both ends included (either order).
  float Range(float a, float b);
  // Float in [0, 1].
  float Value();
  // An index in [0, count); count must be > 0.
  std::size_t Index(std::size_t count);

  // A random element; throws EngineException on an empty list.
  template <class T>
  const T& Pick(std::span<const T> items) {
    if (items.empty()) throw EngineException("Random pick from an empty list");
    return items[Index(items.size())];
  }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return Pick(std::span<const T>(items));
  }

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
