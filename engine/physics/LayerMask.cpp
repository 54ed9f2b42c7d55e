/*
 * Maps between layer names and numbers through one fixed table, which also seeds a world's Layers.
 * Lookups compare names exactly, including case.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

#include "engine/core/Layers.h"

namespace engine {

namespace {

constexpr std::array<std::pair<int, std::string_view>, 6> kNamedLayers{{
    {LayerMask::kDefault, "Default"},
    {LayerMask::kEnemy, "Enemy"},
    {LayerMask::kPlayer, "Player"},
    {LayerMask::kCharacter, "Character"},
    {LayerMask::kIsDisappearing, "isDisappearing"},
    {LayerMask::kWaypoints, "Waypoints"},
}};

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  for (const auto& [layer, layerName] : kNamedLayers) {
    if (layerName == name) return layer;
  }
  return -1;
}

std::string_view LayerMask::LayerToName(int layer) {
  for (const auto& [number, layerName] : kNamedLayers) {
    if (number == layer) return layerName;
  }
  return {};
}

void LayerMask::DefineProjectLayers(Layers& layers) {
  for (const auto& [layer, name] : kNamedLayers) {
    // Names already known are skipped, so calling this again changes nothing for them. A taken
    // number leaves the choice to Ensure.
    if (layers.NameToLayer(name) >= 0) continue;
    if (layers.LayerToName(layer).empty()) {
      layers.Define(layer, std::string(name));
    } else {
      layers.Ensure(name);
    }
  }
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  // "Enemy" and "Player" give bits 8 and 9, so 0x300. An unknown name gives -1, for which Bit
  // returns 0.
  for (std::string_view name : names) mask |= Bit(NameToLayer(name));
  return mask;
}

}  // namespace engine
