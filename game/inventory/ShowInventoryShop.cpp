// ShowInventory: the shop view of the window "ShopWindow". The list shows the
// articles of the dictionary's Shop rows as cells; one action button buys the
// chosen article (three times its price, in money or, for a premium article,
// in gold) or sells the chosen backpack row (its count times the price, in
// money).

#include "game/inventory/ShowInventory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/ui/Button.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/events/UpdateBalanceEvent.h"
#include "game/inventory/DragHandler.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ItemWindowsRouter.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/inventory/ResearchItem.h"
#include "game/l10n/LocalizationManager.h"
#include "game/l10n/LocalizationManagerException.h"

namespace {

using Paint = ItemWindowPaint;

constexpr const char* kShopTabs = "ShopSwitches";
constexpr const char* kShopList = "ProdSelectContent";
constexpr const char* kSellButton = "SellButton";
constexpr const char* kSellIcon = "SellButton/Icon";
constexpr const char* kSellLabel = "SellButton/Label";
constexpr const char* kSellPrice = "SellButton/Price";
constexpr const char* kMoneyBalance = "MoneyBlockValue";
constexpr const char* kGoldBalance = "GoldBlockValue";
constexpr const char* kBackground = "BackgroundImage";
constexpr const char* kRouterObject = "Windows";

// Filter 3 also lists food and medicine.
constexpr int kFoodFilter = 3;
constexpr float kPremiumScale = 1.1f;
constexpr float kGlowScale = 1.08f;
// Seconds between drawing the shop list and choosing an article in it through setSelectedItemShop.
constexpr float kAutoChoice = 0.5f;
constexpr float kWarningTime = 1.0f;
constexpr float kWarningFontSize = 62.4f;
// The normal size of both balances. returnMoneyColor puts it back after selectShopItem has
// enlarged one of them as a warning.
constexpr float kBalanceFontSize = 46.4f;
// The level badge and the icon of an article cell sit a little apart.
constexpr float kBadgeShift = 8.0f;

void Shift(engine::GameObject* object, float x, float y) {
  if (!object) return;
  engine::Transform* t = object->transform();
  t->SetLocalPosition(t->localPosition() + engine::Vector3(x, y, 0.0f));
}

// A value outside the range of int becomes the nearest limit instead of wrapping round: 3000000000
// gives 2147483647. Prices are worked out in 64 bits, while the player's money and gold change by
// an int.
int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The ids of a Shop row's `items`; false (and an error logged) when the text
// is not a JSON array.
bool ListedIds(engine::World& world, const DictTypes::Shop& row, std::vector<int>& ids) {
  const auto parsed = engine::ParseJson(row.items);
  // The shape is tested before the text goes to JSONList, so that class is given arrays only. An
  // empty array is valid and gives true with no ids; on false, ids is left untouched and the
  // callers go on to the next row.
  if (!engine::JsonView(parsed).IsArray()) {
    world.log().Error("Shop row " + std::to_string(row.id) + ": items '" + row.items +
                      "' is not a JSON array of ids; the row is left out");
    return false;
  }
  const Utils::JSONList::Int listed(row.items);
  ids.assign(listed.begin(), listed.end());
  return true;
}

// Empty text also gives true, because no character fails the test. SalePrice relies on that for a
// count without a fraction and checks separately that the whole part is not empty.
bool IsDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---------------------------------------------------------------- opening

void ShowInventory::redrawShopTypes(int factoryId, int bdId) {
  if (bdId > 0) locationId = bdId;
  // The counterpart of redrawFactoryItems: the shop building is drawn here, and another type is
  // passed to the production window's view. Each side hands over only the type the other one
  // draws, so the two cannot call each other in a circle.
  if (factoryId == kShopBuilding) {
    productionId = kShopBuilding;
    shopId = kShopBuilding;
    drawBuildingTabs(kShopBuilding);
    // redrawShopItems remembers its filter in lastFilterType, so the shop opens again on the tab
    // last shown.
    redrawShopItems(lastFilterType);
    redrawInventoryItems(0);
  } else {
    ItemWindowsRouter* router = ItemWindowsRouter::Of(gameObject()->parent());
    engine::GameObject* production = router ? router->productionWindowObject() : nullptr;
    auto* view = production ? production->GetComponent<ShowInventory>() : nullptr;
    if (!view) {
      // Without a production view neither window is switched, so the player does not end up with
      // both hidden.
      world().log().Info("redrawShopTypes: no production window for building type " +
                         std::to_string(factoryId));
    } else {
      production->SetActive(true);
      if (engine::GameObject* shop = router->shopWindowObject()) shop->SetActive(false);
      view->redrawFactoryItems(factoryId, bdId);
      view->redrawInventoryItems(0);
      Utils::adjustImageSize(view->FindInWindow(kBackground), world().Find(kRouterObject));
      view->doLocalize();
    }
  }
  DrawCurrentStats();
}

// ---------------------------------------------------------------- the list

std::vector<shopListItem> ShowInventory::ShopEntries() {
  // Flattens the Shop rows into one entry per listed id. An item listed by two rows gives two
  // entries, each with the level and location of its own row; nothing is merged here. An unknown
  // id loses just that entry, while the rest of its row is kept.
  std::vector<shopListItem> entries;
  DataManager& dictionary = Dictionary();
  for (const auto& row : dictionary.GetTableData<DictTypes::Shop>()) {
    world().log().Info("SHOP ITEMS: " + row->items);
    std::vector<int> ids;
    if (!ListedIds(world(), *row, ids)) continue;
    for (int id : ids) {
      bool exists = false;
      const auto item = dictionary.GetRowData<DictTypes::Equipment>(id, exists);
      if (!exists) {
        world().log().Error("Shop row " + std::to_string(row->id) + " lists item " +
                            std::to_string(id) + ", which Equipment does not hold; left out");
        continue;
      }
      shopListItem entry;
      entry.dictData = *item;
      entry.level = row->player_level;
      entry.location = row->location;
      entry.itemType = item->colore_type;
      entries.push_back(entry);
    }
  }
  return entries;
}

// Gives -1, 0 or 1. The sort uses "below 0" as its less-than, and equal levels give 0 both ways,
// so the stable sort leaves them in table order. Comparing instead of subtracting also avoids
// overflow.
int ShowInventory::SortByLevel(const shopListItem& p1, const shopListItem& p2) {
  return p1.level < p2.level ? -1 : (p1.level > p2.level ? 1 : 0);
}

void ShowInventory::redrawShopItems(int filterType) {
  lastFilterType = filterType;
  if (engine::GameObject* tabs = FindInWindow(kShopTabs)) {
    for (engine::Transform* child : tabs->transform()->children()) {
      auto* tab = child->gameObject()->GetComponent<InventoryFilter>();
      // The tab of the current filter is shown in full and the others get alpha 0, as does a child
      // without an InventoryFilter. The tab's first child is tinted to match.
      const engine::Color tint = tab && tab->filterColore == filterType
                                     ? engine::Color::White()
                                     : engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
      Paint::Tint(child->gameObject(), tint);
      if (engine::Transform* first = child->GetChild(0)) Paint::Tint(first->gameObject(), tint);
    }
  }
  engine::GameObject* list = FindInWindow(kShopList);
  if (list) {
    const std::vector<engine::Transform*> shown = list->transform()->children();
    for (engine::Transform* cell : shown) Paint::Remove(cell->gameObject());
  }
  // Must come before the cells are drawn: it sets selectedShopItem to 0, and the loop over regular
  // articles below fills it only when it is 0. Called later, it would wipe out the new choice.
  switchOffButtons();

  std::vector<shopListItem> entries = ShopEntries();
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return SortByLevel(a, b) < 0; });
  // Filter 0 lets everything through, a positive filter matches place_type, and a negative one
  // matches nothing. Filter 3 takes items of place type 3 and, whatever their place type, food and
  // medicine.
  const auto passes = [filterType](const shopListItem& entry) {
    const DictTypes::Equipment& item = entry.dictData;
    return filterType == 0 || (filterType > 0 && item.place_type == filterType) ||
           (filterType == kFoodFilter &&
            (item.colore_type == DragHandler::kFood || item.colore_type == DragHandler::kMedicine));
  };
  const auto show = [&](const shopListItem& entry, float scale) {
    engine::GameObject* cell = genShopButton(entry);
    if (!cell || !list) return;
    cell->transform()->SetParent(list->transform(), false);
    if (auto* handler = cell->GetComponent<DragHandler>()) handler->scrollContent = list;
    cell->transform()->SetLocalScale({scale, scale, scale});
    world().log().Info("SHOP ITEM " + std::to_string(entry.dictData.id) +
                       " LEVEL = " + std::to_string(entry.level));
  };
  world().log().Info("REGULAR");
  // Regular articles are listed first and premium ones after them, both by rising level. An item
  // whose is_premium is neither 0 nor 1 appears in neither part.
  for (const shopListItem& entry : entries) {
    if (!passes(entry) || entry.dictData.is_premium != 0) continue;
    // The first regular article that passes the filter, thus one of the lowest level, becomes the
    // choice. If the filter leaves only premium articles the value stays 0, and the delayed
    // selectShopItem then just leaves the button off.
    if (selectedShopItem == 0) selectedShopItem = entry.dictData.id;
    show(entry, 1.0f);
  }
  world().log().Info("PREMIUM");
  for (const shopListItem& entry : entries)
    if (passes(entry) && entry.dictData.is_premium == 1) show(entry, kPremiumScale);
  // The delayed call reads selectedShopItem when it runs, so an article picked by the player in
  // the meantime is kept and not replaced by the first one.
  Invoke("setSelectedItemShop", kAutoChoice);
}

