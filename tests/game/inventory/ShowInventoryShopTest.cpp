// The shop view: its list under the filters, the choices and the action
// button, and every purchase and sale balanced to the coin on the ledger.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "support/InventoryLedger.h"
#include "support/ItemWindowsCanvas.h"

namespace {

using inventory_test::InventoryLedger;
using inventory_test::ItemWindowsCanvas;
using inventory_test::kFrame;
using Ledger = InventoryLedger;

class ShowInventoryShopTest : public ItemWindowsCanvas {
 protected:
  void SetUp() override {
    ItemWindowsCanvas::SetUp();
    // Level 2: the helmet; level 1: food, gas mask, bag and the premium
    // compass; level 3: the bandage.
    Offer(1, "[8]", 2);
    // This row has a higher id but a lower level than the one before, so the tests can tell
    // ordering by level from ordering by id.
    Offer(2, "[4, 12, 9, 10]", 1);
    Offer(3, "[5]", 3);
  }

  // The item list is stored as the text it is given, without parsing. That lets a test offer a
  // malformed listing as well as a good one.
  void Offer(int id, const std::string& items, int level) {
    auto row = player_test::Row<DictTypes::Shop>(id);
    row->items = items;
    row->player_level = level;
    row->location = 6;
    dictionary().AddRowData(row);
  }

  // Opens the shop as the router does.
  void OpenShop() {
    // The window is activated before it is drawn, and one frame follows so that tests read the
    // finished list.
    shop.object->SetActive(true);
    shop.window->redrawShopTypes(ShowInventory::kShopBuilding, 6);
    world.Frames(1, kFrame);
  }

  // The shop list: item ids and scales in order.
  std::vector<int> Listed() {
    std::vector<int> ids;
    for (DragHandler* cell : ListCells()) ids.push_back(cell->dictData.id);
    return ids;
  }
  // Children without a DragHandler are skipped. The pointers belong to the list's objects, so the
  // tests fetch them again after a redraw instead of keeping them.
  std::vector<DragHandler*> ListCells() {
    std::vector<DragHandler*> cells;
    for (engine::Transform* child : shop.At("ProdSelectContent")->transform()->children())
      if (auto* cell = child->gameObject()->GetComponent<DragHandler>()) cells.push_back(cell);
    return cells;
  }
  // Returns the first cell with this item, or null if it is not listed. An item offered by two
  // Shop rows has two cells, and the second cannot be reached this way.
  DragHandler* ListCell(int itemId) {
    for (DragHandler* cell : ListCells())
      if (cell->dictData.id == itemId) return cell;
    return nullptr;
  }
  std::string Price() { return shop.TextAt("SellButton/Price"); }
  std::string Label() { return shop.TextAt("SellButton/Label"); }
  engine::TextGraphic* Balance(const char* path) { return ItemWindowPaint::TextOf(shop.At(path)); }
  // Chooses the article now, as a tap on its cell does.
  void Choose(int itemId) { shop.window->selectShopItem(itemId); }

  Ledger ledger{folder.File("metrics.db")};
};

TEST_F(ShowInventoryShopTest, FiltersListOrdinaryArticlesByLevelThenThePremiumOnesLarger) {
  OpenShop();
  // Filter 0 shows everything: level 1 gives 4, 12 and 9, level 2 gives 8, level 3 gives 5. Item
  // 10 stands in the level 1 row, but as a premium article it comes after all of them.
  const struct {
    int filter;
    std::vector<int> listed;
    std::size_t premium;  // how many at the end are premium
  } cases[] = {
      {0, {4, 12, 9, 8, 5, 10}, 1},
      {3, {4, 12, 5}, 0},
      {5, {9}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("filter " + std::to_string(c.filter));
    shop.window->redrawShopItems(c.filter);
    world.Frames(1, kFrame);
    EXPECT_EQ(shop.window->lastFilterType, c.filter);
    EXPECT_EQ(Listed(), c.listed);
    const std::vector<DragHandler*> cells = ListCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Marks the last c.premium cells. With six cells and one premium article, index 5 qualifies
      // because 5 + 1 >= 6; with none, no index does.
      const bool premium = i + c.premium >= cells.size();
      EXPECT_FLOAT_EQ(cells[i]->transform()->localScale().x, premium ? 1.1f : 1.0f);
      EXPECT_FALSE(cells[i]->gameObject()->CompareTag(DragHandler::kTag));
      EXPECT_TRUE(cells[i]->isShopSelector);
      EXPECT_FALSE(cells[i]->isDraggable);
    }
    // Only the chosen filter tab shows.
    for (engine::Transform* tab : shop.At("ShopSwitches")->transform()->children()) {
      const bool chosen =
          tab->gameObject()->GetComponent<InventoryFilter>()->filterColore == c.filter;
      // The tabs that are not chosen stay active and are merely transparent.
      EXPECT_EQ(ItemWindowPaint::ImageOf(tab->gameObject())->color().a, chosen ? 1.0f : 0.0f);
    }
  }
}

TEST_F(ShowInventoryShopTest, TheFirstOrdinaryArticleIsChosenHalfASecondAfterADrawing) {
  OpenShop();
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kNoAction);
  EXPECT_EQ(Label(), "Buy");
  // The two waits enclose the half second: nothing is chosen yet after 0.4 seconds, and the choice
  // is there after 0.55 in total.
  Wait(0.4f);
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kNoAction);
  Wait(0.15f);
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kBuyAction);
  EXPECT_EQ(shop.window->selectedShopItem, 4);
  // Three times the base price of 10.
  EXPECT_EQ(Price(), "30");
  EXPECT_TRUE(ListCell(4)->itemGlow->activeSelf());
  EXPECT_FALSE(ListCell(12)->itemGlow->activeSelf());

  // Filter 5 lists one ordinary article; with only premium articles shown
  // nothing is chosen.
  Offer(4, "[10]", 1);
  // With the three earlier rows gone, premium item 10 is the whole list. The automatic choice
  // passes over premium articles, so the earlier choice of 4 has to be cleared to 0 and not
  // replaced.
  dictionary().DeleteRowData<DictTypes::Shop>(2);
  dictionary().DeleteRowData<DictTypes::Shop>(1);
  dictionary().DeleteRowData<DictTypes::Shop>(3);
  shop.window->redrawShopItems(0);
  Wait(0.6f);
  EXPECT_EQ(Listed(), std::vector<int>{10});
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kNoAction);
  EXPECT_EQ(shop.window->selectedShopItem, 0);
}

