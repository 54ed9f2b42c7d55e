// The production view's orders: a start takes the ingredients and queues one
// unit behind its location, a refused start changes nothing, a take turns
// each unit past its end into one product piece; all on the ledger.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::ItemWindowsCanvas;
using inventory_test::kFrame;
using Ledger = InventoryLedger;
using MetricsTypes::Production;

constexpr const char* kUnits = "production rows";

// Notes the popups requested.
class PopupRequests : public engine::Behaviour {
 public:
  std::vector<int> requested;
  void OnPopup(PopupEvent& ev) {
    if (ev.action == PopupEvent::Actions::Request) requested.push_back(ev.popupID);
  }
};

class ShowInventoryProductionTest : public ItemWindowsCanvas {
 protected:
  void SetUp() override {
    ItemWindowsCanvas::SetUp();
    // Canned food (4) from 2 planks (6) and a bandage (5) at the campfire
    // (7); a helmet (8) at the workshop (1) from level 3.
    Recipe(2, 4, 7, 60, 1, {{6, 2}, {5, 1}});
    Recipe(3, 8, 1, 30, 3, {{6, 1}});
    popups = world.CreateObject("Popups")->AddComponent<PopupRequests>();
    G::O->EventsServer->AddListener(popups, &PopupRequests::OnPopup);
    ledger.AddExtra(kUnits, [](DataManager& m) {
      return static_cast<double>(m.GetTableData<Production>().size());
    });
  }

  void Recipe(int id, int result, int building, int time, int level,
              const std::vector<std::pair<int, int>>& ingredients) {
    auto row = player_test::Row<DictTypes::Recipes>(id);
    row->item_result = result;
    row->building = building;
    row->time = time;
    row->player_level = level;
    int* items[] = {&row->item_1, &row->item_2, &row->item_3, &row->item_4};
    int* numbers[] = {&row->item_1_number, &row->item_2_number, &row->item_3_number,
                      &row->item_4_number};
    for (std::size_t k = 0; k < ingredients.size(); ++k) {
      *items[k] = ingredients[k].first;
      *numbers[k] = ingredients[k].second;
    }
    dictionary().AddRowData(row);
  }

  // The production window at a building, as the router opens it.
  void OpenAt(int type, int location) {
    if (production.object->activeSelf()) Close(production);
    production.window->productionId = type;
    production.window->locationId = location;
    Open(production);
  }

  std::int64_t Now() { return world.manualClock().now(); }
  std::vector<std::shared_ptr<Production>> Units() { return metrics().GetTableData<Production>(); }

  PopupRequests* popups = nullptr;
  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(ShowInventoryProductionTest, AStartTakesTheIngredientsAndQueuesBehindItsLocation) {
  Own(6, "5", 0);
  Own(5, "2", 0);
  OpenAt(7, 7);
  EXPECT_EQ(production.window->selectedProductionItem, 2);
  const auto before = ledger.Take();
  production.window->startProduction();
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(6), -2}, {Ledger::CountOf(5), -1}, {kUnits, 1}});
  production.window->startProduction();
  auto units = Units();
  ASSERT_EQ(units.size(), 2u);
  EXPECT_EQ(units[0]->building_id, 7);
  EXPECT_EQ(units[0]->date_start, Now());
  EXPECT_EQ(units[1]->date_start, Now() + 60);
  EXPECT_EQ(units[1]->date_end, Now() + 120);
  EXPECT_EQ(units[1]->item_id, 4);
  EXPECT_TRUE(Logged("PRODUCTION START = " + std::to_string(units[1]->id)));
  // The view stays at the campfire with its recipe; the tutorial's first step once.
  EXPECT_EQ(production.window->productionId, 7);
  EXPECT_EQ(production.window->selectedProductionItem, 2);
  EXPECT_EQ(Variable("food_tutorial_status"), 1);
  EXPECT_EQ(popups->requested, std::vector<int>{16});
}

TEST_F(ShowInventoryProductionTest, RefusedStartsChangeNothing) {
  Own(6, "1", 0);
  Own(5, "1", 0);
  SetVariable("food_tutorial_status", 1);
  const struct {
    int type;
    const char* logged;
  } cases[] = {{7, "MISSED SLOT 1"}, {1, "PRODUCTION REFUSED: recipe 3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    OpenAt(c.type, c.type);
    const auto before = ledger.Take();
    production.window->startProduction();
    EXPECT_TRUE(Ledger::Same(before, ledger.Take()));
    EXPECT_TRUE(Logged(c.logged));
  }
  EXPECT_TRUE(Logged("MISSED SLOT 0"));
  EXPECT_TRUE(popups->requested.empty());
}

TEST_F(ShowInventoryProductionTest, ATakeTurnsUnitsPastTheirEndIntoProducts) {
  Own(6, "4", 0);
  Own(5, "2", 0);
  OpenAt(7, 7);
  production.window->startProduction();
  production.window->startProduction();
  world.manualClock().Set(Now() + 60);
  // The first unit ends now: finished, but taken only a second later.
  auto before = ledger.Take();
  production.window->getProduced();
  EXPECT_TRUE(Ledger::Same(before, ledger.Take()));
  world.manualClock().Set(Now() + 1);
  production.window->getProduced();
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(4), 1}, {Ledger::RowsOf(4, 0), 1}, {kUnits, -1}});
  EXPECT_EQ(Units().size(), 1u);
  EXPECT_EQ(production.window->selectedProductionItem, 2);
  // The redraw that saw the finished unit took the tutorial's second step.
  EXPECT_EQ(Variable("food_tutorial_status"), 2);
  EXPECT_EQ(popups->requested, (std::vector<int>{16, 17}));
}

}  // namespace
