/*
 * Checks how layer names become bit masks, first with the engine's own names and then with those
 * the tests add.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "support/TestLayers.h"

namespace engine {
namespace {

using testing_support::kEnemyLayer;
using testing_support::kWaypointsLayer;

// The engine knows its own layers only; the names a game gives turn into the
// masks its queries filter with.
TEST(LayerMasksTest, NamesGivenBecomeMasks) {
  Layers layers;
  // An unknown name gives -1 and adds no bit to a mask, so a mask of unknown names is empty.
  EXPECT_EQ(layers.NameToLayer("Enemy"), -1);
  EXPECT_EQ(layers.Mask({"Enemy"}), Layers::kNothing);
  EXPECT_EQ(layers.NameToLayer("Ignore Raycast"), Layers::kIgnoreRaycast);
  EXPECT_FALSE(Layers::Contains(Layers::kDefaultMask, Layers::kIgnoreRaycast));
  EXPECT_EQ(Layers::kDefaultMask | Layers::Bit(Layers::kIgnoreRaycast), Layers::kEverything);

  testing_support::NameTestLayers(layers);
  EXPECT_EQ(layers.NameToLayer("Waypoints"), kWaypointsLayer);
  EXPECT_EQ(layers.LayerToName(kEnemyLayer), "Enemy");
  EXPECT_EQ(layers.LayerToName(40), "");
  std::uint32_t sight = layers.AllExcept({"Enemy", "Player", "Waypoints", "Character"});
  EXPECT_TRUE(Layers::Contains(sight, Layers::kDefault));
  EXPECT_FALSE(Layers::Contains(sight, kWaypointsLayer));
  EXPECT_FALSE(Layers::Contains(sight, kEnemyLayer));
  EXPECT_EQ(layers.Mask({"Enemy", "Unknown"}), 1u << kEnemyLayer);
  // Numbers outside the 32 layers are handled without shifting by them, which C++ leaves
  // undefined: no mask contains them, their bit is 0, and Sanitize falls back to the default
  // layer.
  EXPECT_FALSE(Layers::Contains(Layers::kEverything, -3));
  EXPECT_EQ(Layers::Bit(32), 0u);
  EXPECT_EQ(Layers::Sanitize(40), Layers::kDefault);
}

}  // namespace
}  // namespace engine
