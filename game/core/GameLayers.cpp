/*
 * Gives each of the game's layer names a number in a world's table, working down a fixed list in
 * order.
 */
#include "game/core/GameLayers.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Layers.h"

namespace {

constexpr std::array<std::pair<int, std::string_view>, 5> kGameLayers{{
    {GameLayers::kEnemy, "Enemy"},
    {GameLayers::kPlayer, "Player"},
    {GameLayers::kCharacter, "Character"},
    {GameLayers::kIsDisappearing, "isDisappearing"},
    {GameLayers::kWaypoints, "Waypoints"},
}};

}  // namespace

void GameLayers::Define(engine::Layers& layers) {
  for (const auto& [layer, name] : kGameLayers) {
    // Checked first, so a second call on the same table changes nothing.
    if (layers.NameToLayer(name) >= 0) continue;
    if (layers.LayerToName(layer).empty()) {
      layers.Define(layer, std::string(name));
    } else {
      layers.Ensure(name);
    }
  }
}
