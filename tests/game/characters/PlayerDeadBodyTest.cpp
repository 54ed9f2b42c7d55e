// The player's dead body: the carried items moved onto it and recorded, the
// recorded body recreated in its scene and searched, and the live body
// switched off as the player's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "game/characters/PlayerCorpse.h"
#include "support/PlayerTestWorld.h"
#include "support/TestHelpers.h"

namespace {

using namespace body_test;

// Items of this fixture: where they are worn and how strong.
enum Carried : int {
  kFood = 20,     // place_type 0
  kCompass = 21,  // place_type 7
  kGoldBar = 22,  // place_type 0, strength_type 5
  kMedal = 23,    // place_type 7, strength_type 5
};

// The tests follow a dead body through two places: the lists on the PlayerManager and the record
// in the metrics store, made of a JSON text and a scene name. GeneratePlayerLootAndUpdateStats
// writes the record, CheckAndInstantiatePlayerDeadBody builds a body from it, and a finished
// search clears it. The helpers read the store anew on each call, so they show the state at that
// moment.
class PlayerDeadBodyTest : public PlayerWorld {
 protected:
  // Adds the four items to the dictionary and replaces the level's player template.
  // ExpectSwitchedOff reads the camera and the listener without a null check, on recreated bodies
  // too, so the template has to carry both.
  void SetUp() override {
    PlayerWorld::SetUp();
    struct Sample {
      int id;
      int placeType;
      int strengthType;
    };
    for (const Sample& s : {Sample{kFood, 0, 2}, Sample{kCompass, 7, 3}, Sample{kGoldBar, 0, 5},
                            Sample{kMedal, 7, 5}}) {
      auto row = startup_test::Row<DictTypes::Equipment>(s.id);
      row->pic = row->name = "item" + std::to_string(s.id);
      row->place_type = s.placeType;
      row->strength_type = s.strengthType;
      G::O->Dictionary->AddRowData(row);
    }
    // The player as a level has it: the camera object carries its camera and listener.
    world.resources().RegisterTemplate("Test/LevelPlayer",
                                       [this](engine::World& w, engine::GameObject* p) {
                                         engine::GameObject* root = BuildPlayer(w, p);
                                         engine::GameObject* eye = root->Find("ThirdPersonCamera");
                                         eye->AddComponent<engine::Camera>();
                                         eye->AddComponent<engine::AudioListener>();
                                         return root;
                                       });
    level->templates.player = world.resources().LoadTemplate("Test/LevelPlayer");
  }

  // Puts a player into the level and sets the fixture's body and controller, which the tests then
  // use. The PlayerManager sits on the child PlayerMain, not on the root. The 31 frames make a
  // little over a second, the time a body needs before it listens for events.
  PlayerManager* LevelPlayer(const engine::Vector3& at) {
    engine::GameObject* root =
        world.Instantiate(*level->templates.player, at, engine::IdentityRotation());
    body = root->Find("PlayerMain")->GetComponent<PlayerManager>();
    controller = body->GetComponent<engine::ThirdPersonController>();
    world.Frames(31);
    return body;
  }

