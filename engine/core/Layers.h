// Layers: the world's 32 layers and the bit masks that physics queries filter
// with (bit N for layer N). The engine names only its own layers (0
// "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI"); the
// game names the layers it uses before its scenes are built.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  static constexpr int kDefault = 0;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr std::uint32_t kNothing = 0u;
  // What a query filters with when given no mask: all but "Ignore Raycast".
  static constexpr std::uint32_t kDefaultMask = ~(1u << kIgnoreRaycast);

  // Bit of one layer; 0 for numbers outside 0..31.
  static constexpr std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < kCount ? (1u << layer) : 0u;
  }
  static constexpr bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
  // Numbers outside 0..31 are treated as the default layer.
  static constexpr int Sanitize(int layer) {
    return layer >= 0 && layer < kCount ? layer : kDefault;
  }

  Layers();
  // -1 for an unknown name.
  int NameToLayer(std::string_view name) const;
  // "" for an unnamed or out-of-range layer.
  std::string LayerToName(int layer) const;
  // Names layer `layer` (0..31); false when out of range or name empty.
  bool Define(int layer, std::string name);
  // Names `name` on the first free layer from 8 on, or returns its layer when named.
  int Ensure(std::string_view name);
  // "Only these layers": unknown names add nothing.
  std::uint32_t Mask(std::initializer_list<std::string_view> names) const;
  // "All layers except these".
  std::uint32_t AllExcept(std::initializer_list<std::string_view> names) const {
    return ~Mask(names);
  }

 private:
  std::array<std::string, kCount> names_;
};

}  // namespace engine
