// The sample data and the two level scenes agree: every waypoint that the
// zones, targets and level events of a scene name stands in it, every exit
// leads to a registered scene, and every start zone of a scene is one of its
// objects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/WaypointManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/levels/ExitZone.h"
#include "game/levels/GameManager.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/TestWorld.h"

namespace {

// The fixture starts the bundled game in a fresh world, and the test then opens each level through
// the loader and compares table rows with the objects standing in that scene. Rows come from the
// dictionary held by G::O and objects from the world, so both depend on SetUp having run. Checks
// inside the loops use EXPECT with a trace naming the id, so one run reports more than one broken
// link.
class LevelLinksTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
  }
  DataManager& dictionary() { return *G::O->Dictionary; }
  // Matches on zonePointID and not on the object's name. The answer depends on the level that is
  // open at the time of the call.
  bool HasWaypointOfZone(int zone) {
    for (const WaypointManager* waypoint : world.FindObjectsOfType<WaypointManager>())
      if (waypoint->zonePointID == zone) return true;
    return false;
  }

  // Members are destroyed in reverse order, so the world goes before the two folders it was
  // started with.
  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  testing_support::TestWorld world;
};

TEST_F(LevelLinksTest, EachLevelHoldsWhatItsDataNames) {
  struct Level {
    const char* scene;
    int mainScenario;
  };
  for (const Level& level : {Level{"SampleScene", 0}, Level{"Street", 3}}) {
    SCOPED_TRACE(level.scene);
    const std::string scene = level.scene;
    // Set before the scene opens, so the variable already holds the scenario while the level
    // loads. The same number picks the manifest rows below.
    G::O->Metrics->SetVariable("main_scenario_id", level.mainScenario);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, scene));
    ASSERT_TRUE(world.FindObjectOfType<GameManager>());

    for (const DictTypes::OnLevelManifest& row :
         LevelManifest::Rows(dictionary(), scene, level.mainScenario)) {
      // A row without a zone list counts as an empty list.
      for (int id : LevelManifest::IdList(row.OnLevelZones).value_or(std::vector<int>{})) {
        SCOPED_TRACE("zone " + std::to_string(id));
        const auto zone = dictionary().GetRowData<DictTypes::OnLevelZone>(id);
        // Zones of types 31 and 32 need no waypoint, but their collider is still checked.
        if (zone->zone_type != 31 && zone->zone_type != 32) {
          EXPECT_TRUE(HasWaypointOfZone(id));
        }
        // The id is text, and "0" means that the zone names no collider.
        if (zone->collider_id != "0") {
          EXPECT_TRUE(world.Find(zone->collider_id));
        }
      }
    }
    for (const auto& target : dictionary().GetTableData<DictTypes::Targets>()) {
      const int type = target->target_type;
      if (target->location_name != scene || (type != 1 && type != 11 && type != 12)) continue;
      SCOPED_TRACE("target " + std::to_string(target->id));
      // Here the waypoint is found by its name: finish_zone 7 needs an object called "Waypoint7".
      EXPECT_TRUE(world.Find("Waypoint" + std::to_string(target->finish_zone)));
    }
    for (const auto& event : dictionary().GetTableData<DictTypes::OnLevelEvents>()) {
      if (event->location_name != scene || event->waypoint_id == 0) continue;
      SCOPED_TRACE("level event " + std::to_string(event->id));
      EXPECT_TRUE(world.Find("Waypoint" + std::to_string(event->waypoint_id)));
    }
    const std::vector<ExitZone*> exits = world.FindObjectsOfType<ExitZone>();
    // Without this check a level with no exits would pass, since the loop below would have nothing
    // to test.
    EXPECT_FALSE(exits.empty());
    for (const ExitZone* exit : exits) {
      SCOPED_TRACE(exit->name());
      EXPECT_TRUE(world.scenes().IsRegistered(exit->nextScene));
      EXPECT_NE(exit->nextScene, scene);
    }
    for (const auto& start : dictionary().GetTableData<DictTypes::StartZones>()) {
      if (start->Scene_name != scene) continue;
      SCOPED_TRACE(start->StartZone);
      EXPECT_TRUE(world.Find(start->StartZone));
    }
  }
}

}  // namespace
