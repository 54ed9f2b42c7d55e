#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class Layers;

// Named physics layers and the bit masks that queries filter with. A mask
// holds bit N for layer N; the project's layer names are fixed here so that
// scenes, templates and queries agree on the numbers.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
  static constexpr std::uint32_t kNothing = 0u;
  // What a query filters with when given no mask: all but "Ignore Raycast".
  static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

  static constexpr int kDefault = 0;
  static constexpr int kEnemy = 8;
  static constexpr int kPlayer = 9;
  static constexpr int kCharacter = 10;
  static constexpr int kIsDisappearing = 11;
  // Every non-blocking volume (waypoints, zones, auras, effects) lives here;
  // sight and projectile tests leave it out so they pass through.
  static constexpr int kWaypoints = 14;

  // The layer number of a name, or -1 when the project has no such layer.
  static int NameToLayer(std::string_view name);
  // The name of a layer number, or "" when the number is unnamed or out of range.
  static std::string_view LayerToName(int layer);

  // Bit of one layer; 0 for numbers outside 0..31.
  static constexpr std::uint32_t Bit(int layer) {
    return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
  }
  // "Only these layers": unknown names add nothing.
  static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
  // "All layers except these".
  static std::uint32_t AllExcept(std::initializer_list<std::string_view> names) {
    return ~GetMask(names);
  }
  static bool Contains(std::uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
  // Names the project's layers in a world's layer table. A name already
  // there keeps its number; a name whose number carries another name goes to
  // the first free number from 8 on.
  static void DefineProjectLayers(Layers& layers);
  // Numbers outside 0..31 are treated as the default layer.
  static int Sanitize(int layer) { return layer >= 0 && layer < kLayerCount ? layer : kDefault; }
};

}  // namespace engine
