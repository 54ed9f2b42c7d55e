// The production view's orders: a start takes the ingredients and queues one
// unit behind its location, a refused start changes nothing, a take turns
// each unit past its end into one product piece; all on the ledger.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/inventory/InventoryFilter.h"
#include "game/ui/SimpleObjectMove.h"
#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::ItemWindowsCanvas;
using inventory_test::kFrame;
using Ledger = InventoryLedger;
using MetricsTypes::Production;

// Key under which the ledger reports the number of Production rows. SetUp registers it and the
// expected change lists use it again, so both places must share this one string.
constexpr const char* kUnits = "production rows";

// Notes the popups requested.
class PopupRequests : public engine::Behaviour {
 public:
  std::vector<int> requested;
  // Keeps the ids in order of arrival and ignores every action but Request. Tests compare the
  // whole vector, so a popup requested twice would show up as an extra entry.
  void OnPopup(PopupEvent& ev) {
    if (ev.action == PopupEvent::Actions::Request) requested.push_back(ev.popupID);
  }
};

class ShowInventoryProductionTest : public ItemWindowsCanvas {
 protected:
  // The base setup comes first, because the recipes, the popup listener and the ledger extra below
  // all build on the world and tables it owns.
  void SetUp() override {
    ItemWindowsCanvas::SetUp();
    // Canned food (4) from 2 planks (6) and a bandage (5) at the campfire
    // (7); a helmet (8) at the workshop (1) from level 3.
    Recipe(2, 4, 7, 60, 1, {{6, 2}, {5, 1}});
    // The arguments run: recipe id, product, building type, seconds per unit, player level, then
    // pairs of ingredient and count. Recipe 3 thus makes item 8 at building 1 in 30 seconds from
    // one piece of item 6, from level 3 on.
    Recipe(3, 8, 1, 30, 3, {{6, 1}});
    popups = world.CreateObject("Popups")->AddComponent<PopupRequests>();
    G::O->EventsServer->AddListener(popups, &PopupRequests::OnPopup);
    // The row count is read afresh at each snapshot, so a unit queued or taken between two
    // snapshots appears as +1 or -1 under kUnits.
    ledger.AddExtra(kUnits, [](DataManager& m) {
      return static_cast<double>(m.GetTableData<Production>().size());
    });
  }

  // Time comes from the manual clock, which is why the tests can compare start and end dates
  // exactly, without a tolerance.
  std::int64_t Now() { return world.manualClock().now(); }
  std::vector<std::shared_ptr<Production>> Units() { return metrics().GetTableData<Production>(); }