TEST_F(ShowInventoryShopTest, APurchaseCostsThreeTimesThePriceAndABalanceOneShortChangesNothing) {
  const auto modes = NoMoneyWindow();
  OpenShop();
  // Both articles cost 30. A balance of exactly 30 is enough and ends at zero, while 29 opens the
  // window for missing money, in mode 1 for wood and mode 2 for gold.
  const struct {
    int item;
    const char* currency;
    double balance;
    bool bought;
    int mode;
  } cases[] = {
      {4, Ledger::kWood, 30, true, 0},
      {4, Ledger::kWood, 29, false, 1},
      {10, Ledger::kGold, 30, true, 0},
      {10, Ledger::kGold, 29, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " with " + std::to_string(c.balance));
    modes->clear();
    // The balance is set before the snapshot, so the ledger shows the purchase alone and not this
    // adjustment.
    SetVariable(c.currency, c.balance);
    Choose(c.item);
    const auto before = ledger.Take();
    shop.window->sellBuyItem();
    if (c.bought) {
      // The first piece comes as a new backpack row.
      ledger.ExpectChanges(
          before, ledger.Take(),
          {{c.currency, -30}, {Ledger::CountOf(c.item), 1}, {Ledger::RowsOf(c.item, 0), 1}});
      EXPECT_TRUE(modes->empty());
    } else {
      ledger.ExpectChanges(before, ledger.Take(), {});
      EXPECT_EQ(*modes, std::vector<int>{c.mode});
    }
    // The choice stays for another purchase.
    EXPECT_EQ(shop.window->selectedShopItem, c.item);
    EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kBuyAction);
  }
}

TEST_F(ShowInventoryShopTest, BuyingACarriedItemStacksOntoItsRowAndAFullBackpackRefuses) {
  SetVariable(Ledger::kWood, 1000);
  Own(4, "2", 0);
  OpenShop();
  Choose(4);
  auto before = ledger.Take();
  shop.window->buyItem();
  // No new row is listed: the third piece goes onto the row that already holds two.
  ledger.ExpectChanges(before, ledger.Take(), {{Ledger::kWood, -30}, {Ledger::CountOf(4), 1}});
  EXPECT_EQ(shop.GridItems(), std::vector<int>{4});

  // Seven further items fill the eight cells. The purchase is then refused even though item 4 has
  // a row it could stack on; the production view's take, in contrast, does add to such a row.
  for (int item : {1, 2, 3, 14, 8, 11, 12}) Own(item, "1", 0);
  before = ledger.Take();
  shop.window->buyItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
}

