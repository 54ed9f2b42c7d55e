// The router's building zones: the shop's zone unlocks its building and opens
// the shop; other buildings wait for the production view; zones that are not
// a reached building zone, or name no building, open nothing.

#include "game/windows/WindowProcessor.h"

#include <gtest/gtest.h>

#include <string>

#include "game/events/EventsServer.h"
#include "game/inventory/ShowInventory.h"
#include "support/InventoryCanvas.h"
#include "support/PlayerDataWorld.h"

namespace {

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
    for (const auto& [id, type] : {std::pair{6, 6}, {1, 1}, {7, 0}}) {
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

  engine::GameObject* windows = nullptr;
  WindowProcessor* router = nullptr;
};

TEST_F(WindowProcessorZoneTest, TheShopsZoneUnlocksItsBuildingAndOpensTheShop) {
  ASSERT_FALSE(Building(6));
  Reach(4);
  ASSERT_TRUE(Building(6));
  EXPECT_EQ(Building(6)->is_built, 1);
  EXPECT_EQ(Building(6)->is_production_unlocked, 1);
  EXPECT_TRUE(router->shopWindow->activeSelf());
  EXPECT_EQ(Shop().productionId, 6);
  EXPECT_EQ(Shop().locationId, 6);
  EXPECT_TRUE(Logged("POrB: 6 = 4 ZT 1 ZPID: 4"));

  // A locked row is unlocked; its other values stay.
  auto row = Building(6);
  row->is_built = 0;
  row->is_production_unlocked = 0;
  metrics().UpdateRowData(row);
  router->shopWindow->SetActive(false);
  Reach(4);
  EXPECT_EQ(Building(6)->is_production_unlocked, 1);
  EXPECT_EQ(Building(6)->is_built, 0);
}

TEST_F(WindowProcessorZoneTest, OtherZonesOpenNoShop) {
  const struct {
    const char* name;
    int zone;
    int pointType;
    ZoneEvent::Status status;
  } cases[] = {
      {"the workshop", 5, 1, ZoneEvent::Status::Reached},
      {"a building without a type", 6, 1, ZoneEvent::Status::Reached},
      {"a character's zone", 4, 2, ZoneEvent::Status::Reached},
      {"leaving the shop", 4, 1, ZoneEvent::Status::Leaved},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reach(c.zone, c.pointType, c.status);
    EXPECT_FALSE(router->shopWindow->activeSelf());
    EXPECT_FALSE(Building(6));
  }
  EXPECT_TRUE(Logged("showProductionWindow: building 1 of type 1 waits for the production view"));
  EXPECT_FALSE(Building(1));
  EXPECT_FALSE(Building(7));

  Reach(7);
  Reach(8);
  EXPECT_EQ(world.TakeErrorLines("names building 99, which Buildings lacks").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("no OnLevelZone row 8").size(), 1u);
  EXPECT_FALSE(router->shopWindow->activeSelf());
}

}  // namespace