engine::GameObject* ShowInventory::genShopButton(const shopListItem& element) {
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the shop");
  // The cell is built from a row that is not stored, with id 0 and one piece, because an article
  // on sale belongs to nobody yet.
  MetricsTypes::Inventory record;
  record.id = 0;
  record.item_id = element.dictData.id;
  record.count = "1";
  record.placement = 0;
  engine::GameObject* made = G::O->ObjectsGenerator->GenerateItemObject(0, &record, false, true);
  auto* cell = made ? made->GetComponent<DragHandler>() : nullptr;
  if (!cell) return made;
  made->SetTag("Untagged");
  cell->countLimiter = 0.0f;
  cell->isDraggable = false;
  cell->setCount(1.0f, false, true);
  Shift(cell->levelBlock.get(), kBadgeShift, -kBadgeShift);
  // The level compared is that of the Shop row behind this entry, so an item listed by two rows
  // can show one locked cell and one open cell.
  if (Player().getPlayerLevel() < element.level) {
    if (cell->levelBlock) cell->levelBlock->SetActive(true);
    Paint::Write(cell->levelValue.get(), std::to_string(element.level));
    cell->isRecipeLocked = true;
    Paint::Tint(cell->itemImage.get(), Paint::Grey());
  }
  // The premium corner reuses the level badge: the block is shown with another sprite, and its
  // number and label are hidden. It comes after the level test, so a locked premium article stays
  // grey and locked but shows the corner instead of the level.
  if (element.dictData.is_premium == 1 && cell->premiumItemCorner) {
    if (cell->levelBlock) cell->levelBlock->SetActive(true);
    if (cell->levelValue) cell->levelValue->SetActive(false);
    if (cell->levelLabel) cell->levelLabel->SetActive(false);
    Paint::SetSprite(cell->levelBlock.get(), cell->premiumItemCorner);
  }
  made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  cell->isShopSelector = true;
  // The bar's parent is hidden to remove the bar with its frame. If the bar hangs directly under
  // the cell, that parent is the cell itself, and the comparison with made keeps the whole article
  // from vanishing.
  if (cell->durabiltyCurrent)
    if (engine::GameObject* bar = cell->durabiltyCurrent->parent(); bar && bar != made)
      bar->SetActive(false);
  Shift(cell->itemImage.get(), 0.0f, -kBadgeShift);
  return made;
}