TEST_F(ShowInventoryShopTest, AnArticleAboveThePlayersLevelIsLockedAndNeverSold) {
  // Plenty of wood, so that a refusal can come from the level and not from the price.
  SetVariable(Ledger::kWood, 1000);
  OpenShop();
  DragHandler* bandage = ListCell(5);
  ASSERT_NE(bandage, nullptr);
  EXPECT_TRUE(bandage->isRecipeLocked);
  EXPECT_EQ(ItemWindowPaint::ImageOf(bandage->itemImage.get())->color(), ItemWindowPaint::Grey());
  EXPECT_FALSE(ListCell(4)->isRecipeLocked);
  // A tap does not choose it.
  Wait(0.6f);
  Tap(Centre(*bandage->gameObject()));
  EXPECT_EQ(shop.window->selectedShopItem, 4);

  // Chosen anyway (as the automatic choice may), the purchase is refused.
  Choose(5);
  const auto before = ledger.Take();
  // The purchase checks the level itself and does not rely on the locked cell having kept the
  // article from being chosen.
  shop.window->buyItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_TRUE(Logged("is sold from level 3"));
}

TEST_F(ShowInventoryShopTest, ASaleOfFourPiecesPaysFortyAndRemovesExactlyItsRow) {
  // Two rows of the same item show that a sale goes by row: the four pieces leave for 4 * 10 = 40
  // wood, and the single piece remains in the grid.
  Own(4, "4", 0);
  Own(4, "1", 0);
  OpenShop();
  // A tap on the backpack cell chooses it for sale and lights the article.
  Tap(Centre(*shop.GridCells()[0]->gameObject()));
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kSellAction);
  EXPECT_EQ(Label(), "Sell");
  EXPECT_EQ(Price(), "40");
  EXPECT_TRUE(ListCell(4)->itemGlow->activeSelf());
  const auto before = ledger.Take();
  // Emptied just before the sale, so a Balance entry found afterwards cannot stem from opening the
  // shop or from the tap.
  recorder->Clear();
  shop.window->sellBuyItem();
  world.Frames(1, kFrame);
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::kWood, 40}, {Ledger::CountOf(4), -4}, {Ledger::RowsOf(4, 0), -1}});
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kNoAction);
  EXPECT_EQ(shop.GridItems(), std::vector<int>{4});
  EXPECT_NE(std::find(recorder->journal.begin(), recorder->journal.end(), "Balance"),
            recorder->journal.end());
  // The button is off: a second press sells nothing.
  const auto after = ledger.Take();
  shop.window->sellBuyItem();
  ledger.ExpectChanges(after, ledger.Take(), {});
}

