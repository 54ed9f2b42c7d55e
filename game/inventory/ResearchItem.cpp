/*
 * Draws one research row for an item and carries out its three actions: buying the item, raising
 * one of its two parameters and wearing it. InitItem gathers dictionary, store and player data
 * into the row's fields, and the actions work from those fields, so a row must be drawn before it
 * is used. Each action changes the store in one transaction and redraws or raises events only
 * after the commit. Buying and wearing end in a redraw that destroys the row, while an upgrade
 * redraws it in place.
 */
#include "game/inventory/ResearchItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/DressingEvent.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/inventory/PlacementFollowUps.h"
#include "game/l10n/LocalizationManager.h"
#include "game/l10n/LocalizationManagerException.h"

namespace {

using Paint = ItemWindowPaint;

// The fill is an image this wide, slid left by its unfilled part.
constexpr float kFillWidth = 297.0f;
// The placements whose upgrades cost a hundred a level; their first line is hidden.
constexpr int kGrenadePlacement = 12;
constexpr int kUpgradeStep = 10;
constexpr int kGrenadeUpgradeStep = 100;
constexpr float kGreyChannel = 0.33f;
constexpr float kGreyTextAlpha = 0.4f;

// Throws when the player state is missing, as the three accessors below do for their parts, so
// callers use the reference without a test. The actions fetch the player before their transaction
// opens, so such a failure leaves nothing half written.
PlayerData& Player() {
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the research rows");
  return *G::O->PlayerData;
}

DataManager& Dictionary() {
  if (!G::O || !G::O->Dictionary) throw DataManagerException("No dictionary for the research rows");
  return *G::O->Dictionary;
}

LocalizationManager& L10n() {
  if (!G::O || !G::O->L10n) throw LocalizationManagerException("No localization for the research");
  return *G::O->L10n;
}

EventsServer& Bus() {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the research");
  return *G::O->EventsServer;
}

// An unset reference is passed over, so a row laid out without some of these parts can still be
// drawn.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void TextAlpha(engine::GameObject* object, float alpha) {
  engine::TextGraphic* text = Paint::TextOf(object);
  if (!text) return;
  engine::Color color = text->color();
  color.a = alpha;
  text->SetColor(color);
}

// A stat's low and high value over the items of a placement.
struct Range {
  // Both ends start at 0, so low is never above 0 and high never below it. Taking 30.7 and then
  // -5.2 gives a high of 30 and a low of -6, since both are rounded down.
  float low = 0.0f;
  float high = 0.0f;
  void Take(float value) {
    if (value < low) low = std::floor(value);
    if (value > high) high = std::floor(value);
  }
};