// ---------------------------------------------------------------- choices and the button

void ShowInventory::GlowShopCells(int itemId) {
  engine::GameObject* list = FindInWindow(kShopList);
  if (!list) return;
  for (engine::Transform* child : list->transform()->children()) {
    auto* cell = child->gameObject()->GetComponent<DragHandler>();
    if (!cell || !cell->itemGlow) continue;
    // Matches by item id, so two cells of the same article glow together. selectSellItem calls
    // this as well, which lights the shop's cell for the item being sold, if it is listed.
    cell->itemGlow->SetActive(cell->dictData.id == itemId);
    cell->itemGlow->transform()->SetLocalScale({kGlowScale, kGlowScale, kGlowScale});
  }
}

// One button serves buying and selling; labelKey is a localization key and decides which word it
// shows. The label is written whether lit or not, but the price text is passed on only when lit.
void ShowInventory::PaintSellButton(bool lit, const std::string& labelKey,
                                    const std::string& price) {
  const engine::Color colour = lit ? engine::Color::White() : Paint::Grey();
  Paint::Tint(FindInWindow(kSellButton), colour);
  Paint::Tint(FindInWindow(kSellIcon), colour);
  if (engine::GameObject* label = FindInWindow(kSellLabel)) {
    const std::string text = L10n().GetText(labelKey);
    Paint::Write(label, colour, &text);
  }
  Paint::Write(FindInWindow(kSellPrice), colour, lit ? &price : nullptr);
}