  std::string Variable(const char* name) {
    return metrics().GetVariable(name).text.value_or("<none>");
  }
  std::string Record() { return Variable("player_corpse_position"); }
  std::string Scene() { return Variable("player_corpse_scene"); }
  std::string ActiveScene() { return world.scenes().GetActiveScene()->name(); }
  std::vector<int> InventoryItems() {
    std::vector<int> items;
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      items.push_back(row->item_id);
    return items;
  }
  static std::vector<int> Items(const BaseCharacterManager::LootList& rows) {
    std::vector<int> items;
    for (const auto& row : rows) items.push_back(row->item_id);
    return items;
  }
  // The recorded dead bodies in the scene.
  std::vector<PlayerManager*> DeadBodies() {
    std::vector<PlayerManager*> out;
    for (engine::GameObject* object : Named(PlayerManager::kDeadBodyName))
      if (auto* dead = object->GetComponent<PlayerManager>(); dead && dead->isDummy)
        out.push_back(dead);
    return out;
  }
  // Switched off as a player: nothing of it moves, sees or hears.
  static void ExpectSwitchedOff(engine::GameObject& bodyObject) {
    engine::GameObject* eye =
        bodyObject.transform()->parent()->gameObject()->Find("ThirdPersonCamera");
    // This assertion ends only the helper, not the test that called it, so the test's later checks
    // still run. The camera object is a sibling of the body, hence the way over the parent.
    ASSERT_TRUE(eye);
    EXPECT_FALSE(eye->GetComponent<engine::ThirdPersonCamera>()->enabled());
    EXPECT_FALSE(eye->GetComponent<engine::Camera>()->enabled());
    EXPECT_FALSE(eye->GetComponent<engine::AudioListener>()->enabled());
    EXPECT_FALSE(bodyObject.GetComponent<engine::ThirdPersonInput>()->enabled());
    EXPECT_FALSE(bodyObject.GetComponent<engine::ThirdPersonController>()->enabled());
    auto* capsule = bodyObject.GetComponent<engine::CapsuleCollider>();
    EXPECT_FALSE(capsule->enabled());
    EXPECT_TRUE(capsule->isTrigger());
    EXPECT_TRUE(bodyObject.GetComponent<engine::Rigidbody>()->isKinematic());
  }
};

TEST_F(PlayerDeadBodyTest, CarriedItemsMoveOntoTheBodyByTheirPlaceAndStrength) {
  struct Case {
    const char* name;
    bool deleteFromMetrics;
  };
  for (const Case& c : {Case{"kept in the inventory", false}, Case{"taken from it", true}}) {
    SCOPED_TRACE(c.name);
    // Both cases share one world and one player, so the inventory is emptied before each and the
    // rows below are its whole content.
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    // In table order: the backpack's food, a compass worn in the misc slot,
    // the gold bar and the medal that never move, a rifle in the weapon slot.
    Own(kFood, 0, "3");
    Own(kCompass, 7, "1.5");
    Own(kGoldBar, 0, "2");
    Own(kMedal, 7, "1");
    Own(kRifle, kWeaponSlot, "1");
    if (!body) LevelPlayer({4.0f, 0.0f, -2.5f});
    // The body from the first case is used again and its list would still hold that case's two
    // items.
    body->lootDropWithPlacementForDorbesh.clear();
    // Low on purpose, so that the return to healthMax at the end of the case can be seen.
    state().health = 10;

    body->GeneratePlayerLootAndUpdateStats(c.deleteFromMetrics);

    const auto& placed = body->lootDropWithPlacementForDorbesh;
    // Two of the five rows move. The gold bar and the medal stay for their strength_type of 5,
    // whatever their place, and the rifle stays because it is in the weapon slot.
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0]->item_id, kFood);
    EXPECT_EQ(placed[0]->placement, 0);
    EXPECT_EQ(placed[0]->count, "3");
    EXPECT_EQ(placed[1]->item_id, kCompass);
    EXPECT_EQ(placed[1]->placement, 7);
    EXPECT_EQ(placed[1]->count, "1.5");
    EXPECT_EQ(placed[0]->id, 0);
    const auto record = PlayerCorpse::FromJson(Record());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pos, (std::vector<float>{4.0f, 0.0f, -2.5f}));
    EXPECT_EQ(Scene(), ActiveScene());
    // The items end up in one place only. When they leave the inventory, the record lists them;
    // when they are kept, the record holds just the position and its lists are empty, so a
    // recreated body would not double them.
    if (c.deleteFromMetrics) {
      EXPECT_EQ(InventoryItems(), (std::vector<int>{kGoldBar, kMedal, kRifle}));
      EXPECT_EQ(record->lootDropItems, (std::vector<int>{kFood, kCompass}));
      EXPECT_EQ(record->lootDropItemsCount, (std::vector<std::string>{"3", "1.5"}));
    } else {
      EXPECT_EQ(InventoryItems(), (std::vector<int>{kFood, kCompass, kGoldBar, kMedal, kRifle}));
      EXPECT_TRUE(record->lootDropItems.empty());
      EXPECT_TRUE(record->lootDropItemsCount.empty());
    }
    EXPECT_FLOAT_EQ(state().health, state().healthMax);
  }
}

