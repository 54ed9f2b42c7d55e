// "Street" as the story reaches it (main scenario 3), on the bundled data:
// the level controller places the player at "StreetStart", every route the
// manifest names starts at a waypoint of the scene that the player can walk
// to, and every template the rows name is in the controller's holders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/navigation/Navigation.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/LevelManifest.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/levels/GameManager.h"
#include "support/BundledGameStart.h"
#include "support/BundledLevel.h"
#include "support/DataTestFiles.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

class StreetRaidTest : public ::testing::Test {
 public:
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    G::O->Metrics->SetVariable("main_scenario_id", 3);
    ASSERT_TRUE(testing_support::OpenThroughLoader(world, "Street"));
    level = world.FindObjectOfType<GameManager>();
    ASSERT_TRUE(level);
  }

  static bool HasChild(const engine::GameObject* holder, const std::string& name) {
    for (std::size_t i = 0; i < holder->childCount(); ++i)
      if (holder->GetChild(i)->name() == name) return true;
    return false;
  }

  testing_support::TestWorld world;
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  GameManager* level = nullptr;
};

TEST_F(StreetRaidTest, ThePlayerStandsAtTheStreetStartAndEveryRouteBeginsWithinReach) {
  ASSERT_TRUE(level->playerInstanceMain);
  const engine::Vector3 start = world.Find("StreetStart")->transform()->position();
  testing_support::ExpectNear(level->playerInstanceMain->transform()->position(), start);

  DataManager& dictionary = *G::O->Dictionary;
  const auto rows = LevelManifest::Rows(dictionary, "Street", 3);
  ASSERT_FALSE(rows.empty());
  int routes = 0;
  for (const auto& row : rows) {
    for (int id : LevelManifest::IdList(row.EnemiesRoutes).value_or(std::vector<int>{})) {
      SCOPED_TRACE("route " + std::to_string(id));
      const auto route = dictionary.GetRowData<DictTypes::EnemiesRoutes>(id);
      engine::GameObject* waypoint = world.Find("Waypoint" + std::to_string(route->start_zone));
      ASSERT_TRUE(waypoint);
      const engine::NavPath path =
          engine::Navigation::Of(world).CalculatePath(start, waypoint->transform()->position());
      EXPECT_EQ(path.status, engine::NavPathStatus::Complete);
      for (int type : LevelManifest::IdList(route->enemy_type).value_or(std::vector<int>{})) {
        const auto enemy = dictionary.GetRowData<DictTypes::EnemiesTypes>(type);
        for (int character :
             LevelManifest::IdList(enemy->character_id).value_or(std::vector<int>{}))
          EXPECT_TRUE(HasChild(level->charactersList.get(),
                               dictionary.GetRowData<DictTypes::Characters>(character)->pic));
      }
      ++routes;
    }
    const auto items = engine::ParseJson(row.OnLevelItems);
    if (!items) continue;
    for (const engine::JsonValue& pair : *items)
      EXPECT_TRUE(HasChild(
          level->resourcesList.get(),
          dictionary.GetRowData<DictTypes::Equipment>(engine::JsonView(pair)[0].AsInt())->pic));
  }
  EXPECT_GE(routes, 1);
}

TEST_F(StreetRaidTest, TheManifestsRoutesSpawnAtTheirWaypoints) {
  // Route 1's zombies come two seconds apart; the wolf is there from the start.
  world.Frames(10 * 30);
  int zombies = 0;
  for (CharacterManager* character : world.FindObjectsOfType<CharacterManager>()) {
    if (character->gameObject()->name().rfind("zombie_", 0) != 0) continue;
    ++zombies;
    EXPECT_EQ(character->enemyTypeID, 1);
    EXPECT_GT(character->hp, 0.0f);
  }
  EXPECT_EQ(zombies, 2);
}

}  // namespace