// The old choice is cleared first, which also sets selectedShopItem to 0. setSelectedItemShop
// passes that very field, and this works because itemId is a copy; a reference would read 0 after
// the first line.
void ShowInventory::selectShopItem(int itemId) {
  switchOffButtons();
  if (itemId <= 0) return;
  bool exists = false;
  const auto item = Dictionary().GetRowData<DictTypes::Equipment>(itemId, exists);
  if (!exists) {
    world().log().Error("selectShopItem: item " + std::to_string(itemId) +
                        " is not in Equipment; nothing chosen");
    return;
  }
  selectedShopItem = itemId;
  GlowShopCells(itemId);
  // Widened before multiplying, so a high price cannot overflow int. A price of 250 is offered at
  // 750, and buyItem works out the same sum again when the button is pressed.
  const long long cost = static_cast<long long>(item->price) * kPriceFactor;
  PaintSellButton(true, "buy", std::to_string(cost));
  const char* variable = nullptr;
  engine::GameObject* balance = nullptr;
  if (item->is_premium == 1 && currencyGold) {
    Paint::SetSprite(FindInWindow(kSellIcon), currencyGold);
    variable = "gold_rubles";
    balance = FindInWindow(kGoldBalance);
  } else if (currencyMoney) {
    Paint::SetSprite(FindInWindow(kSellIcon), currencyMoney);
    variable = "wood_rubles";
    balance = FindInWindow(kMoneyBalance);
  }
  // This only warns: the balance turns red and larger for a second, yet the button stays ready to
  // buy. buyItem tests the balance itself and shows the prompt. A balance equal to the cost is
  // enough and gives no warning.
  if (variable && InventoryRows::Metrics().GetVariable(variable).number < cost) {
    Paint::Write(balance, Paint::Bytes(231, 43, 19));
    Paint::SetFontSize(balance, kWarningFontSize);
    Invoke("returnMoneyColor", kWarningTime);
  }
  shopCurrentAction = kBuyAction;
  DrawCurrentStats();
  PlacementFollowUps::RefreshStats(this, itemId);
}