// Calls take(item) with the Equipment row (the first of its id) of each item
// that has an AmmoUpgrade row at `placement`, once per item, in the Equipment
// table's order: one walk of each table, where a lookup per item would walk
// the dictionary sixty times a row. The stat ranges depend neither on the
// order nor on an item listed twice. An item the dictionary lacks fails as
// the store's lookup does.
template <class Take>
void ForEachPlacementItem(DataManager& dictionary, int placement, Take&& take) {
  // Item ids are small numbers: a flag per id up to the highest one finds the
  // wanted rows without a search; other ids are looked up in a sorted list.
  constexpr int kFlaggedIds = 1 << 16;
  // Room for a placement's items without growing.
  constexpr std::size_t kWantedExpected = 64;
  // An id moves from not wanted to wanted to taken and never back, so a second row with the same
  // id is neither counted nor passed on again.
  enum : std::uint8_t { kNotWanted, kWanted, kTaken };
  std::vector<int> wanted;
  wanted.reserve(kWantedExpected);
  int highest = 0;
  bool flagged = true;
  dictionary.ForEachRow<DictTypes::AmmoUpgrade>([&](const DictTypes::AmmoUpgrade& row) {
    if (row.placement != placement) return;
    wanted.push_back(row.item_id);
    // A single id below 0 or from 65536 up switches the whole call to the sorted list. Otherwise
    // the flags take one byte for each id up to the highest: ids 3, 7 and 40 need 41 bytes.
    flagged = flagged && row.item_id >= 0 && row.item_id < kFlaggedIds;
    highest = std::max(highest, row.item_id);
  });
  // With no items in the placement take is never called, and the caller's ranges stay at 0.
  if (wanted.empty()) return;
  std::vector<int> sorted;
  std::vector<std::uint8_t> state;
  if (flagged) {
    state.assign(static_cast<std::size_t>(highest) + 1, kNotWanted);
  } else {
    sorted = wanted;
    std::sort(sorted.begin(), sorted.end());
    // Duplicates must go, because an id's position in this list is also the index of its state: 5,
    // 9, 9, 70000 becomes three entries, with 70000 at index 2.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    state.assign(sorted.size(), kNotWanted);
  }
  const auto stateOf = [&](int id) -> std::uint8_t* {
    if (flagged) return id >= 0 && id <= highest ? &state[static_cast<std::size_t>(id)] : nullptr;
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), id);
    return at != sorted.end() && *at == id ? &state[static_cast<std::size_t>(at - sorted.begin())]
                                           : nullptr;
  };
  std::size_t left = 0;
  // Counts distinct ids. Both forms of the state table were built from this same list, so stateOf
  // finds each of these ids and its result needs no null test.
  for (int id : wanted) {
    std::uint8_t* item = stateOf(id);
    if (*item == kNotWanted) ++left;
    *item = kWanted;
  }
  dictionary.ForEachRow<DictTypes::Equipment>([&](const DictTypes::Equipment& row) {
    // Once the last wanted item is found, the rest of the walk does nothing.
    if (left == 0) return;
    std::uint8_t* item = stateOf(row.id);
    if (!item || *item != kWanted) return;
    *item = kTaken;
    --left;
    take(row);
  });
  // Ids still wanted have no Equipment row. The lookup below is made only for the failure it
  // causes; its result is not used.
  if (left == 0) return;
  for (int id : wanted)
    if (*stateOf(id) == kWanted) dictionary.GetRowData<DictTypes::Equipment>(id);
}

// One stat line: its bar and colour from the stat without and with the item.
void DrawBar(engine::GameObject* fill, engine::GameObject* value, float base, float fitted,
             const Range& range, const ResearchItem& row) {
  // Stats are compared in hundredths. A gain runs from the present value to the placement's best:
  // 1.0 to 1.5 with a high of 300 gives (150 - 100) / (300 - 100) = 0.25, so x is -222.75. A loss
  // runs from the placement's lowest to the present value: 1.0 to 0.5 with a low of -100 gives (50
  // + 100) / 200 = 0.75, so x is -74.25.
  const float b = std::floor(base * 100.0f);
  const float f = std::floor(fitted * 100.0f);
  float lower = b;
  float upper = range.high;
  if (fitted < base) {
    lower = range.low;
    upper = b;
    Paint::SetSprite(fill, row.FillRed);
    Paint::Write(value, Paint::Bytes(197, 63, 45));
  } else {
    Paint::SetSprite(fill, row.FillGreen);
    Paint::Write(value, Paint::Bytes(195, 171, 134));
  }
  // Equal ends would divide by zero, so the bar then stays fully slid out. If the present value
  // already lies above the range's high, t is 1 and the bar is full.
  float x = -kFillWidth;
  if (upper != lower) {
    const float t = upper > lower ? (f - lower) / (upper - lower) : 1.0f;
    x = t * kFillWidth - kFillWidth;
  }
  if (fill) fill->transform()->SetLocalPosition({x, 0.0f, 0.0f});
}

}  // namespace

bool ResearchItem::IsResearched(DataManager& metrics, int itemId) {
  // One unlock row is enough to count as bought, whatever its levels.
  for (const auto& unlock : metrics.GetTableData<MetricsTypes::EquipmentUnlock>())
    if (unlock->item_id == itemId) return true;
  return false;
}