TEST_F(PlayerDeadBodyTest, TheRecreatedBodyYieldsTheItemsAndGoesOnceSearchedEmpty) {
  Own(kFood, 0, "3");
  Own(kCompass, 7, "1.5");
  LevelPlayer({2.0f, 0.0f, 3.0f});
  body->GeneratePlayerLootAndUpdateStats(true);
  // Kept to show later that a search that leaves something behind does not rewrite the record.
  const std::string stored = Record();

  body->CheckAndInstantiatePlayerDeadBody();
  auto dead = DeadBodies();
  ASSERT_EQ(dead.size(), 1u);
  PlayerManager* corpse = dead[0];
  EXPECT_NE(corpse, body);
  testing_support::ExpectNear(corpse->transform()->position(), engine::Vector3(2.0f, 0.0f, 3.0f));
  EXPECT_TRUE(corpse->isPlayer);
  EXPECT_TRUE(corpse->gameObject()->CompareTag("DeadEnemyWithLoot"));
  ExpectSwitchedOff(*corpse->gameObject());
  ASSERT_EQ(corpse->lootDrop.size(), 2u);
  EXPECT_EQ(Items(corpse->lootDrop), (std::vector<int>{kFood, kCompass}));
  EXPECT_EQ(corpse->lootDrop[1]->count, "1.5");
  // The compass was worn at placement 7, but the record holds only ids and counts, so the
  // recreated row has placement 0.
  EXPECT_EQ(corpse->lootDrop[1]->placement, 0);
  world.Frames(2);
  EXPECT_EQ(corpse->animator->CurrentStateName(0), "Die");

  // A second later it listens for its search, and starts no game of its own.
  world.Frames(31);
  // The one Ready comes from the living player. The body is a PlayerManager too and has now run
  // just as long without raising a second.
  EXPECT_EQ(events->Count(HeroEvent::Status::Ready), 1);
  // The event's lootItems are what the searcher left behind. With the compass passed here, the
  // body keeps one item and stays in the scene.
  Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch,
                          .gameObject = corpse->gameObject(),
                          .lootItems = {corpse->lootDrop[1]}});
  EXPECT_EQ(Record(), stored);
  EXPECT_EQ(corpse->lootDrop.size(), 1u);
  // The reference turns false once the object is destroyed, while the plain pointer corpse must
  // not be used after that.
  const engine::Ref<engine::GameObject> still = corpse->gameObject();
  // No lootItems means that nothing is left: the record and the scene name are cleared at once,
  // and the object is gone after the next frame.
  Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndSearch,
                          .gameObject = corpse->gameObject()});
  EXPECT_EQ(Record(), "");
  EXPECT_EQ(Scene(), "");
  world.Frames(1);
  EXPECT_FALSE(still);
}

TEST_F(PlayerDeadBodyTest, ABodyIsCreatedOnlyInItsOwnSceneFromARecordThatReads) {
  LevelPlayer(kOrigin);
  const std::string good = R"({"pos":[1,0,1],"lootDropItems":[20],"lootDropItemsCount":["1"]})";
  struct Case {
    const char* name;
    std::string scene;
    std::string record;
    std::size_t bodies;
    const char* logged;
  };
  const std::string here = ActiveScene();
  // The case that creates a body comes last, because the body stays in the scene and DeadBodies
  // would count it in any case after it.
  for (const Case& c : {
           Case{"no body recorded", "", good, 0, nullptr},
           Case{"another scene's body", "Street", good, 0, nullptr},
           Case{"a record that is no JSON", here, "{pos", 0, "cannot be read: not a JSON object"},
           Case{"two entries of pos", here, R"({"pos":[1,0]})", 0,
                "cannot be read: pos holds fewer than three entries"},
           Case{"this scene's body", here, good, 1, nullptr},
       }) {
    SCOPED_TRACE(c.name);
    metrics().SetVariable("player_corpse_scene", c.scene);
    metrics().SetVariable("player_corpse_position", c.record);
    body->CheckAndInstantiatePlayerDeadBody();
    EXPECT_EQ(DeadBodies().size(), c.bodies);
    if (c.logged) {
      EXPECT_TRUE(world.log().Contains(c.logged));
    }
    // The call only reads: scene and record stay as they were, whether a body was made, the scene
    // differed or the text could not be read.
    EXPECT_EQ(Scene(), c.scene);
    EXPECT_EQ(Record(), c.record);
  }
}