void ShowInventory::setSelectedItemShop() {
  selectShopItem(selectedShopItem);
}

// itemId names the item in the dictionary and itemMetricsId the stored backpack row. Both must be
// found before anything is chosen. The earlier choice is cleared on entry, so a refusal leaves the
// button off instead of leaving the last article ready to trade.
void ShowInventory::selectSellItem(int itemId, int itemMetricsId) {
  switchOffButtons();
  if (itemId <= 0) return;
  bool stored = false;
  const auto row =
      InventoryRows::Metrics().GetRowData<MetricsTypes::Inventory>(itemMetricsId, stored);
  bool known = false;
  const auto item = Dictionary().GetRowData<DictTypes::Equipment>(itemId, known);
  if (!stored || !known) {
    world().log().Error(
        "selectSellItem: " +
        (stored ? "item " + std::to_string(itemId) + " is not in Equipment"
                : "inventory row " + std::to_string(itemMetricsId) + " is not stored") +
        "; nothing chosen");
    return;
  }
  // An item of this strength type is not for sale. The return comes before any field is set, so
  // the button stays unlit.
  if (item->strength_type == DragHandler::kKeptStrength) return;
  selectedSellItem = itemMetricsId;
  // The item id is kept beside the row id so that ReadyToSell can tell whether the row still holds
  // what the player chose.
  sellItemId_ = itemId;
  GlowShopCells(itemId);
  PaintSellButton(true, "sell", std::to_string(SalePrice(row->count, item->price)));
  shopCurrentAction = kSellAction;
}

// Resets everything the action button depends on: the action, both choices and the look. Methods
// that make a choice call it first and set their own fields afterwards. It also ends a running
// balance warning early through returnMoneyColor.
void ShowInventory::switchOffButtons() {
  shopCurrentAction = kNoAction;
  PaintSellButton(false, "buy", std::string());
  returnMoneyColor();
  selectedShopItem = 0;
  selectedSellItem = 0;
  sellItemId_ = 0;
}

void ShowInventory::returnMoneyColor() {
  engine::GameObject* money = FindInWindow(kMoneyBalance);
  engine::GameObject* gold = FindInWindow(kGoldBalance);
  // Both balances must be found; otherwise neither is repainted.
  if (!money || !gold) return;
  Paint::Write(money, Paint::Bytes(198, 187, 170));
  Paint::Write(gold, Paint::Bytes(224, 164, 50));
  Paint::SetFontSize(money, kBalanceFontSize);
  Paint::SetFontSize(gold, kBalanceFontSize);
}

// ---------------------------------------------------------------- trades

void ShowInventory::sellBuyItem() {
  // The action is set as the last step of a successful choice. With kNoAction neither branch runs,
  // so a press on the grey button does nothing.
  if (shopCurrentAction == kSellAction)
    sellItem();
  else if (shopCurrentAction == kBuyAction)
    buyItem();
}

// Looks through all Shop rows, since several may list the same item, and keeps the smallest level:
// rows of level 7 and 4 give 4. The first match overwrites level whatever it held, and on false
// the caller's value is unchanged.
bool ShowInventory::LowestListedLevel(int itemId, int& level) {
  bool listed = false;
  for (const auto& row : Dictionary().GetTableData<DictTypes::Shop>()) {
    std::vector<int> ids;
    if (!ListedIds(world(), *row, ids)) continue;
    if (std::find(ids.begin(), ids.end(), itemId) == ids.end()) continue;
    level = listed ? std::min(level, row->player_level) : row->player_level;
    listed = true;
  }
  return listed;
}