std::string ResearchItem::Difference(float value) {
  // A negative number brings its own sign and zero gets none, so only values above 0 need the
  // plus.
  std::string text(value > 0.0f ? "+" : "");
  engine::AppendText(text, value);
  return text;
}

int ResearchItem::Multiplier(const std::array<int, 13>& table) const {
  // A placement outside 0 to 12 gives 0, so its levels add nothing to the clip or the ammo shown.
  if (itemPlacement < 0 || itemPlacement >= static_cast<int>(table.size())) return 0;
  return table[static_cast<std::size_t>(itemPlacement)];
}

void ResearchItem::Start() {
  LocalizationManager& texts = L10n();
  Paint::Write(ParamName1.get(), texts.GetText("clip_size"));
  Paint::Write(ParamName2.get(), texts.GetText("total_ammo"));
  Paint::Write(textLocked.get(), texts.GetText("needed_level"));
  Paint::Write(textEquip.get(), texts.GetText("equip"));
  Paint::Write(textEquipped.get(), texts.GetText("equipped"));
}

// ---------------------------------------------------------------- the drawing

void ResearchItem::InitItem(int itemIdLocal, int ammoUpgradeId) {
  // An id of 0 or less keeps the item of the last drawing. An upgrade id of 0 or less reads no
  // data at all, and only the buttons and the frame are drawn from the present flags.
  if (itemIdLocal > 0) itemId = itemIdLocal;
  ammoId = ammoUpgradeId;
  if (itemId > 0 && ammoUpgradeId > 0) {
    DataManager& dictionary = Dictionary();
    DataManager& metrics = InventoryRows::Metrics();
    PlayerData& player = Player();
    const auto item = dictionary.GetRowData<DictTypes::Equipment>(itemId);
    const auto upgrade = dictionary.GetRowData<DictTypes::AmmoUpgrade>(ammoId);
    // The cached row keeps the localised name, as the item windows read it.
    item->name = L10n().GetText<L10nTypes::Equipment>(itemId);
    if (auto picture = world().resources().Load<engine::Sprite>("Equipment/" + item->pic))
      Paint::SetSprite(itemImage.get(), picture);
    Paint::Write(itemName.get(), item->name);

    const int playerLevel = player.getPlayerLevel();
    auto [base, fitted] = player.calcStuffStatsClearPair(*item, playerLevel);
    // Both speeds are scaled before the ranges and bars are worked out, so that all the speed
    // figures below share one scale.
    base.speed *= 10.0f;
    fitted.speed *= 10.0f;

    Range attack, shoot, speed, health;
    // Each item's influence is applied to the stat without this item and multiplied by 100, which
    // puts the ranges in the same hundredths DrawBar uses.
    ForEachPlacementItem(dictionary, upgrade->placement, [&](const DictTypes::Equipment& gear) {
      attack.Take(base.attack * gear.influence_attack * 100.0f);
      shoot.Take(base.shoot * gear.influence_shoot * 100.0f);
      speed.Take(base.speed * gear.influence_speed * 100.0f);
      health.Take(base.health * gear.influence_health * 100.0f);
    });

    // An influence of exactly 1 leaves attack unchanged when multiplied, so for such an item the
    // first line shows shoot, with its own range and icon.
    const bool accuracy = item->influence_attack == 1.0f;
    const float baseFirst = accuracy ? base.shoot : base.attack;
    const float fittedFirst = accuracy ? fitted.shoot : fitted.attack;
    DrawBar(StatFill1.get(), StatValue1.get(), baseFirst, fittedFirst, accuracy ? shoot : attack,
            *this);
    DrawBar(StatFill2.get(), StatValue2.get(), base.speed, fitted.speed, speed, *this);
    DrawBar(StatFill3.get(), StatValue3.get(), base.health, fitted.health, health, *this);

    for (int worn : player.wornItemIds())
      if (worn == itemId) isEquipped = true;

    // Without an unlock row both levels stay 0, which gives the base clip and ammo and the price
    // of the first upgrade.
    int level1 = 0;
    int level2 = 0;
    metrics.ForEachRow<MetricsTypes::EquipmentUnlock>(
        [&](const MetricsTypes::EquipmentUnlock& unlock) {
          if (unlock.item_id != itemId) return;
          // upgradeParam finds the row to raise by this id, and refuses to act while it is not
          // above 0.
          rowId = unlock.id;
          isPurchased = true;
          isLocked = false;
          level1 = unlock.param1_level;
          level2 = unlock.param2_level;
        });

    Paint::SetSprite(StatIcon1.get(), accuracy ? SpriteAccuracy : SpritePower);
    Paint::Write(StatValue1.get(), Difference(std::floor(fittedFirst - baseFirst)));
    // The difference keeps one decimal, rounded down: scaled speeds of 12.37 and 11 give
    // floor(13.7) / 10 = 1.3.
    Paint::Write(StatValue2.get(),
                 Difference(std::floor(10.0f * fitted.speed - 10.0f * base.speed) / 10.0f));
    Paint::Write(StatValue3.get(), Difference(std::floor(fitted.health - base.health)));

    itemPlacement = upgrade->placement;
    Paint::Write(levelBlockValue.get(), std::to_string(upgrade->player_level));
    Paint::Write(lockedButtonLevel.get(), std::to_string(upgrade->player_level));
    Paint::Write(lockedButtonPrice.get(), std::to_string(upgrade->price));
    unlockPrice = upgrade->price;
    // The base loses its fraction and each level adds the placement's multiplier: 30.5 at level 2
    // with a multiplier of 5 shows 40. The product is computed in long long, so it cannot overflow
    // an int.
    const long long clip = static_cast<long long>(std::trunc(item->influence_common)) +
                           static_cast<long long>(level1) * Multiplier(clipMultipliers);
    const long long ammo = static_cast<long long>(upgrade->ammo_num) +
                           static_cast<long long>(level2) * Multiplier(ammoMultipliers);
    Paint::Write(ParamValue1.get(), std::to_string(clip));
    Paint::Write(ParamValue2.get(), std::to_string(ammo));
    // The next level costs the step times its number: from level 2 that is 10 * 3 = 30, or 300 for
    // a grenade.
    const int step = itemPlacement == kGrenadePlacement ? kGrenadeUpgradeStep : kUpgradeStep;
    param1_price = step * (level1 + 1);
    param2_price = step * (level2 + 1);
    Paint::Write(ParamPrice1.get(), std::to_string(param1_price));
    Paint::Write(ParamPrice2.get(), std::to_string(param2_price));
    // A bought item can come out as locked here too; DrawButtons asks isPurchased first, so it
    // still gets the use button.
    isLocked = playerLevel < upgrade->player_level;

    // Placements 9 and 10 show both parameter lines, 12 only the second, and the others neither.
    const bool both = itemPlacement == 9 || itemPlacement == 10;
    const bool grenade = itemPlacement == kGrenadePlacement;
    for (const auto* part : {&ParamName1, &ParamIcon1, &ParamValue1, &ParamButton1})
      Show(*part, both);
    for (const auto* part : {&ParamName2, &ParamIcon2, &ParamValue2, &ParamButton2})
      Show(*part, both || grenade);
    // With the first line hidden, the second moves into its place so that no gap is left.
    if (grenade && ParamName1 && ParamName2 && ParamName1->parent() && ParamName2->parent())
      ParamName2->parent()->transform()->SetLocalPosition(
          ParamName1->parent()->transform()->localPosition());
  }
  DrawButtons();
}

