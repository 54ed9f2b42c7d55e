// The router's building zones: a reached zone of point type 1 unlocks its
// building and opens the shop (building 6) or the production view (any other
// building with a name text); zones that are not a reached building zone, or
// name no building, open nothing.

#include "game/windows/WindowProcessor.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/events/EventsServer.h"
#include "game/inventory/ShowInventory.h"
#include "support/InventoryCanvas.h"
#include "support/PlayerDataWorld.h"

namespace {

// The production view as the router sees it: it notes what it is asked to draw.
class RecordedProduction : public ShowInventory {
 public:
  std::vector<std::pair<int, int>> drawn;
  void redrawFactoryItems(int factoryId, int bdId) override { drawn.emplace_back(factoryId, bdId); }
};

class WindowProcessorZoneTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    inventory_test::MakeItemFactory(world);
    StartPlayer();
    // Zone 4: the shop (building 6); 5: the workshop (1); 6: a building
    // without a type (7); 7: a building the dictionary lacks.
    for (const auto& [zone, building] : {std::pair{4, 6}, {5, 1}, {6, 7}, {7, 99}}) {
      auto row = player_test::Row<DictTypes::OnLevelZone>(zone);
      row->zone_type = 1;
      row->PersonOrBuilding_id = building;
      dictionary().AddRowData(row);
    }
    for (const auto& [id, type] : {std::pair{6, 6}, {1, 3}, {7, 0}}) {
      auto row = player_test::Row<DictTypes::Buildings>(id);
      row->name_text_id = type;
      dictionary().AddRowData(row);
    }
    windows = world.CreateObject("Windows");
    router = windows->AddComponent<WindowProcessor>();
    engine::GameObject* shop = world.CreateObject("ShopWindow", windows);
    shop->SetActive(false);
    shop->AddComponent<ShowInventory>()->windowType = "shop";
    router->shopWindow = shop;
    engine::GameObject* production = world.CreateObject("ProductionWindow", windows);
    production->SetActive(false);
    production->AddComponent<RecordedProduction>()->windowType = "production";
    router->productionWindow = production;
    world.Frames(1);
  }

  void Reach(int zone, int pointType = 1, ZoneEvent::Status status = ZoneEvent::Status::Reached) {
    G::O->EventsServer->Invoke(
        ZoneEvent{.status = status, .zonePointType = pointType, .zonePointID = zone});
  }
  std::shared_ptr<MetricsTypes::Buildings> Building(int id) {
    bool exists = false;
    auto row = metrics().GetRowData<MetricsTypes::Buildings>(id, exists);
    return exists ? row : nullptr;
  }
  ShowInventory& Shop() { return *router->shopWindow->GetComponent<ShowInventory>(); }
  RecordedProduction& Production() {
    return *router->productionWindow->GetComponent<RecordedProduction>();
  }
  void ShutBoth() {
    router->shopWindow->SetActive(false);
    router->productionWindow->SetActive(false);
  }

  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
};

TEST_F(WindowProcessorZoneTest, ABuildingsZoneUnlocksItAndOpensItsWindow) {
  const struct {
    const char* name;
    int zone;
    int building;
    bool shop;
  } cases[] = {
      {"the shop", 4, 6, true},
      {"the workshop", 5, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(Building(c.building));
    Reach(c.zone);
    ASSERT_TRUE(Building(c.building));
    EXPECT_EQ(Building(c.building)->is_built, 1);
    EXPECT_EQ(Building(c.building)->is_production_unlocked, 1);
    EXPECT_EQ(router->shopWindow->activeSelf(), c.shop);
    EXPECT_EQ(router->productionWindow->activeSelf(), !c.shop);
    EXPECT_TRUE(Logged("POrB: " + std::to_string(c.building) + " = " + std::to_string(c.zone) +
                       " ZT 1 ZPID: " + std::to_string(c.zone)));
    ShutBoth();
  }
  EXPECT_EQ(Shop().productionId, 6);
  EXPECT_EQ(Shop().locationId, 6);
  // The production type first (the building's name text), then the building.
  ASSERT_FALSE(Production().drawn.empty());
  EXPECT_EQ(Production().drawn.back(), (std::pair<int, int>{3, 1}));

  // A locked row is unlocked; its other values stay.
  for (int id : {6, 1}) {
    auto row = Building(id);
    row->is_built = 0;
    row->is_production_unlocked = 0;
    metrics().UpdateRowData(row);
  }
  Reach(4);
  Reach(5);
  for (int id : {6, 1}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Building(id)->is_production_unlocked, 1);
    EXPECT_EQ(Building(id)->is_built, 0);
  }
}

TEST_F(WindowProcessorZoneTest, OtherZonesOpenNothing) {
  const struct {
    const char* name;
    int zone;
    int pointType;
    ZoneEvent::Status status;
  } cases[] = {
      {"a building without a name text", 6, 1, ZoneEvent::Status::Reached},
      {"a character's zone", 4, 2, ZoneEvent::Status::Reached},
      {"leaving the shop", 4, 1, ZoneEvent::Status::Leaved},
      {"leaving the workshop", 5, 1, ZoneEvent::Status::Leaved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reach(c.zone, c.pointType, c.status);
    EXPECT_FALSE(router->shopWindow->activeSelf());
    EXPECT_FALSE(router->productionWindow->activeSelf());
  }
  for (int id : {6, 1, 7}) EXPECT_FALSE(Building(id)) << id;

  // A missing row logs its id; nothing is raised into the zone's caller.
  Reach(7);
  Reach(8);
  EXPECT_EQ(world.TakeErrorLines("names building 99, which Buildings lacks").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("no OnLevelZone row 8").size(), 1u);
  EXPECT_FALSE(router->shopWindow->activeSelf());
  EXPECT_FALSE(router->productionWindow->activeSelf());
}

TEST_F(WindowProcessorZoneTest, BuildingWindowsAskedDirectly) {
  router->showProductionWindow(0, 3);
  router->showShopWindow(-1, 6);
  EXPECT_FALSE(router->productionWindow->activeSelf());
  EXPECT_FALSE(router->shopWindow->activeSelf());
  EXPECT_TRUE(metrics().GetTableData<MetricsTypes::Buildings>().empty());

  router->showShopWindow(1, 1);
  ASSERT_TRUE(Building(1));
  EXPECT_EQ(Building(1)->is_production_unlocked, 1);

  // Without a production window in the scene the row is still made.
  router->productionWindow = nullptr;
  router->showProductionWindow(2, 4);
  ASSERT_TRUE(Building(2));
  EXPECT_TRUE(Logged("showProductionWindow: no production window in this scene (building 2"));
}

}  // namespace