void ShowInventory::buyItem() {
  world().log().Info("BUY " + std::to_string(selectedShopItem));
  if (selectedShopItem <= 0) return;
  PlayerData& player = Player();
  // One free slot is required, even if the player already holds the same item. The method returns
  // without a message.
  if (player.getPlayerEquipment().backpackSlotsFree <= 0) return;
  const std::string article = "item " + std::to_string(selectedShopItem);
  bool exists = false;
  const auto item = Dictionary().GetRowData<DictTypes::Equipment>(selectedShopItem, exists);
  if (!exists) {
    world().log().Error("BUY: " + article + " is not in Equipment; nothing bought");
    return;
  }
  int lowest = 0;
  if (!LowestListedLevel(item->id, lowest)) {
    world().log().Error("BUY: no Shop row lists " + article + "; nothing bought");
    return;
  }
  const int level = player.getPlayerLevel();
  // The level is tested again here and not taken from the cell's lock. The lowest listing decides:
  // an item sold from levels 4 and 7 can be bought at level 5, though one of its cells is drawn
  // locked.
  if (level < lowest) {
    world().log().Info("BUY: " + article + " is sold from level " + std::to_string(lowest) +
                       ", the player is at level " + std::to_string(level) + "; nothing bought");
    return;
  }
  const long long cost = static_cast<long long>(item->price) * kPriceFactor;
  const bool premium = item->is_premium == 1;
  world().log().Info(premium ? "BUY PREMIUM" : "BUY NOT PREMIUM");
  DataManager& metrics = InventoryRows::Metrics();
  if (metrics.GetVariable(premium ? "gold_rubles" : "wood_rubles").number <
      static_cast<double>(cost)) {
    NoMoneyPrompt::Show(world(), premium ? NoMoneyPrompt::kGold : NoMoneyPrompt::kMoney);
    return;
  }
  // Checked before the transaction opens, so a missing factory is reported before any money is
  // taken.
  if (!G::O || !G::O->ObjectsGenerator)
    throw engine::InvalidOperationException("No item factory for the shop");
  {
    // The payment and the new item are committed together, so that the player does not pay without
    // receiving the article or receive it without paying.
    DataTransaction transaction(metrics);
    if (premium)
      player.changeGold(ClampToInt(-cost));
    else
      player.changeMoney(ClampToInt(-cost));
    G::O->ObjectsGenerator->AddInventoryItem(item->id, "1", false);
    transaction.Commit();
  }
  redrawInventoryItems(CurrentFilterType);
}

// Repeats the checks of selectSellItem and adds more, because the row may have changed between the
// choice and the press. The order of the tests matters: the later ones read row and item, which
// are known to exist only once the earlier ones have passed. price is set only when the result is
// true.
bool ShowInventory::ReadyToSell(int& price, std::shared_ptr<MetricsTypes::Inventory>& row) {
  const std::string chosen = "inventory row " + std::to_string(selectedSellItem);
  bool stored = false;
  row = InventoryRows::Metrics().GetRowData<MetricsTypes::Inventory>(selectedSellItem, stored);
  std::string refusal;
  bool known = false;
  std::shared_ptr<DictTypes::Equipment> item;
  bool readable = false;
  if (!stored) {
    refusal = "is no longer stored";
  } else if (row->item_id != sellItemId_) {
    // The row id is still stored but now stands for another item than the one chosen, so the price
    // the player saw would not apply.
    refusal = "now holds item " + std::to_string(row->item_id);
  } else if (row->placement != 0) {
    refusal = "has left the backpack";
  } else if (item = Dictionary().GetRowData<DictTypes::Equipment>(row->item_id, known); !known) {
    // The condition's first half fetches the item and the second tests whether it was found.
    // Assigning it there lets the following branches and the price calculation use item.
    refusal = "holds item " + std::to_string(row->item_id) + ", which is not in Equipment";
  } else if (item->strength_type == DragHandler::kKeptStrength) {
    refusal = "holds an item that is never sold";
  } else if (ResearchItem::IsResearched(InventoryRows::Metrics(), row->item_id)) {
    // Research hands such gear out again free at every equip.
    refusal = "holds researched gear, which is never sold";
  } else if (CountFromText(row->count, &readable); !readable) {
    refusal = "has the count '" + row->count + "', which is not a number";
  }
  if (!refusal.empty()) {
    world().log().Error("SELL: " + chosen + " " + refusal + "; nothing sold");
    return false;
  }
  // The price is worked out from the count stored now, not taken from the button. If pieces were
  // used since the choice, the smaller count is paid.
  price = ClampToInt(SalePrice(row->count, item->price));
  return true;
}