void ResearchItem::DrawButtons() {
  // The conditions exclude one another, so exactly one of the four buttons shows: worn comes
  // before bought, and bought before locked. The frame below is chosen in the same order.
  Show(usingButton, isEquipped);
  Show(useButton, !isEquipped && isPurchased);
  Show(buyButton, !isEquipped && !isPurchased && !isLocked);
  Show(lockedButton, !isEquipped && !isPurchased && isLocked);
  const std::shared_ptr<engine::Sprite>& frame = isEquipped    ? SlotVariant2
                                                 : isPurchased ? SlotVariant1
                                                 : !isLocked   ? SlotVariant3
                                                               : SlotVariant4;
  Paint::SetSprite(gameObject(), frame);
  // Dimming depends on the purchase alone, so an item worn without being bought is dimmed as well.
  if (!isPurchased) Grey();
}

void ResearchItem::Grey() {
  // Images are tinted an opaque grey, while texts keep their colour and only turn more
  // transparent. The required level and the locked button's texts are not in these lists and keep
  // their look.
  const engine::Color grey(kGreyChannel, kGreyChannel, kGreyChannel, 1.0f);
  for (const auto* image : {&ParamButton1, &ParamButton2, &ParamIcon1, &ParamIcon2, &itemImage,
                            &StatIcon1, &StatIcon2, &StatIcon3, &StatFill1, &StatFill2, &StatFill3})
    Paint::Tint(image->get(), grey);
  for (const auto* text : {&ParamValue1, &ParamValue2, &ParamName1, &ParamName2, &ParamPrice1,
                           &ParamPrice2, &itemName, &StatValue1, &StatValue2, &StatValue3})
    TextAlpha(text->get(), kGreyTextAlpha);
}