TEST_F(ShowInventoryShopTest, SalePricesRoundUpToTheNextCoin) {
  // Fractions go up: 1.45 * 10 = 14.5 pays 15. Products that are already whole, such as 0.95 * 20
  // = 19, must not gain a coin through floating point error. Spaces around the count are accepted,
  // and a comma works as the decimal mark: 2,5 * 3 = 7.5 pays 8.
  const struct {
    const char* count;
    int price;
    long long paid;
  } cases[] = {{"3", 10, 30}, {"1.45", 10, 15}, {"0.95", 20, 19}, {"0.3", 10, 3},
               {"4", 0, 0},   {" 2 ", 7, 14},   {"2,5", 3, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(ShowInventory::SalePrice(c.count, c.price), c.paid);
  }
}

TEST_F(ShowInventoryShopTest, AKeptItemCannotBeChosenForSale) {
  const int row = Own(10, "1", 0);
  OpenShop();
  // The choice is refused as a whole: no action is set, no item is remembered and the button stays
  // grey.
  shop.window->selectSellItem(10, row);
  EXPECT_EQ(shop.window->shopCurrentAction, ShowInventory::kNoAction);
  EXPECT_EQ(shop.window->selectedSellItem, 0);
  EXPECT_EQ(ItemWindowPaint::ImageOf(shop.At("SellButton"))->color(), ItemWindowPaint::Grey());
}

TEST_F(ShowInventoryShopTest, AChosenRowEatenUpIsNotSoldAndOneEatenDownSellsAtItsNewCount) {
  const int eaten = Own(4, "2", 0);
  OpenShop();
  // Choosing keeps hold of a particular row, and the sale looks that row up again. The three parts
  // change the row between choice and sale: deleted, reduced, and put on.
  shop.window->selectSellItem(4, eaten);
  metrics().DeleteRowData<MetricsTypes::Inventory>(eaten);
  auto before = ledger.Take();
  shop.window->sellItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_EQ(world.TakeErrorLines("is no longer stored").size(), 1u);

  const int kept = Own(4, "4", 0);
  shop.window->selectSellItem(4, kept);
  auto row = InventoryRow(kept);
  row->count = "3";
  metrics().UpdateRowData(row);
  before = ledger.Take();
  shop.window->sellItem();
  // Paid by the count stored now, 3 * 10 = 30, and not by the four pieces present when the row was
  // chosen. The whole row still goes.
  ledger.ExpectChanges(before, ledger.Take(),
                       {{Ledger::kWood, 30}, {Ledger::CountOf(4), -3}, {Ledger::RowsOf(4, 0), -1}});

  // A chosen row put on is not sold either.
  const int worn = Own(8, "1", 0);
  shop.window->selectSellItem(8, worn);
  row = InventoryRow(worn);
  // Placement 1 means worn. The row still exists, so this is reported differently from a deleted
  // one, and nothing is paid.
  row->placement = 1;
  metrics().UpdateRowData(row);
  before = ledger.Take();
  shop.window->sellItem();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_EQ(world.TakeErrorLines("has left the backpack").size(), 1u);
}

TEST_F(ShowInventoryShopTest, AShortBalanceTurnsRedForASecond) {
  // One short of the price of 30, so choosing the article is enough to trigger the warning; no
  // purchase is attempted.
  SetVariable(Ledger::kWood, 29);
  OpenShop();
  Choose(4);
  EXPECT_EQ(Balance("MoneyBlockValue")->color(), ItemWindowPaint::Bytes(231, 43, 19));
  EXPECT_FLOAT_EQ(Balance("MoneyBlockValue")->fontSize(), 62.4f);
  Wait(1.05f);
  // After a second the wood balance is back to its own colour and size. Gold has a different
  // normal colour, so restoring must not give both balances the same one.
  EXPECT_EQ(Balance("MoneyBlockValue")->color(), ItemWindowPaint::Bytes(198, 187, 170));
  EXPECT_EQ(Balance("GoldBlockValue")->color(), ItemWindowPaint::Bytes(224, 164, 50));
  EXPECT_FLOAT_EQ(Balance("MoneyBlockValue")->fontSize(), 46.4f);
}

TEST_F(ShowInventoryShopTest, BuildingTabsFollowTheBuildingsAndOtherTypesOpenTheProduction) {
  for (const auto& [id, unlocked] : {std::pair{1, 1}, std::pair{7, 0}}) {
    auto building = player_test::Row<MetricsTypes::Buildings>(id);
    building->is_built = 1;
    building->is_production_unlocked = unlocked;
    metrics().AddRowData(building);
  }
  OpenShop();
  EXPECT_EQ(shop.window->productionId, 6);
  EXPECT_EQ(shop.window->shopId, 6);
  EXPECT_EQ(shop.window->locationId, 6);
  for (engine::Transform* child : shop.At("Factory switches")->transform()->children()) {
    auto* tab = child->gameObject()->GetComponent<InventoryFilter>();
    SCOPED_TRACE("tab " + std::to_string(tab->filterColore));
    EXPECT_EQ(tab->targetX, tab->filterColore == 6 ? -1185 : -1150);
    EXPECT_EQ(tab->GetComponent<engine::Button>()->interactable(), tab->filterColore != 7);
    // The locked building's tab is half transparent as well as disabled; the others are fully
    // opaque, whether selected or not.
    EXPECT_FLOAT_EQ(ItemWindowPaint::ImageOf(child->gameObject())->color().a,
                    tab->filterColore == 7 ? 128.0f / 255.0f : 1.0f);
  }

  // Type 3 is not the shop's type, so the shop closes and passes type and building on to the
  // production view. It still records 12 as its location.
  shop.window->redrawShopTypes(3, 12);
  world.Frames(1, kFrame);
  EXPECT_FALSE(shop.object->activeSelf());
  EXPECT_TRUE(production.object->activeSelf());
  EXPECT_TRUE(Logged("redrawFactoryItems: building type 3, building 12"));
  EXPECT_EQ(shop.window->locationId, 12);
}

TEST_F(ShowInventoryShopTest, ABadListingIsLoggedAndLeftOutAndChargesNothing) {
  // Without brackets the text is no JSON array, and the whole row is dropped. In the next row just
  // the unknown item 77 is left out, which is why 12 appears a second time in the list.
  Offer(5, "4, 12", 1);
  Offer(6, "[77, 12]", 1);
  SetVariable(Ledger::kWood, 1000);
  OpenShop();
  EXPECT_EQ(world.TakeErrorLines("is not a JSON array").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("lists item 77").size(), 1u);
  EXPECT_EQ(Listed(), (std::vector<int>{4, 12, 9, 12, 8, 5, 10}));

  // An article no Shop row lists, or no Equipment row holds, is not bought.
  for (int item : {1, 77}) {
    SCOPED_TRACE(item);
    // Set directly, since neither item has a cell to choose. Item 1 appears in no Shop row; item
    // 77 is listed by row 6 but has no Equipment row, so the two fail at different checks.
    shop.window->selectedShopItem = item;
    const auto before = ledger.Take();
    shop.window->buyItem();
    ledger.ExpectChanges(before, ledger.Take(), {});
  }
  EXPECT_EQ(world.TakeErrorLines("no Shop row lists item 1").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("item 77 is not in Equipment").size(), 1u);
  // Removes any further lines about the two bad rows logged since the counts above; how many there
  // are does not matter here.
  world.TakeErrorLines("is not a JSON array");
  world.TakeErrorLines("lists item 77");
}

}  // namespace