void ShowInventory::sellItem() {
  if (selectedSellItem <= 0) return;
  int price = 0;
  std::shared_ptr<MetricsTypes::Inventory> row;
  if (!ReadyToSell(price, row)) {
    // Clearing the choice makes a repeated press do nothing, instead of failing the same checks
    // again.
    switchOffButtons();
    return;
  }
  PlayerData& player = Player();
  DataManager& metrics = InventoryRows::Metrics();
  {
    // The money is added and the row deleted under one commit. The whole row is sold, so its full
    // count is already in the price.
    DataTransaction transaction(metrics);
    player.changeMoney(price);
    metrics.DeleteRowData<MetricsTypes::Inventory>(row->id);
    transaction.Commit();
  }
  redrawInventoryItems(CurrentFilterType);
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the shop");
  G::O->EventsServer->Invoke(UpdateBalanceEvent{});
  // The stored row is deleted, but the shared pointer still holds its data, so the placement can
  // be read here.
  PlacementFollowUps::Deleted(row->placement, this);
  switchOffButtons();
}

// Multiplies a count kept as text by the price and rounds a part of a coin up. For the count "2.5"
// and price 5, w is 2, f is 5 and scale is 10; 25 / 10 gives 2 with a remainder, so up becomes 3
// and the result is 10 + 3 = 13.
long long ShowInventory::SalePrice(std::string_view count, int price) {
  while (!count.empty() && (count.front() == ' ' || count.front() == '\t')) count.remove_prefix(1);
  while (!count.empty() && (count.back() == ' ' || count.back() == '\t')) count.remove_suffix(1);
  // std::from_chars does not accept a leading plus, so one is taken off here.
  if (!count.empty() && count.front() == '+') count.remove_prefix(1);
  // A point and a comma both count as the separator. A second one would end up in the fraction,
  // fail the digit test and send the text to the double calculation.
  const std::size_t point = count.find_first_of(".,");
  const std::string_view whole = count.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : count.substr(point + 1);
  // Plain decimals are worked out exactly, so 0.3 × 10 is 3, not 4; other
  // forms (exponents, signs, long digits) in double precision. Nine digits a
  // side times a 32-bit price stay within 64 bits.
  constexpr std::size_t kDigits = 9;
  // A count such as ".5" has an empty whole part and takes the double calculation below, while
  // "5." passes with an empty fraction and a scale of 1.
  if (!whole.empty() && whole.size() <= kDigits && fraction.size() <= kDigits && IsDigits(whole) &&
      IsDigits(fraction)) {
    long long w = 0;
    long long f = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), w);
    if (!fraction.empty()) std::from_chars(fraction.data(), fraction.data() + fraction.size(), f);
    long long scale = 1;
    // The scale comes from the number of digits and not from f, so leading zeros count: "0.05"
    // gives f 5 and scale 100. At price 10 that is 50 / 100, rounded up to 1.
    for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
    const long long parts = f * price;
    long long up = parts / scale;
    // Integer division cuts towards zero. For a positive product that is too low, so one is added;
    // for a negative one it is already the rounded-up value, as -25 / 10 gives -2.
    if (parts % scale != 0 && parts > 0) ++up;
    return w * price + up;
  }
  const double value = std::ceil(static_cast<double>(CountFromText(count)) * price);
  // An infinite or not-a-number result has no integer value, so the price becomes 0.
  if (!std::isfinite(value)) return 0;
  // The limits lie just inside the 64-bit range, because converting a larger double to long long
  // is undefined.
  return static_cast<long long>(std::clamp(value, -9.0e18, 9.0e18));
}