// ---------------------------------------------------------------- buying and upgrading

void ResearchItem::unlockWeapon() {
  DataManager& metrics = InventoryRows::Metrics();
  // Asks the store and not the isPurchased flag, which dates from the last drawing; a second tap
  // is therefore not charged again.
  if (IsResearched(metrics, itemId)) {
    world().log().Info("RESEARCH: item " + std::to_string(itemId) +
                       " is bought already; nothing charged");
    return;
  }
  // A balance equal to the price is enough. A price below 1 sells nothing, and without that test a
  // negative one would add money.
  if (unlockPrice < 1 || metrics.GetVariable("wood_rubles").number < unlockPrice) {
    NoMoneyPrompt::Show(world(), NoMoneyPrompt::kMoney);
    return;
  }
  PlayerData& player = Player();
  {
    // The charge and the unlock row are committed together, so neither can stand without the
    // other.
    DataTransaction transaction(metrics);
    player.changeMoney(-unlockPrice);
    auto unlock = std::make_shared<MetricsTypes::EquipmentUnlock>();
    unlock->item_id = itemId;
    metrics.AddRowData(unlock);
    transaction.Commit();
  }
  // Copied because the fields must not be read after the event below; the tutorial test uses only
  // the local.
  const int placement = itemPlacement;
  const int bought = itemId;
  // The redraw this asks for destroys this row.
  Bus().Invoke(UpdateStatusEvent{.type = "AmmoUpgrade", .number = placement});
  if (bought == kTutorialWeapon)
    Bus().Invoke(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = kTutorialPopup});
}

void ResearchItem::upgradeParam(int paramIndex) {
  // rowId is set only when a drawing found an unlock row, so an item not yet bought stops here.
  if ((paramIndex != 1 && paramIndex != 2) || rowId <= 0) return;
  const int price = paramIndex == 1 ? param1_price : param2_price;
  DataManager& metrics = InventoryRows::Metrics();
  if (price < 1 || metrics.GetVariable("wood_rubles").number < price) {
    NoMoneyPrompt::Show(world(), NoMoneyPrompt::kMoney);
    return;
  }
  bool exists = false;
  // The row id may be out of date, so the stored row is read again and must still name this item
  // before money is taken.
  const auto stored = metrics.GetRowData<MetricsTypes::EquipmentUnlock>(rowId, exists);
  if (!exists || stored->item_id != itemId) {
    world().log().Error("RESEARCH: the research row " + std::to_string(rowId) + " of item " +
                        std::to_string(itemId) + " has gone; nothing charged");
    return;
  }
  // The level is raised on a copy. The store can hand out its cached row, and raising that in
  // place would leave the new level visible even if the transaction failed.
  auto raised = std::make_shared<MetricsTypes::EquipmentUnlock>(*stored);
  (paramIndex == 1 ? raised->param1_level : raised->param2_level) += 1;
  PlayerData& player = Player();
  {
    DataTransaction transaction(metrics);
    player.changeMoney(-price);
    metrics.UpdateRowData(raised);
    transaction.Commit();
  }
  // Brings the new level and the next price into the fields: a first upgrade at 10 makes the next
  // one cost 20. Without it another tap would pay the old price.
  InitItem(itemId, ammoId);
  player.refillAmmo();
}