TEST_F(PlayerDeadBodyTest, UnequalLootListsArePairedUpToTheShorter) {
  LevelPlayer(kOrigin);
  metrics().SetVariable("player_corpse_scene", ActiveScene());
  // Three ids meet two counts, so 20 pairs with "1", 21 with "2", and 22 is dropped. The numbers
  // in the warning are the pairs read, the ids and the counts: 2, 3, 2.
  metrics().SetVariable(
      "player_corpse_position",
      R"({"pos":[1,0,1],"lootDropItems":[20,21,22],"lootDropItemsCount":["1","2"]})");
  body->CheckAndInstantiatePlayerDeadBody();
  auto dead = DeadBodies();
  ASSERT_EQ(dead.size(), 1u);
  EXPECT_EQ(Items(dead[0]->lootDrop), (std::vector<int>{kFood, kCompass}));
  EXPECT_TRUE(world.log().Contains("loot lists of unequal length, pairs read, 2, 3, 2"));
}

TEST_F(PlayerDeadBodyTest, TheFixedBodyCarriesItemsOneAndThree) {
  LevelPlayer({-3.0f, 0.0f, 7.5f});
  body->SaveCorpseDataAndPlaceItOnTheLocation();
  // The text is compared whole, so the order of the keys and the plain form of the numbers, -3 and
  // not -3.0, are part of the stored format. The position is the one the player was placed at.
  EXPECT_EQ(Record(),
            R"({"pos":[-3,0,7.5],"lootDropItems":[1,3],"lootDropItemsCount":["231","567"]})");
  EXPECT_EQ(Scene(), ActiveScene());
  auto dead = DeadBodies();
  ASSERT_EQ(dead.size(), 1u);
  // The call also builds the body straight away from what it recorded, without a separate
  // CheckAndInstantiatePlayerDeadBody in the test.
  EXPECT_EQ(Items(dead[0]->lootDrop), (std::vector<int>{1, 3}));
  EXPECT_EQ(dead[0]->lootDrop[0]->count, "231");
  EXPECT_EQ(dead[0]->lootDrop[1]->count, "567");
}

TEST_F(PlayerDeadBodyTest, TheOldBodyIsSwitchedOffAndGivesBackItsPlacedItems) {
  LevelPlayer({5.0f, 0.0f, 5.0f});
  body->SaveCorpseDataAndPlaceItOnTheLocation();
  // Taken while the recorded body exists, to show at the end that switching off the old player
  // also removes a body from before.
  const engine::Ref<engine::GameObject> earlier = DeadBodies().at(0)->gameObject();
  // Two items with different placements, worn and carried, so that a lost or swapped placement
  // shows in the inventory rows below.
  for (auto [item, placement] : {std::pair<int, int>{kRifle, 9}, std::pair<int, int>{kFood, 0}}) {
    auto row = std::make_shared<MetricsTypes::Inventory>();
    row->item_id = item;
    row->placement = placement;
    row->count = "2";
    body->lootDropWithPlacement.push_back(row);
  }
  const std::vector<int> before = InventoryItems();

  const auto returned = body->DisableOldPlayer();

  EXPECT_EQ(Items(returned), (std::vector<int>{kRifle, kFood}));
  // The returned items are added behind the rows already there, in the order of the list, so the
  // last row is the food at 0 and the one before it the rifle at 9.
  std::vector<int> expected = before;
  expected.insert(expected.end(), {kRifle, kFood});
  EXPECT_EQ(InventoryItems(), expected);
  const auto rows = metrics().GetTableData<MetricsTypes::Inventory>();
  EXPECT_EQ(rows.back()->placement, 0);
  EXPECT_EQ(rows[rows.size() - 2]->placement, 9);
  EXPECT_EQ(body->name(), PlayerManager::kDeadBodyName);
  EXPECT_FALSE(body->gameObject()->activeSelf());
  ExpectSwitchedOff(*body->gameObject());
  // Switching the old player off asks the level for exactly one new player.
  EXPECT_EQ(level->newPlayers, 1);
  // The earlier body is checked only after a frame has run, while the old player's own object is
  // merely inactive and can still be read above.
  world.Frames(1);
  EXPECT_FALSE(earlier);
}

}  // namespace