  PopupRequests* popups = nullptr;
  // Constructed before SetUp runs, from a path in the folder inherited from the base class. That
  // works because base class members exist before the members declared here.
  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(ShowInventoryProductionTest, AStartTakesTheIngredientsAndQueuesBehindItsLocation) {
  // Five planks and two bandages cover two starts of recipe 2, which use four planks and two
  // bandages together.
  Own(6, "5", 0);
  Own(5, "2", 0);
  OpenProductionAt(7, 7);
  EXPECT_EQ(production.window->selectedProductionItem, 2);
  const auto before = ledger.Take();
  production.window->startProduction();
  // The list names every expected change. No row count appears in it, because three planks and one
  // bandage are left and neither stack disappears.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(6), -2}, {Ledger::CountOf(5), -1}, {kUnits, 1}});
  // The second start comes while the first unit still occupies the campfire until Now() + 60, so
  // its unit has to run from +60 to +120 instead of starting at once.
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
  // Two starts were made, yet popup 16 was requested once: the first start moved the tutorial from
  // 0 to 1, and the second found that step already taken.
  EXPECT_EQ(popups->requested, std::vector<int>{16});
}

// Two different reasons for a refusal. At the campfire one plank is held where two are needed; at
// the workshop the single plank would do, but recipe 3 asks for level 3.
TEST_F(ShowInventoryProductionTest, RefusedStartsChangeNothing) {
  Own(6, "1", 0);
  Own(5, "1", 0);
  // With the first tutorial step already recorded and no finished unit to bring on the second,
  // neither case has a popup to request.
  SetVariable("food_tutorial_status", 1);
  const struct {
    int type;
    const char* logged;
  } cases[] = {{7, "MISSED SLOT 1"}, {1, "PRODUCTION REFUSED: recipe 3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    OpenProductionAt(c.type, c.type);
    // Taken after the view is opened, so that the comparison covers the start alone.
    const auto before = ledger.Take();
    production.window->startProduction();
    EXPECT_TRUE(Ledger::Same(before, ledger.Take()));
    EXPECT_TRUE(Logged(c.logged));
  }
  // The log has a line for slots that lack nothing too, with the number 0. Here the bandage slot
  // is such a slot, beside the short plank slot 1.
  EXPECT_TRUE(Logged("MISSED SLOT 0"));
  EXPECT_TRUE(popups->requested.empty());
}

TEST_F(ShowInventoryProductionTest, ATakeTurnsUnitsPastTheirEndIntoProducts) {
  // Exactly enough for two starts, so two units stand in the queue: one ending after 60 seconds,
  // the other after 120.
  Own(6, "4", 0);
  Own(5, "2", 0);
  OpenProductionAt(7, 7);
  production.window->startProduction();
  production.window->startProduction();
  world.manualClock().Set(Now() + 60);
  // The first unit ends now: finished, but taken only a second later.
  auto before = ledger.Take();
  // The end must lie strictly before the current second. At end == now the take leaves everything
  // as it was, which also keeps the first snapshot valid for the comparison after the next take.
  production.window->getProduced();
  EXPECT_TRUE(Ledger::Same(before, ledger.Take()));
  world.manualClock().Set(Now() + 1);
  production.window->getProduced();
  // At 61 seconds the first unit is past its end. No canned food was held, so its piece opens a
  // new backpack row: count, rows and units all change by one.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(4), 1}, {Ledger::RowsOf(4, 0), 1}, {kUnits, -1}});
  // The second unit ends at 120 seconds and stays queued, since a take does not touch units still
  // running.
  EXPECT_EQ(Units().size(), 1u);
  EXPECT_EQ(production.window->selectedProductionItem, 2);
  // The redraw that saw the finished unit took the tutorial's second step.
  EXPECT_EQ(Variable("food_tutorial_status"), 2);
  EXPECT_EQ(popups->requested, (std::vector<int>{16, 17}));
}

// The cells of the recipe list, in order.
std::vector<DragHandler*> RecipeCells(inventory_test::TestItemWindow& window) {
  // Inactive children of the list are passed over, so the size of the result is the number of
  // recipes on display.
  std::vector<DragHandler*> cells;
  for (engine::Transform* child : window.At("ProdSelectContent")->transform()->children())
    if (child->gameObject()->activeSelf())
      cells.push_back(child->gameObject()->GetComponent<DragHandler>());
  return cells;
}

// An image and a text hold their colours in different components, hence one helper for each. Both
// return the colour as it is at the moment of the call.
engine::Color TintOf(engine::GameObject* object) {
  return ItemWindowPaint::ImageOf(object)->color();
}
engine::Color TextTintOf(engine::GameObject* object) {
  return ItemWindowPaint::TextOf(object)->color();
}

TEST_F(ShowInventoryProductionTest, TheListShowsABuildingsRecipesWithCountsLocksAndChecks) {
  // At the workshop: the helmet from level 3 (one plank), a knife from a
  // plank and a bandage, an axe from nothing; a knife finished at this second.
  Recipe(4, 1, 1, 30, 1, {{6, 1}, {5, 1}});
  // With no ingredients there is nothing that could be short, so this recipe must carry the check
  // mark even though the backpack holds just one plank.
  Recipe(5, 2, 1, 30, 1, {});
  Own(6, "1", 0);
  auto finished = std::make_shared<Production>();
  finished->recipe_id = 4;
  finished->item_id = 1;
  // The finished knife lies at building 7 while the view is opened at building 1. Its badge is
  // still expected there, so finished units are counted by recipe and not by the open location.
  finished->building_id = 7;
  finished->date_start = Now() - 30;
  finished->date_end = Now();
  metrics().AddRowData(finished);
  // Both buildings are built, but production is unlocked at building 1 and not at building 7. This
  // is what makes tab 7 the one disabled tab further down.
  for (const auto& [id, unlocked] : {std::pair{1, 1}, std::pair{7, 0}}) {
    auto building = player_test::Row<MetricsTypes::Buildings>(id);
    building->is_built = 1;
    building->is_production_unlocked = unlocked;
    metrics().AddRowData(building);
  }
  OpenProductionAt(1, 1);

  EXPECT_EQ(production.TextAt("ProductionSelect/ProdName"), "Workshop L10n");
  const auto cells = RecipeCells(production);
  // Recipes 3, 4 and 5 belong to building 1. Recipe 2 from SetUp belongs to building 7 and is left
  // out.
  ASSERT_EQ(cells.size(), 3u);
  const engine::Color dimmed = ItemWindowPaint::Grey();
  // The four flags vary independently of one another: recipe 3 is locked yet checked, since its
  // plank is there; recipe 4 lacks the bandage yet has a badge for its finished unit. The picture
  // is dimmed where there is no badge, whether or not the recipe is locked.
  const struct {
    int recipe;
    bool locked;
    bool badge;
    bool check;
    bool dim;
  } expected[] = {
      {3, true, false, true, true}, {4, false, true, false, false}, {5, false, false, true, true}};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto& e = expected[i];
    SCOPED_TRACE("recipe " + std::to_string(e.recipe));
    DragHandler& cell = *cells[i];
    EXPECT_EQ(cell.recipeID, e.recipe);
    EXPECT_TRUE(cell.isProductionSelector);
    EXPECT_FALSE(cell.isDraggable);
    EXPECT_EQ(cell.isRecipeLocked, e.locked);
    EXPECT_EQ(cell.levelBlock->activeSelf(), e.locked);
    EXPECT_EQ(cell.countBlock->activeSelf(), e.badge);
    EXPECT_EQ(cell.checkImage->activeSelf(), e.check);
    EXPECT_EQ(TintOf(cell.itemImage.get()) == dimmed, e.dim);
    // Only the default selection, the first recipe, glows.
    EXPECT_EQ(cell.itemGlow->activeSelf(), i == 0);
    EXPECT_FALSE(cell.durabiltyCurrent->parent()->activeSelf());
  }
  EXPECT_EQ(ItemWindowPaint::TextOf(cells[0]->levelValue.get())->text(), "3");
  EXPECT_EQ(ItemWindowPaint::TextOf(cells[1]->countCurrent.get())->text(), "1");
  EXPECT_EQ(production.window->selectedProductionItem, 3);
  EXPECT_TRUE(Logged("REC DATA: 4 ==== 1 == 1"));
  // A unit ending this second lights the take-all button; a plank makes the helmet.
  EXPECT_EQ(TintOf(production.At("TakeAllButton")), engine::Color::White());
  // The button's colour tells whether the ingredients suffice and not whether the level does: the
  // selected helmet is locked, and the button is white all the same.
  EXPECT_EQ(TintOf(production.At("CreateButton")), engine::Color::White());
  // The tutorial moves on only from its first step.
  EXPECT_EQ(Variable("food_tutorial_status"), 0);

  for (engine::Transform* child : production.At("Factory switches")->transform()->children()) {
    auto* tab = child->gameObject()->GetComponent<InventoryFilter>();
    SCOPED_TRACE("tab " + std::to_string(tab->filterColore));
    // The tab of the open building is drawn 35 units further left than the others, at -1185
    // instead of -1150.
    EXPECT_EQ(tab->targetX, tab->filterColore == 1 ? -1185 : -1150);
    EXPECT_EQ(tab->GetComponent<engine::Button>()->interactable(), tab->filterColore != 7);
  }

  // A tap on a locked cell does nothing; another shows its recipe.
  Tap(Centre(*cells[0]->gameObject()));
  EXPECT_EQ(production.window->selectedProductionItem, 3);
  Tap(Centre(*cells[2]->gameObject()));
  EXPECT_EQ(production.window->selectedProductionItem, 5);
}

TEST_F(ShowInventoryProductionTest, TheDetailPanelShowsTheSlotsAndWhetherTheRecipeCanBeMade) {
  // The campfire's canned food: two planks and a bandage; a second recipe
  // of the helmet from one worn helmet.
  Recipe(6, 8, 7, 30, 1, {{8, 1}});
  struct Case {
    const char* name;
    int recipe;
    std::vector<std::pair<int, std::string>> owned;  // item, count (helmet worn)
    bool canMake;
  };
  const Case cases[] = {
      {"enough", 2, {{6, "2"}, {5, "1"}}, true},
      {"one plank short", 2, {{6, "1"}, {5, "1"}}, false},
      {"a worn helmet counts", 6, {{8, "1"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows from the previous case are removed first; otherwise its planks would add to the new
    // ones and the case that is one plank short would pass as enough.
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      metrics().DeleteRowData<MetricsTypes::Inventory>(row->id);
    // The helmet is stored with placement 1, as worn, and the other items with placement 0 in the
    // backpack. The last case thus shows that worn items count as ingredients.
    for (const auto& [item, count] : c.owned) Own(item, count, item == 8 ? 1 : 0);
    OpenProductionAt(7, 7);
    production.window->showProductCreate(c.recipe, false);
    const int used = c.recipe == 2 ? 2 : 1;
    for (int k = 1; k <= 4; ++k) {
      SCOPED_TRACE("slot " + std::to_string(k));
      const std::string slot = "RequireItemSlot" + std::to_string(k);
      const bool shown = k <= used;
      // Unused slots stay in place and turn transparent, so they can still be looked up by name.
      // With recipe 2, slots 1 and 2 have alpha 1 and slots 3 and 4 alpha 0.
      EXPECT_EQ(TextTintOf(production.At(slot + "/CountNeeded")).a, shown ? 1.0f : 0.0f);
      EXPECT_EQ(TintOf(production.At(slot + "/ItemImage")).a, shown ? 1.0f : 0.0f);
      EXPECT_EQ(TintOf(production.At(slot + "/CountFrame")).a, 0.0f);
      // Plus k-1 belongs between slots k-1 and k and therefore follows the visibility of slot k.
      // Slot 1 has no plus sign before it.
      if (k >= 2) {
        EXPECT_EQ(TintOf(production.At("RequiredItems/Plus" + std::to_string(k - 1))).a,
                  shown ? 1.0f : 0.0f);
      }
    }
    EXPECT_EQ(production.TextAt("RequireItemSlot1/CountNeeded"), c.recipe == 2 ? "2" : "1");
    EXPECT_EQ(TintOf(production.At("CreateButton")) == engine::Color::White(), c.canMake);
    EXPECT_EQ(TextTintOf(production.At("CreateText")) == ItemWindowPaint::Grey(), !c.canMake);
    // Nothing is finished: the take-all button is dimmed unless forced.
    EXPECT_EQ(TintOf(production.At("TakeAllButton")), ItemWindowPaint::Grey());
    // The second argument forces the take-all button to light up although no unit is finished.
    production.window->showProductCreate(c.recipe, true);
    EXPECT_EQ(TintOf(production.At("TakeAllButton")), engine::Color::White());
  }
}

TEST_F(ShowInventoryProductionTest, AShortStartFlashesOnlyTheShortSlotForASecond) {
  // Slots 1 and 3 are covered, slot 2 is short and slot 4 is unused. That gives one log line for
  // slot 2 and three with the number 0.
  Recipe(6, 8, 7, 30, 1, {{6, 1}, {5, 1}, {9, 1}});
  Own(6, "1", 0);
  Own(9, "1", 0);
  OpenProductionAt(7, 7);
  // The recipe is chosen explicitly, because opening the campfire selects its first recipe, number
  // 2.
  production.window->showProductCreate(6, false);
  production.window->startProduction();
  EXPECT_EQ(world.log().Count("MISSED SLOT 2"), 1u);
  EXPECT_EQ(world.log().Count("MISSED SLOT 0"), 3u);
  const engine::Color red = ItemWindowPaint::Bytes(255, 0, 0);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(TintOf(production.At("RequireItemSlot" + std::to_string(k))) == red, k == 2) << k;
  Wait(1.0f);
  for (int k = 1; k <= 4; ++k)
    EXPECT_EQ(TintOf(production.At("RequireItemSlot" + std::to_string(k))), engine::Color::White())
        << k;
  // The view is drawn again at the campfire with the recipe kept.
  EXPECT_EQ(production.window->productionId, 7);
  EXPECT_EQ(production.window->selectedProductionItem, 6);
}

TEST_F(ShowInventoryProductionTest, AStartSendsItsReceiptsFlyingForASecond) {
  Own(6, "2", 0);
  Own(5, "1", 0);
  OpenProductionAt(7, 7);
  production.window->startProduction();
  std::vector<engine::GameObject*> receipts;
  for (engine::Transform* child : production.object->transform()->children())
    if (child->gameObject()->CompareTag("FlyReceipt")) receipts.push_back(child->gameObject());
  // One receipt per kind of ingredient and not per piece: two planks and a bandage send two.
  ASSERT_EQ(receipts.size(), 2u);
  const struct {
    int item;
    float fromX;
    int toX;
  } flights[] = {{6, 350.0f, -470}, {5, 370.0f, -178}};
  for (std::size_t i = 0; i < receipts.size(); ++i) {
    SCOPED_TRACE(i);
    auto* cell = receipts[i]->GetComponent<DragHandler>();
    EXPECT_EQ(cell->rowData->item_id, flights[i].item);
    EXPECT_EQ(cell->rowData->id, 0);
    EXPECT_FALSE(cell->isDraggable);
    // No frame runs between the start and these checks, so the receipts are still exactly at their
    // starting places, the second 20 units to the right of the first.
    EXPECT_FLOAT_EQ(receipts[i]->transform()->localPosition().x, flights[i].fromX);
    auto* flight = receipts[i]->GetComponent<SimpleObjectMove>();
    EXPECT_EQ(flight->targetLocalX, flights[i].toX);
    EXPECT_EQ(flight->targetLocalY, -785);
    EXPECT_FLOAT_EQ(flight->targetLocalScaleX, 1.25f);
    EXPECT_FLOAT_EQ(flight->smoothTime, 1.0f);
  }
  // The raw pointers may not be used once the objects are destroyed. A Ref can still be tested
  // then and turns false, so the references are made before the wait.
  std::vector<engine::Ref<engine::GameObject>> held(receipts.begin(), receipts.end());
  // The flight lasts one second; the extra frame lets the removal at its end take effect.
  Wait(1.0f + kFrame);
  for (const auto& receipt : held) EXPECT_FALSE(receipt);
}

TEST_F(ShowInventoryProductionTest, AWornIngredientIsTakenOffThePlayer) {
  Recipe(6, 4, 7, 30, 1, {{8, 1}});
  Own(8, "1", 1);
  OpenProductionAt(7, 7);
  production.window->showProductCreate(6, false);
  const auto before = ledger.Take();
  production.window->startProduction();
  // The row that disappears is the one with placement 1, so the piece came off the player and not
  // out of the backpack.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::CountOf(8), -1}, {Ledger::RowsOf(8, 1), -1}, {kUnits, 1}});
  // The dressing is checked after half a second and a frame, not straight after the start.
  Wait(0.5f + kFrame);
  EXPECT_EQ(recorder->Count("Dressing"), 1);
}

TEST_F(ShowInventoryProductionTest, AFullBackpackTakesOnlyWhatItAlreadyHolds) {
  // The backpack's eight cells full, one of them canned food.
  Own(4, "1", 0);
  for (int i = 0; i < 7; ++i) Own(6, "1", 0);
  // The helmet unit stands between the two food units on purpose: it finds no free cell, and the
  // food behind it must be taken nevertheless.
  for (auto [recipe, item] : {std::pair{2, 4}, std::pair{3, 8}, std::pair{2, 4}}) {
    auto unit = std::make_shared<Production>();
    unit->recipe_id = recipe;
    unit->item_id = item;
    unit->building_id = 7;
    unit->date_start = Now() - 60;
    unit->date_end = Now() - 30;
    metrics().AddRowData(unit);
  }
  OpenProductionAt(7, 7);
  const auto before = ledger.Take();
  production.window->getProduced();
  // Both pieces join the existing canned food row, so no row count changes, and the helmet's unit
  // stays queued for a later take.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::CountOf(4), 2}, {kUnits, -2}});
  const auto units = Units();
  ASSERT_EQ(units.size(), 1u);
  EXPECT_EQ(units[0]->item_id, 8);
}

TEST_F(ShowInventoryProductionTest, TheShopsTypeOpensTheShopWindow) {
  OpenProductionAt(7, 7);
  // Asking the production view for the shop's building type hands over to the shop window,
  // together with the location. One frame passes before the windows are compared.
  production.window->redrawFactoryItems(ShowInventory::kShopBuilding, 6);
  world.Frames(1, kFrame);
  EXPECT_FALSE(production.object->activeSelf());
  EXPECT_TRUE(shop.object->activeSelf());
  EXPECT_EQ(shop.window->productionId, ShowInventory::kShopBuilding);
  EXPECT_EQ(shop.window->locationId, 6);
}

}  // namespace
