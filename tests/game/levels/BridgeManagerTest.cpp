/*
 * Checks how a bridge takes in repair materials and how its progress is kept in the metrics table.
 * The fixture builds a broken bridge with two materials and runs a frame so that it starts; a row
 * meant to be restored has to be in the table before that frame. Investments travel as BridgeEvent
 * messages through the events server, and the tests then compare the bridge's own list, the stored
 * row and the visible state. A key made of scene name and position ties a bridge to its row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelFurnitureWorld.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/Renderer.h"
#include "game/data/MetricsTypes.h"
#include "game/events/BridgeEvent.h"
#include "game/levels/BridgeManager.h"

namespace {

using Row = MetricsTypes::GenericChestsOpenTime;

// Planks and nails of the sample dictionary.
std::vector<BridgeComponents> Materials() {
  // The two amounts are the thresholds behind the numbers in the tests: 5 and 10 spent complete
  // the bridge, 5 and 9 do not.
  return {{.itemID = 6, .amount = 5}, {.itemID = 7, .amount = 10}};
}

class BridgeManagerTest : public furniture_test::FurnitureWorld {
 public:
  // A broken bridge at `at` with its "Completed" child, started.
  BridgeManager* Bridge(const engine::Vector3& at) {
    BridgeManager* bridge = Build([&] {
      engine::GameObject* object = world.CreateObject("Bridge");
      object->SetTag(BridgeManager::kTag);
      object->transform()->SetPosition(at);
      object->AddComponent<engine::MeshRenderer>();
      object->AddComponent<engine::OutlineHighlight>()->SetHighlighted(true);
      world.CreateObject("Completed", object)->AddComponent<engine::MeshRenderer>();
      // The list is filled through the pointer the component already holds, and before the first
      // frame, so that the start finds both materials in place.
      auto* manager = object->AddComponent<BridgeManager>();
      *manager->bridgeComponents = Materials();
      return manager;
    });
    // The bridge looks up or adds its row on starting, so bridgeID, dbID and the spent amounts are
    // ready to read only after this frame.
    world.Frames(1);
    return bridge;
  }
  std::string Key(const engine::Vector3& at) {
    // The key takes the name of the scene active at the time of the call, so call this while the
    // bridge's scene is the active one.
    return BridgeManager::BridgeKey(world.scenes().GetActiveScene()->name(), at);
  }
  // The row type is borrowed from chests: chest_id carries the bridge key, open_time the amount
  // spent of the first material and item_id that of the second. Returns the new row's id, to be
  // compared with dbID.
  int Store(const std::string& key, int first, int second) {
    auto row = std::make_shared<Row>();
    row->chest_id = key;
    row->open_time = first;
    row->item_id = second;
    return metrics().AddRowData(row);
  }
  // Returns the full set of matches rather than the first, so a test can see a duplicate row.
  std::vector<std::shared_ptr<Row>> Rows(const std::string& key) {
    return metrics().FindAll<Row>([&](const Row& row) { return row.chest_id == key; });
  }
  // The tag gives the verdict, and the other signs must agree with it: a completed bridge is
  // untagged, hides its broken renderer, shows the "Completed" child and switches its outline off.
  // A half-switched bridge fails here even if the caller's own expectation holds.
  static bool IsComplete(BridgeManager& bridge) {
    const bool done = !bridge.gameObject()->CompareTag(BridgeManager::kTag);
    EXPECT_EQ(done, bridge.gameObject()->CompareTag("Untagged"));
    EXPECT_EQ(done, !bridge.renderer->enabled());
    EXPECT_EQ(done, bridge.completed->activeSelf());
    EXPECT_EQ(done, !bridge.GetComponent<engine::OutlineHighlight>()->enabled());
    EXPECT_EQ(done, bridge.IsComplete());
    return done;
  }
  // Needs both materials in the list, in the order of Materials().
  static std::vector<int> Spent(const BridgeManager& bridge) {
    return {(*bridge.bridgeComponents)[0].alreadySpent, (*bridge.bridgeComponents)[1].alreadySpent};
  }
  // Writes into the bridge's own list and sends that same list, so here the handler's source and
  // target are one object. The tests that pass a separate list cover the copying case.
  void Invest(BridgeManager& bridge, int first, int second) {
    (*bridge.bridgeComponents)[0].alreadySpent = first;
    (*bridge.bridgeComponents)[1].alreadySpent = second;
    G::O->EventsServer->Invoke(BridgeEvent{.bridgeComponents = bridge.bridgeComponents,
                                           .bridge = bridge.gameObject(),
                                           .status = BridgeEvent::Status::BridgeCompleted});
  }
};

// Stored rows are found by this text, so a change of number format would cut bridges off from
// their saved progress. For {10, 20, 30.5} the sum is 100 + 400 + 930.25, giving 1430.25; 25000000
// takes the exponent form 2.5e+07. Squaring drops the signs, so mirrored positions share a key.
TEST_F(BridgeManagerTest, TheKeyIsTheSceneAndTheSquaredDistanceInOneFormOnEveryMachine) {
  struct Case {
    engine::Vector3 position;
    const char* key;
  };
  const Case cases[] = {
      {{3, 0, 4}, "SampleScene25"},
      {{0.5f, 0, 0}, "SampleScene0.25"},
      {{0, 0, 0}, "SampleScene0"},
      {{10, 20, 30.5f}, "SampleScene1430.25"},
      {{-1.1f, 2.2f, 3.3f}, "SampleScene16.94"},
      {{3000, 0, 4000}, "SampleScene2.5e+07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(BridgeManager::BridgeKey("SampleScene", c.position), c.key);
  }
}

// With no row under the key, the start adds one with both amounts at zero and keeps its id in
// dbID.
TEST_F(BridgeManagerTest, AFirstStartAddsTheBridgesRowAndTheBridgeStaysBroken) {
  BridgeManager* bridge = Bridge({3, 0, 4});
  EXPECT_EQ(bridge->bridgeID, Key({3, 0, 4}));
  const auto rows = Rows(bridge->bridgeID);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->id, bridge->dbID);
  EXPECT_EQ(rows[0]->open_time, 0);
  EXPECT_EQ(rows[0]->item_id, 0);
  EXPECT_FALSE(IsComplete(*bridge));
  EXPECT_EQ(Spent(*bridge), (std::vector<int>{0, 0}));
}

TEST_F(BridgeManagerTest, AStoredRowGivesTheBridgeItsMaterialsAndItsState) {
  struct Case {
    const char* name;
    std::vector<std::vector<int>> rows;
    bool complete;
  };
  const Case cases[] = {
      {"both full", {{5, 10}}, true},
      {"over-filled", {{7, 12}}, true},
      {"one short", {{5, 9}}, false},
      {"several rows: the last one holds", {{5, 10}, {1, 2}}, false},
  };
  // Each case gets its own position, and so its own key (100, 400, 900 and 1600 after the scene
  // name), because rows of earlier cases stay in the table.
  float x = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    x += 10.0f;
    int last = 0;
    // The rows go in before the bridge exists, and the id of the last one is kept, since that is
    // the row the bridge must adopt.
    for (const std::vector<int>& row : c.rows) last = Store(Key({x, 0, 0}), row[0], row[1]);
    BridgeManager* bridge = Bridge({x, 0, 0});
    // An unchanged count shows that a bridge which finds a row does not add another.
    EXPECT_EQ(Rows(bridge->bridgeID).size(), c.rows.size());
    EXPECT_EQ(bridge->dbID, last);
    EXPECT_EQ(Spent(*bridge), c.rows.back());
    EXPECT_EQ(IsComplete(*bridge), c.complete);
  }
}

TEST_F(BridgeManagerTest, EachInvestmentIsStoredAndTheLastOneCompletesTheBridge) {
  BridgeManager* bridge = Bridge({3, 0, 4});
  // Its squared distance is 100 against 25 for the first bridge, so the two have separate rows.
  BridgeManager* other = Bridge({6, 0, 8});
  // Gives an empty list unless there is exactly one row, so a duplicate or lost row fails the
  // comparisons below too.
  auto stored = [&] {
    const auto rows = Rows(bridge->bridgeID);
    return rows.size() == 1 ? std::vector<int>{rows[0]->open_time, rows[0]->item_id}
                            : std::vector<int>{};
  };

  // The window's request and another bridge's investment are not this bridge's.
  auto given = std::make_shared<std::vector<BridgeComponents>>(Materials());
  (*given)[0].alreadySpent = 5;
  G::O->EventsServer->Invoke(BridgeEvent{.bridgeComponents = given,
                                         .bridge = bridge->gameObject(),
                                         .status = BridgeEvent::Status::IWantABridge});
  G::O->EventsServer->Invoke(BridgeEvent{.bridgeComponents = given,
                                         .bridge = other->gameObject(),
                                         .status = BridgeEvent::Status::BridgeCompleted});
  EXPECT_EQ(Spent(*bridge), (std::vector<int>{0, 0}));
  EXPECT_EQ(stored(), (std::vector<int>{0, 0}));
  EXPECT_EQ(Spent(*other), (std::vector<int>{5, 0}));

  // A list of its own copies in.
  (*given)[1].alreadySpent = 4;
  G::O->EventsServer->Invoke(BridgeEvent{.bridgeComponents = given,
                                         .bridge = bridge->gameObject(),
                                         .status = BridgeEvent::Status::BridgeCompleted});
  EXPECT_EQ(Spent(*bridge), (std::vector<int>{5, 4}));
  EXPECT_EQ(stored(), (std::vector<int>{5, 4}));
  EXPECT_FALSE(IsComplete(*bridge));

  // The test hook stores what the bridge holds.
  (*bridge->bridgeComponents)[1].alreadySpent = 9;
  // The direct write above raises no event, so the 9 reaches the table through this call. One nail
  // short of 10, the bridge stays broken.
  bridge->TestEvent();
  EXPECT_EQ(stored(), (std::vector<int>{5, 9}));
  EXPECT_FALSE(IsComplete(*bridge));

  // Eleven nails exceed the ten needed: the amount is stored as given, not cut to 10, and still
  // completes the bridge.
  Invest(*bridge, 5, 11);
  EXPECT_EQ(stored(), (std::vector<int>{5, 11}));
  EXPECT_TRUE(IsComplete(*bridge));
  EXPECT_FALSE(IsComplete(*other));
}

TEST_F(BridgeManagerTest, TheBridgeFindsItsRowAgainWhenItsSceneIsLoadedAgain) {
  // The callback builds the scene's objects on each load, so the second load gets a fresh bridge
  // whose list has nothing spent.
  world.scenes().Register("Bridges", [this](engine::World&, engine::Scene&) {
    engine::GameObject* object = world.CreateObject("Bridge");
    object->SetTag(BridgeManager::kTag);
    object->transform()->SetPosition({-2, 0.5f, 7});
    object->AddComponent<engine::MeshRenderer>();
    object->AddComponent<engine::OutlineHighlight>();
    world.CreateObject("Completed", object);
    *object->AddComponent<BridgeManager>()->bridgeComponents = Materials();
  });
  auto load = [&] {
    world.scenes().LoadScene("Bridges", engine::LoadMode::Additive);
    // The scene is made active before the frame that starts the bridge, because the key is
    // expected to begin with "Bridges".
    world.scenes().SetActiveScene(world.scenes().GetSceneByName("Bridges"));
    world.Frames(1);
    return world.FindObjectOfType<BridgeManager>();
  };
  engine::Ref<BridgeManager> first = load();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->bridgeID, BridgeManager::BridgeKey("Bridges", {-2, 0.5f, 7}));
  // The id is copied out because the component is gone after the unload.
  const int row = first->dbID;
  Invest(*first, 2, 3);
  world.scenes().UnloadScene("Bridges");
  world.Frames(1);
  // The reference turns false once its object is destroyed, which proves that the next load cannot
  // hand back the old bridge.
  EXPECT_FALSE(first);

  BridgeManager* again = load();
  ASSERT_TRUE(again);
  EXPECT_EQ(again->dbID, row);
  // The new list started without spent amounts, so 2 and 3 can only have come from the stored row.
  EXPECT_EQ(Spent(*again), (std::vector<int>{2, 3}));
  EXPECT_EQ(Rows(again->bridgeID).size(), 1u);
  EXPECT_FALSE(IsComplete(*again));
}

}  // namespace
