/*
 * Checks how GameLayers::Define enters the game's layer names into a Layers table: on their own
 * numbers if these are free, beside the engine's built-in layers, and without moving names or
 * numbers already taken. Masks built from the names are checked along with them.
 */
#include "game/core/GameLayers.h"

#include <gtest/gtest.h>

#include "engine/core/Layers.h"

namespace {

TEST(GameLayersTest, TheGameNamesItsLayersOnTheirNumbers) {
  engine::Layers layers;
  GameLayers::Define(layers);
  EXPECT_EQ(layers.NameToLayer("Enemy"), GameLayers::kEnemy);
  EXPECT_EQ(layers.NameToLayer("Player"), GameLayers::kPlayer);
  EXPECT_EQ(layers.NameToLayer("Character"), GameLayers::kCharacter);
  EXPECT_EQ(layers.NameToLayer("isDisappearing"), GameLayers::kIsDisappearing);
  EXPECT_EQ(layers.NameToLayer("Waypoints"), 14);
  // The engine's own layers stay.
  EXPECT_EQ(layers.NameToLayer("Default"), 0);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), 2);
  // The mask holds one bit per layer, so leaving out the four names clears their bits and keeps
  // the rest, Default among them.
  std::uint32_t sight = layers.AllExcept({"Enemy", "Player", "Waypoints", "Character"});
  EXPECT_TRUE(engine::Layers::Contains(sight, engine::Layers::kDefault));
  EXPECT_FALSE(engine::Layers::Contains(sight, GameLayers::kWaypoints));
  EXPECT_EQ(layers.Mask({"Enemy"}), 1u << GameLayers::kEnemy);
}

TEST(GameLayersTest, NamesAlreadyGivenKeepTheirNumbers) {
  engine::Layers layers;
  layers.Define(GameLayers::kEnemy, "Water Surface");
  layers.Define(20, "Player");
  GameLayers::Define(layers);
  EXPECT_EQ(layers.LayerToName(GameLayers::kEnemy), "Water Surface");
  EXPECT_EQ(layers.NameToLayer("Player"), 20);
  // "Enemy" goes to the first free number from 8 on.
  EXPECT_EQ(layers.NameToLayer("Enemy"), GameLayers::kPlayer);
  // Naming twice changes nothing.
  GameLayers::Define(layers);
  EXPECT_EQ(layers.NameToLayer("Enemy"), GameLayers::kPlayer);
  EXPECT_EQ(layers.NameToLayer("Character"), GameLayers::kCharacter);
}

}  // namespace
