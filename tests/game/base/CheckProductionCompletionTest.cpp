// The picture over a building: shown while its last queued unit is past its
// end and the player is near, with the product's picture.

#include "game/base/CheckProductionCompletion.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "support/PlayerDataWorld.h"

namespace {

using MetricsTypes::Production;

// Sets up one indicator for building 7 with a tagged player object beside it. Tests queue units,
// move the clock or the player, and ask Shown for the result.
class CheckProductionCompletionTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    Item(4, "Canned food", 0);
    // The picture is registered under a path ending in the item's name, which is how the sprite
    // expected for item 4 can be found.
    world.resources().Register("Equipment/Canned food",
                               engine::Sprite::Create("Equipment/Canned food", 8, 8));
    body = world.CreateObject("PlayerMain");
    body->SetTag("Player");
    engine::GameObject* campfire = world.CreateObject("Indicator");
    renderer = campfire->AddComponent<engine::MeshRenderer>();
    // The two picture children are in place before the component is added and the first frame
    // runs.
    for (const char* name : {"FrontSprite", "BackSprite"})
      world.CreateObject(name, campfire)->AddComponent<engine::Image>();
    indicator = campfire->AddComponent<CheckProductionCompletion>();
    indicator->buildingID = 7;
    world.Frames(1);
  }

  // Queues a unit of item 4 that takes 60 seconds and finishes at the given time; the start is
  // worked out backwards from the end.
  void Unit(int building, std::int64_t end) {
    auto row = std::make_shared<Production>();
    row->building_id = building;
    row->recipe_id = 2;
    row->item_id = 4;
    row->date_start = end - 60;
    row->date_end = end;
    metrics().AddRowData(row);
  }

  // Runs a frame first, so that the indicator reacts to what the test has just changed. It also
  // checks that the renderer and both pictures agree with isActive, so each call covers all three.
  bool Shown() {
    world.Frames(1);
    const bool pictures = indicator->front->activeSelf() && indicator->back->activeSelf();
    EXPECT_EQ(renderer->enabled(), indicator->isActive);
    EXPECT_EQ(pictures, indicator->isActive);
    return indicator->isActive;
  }

  std::int64_t Now() { return world.manualClock().now(); }

  engine::GameObject* body = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  CheckProductionCompletion* indicator = nullptr;
};

TEST_F(CheckProductionCompletionTest, ShowsFromASecondAfterTheLastUnitEndsWhileThePlayerIsNear) {
  EXPECT_FALSE(Shown());
  // Kept in a variable because Now() changes once the clock is set.
  const std::int64_t end = Now() + 10;
  Unit(7, end);
  // Long finished, but it belongs to building 1, so it must not make building 7's picture appear.
  Unit(1, Now() - 100);
  world.manualClock().Set(end);
  // At the end time itself the unit does not count as finished; one second later it does.
  EXPECT_FALSE(Shown());
  world.manualClock().Set(end + 1);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(indicator->front->GetComponent<engine::Image>()->sprite()->name(),
            "Equipment/Canned food");

  // Walking away hides it; coming back shows it again.
  body->transform()->SetPosition({7.5f, 0.0f, 0.0f});
  // The distance limit lies between 6.5, where the picture shows, and 7.5, where it does not.
  EXPECT_FALSE(Shown());
  body->transform()->SetPosition({6.5f, 0.0f, 0.0f});
  EXPECT_TRUE(Shown());

  // A unit queued behind it, still running, hides it.
  Unit(7, Now() + 60);
  EXPECT_FALSE(Shown());
  // Removes the third row, the unit still running, and then the first, so the later index is not
  // shifted. What remains is building 1's finished unit, and building 7 has nothing to show.
  metrics().DeleteTableData<Production>(
      std::vector<int>{metrics().GetTableData<Production>()[2]->id});
  metrics().DeleteTableData<Production>(
      std::vector<int>{metrics().GetTableData<Production>()[0]->id});
  EXPECT_FALSE(Shown());
}

}  // namespace