// ---------------------------------------------------------------- equipping

void ResearchItem::selectWeapon() {
  // The placement is known only after a drawing. Placement 0 is the backpack, so an undrawn row
  // would otherwise put its item there.
  if (itemId <= 0 || itemPlacement <= 0) {
    world().log().Info("RESEARCH: the row of item " + std::to_string(itemId) +
                       " is not drawn; nothing equipped");
    return;
  }
  DataManager& metrics = InventoryRows::Metrics();
  PlayerData& player = Player();
  // What is worn in the placement now: gear of research goes (it is handed
  // out again free), anything else returns to the backpack.
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> gone;
  std::vector<std::shared_ptr<MetricsTypes::Inventory>> unpacked;
  // Rows are only sorted here and changed later, so the table is not altered while it is walked. A
  // researched item already worn in this placement is among those deleted and is added anew below.
  for (const auto& row : metrics.GetTableData<MetricsTypes::Inventory>()) {
    if (row->placement != itemPlacement) continue;
    (IsResearched(metrics, row->item_id) ? gone : unpacked).push_back(row);
  }
  // Only rows going back to the backpack need room; deleted ones do not. With two to return and
  // one slot free, nothing changes at all.
  const int free = player.getPlayerEquipment().backpackSlotsFree;
  if (static_cast<int>(unpacked.size()) > free) {
    world().log().Info("RESEARCH: no room in the backpack for what is worn in placement " +
                       std::to_string(itemPlacement) + "; nothing equipped");
    return;
  }
  {
    // Clearing the placement and filling it form one transaction, so a failure leaves neither an
    // empty placement nor two items in it.
    DataTransaction transaction(metrics);
    for (const auto& row : gone) metrics.DeleteRowData<MetricsTypes::Inventory>(row->id);
    for (const auto& row : unpacked) {
      auto moved = std::make_shared<MetricsTypes::Inventory>(*row);
      moved->placement = 0;
      metrics.UpdateRowData(moved);
    }
    auto worn = std::make_shared<MetricsTypes::Inventory>();
    worn->item_id = itemId;
    worn->placement = itemPlacement;
    worn->count = "1";
    metrics.AddRowData(worn);
    transaction.Commit();
  }
  // From the first event on, only these copies, the two local lists, the bus and the player state
  // are used, never the row's own fields.
  const int placement = itemPlacement;
  const int equipped = itemId;
  EventsServer& bus = Bus();
  // The redraw this asks for destroys this row.
  bus.Invoke(UpdateStatusEvent{.type = "AmmoUpgrade", .number = placement});
  bus.Invoke(HeroEvent{.status = HeroEvent::Status::GetItem, .value = equipped});
  bus.Invoke(DressingEvent{.status = true});
  player.refillAmmo();
  // Holds for placements 1 to 9 only, so a weapon in 10 to 12 skips the refresh of the derived
  // values and "Profile".
  if (PlacementFollowUps::Dresses(placement)) {
    player.UpdatePlayerData();
    PlacementFollowUps::Status("Profile");
  }
  // Each event goes out only if its list held something, so filling an empty placement raises
  // neither.
  if (!gone.empty()) PlacementFollowUps::Status("ConsumeItem");
  if (!unpacked.empty()) PlacementFollowUps::Status("Inventory");
}
