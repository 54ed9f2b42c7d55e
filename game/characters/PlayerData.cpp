/*
 * Holds the player's vitals, level, ammunition and gear, and keeps them in step with the metrics
 * store. Start loads the saved values, derives level and limits, seeds a new game and fills the
 * ammunition; after that the change methods clamp a field and announce it on the event bus. Money,
 * gold and experience go to the store as they change, while the vitals and ammunition counters are
 * written together by SaveVitals on a timer, on pause and on quit. The stats come from the level's
 * row multiplied by the influences of what the inventory rows say is worn.
 */
#include "game/characters/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/platform/Notifications.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/BlockingWindows.h"
#include "game/characters/InventoryItemFactory.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Variables.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/UpdateBalanceEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/net/HTTPClient.h"
#include "game/net/ServerRequests.h"

namespace {

// The firearm placements, in the order of their counters 1, 2, 3.
constexpr int kFirearmPlacements[] = {9, 10, 12};
// Placements 1 to 12: room for what is usually worn, without growing.
constexpr std::size_t kWornPlacements = 12;
// Room for the Levels table without growing.
constexpr std::size_t kLevelsExpected = 32;
// The weapon placement without ammunition.
constexpr int kMeleePlacement = 11;
// A clip this far from zero still fits ten times in an int; stored research
// levels and dictionary values beyond it are held there.
constexpr std::int64_t kClipLimit = std::numeric_limits<int>::max() / 10 - 1;

// A stored number as an int, truncated toward zero; out-of-range values are
// held at the ends and a value that is not a number reads 0.
int TruncToInt(double value) {
  // NaN has to be caught first: it fails both range comparisons below and would reach the cast,
  // which is undefined for it.
  if (std::isnan(value)) return 0;
  value = std::trunc(value);
  if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

float ToFloat(double value) {
  // std::clamp would hand NaN through, so it is turned into 0 before the clamp. The clamp keeps
  // the narrowing to float defined for very large doubles.
  if (std::isnan(value)) return 0.0f;
  return static_cast<float>(std::clamp<double>(value, -std::numeric_limits<float>::max(),
                                               std::numeric_limits<float>::max()));
}

// What a worn item does to the stats.
struct Influences {
  int placeType = 0;
  float attack = 0;
  float speed = 0;
  float shoot = 0;
  float health = 0;

  static Influences Of(const DictTypes::Equipment& item) {
    return {item.place_type, item.influence_attack, item.influence_speed, item.influence_shoot,
            item.influence_health};
  }
};

// The item's influences multiply the stats; 0 or less leaves a stat alone.
void ApplyInfluences(statsData& stats, const Influences& item) {
  // The factors of several items build on each other: 1.5 and 1.2 make attack 1.8 times the start
  // value.
  if (item.attack > 0) stats.attack *= item.attack;
  if (item.speed > 0) {
    stats.speed *= item.speed;
    stats.sprint *= item.speed;
  }
  if (item.shoot > 0) stats.shoot *= item.shoot;
  if (item.health > 0) stats.health *= item.health;
}

// An item worn at a placement the stats walk takes.
struct WornInfluences {
  int itemId = 0;
  bool resolved = false;
  Influences influences;
};

// An inventory row at an equipment placement, for the equipment record.
struct WornRow {
  int itemId = 0;
  bool resolved = false;
  std::shared_ptr<itemRowData> item;
};

// Calls take(entry, row) with the dictionary row of each entry's item (the
// first row of that id), walking the table once: the stats and the record
// want a dozen items at a time, and one walk costs less than a dozen
// lookups. An item the dictionary lacks fails as the store's lookup does.
template <class Entry, class Take>
void ResolveItems(DataManager& dictionary, std::vector<Entry>& entries, Take&& take) {
  // Counts the entries still without a row. Once it reaches 0 the callback returns at once for the
  // remaining rows.
  std::size_t left = entries.size();
  if (left == 0) return;
  dictionary.ForEachRow<DictTypes::Equipment>([&](const DictTypes::Equipment& row) {
    if (left == 0) return;
    for (Entry& entry : entries) {
      // The loop goes on after a match, because two entries may carry the same item and both need
      // this row. The resolved flag keeps a later row of the same id from being taken again.
      if (entry.resolved || entry.itemId != row.id) continue;
      entry.resolved = true;
      --left;
      take(entry, row);
    }
  });
  if (left == 0) return;
  for (Entry& entry : entries)
    if (!entry.resolved) take(entry, *dictionary.GetRowData<DictTypes::Equipment>(entry.itemId));
}

HeroEvent HeroNotice(HeroEvent::Status status, int value) {
  HeroEvent notice;
  notice.status = status;
  notice.value = value;
  return notice;
}

bool IsOutfit(int placement) {
  return placement >= 1 && placement <= 8;
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void PlayerData::Start() {
  // The order matters here: UpdatePlayerData derives the level from exp and caps health, so both
  // must be loaded first, and its stats walk may count the weapon at currentWeaponSlot, so the
  // slot is read before it too.
  LoadSavedState();
  if (auto* audio = G::O ? G::O->SimpleAudioManager.get() : nullptr) {
    if (!music) audio->SetMusicOnOff(false);
    if (!sound) audio->SetAudioOnOff(false);
  }
  oxygenMax = 100;
  energyMax = 13;
  currentWeaponSlot = TruncToInt(Metrics().GetVariable("active_weapon_slot").number);
  UpdatePlayerData();
  // A save with no health left would start the player dead, so food and health are filled. This
  // needs the limits that UpdatePlayerData has just set.
  if (health <= 0 || extra10000HP) {
    food = foodMax;
    health = healthMax;
  }
  if (energy > energyMax) energy = energyMax;
  Bus().AddListener(this, &PlayerData::OnDressingEvent);
  Bus().AddListener(this, &PlayerData::OnFragEvent);
  // Seeding comes before refillAmmo, which reads the inventory afresh to work out the clip sizes.
  if (TruncToInt(Metrics().GetVariable("game_initialized").number) == 0) SeedNewGame();
  refillAmmo();
  sendStats();
}

void PlayerData::LoadSavedState() {
  DataManager& metrics = Metrics();
  food = NumberOf("food");
  exp = TruncToInt(metrics.GetVariable("exp").number);
  health = NumberOf("health");
  energy = TruncToInt(metrics.GetVariable("energy").number);
  oxygen = TruncToInt(metrics.GetVariable("oxygen").number);
  diffLevel = TruncToInt(metrics.GetVariable("diff_level").number);
  sound = metrics.GetVariable("sound").number == 1;
  music = metrics.GetVariable("music").number == 1;
}

void PlayerData::SeedNewGame() {
  const std::vector<int> none;
  const std::vector<int>& items = G::O && G::O->Variables ? G::O->Variables->initialItems : none;
  InventoryItemFactory* factory = G::O ? InventoryItemFactory::Of(G::O->ObjectsGenerator) : nullptr;
  // A missing factory matters only when there is something to generate; an empty kit goes on and
  // marks the game as begun.
  if (!items.empty() && !factory) {
    // Marking the game as begun now would lose the kit for good.
    world().log().Error("PlayerData: no item factory; the starting kit waits for the next start");
    return;
  }
  for (int itemId : items) {
    bool known = false;
    Dictionary().GetRowData<DictTypes::Equipment>(itemId, known);
    if (!known) {
      world().log().Error("PlayerData: initial item " + std::to_string(itemId) +
                          " has no Equipment row; skipped");
      continue;
    }
    factory->GenerateInventoryItem(itemId, 1.0f);
  }
  // The game is marked as begun only after the loop, so a start that returned early or threw is
  // seeded at the next one. The gold balance is set to 3, not raised by 3.
  DataManager& metrics = Metrics();
  metrics.SetVariable("game_start_time", static_cast<double>(world().clock().now()));
  metrics.SetVariable("game_initialized", 1);
  metrics.SetVariable("gold_rubles", 3);
}

void PlayerData::Update() {
  // The timer restarts from 0 rather than keeping the overshoot, so a long frame causes one save
  // and not several in a row.
  minuteTimer += world().time().deltaTime();
  if (minuteTimer < kSaveInterval) return;
  minuteTimer = 0;
  world().log().Info("CHECK GIVE ENERGY");
  SaveVitals();
}

void PlayerData::OnApplicationPause(bool paused) {
  if (!paused) return;
  world().log().Info("PlayerData: saved on pause");
  SaveVitals();
}

void PlayerData::OnApplicationQuit() {
  world().log().Info("PlayerData: final save");
  SaveVitals();
}

void PlayerData::SaveVitals() {
  // Experience and the two balances are absent because their change methods store them at once. A
  // new vital that must survive a restart needs a line both here and in LoadSavedState.
  DataManager& metrics = Metrics();
  metrics.SetVariable("health", health);
  metrics.SetVariable("food", food);
  metrics.SetVariable("oxygen", oxygen);
  metrics.SetVariable("energy", energy);
  metrics.SetVariable("ammo1", valueAmmo1);
  metrics.SetVariable("ammo2", valueAmmo2);
  metrics.SetVariable("ammo3", valueAmmo3);
}

// ---------------------------------------------------------------- level and vitals

void PlayerData::UpdatePlayerData() {
  const int playerLevel = getPlayerLevel();
  auto row = Dictionary().GetRowData<DictTypes::Levels>(playerLevel);
  foodMax = static_cast<float>(row->food);
  level = playerLevel;
  minMainScenario = row->min_main_scenario;
  // With no item tried on and no increments, this is the level's health times the factors of what
  // is worn. The fraction is cut, so 137.8 gives 137. Health is only lowered to the new limit
  // here; filling it up after a level gain is left to changeExp.
  healthMax = std::trunc(calcStuffStats(0, 0, 0, 0, 0).health);
  if (health > healthMax) health = healthMax;
  expMax = row->xp;
}

int PlayerData::getPlayerLevel() {
  const int scenario = TruncToInt(Metrics().GetVariableNumber("main_scenario_id"));
  // Only what the walk below reads: the stats and the windows ask for the level often.
  struct Step {
    int level;
    int xp;
    int min_main_scenario;
  };
  std::vector<Step> sorted;
  sorted.reserve(kLevelsExpected);
  Dictionary().ForEachRow<DictTypes::Levels>([&sorted](const DictTypes::Levels& row) {
    sorted.push_back({row.level, row.xp, row.min_main_scenario});
  });
  // In level order, rows of one level as the table has them (SortByLevel, stable).
  const auto before = [](const Step& a, const Step& b) { return a.level < b.level; };
  // The sort is skipped when the table is already in order, which saves work on a method that is
  // called often.
  if (!std::is_sorted(sorted.begin(), sorted.end(), before))
    std::stable_sort(sorted.begin(), sorted.end(), before);
  // Each row's xp is what it takes to leave that level, and the next row's min_main_scenario must
  // be reached too. Take rows (level 1, xp 100, scenario 0), (2, 300, 5) and (3, 600, 9) with exp
  // 350 and scenario 7: row 1 opens level 2 since 5 <= 7, row 2 fails since 9 > 7, row 3 needs
  // more exp, so the result is 2.
  int result = 1;
  for (const auto& row : sorted) {
    // The walk goes on instead of stopping, so a later row can still raise the result. The highest
    // level has no following row and is passed over below. The lookup by position relies on levels
    // that run 1, 2, 3 without gaps or duplicates.
    if (row.xp > exp) continue;
    // The row of the next level sits at position `level` of the sorted list.
    if (row.level < 0 || static_cast<std::size_t>(row.level) >= sorted.size()) continue;
    if (sorted[static_cast<std::size_t>(row.level)].min_main_scenario <= scenario)
      result = row.level + 1;
  }
  return result;
}

int PlayerData::SortByLevel(const DictTypes::Levels& a, const DictTypes::Levels& b) {
  // Comparing instead of subtracting cannot overflow, whatever the two levels are.
  return a.level < b.level ? -1 : (a.level > b.level ? 1 : 0);
}

void PlayerData::changeExp(int amount) {
  const int before = level;
  // Experience stops at the current level's threshold and the surplus is lost: 90 plus 50 with
  // expMax 100 gives 100. The sum is taken in 64 bits so that it cannot overflow.
  if (exp < expMax) {
    exp = ClampToInt(std::min<std::int64_t>(std::int64_t{exp} + amount, expMax));
    Metrics().SetVariable("exp", exp);
  }
  // Runs even when exp did not change: a player held at the threshold by the main scenario rises
  // at the next call after the scenario has advanced.
  UpdatePlayerData();
  if (level != before) {
    // UpdatePlayerData has already set the new level's limit, so this fills health to the new
    // maximum. It is stored at once instead of waiting for SaveVitals.
    health = healthMax;
    Metrics().SetVariable("health", health);
    dressingEvent();
    Bus().Invoke(HeroNotice(HeroEvent::Status::GetLevel, level));
  }
  Status("Profile");
}

void PlayerData::changeMoney(int amount) {
  DataManager& metrics = Metrics();
  // The balance lives only in the store, with no field beside it. The write comes before the
  // events, so a listener that reads the balance finds the new sum. A negative amount spends, and
  // nothing here holds the result at 0.
  metrics.SetVariable("wood_rubles", metrics.GetVariable("wood_rubles").number + amount);
  Bus().Invoke(UpdateBalanceEvent{});
  Bus().Invoke(HeroNotice(HeroEvent::Status::GetMoney, amount));
}

void PlayerData::changeGold(int amount) {
  DataManager& metrics = Metrics();
  metrics.SetVariable("gold_rubles", metrics.GetVariable("gold_rubles").number + amount);
  Bus().Invoke(UpdateBalanceEvent{});
  Bus().Invoke(HeroNotice(HeroEvent::Status::GetGold, amount));
}

void PlayerData::changeEnergy(int amount) {
  world().log().Info("ADDING ENERGY: " + std::to_string(amount));
  const int before = energy;
  // The sum is taken in 64 bits and then held between 0 and energyMax: with a maximum of 13, 12
  // plus 5 gives 13, and 3 minus 5 gives 0.
  energy = ClampToInt(
      std::min<std::int64_t>(std::max<std::int64_t>(std::int64_t{energy} + amount, 0), energyMax));
  world().log().Info("WRITING ENERGY: " + std::to_string(energy));
  // The dressing event goes out only when energy reaches or leaves 0; a change from 5 to 3 sends
  // just the status updates.
  if ((before == 0 && energy > 0) || (before > 0 && energy == 0)) dressingEvent();
  Status("Profile");
  Status("energyChanged");
}

void PlayerData::changeoxygen(int amount) {
  const int before = oxygen;
  oxygen = ClampToInt(
      std::min<std::int64_t>(std::max<std::int64_t>(std::int64_t{oxygen} + amount, 0), oxygenMax));
  if ((before == 0 && oxygen > 0) || (before > 0 && oxygen == 0)) dressingEvent();
  Status("Profile");
}

void PlayerData::changeHealth(float amount) {
  // An open window shields the player from losses but lets healing through. An amount of 0 counts
  // as a loss here and is skipped too.
  if (amount <= 0 && WindowOpen()) {
    world().log().Info("SKIP HEALTH DOWN");
    return;
  }
  const float before = health;
  health = std::min(std::max(health + amount, 0.0f), healthMax);
  // Unlike energy and oxygen, any healing sends the dressing event, even when health was already
  // full; a loss sends it only on the step to 0.
  if ((before > 0 && health == 0) || amount > 0) dressingEvent();
  Status("Profile");
}

void PlayerData::changeFood(float amount) {
  food = std::min(std::max(food + amount, 0.0f), foodMax);
  Status("Profile");
}

void PlayerData::resetPlayerStats() {
  // Energy is left as it is. The three restored values are written straight away, so they do not
  // depend on the next timed save.
  health = healthMax;
  food = foodMax;
  oxygen = oxygenMax;
  DataManager& metrics = Metrics();
  metrics.SetVariable("health", health);
  metrics.SetVariable("food", food);
  metrics.SetVariable("oxygen", oxygen);
  dressingEvent();
  Status("Profile");
}

// ---------------------------------------------------------------- ammunition

PlayerData::AmmoSlot PlayerData::AmmoOf(int placement) {
  // The slot points at the fields themselves, so writing through it changes the player's counters.
  // Any other placement, the melee one included, gives null pointers, and callers with an
  // arbitrary placement must test one before using it.
  switch (placement) {
    case 9:
      return {&valueAmmo1, &maxAmmo1, &clipSize1};
    case 10:
      return {&valueAmmo2, &maxAmmo2, &clipSize2};
    case 12:
      return {&valueAmmo3, &maxAmmo3, &clipSize3};
    default:
      return {};
  }
}

void PlayerData::refillAmmo() {
  const gearData gear = getPlayerEquipment();
  const auto unlocks = Metrics().GetTableData<MetricsTypes::EquipmentUnlock>();
  // A placement with nothing worn keeps its old counters. Placement 11 lies in this range but has
  // no counters, so it is passed over further down when its slot comes back empty.
  for (int placement = 9; placement <= 12; ++placement) {
    const auto& item = gear.slots[static_cast<std::size_t>(placement)];
    if (!item) continue;
    std::int64_t clip = TruncToInt(item->dict.influence_common);
    // Each matching unlock row adds its level times the placement's multiplier. Clamping after
    // each step keeps the running sum within 64 bits and lets ten clips fit an int.
    for (const auto& unlock : unlocks) {
      if (unlock->item_id != item->item_id) continue;
      clip +=
          std::int64_t{clipMultipliers[static_cast<std::size_t>(placement)]} * unlock->param1_level;
      clip = std::clamp(clip, -kClipLimit, kClipLimit);
    }
    // An influence of 29 with multiplier 2 and unlock level 3 gives 29 + 6 + 1 = 36, so full is
    // 360 and left is 359. Starting one below full matters to getClipAmmo: 359 % 36 is 35, while
    // 360 % 36 would show an empty clip.
    clip = std::clamp(clip + 1, -kClipLimit, kClipLimit);
    const AmmoSlot slot = AmmoOf(placement);
    if (!slot.left) continue;
    *slot.clip = static_cast<int>(clip);
    *slot.left = static_cast<int>(10 * clip - 1);
    *slot.full = static_cast<int>(10 * clip);
  }
  world().log().Info("AMMO VALUES: " + std::to_string(valueAmmo1) + " : " +
                     std::to_string(valueAmmo2) + " : " + std::to_string(valueAmmo3) +
                     "  CURRENT ACTIVE SLOT: " + std::to_string(currentWeaponSlot) +
                     " CLIP SIZE: " + std::to_string(clipSize1) + " : " +
                     std::to_string(clipSize2) + " : " + std::to_string(clipSize3));
  dressingEvent();
  Status("Profile");
}

void PlayerData::spendBullet() {
  if (const AmmoSlot active = AmmoOf(currentWeaponSlot); active.left) --*active.left;
  // A counter that has run down starts over at ten clips, so a firearm with a clip size above 0
  // does not run dry: with a clip of 36, the last round takes it from 1 to 0 and then to 360. All
  // three are checked, not just the active one.
  for (int placement : kFirearmPlacements) {
    const AmmoSlot slot = AmmoOf(placement);
    if (*slot.left <= 0) *slot.left = 10 * *slot.clip;
  }
}

int PlayerData::getTotalAmmo() {
  if (currentWeaponSlot == kMeleePlacement) return 100;
  const AmmoSlot slot = AmmoOf(currentWeaponSlot);
  return slot.left ? *slot.left : 0;
}

int PlayerData::getMaxAmmo() {
  if (currentWeaponSlot == kMeleePlacement) return 100;
  const AmmoSlot slot = AmmoOf(currentWeaponSlot);
  return slot.clip ? 10 * *slot.clip : 0;
}

int PlayerData::getClipSize() {
  const AmmoSlot slot = AmmoOf(currentWeaponSlot);
  return slot.clip ? *slot.clip : 0;
}

int PlayerData::getClipAmmo() {
  int result = 0;
  if (currentWeaponSlot == kMeleePlacement) {
    result = 100;
  } else if (const AmmoSlot slot = AmmoOf(currentWeaponSlot); slot.left) {
    // The rounds in the current clip are what is left over after whole clips: 359 with a clip of
    // 36 gives 35, and 324 gives 0. A clip size of 0 is replaced by 1, which avoids a division by
    // zero and yields 0.
    result = *slot.left % (*slot.clip == 0 ? 1 : *slot.clip);
  }
  world().log().Info("RETURNED CLIP AMMO: " + std::to_string(result));
  return result;
}

void PlayerData::switchWeapon() {
  // Refills all three firearms, not only the one taken up. currentWeaponSlot itself is not changed
  // here.
  for (int placement : kFirearmPlacements) {
    const AmmoSlot slot = AmmoOf(placement);
    *slot.left = 10 * *slot.clip - 1;
  }
  Status("clipChange");
  if (engine::GameObject* body = world().FindWithTag(PlayerManager::kPlayerTag))
    if (auto* player = body->GetComponent<PlayerManager>()) player->ForceReload();
  DressingEventLater();
}

// ---------------------------------------------------------------- equipment

void PlayerData::itemWear(int placementType, float multiplier) {
  // While a window is open nothing wears. Otherwise the loss is the placement's rate times the
  // multiplier, taken from the count of the row worn there: placement 1 with multiplier 2 loses
  // 0.05 * 2 = 0.1, so a count of 1 drops to 0.9.
  if (WindowOpen()) {
    world().log().Info("SKIP WEAR");
    return;
  }
  float rate = 0.1f;
  switch (placementType) {
    case 1:
    case 2:
      rate = 0.05f;
      break;
    case 3:
      rate = 0.01f;
      break;
    case 4:
      // Without the run-time globals, their default.
      rate = G::O && G::O->Variables ? G::O->Variables->BootWearForMeter : 0.001f;
      break;
    case 5:
    case 6:
      rate = 0.0f;
      break;
    case 7:
    case 8:
      rate = 0.001f;
      break;
    case 9:
      rate = 0.003f;
      break;
    default:
      break;
  }
  const float delta = rate * multiplier;
  world().log().Info("itemWear type: " + std::to_string(placementType) +
                     " VALUE: " + engine::ToText(delta));
  // Only the outfit placements wear; below 1 there is nothing worn to wear.
  if (!IsOutfit(placementType)) return;

  DataManager& metrics = Metrics();
  // The matching rows are gathered first and changed afterwards, so the updates and deletions
  // below do not happen inside a walk of the table.
  const auto worn =
      metrics.FindAll<MetricsTypes::Inventory>([placementType](const MetricsTypes::Inventory& row) {
        return row.placement == placementType;
      });
  for (const auto& row : worn) {
    std::shared_ptr<DictTypes::Equipment> item;
    float rowDelta = delta;
    // The mask wears by its own step, whatever the multiplier.
    if (placementType == 3) {
      // The mask's step comes from its own dictionary row. The row is kept in item, so the notice
      // for a broken mask needs no second lookup.
      item = Dictionary().GetRowData<DictTypes::Equipment>(row->item_id);
      rowDelta = item->influence_common;
    }
    bool readable = false;
    const float value = CountFromText(row->count, &readable);
    if (!readable) {
      world().log().Error("itemWear: inventory row " + std::to_string(row->id) + " has count '" +
                          row->count + "', which is not a number; left as it is");
      continue;
    }
    const float left = value - rowDelta;
    world().log().Info("itemWear UPDATE: source " + engine::ToText(value));
    world().log().Info("itemWear UPDATE: delta " + engine::ToText(rowDelta));
    world().log().Info("itemWear UPDATE: durabilityValue " + engine::ToText(left));
    // A count that lands exactly on 0 is already broken and takes the other branch.
    if (left > 0) {
      // The change is made on a copy and reaches the table through UpdateRowData, so the row just
      // read is not altered behind the store's back.
      auto updated = std::make_shared<MetricsTypes::Inventory>(*row);
      updated->count = CountToText(left);
      metrics.UpdateRowData(updated);
    } else {
      // Everything the notice needs is read before the row goes, so a
      // missing text stops the wear with the row still in place.
      if (!item) item = Dictionary().GetRowData<DictTypes::Equipment>(row->item_id);
      LocalizationManager& texts = L10n();
      InfoShowEvent notice;
      notice.text = "<color=#FF9A00>" + texts.GetText<L10nTypes::Equipment>(row->item_id) +
                    "</color>: " + texts.GetText("item_broken");
      notice.duration = 3;
      notice.image = "Equipment/" + item->pic;
      // The row goes before the dressing event, so a listener that works out the stats anew no
      // longer finds the broken item.
      metrics.DeleteRowData<MetricsTypes::Inventory>(row->id);
      Bus().Invoke(DressingEvent{.status = true});
      Bus().Invoke(notice);
    }
    if (placementType == 3) Status("Profile");
  }
}

void PlayerData::dressingEvent() {
  Bus().Invoke(DressingEvent{.status = true});
}

void PlayerData::DressingEventLater() {
  // The 0.2 second delay sets the event apart from the weapon switch that asked for it.
  Invoke("dressingEvent", 0.2f, [this] { dressingEvent(); });
}

void PlayerData::itemNeededBanner(int itemId, const std::string& forceText) {
  // Only the last item shown is remembered. Asking for the same one again within the five seconds
  // shows nothing, but A, then B, then A shows three banners. As 0 stands for no item, a call with
  // 0 after a reset shows nothing.
  if (itemId == lastItemNotify) return;
  auto item = Dictionary().GetRowData<DictTypes::Equipment>(itemId);
  const std::string lead = forceText.empty() ? L10n().GetText("need_item_banner") : forceText;
  // Set only after the lookups above, so a call that fails there does not suppress the next banner
  // for this item.
  lastItemNotify = itemId;
  InfoShowEvent banner;
  banner.text = lead + " <color=#FF9900>" + item->name + "</color>";
  banner.duration = 3;
  banner.image = "Equipment/" + item->pic;
  Bus().Invoke(banner);
  Invoke("resetLastNotify", 5.0f, [this] { resetLastNotify(); });
}

void PlayerData::resetLastNotify() {
  lastItemNotify = 0;
}

// ---------------------------------------------------------------- stats and records

statsData PlayerData::calcStuffStats(int fitItem, float attack_up, float speed_up, float health_up,
                                     float accuracy_up) {
  // The single speed_up argument raises both walking and sprinting speed.
  StatsWalk walk;
  walk.attack_up = attack_up;
  walk.speed_up = speed_up;
  walk.sprint_up = speed_up;
  walk.health_up = health_up;
  walk.accuracy_up = accuracy_up;
  return CalcStats(fitItem, walk);
}

// The level's stats with the increments, and the worn items' influences once read.
struct PlayerData::StatsRead {
  statsData start;
  bool wornRead = false;
  std::vector<WornInfluences> worn;
  // Where the log lines are built, one after the other.
  std::string line;
  // The text of start.shoot, which every call's first line shows.
  std::string startShoot;
  // The dictionary row of the item tried on, when the caller holds it.
  const DictTypes::Equipment* fitRow = nullptr;
};

PlayerData::StatsWalk PlayerData::ClearWalk() {
  // This walk takes its increments from the stored variables instead of from the caller, and
  // leaves out the active weapon and the extra 10000 health.
  StatsWalk walk;
  walk.attack_up = NumberOf("attack_up");
  walk.speed_up = NumberOf("speed_up");
  walk.health_up = NumberOf("health_up");
  walk.accuracy_up = NumberOf("accuracy_up");
  walk.withWeapon = false;
  walk.extraHealth = false;
  return walk;
}

statsData PlayerData::calcStuffStatsClear(int fitItem) {
  return CalcStats(fitItem, ClearWalk());
}

std::pair<statsData, statsData> PlayerData::calcStuffStatsClearPair(int fitItem) {
  // Both results come from one read: the first FitStats call fills the list of worn influences and
  // the second uses it again, so the two differ only by the item tried on.
  const StatsWalk walk = ClearWalk();
  StatsRead read = ReadStats(walk, getPlayerLevel());
  const statsData without = FitStats(read, 0, walk);
  return {without, FitStats(read, fitItem, walk)};
}

std::pair<statsData, statsData> PlayerData::calcStuffStatsClearPair(
    const DictTypes::Equipment& fitItem, int playerLevel) {
  // The caller brings the level and the dictionary row, which saves the walk over the Levels table
  // and the lookup of the item. The row is used by address and must stay alive until this call
  // returns.
  const StatsWalk walk = ClearWalk();
  StatsRead read = ReadStats(walk, playerLevel);
  read.fitRow = &fitItem;
  const statsData without = FitStats(read, 0, walk);
  return {without, FitStats(read, fitItem.id, walk)};
}

statsData PlayerData::CalcStats(int fitItem, const StatsWalk& walk) {
  StatsRead read = ReadStats(walk, getPlayerLevel());
  return FitStats(read, fitItem, walk);
}

PlayerData::StatsRead PlayerData::ReadStats(const StatsWalk& walk, int playerLevel) {
  auto row = Dictionary().GetRowData<DictTypes::Levels>(playerLevel);
  StatsRead read;
  statsData& stats = read.start;
  // Increments are added before the worn items multiply: attack 20 plus 4 with a factor of 1.5
  // gives 36, not 34. The two speeds are stored tenfold, so 40 with an increment of 0.5 gives 4.5.
  stats.attack = static_cast<float>(row->attack) + walk.attack_up;
  stats.speed = row->speed / 10 + walk.speed_up;
  stats.sprint = row->sprint_speed / 10 + walk.sprint_up;
  stats.shoot = static_cast<float>(row->shoot) + walk.accuracy_up;
  stats.health = static_cast<float>(row->health) + walk.health_up;
  stats.food = row->food;
  return read;
}

statsData PlayerData::FitStats(StatsRead& read, int fitItem, const StatsWalk& walk) {
  DataManager& dictionary = Dictionary();
  // Works on a copy, because read.start must stay free of item influences for a second call on the
  // same read.
  statsData stats = read.start;
  engine::Log& log = world().log();
  // The lines are built in one buffer: the HUD and the windows ask for the stats often.
  // Each number is written once, however many lines show it.
  std::string& line = read.line;
  line.reserve(128);
  if (read.startShoot.empty()) engine::AppendText(read.startShoot, stats.shoot);
  line.assign("PRE calcedStats.shoot: ").append(read.startShoot);
  log.Info(line);

  std::optional<Influences> fit;
  // An id below 1 means nothing is tried on. The caller's row is used only when its id matches;
  // otherwise the dictionary is asked.
  if (fitItem >= 1)
    fit = Influences::Of(read.fitRow && read.fitRow->id == fitItem
                             ? *read.fitRow
                             : *dictionary.GetRowData<DictTypes::Equipment>(fitItem));
  bool tryOnPending = fit.has_value();
  // The worn list is filled once per read and filtered by this walk's withWeapon, so every call on
  // one read has to pass the same walk.
  if (!read.wornRead) {
    read.worn.reserve(kWornPlacements);
    Metrics().ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& owned) {
      if (IsOutfit(owned.placement) || (walk.withWeapon && owned.placement == currentWeaponSlot))
        read.worn.push_back({owned.item_id, false, {}});
    });
    ResolveItems(dictionary, read.worn,
                 [](WornInfluences& entry, const DictTypes::Equipment& item) {
                   entry.influences = Influences::Of(item);
                 });
    read.wornRead = true;
  }
  // With worn factors 1.2 at place type 1 and 1.1 at type 4, trying on a type 1 item with 1.5
  // gives 1.5 * 1.1 = 1.65. Clearing the pending flag means that a second worn item of that type
  // still counts with its own factor.
  for (const WornInfluences& entry : read.worn) {
    // The item tried on takes the place of the first worn item of its place type.
    if (tryOnPending && fit->placeType == entry.influences.placeType) {
      tryOnPending = false;
      ApplyInfluences(stats, *fit);
    } else {
      ApplyInfluences(stats, entry.influences);
    }
  }
  // No worn item had the place type, so the item counts as an addition and replaces nothing.
  if (tryOnPending) ApplyInfluences(stats, *fit);

  std::string shoot;
  engine::AppendText(shoot, stats.shoot);
  line.assign("POST calcedStats.shoot: ").append(shoot);
  log.Info(line);
  line.assign("SATS attack ");
  engine::AppendText(line, stats.attack);
  line += " - speed ";
  engine::AppendText(line, stats.speed);
  line += " - sprint ";
  engine::AppendText(line, stats.sprint);
  line.append(" - shoot ").append(shoot).append(" - health ");
  engine::AppendText(line, stats.health);
  line += " WITH ITEM: ";
  line += std::to_string(fitItem);
  log.Info(line);
  // Added after the factors and after the log lines, so it is neither multiplied nor shown in the
  // log.
  if (walk.extraHealth && extra10000HP) stats.health += 10000;
  return stats;
}

gearData PlayerData::getPlayerEquipment() {
  gearData gear;
  std::vector<WornRow> worn;
  worn.reserve(kWornPlacements);
  Metrics().ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& row) {
    // Rows at 1 to 12 become gear and rows at 0 fill the backpack, one slot per row whatever its
    // count. Other placements are ignored.
    if (row.placement >= 1 && row.placement <= 12) {
      auto item = std::make_shared<itemRowData>();
      item->id = row.id;
      item->count = row.count;
      item->item_id = row.item_id;
      item->placement = row.placement;
      worn.push_back({row.item_id, false, std::move(item)});
    } else if (row.placement == 0) {
      ++gear.backpackSlotsUsed;
    }
  });
  ResolveItems(Dictionary(), worn,
               [](WornRow& entry, const DictTypes::Equipment& item) { entry.item->dict = item; });
  // In table order, so that a later row at the same placement wins.
  for (WornRow& entry : worn)
    gear.slots[static_cast<std::size_t>(entry.item->placement)] = std::move(entry.item);
  // The active slot comes from a stored number that could be anything, so it is checked before it
  // is used as an index.
  if (currentWeaponSlot >= 0 && currentWeaponSlot <= 12)
    gear.weapon = gear.slots[static_cast<std::size_t>(currentWeaponSlot)];
  gear.helmet = gear.slots[1];
  gear.armor = gear.slots[2];
  gear.mask = gear.slots[3];
  gear.boots = gear.slots[4];
  gear.backpack = gear.slots[5];
  gear.bike = gear.slots[6];
  gear.misc1 = gear.slots[7];
  gear.misc2 = gear.slots[8];
  // These share their objects with slots and possibly with gear.weapon: when slot 10 is active,
  // weapon and extra_weapon1 are the same item. Placement 9 has no field of its own and is reached
  // through slots or, when active, through weapon.
  gear.extra_weapon1 = gear.slots[10];
  gear.extra_weapon2 = gear.slots[11];
  gear.extra_weapon3 = gear.slots[12];
  if (gear.backpack && gear.backpack->dict.influence_common > 0)
    gear.backpackSlotsTotal = ClampToInt(std::int64_t{gear.backpackSlotsTotal} +
                                         TruncToInt(gear.backpack->dict.influence_common));
  // Can fall below 0, when more rows lie in the backpack than the present total allows, for
  // instance after a larger backpack is taken off.
  gear.backpackSlotsFree =
      ClampToInt(std::int64_t{gear.backpackSlotsTotal} - gear.backpackSlotsUsed);
  return gear;
}

std::array<int, 13> PlayerData::wornItemIds() {
  // Indexed by placement, with 0 where nothing is worn. A later row at the same placement wins, as
  // in getPlayerEquipment, but no dictionary lookup is needed.
  std::array<int, 13> items{};
  Metrics().ForEachRow<MetricsTypes::Inventory>([&items](const MetricsTypes::Inventory& row) {
    if (row.placement >= 1 && row.placement <= 12)
      items[static_cast<std::size_t>(row.placement)] = row.item_id;
  });
  return items;
}

std::optional<MetricsTypes::Inventory> PlayerData::wornRow(int placement) {
  std::optional<MetricsTypes::Inventory> worn;
  if (placement < 1 || placement > 12) return worn;
  Metrics().ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& row) {
    // The walk overwrites earlier matches, so the last row at the placement is returned, in line
    // with the other two readers of worn gear.
    if (row.placement == placement) worn = row;
  });
  return worn;
}

float PlayerData::checkAvailableItems(int item_id) {
  float total = 0;
  Metrics().ForEachRow<MetricsTypes::Inventory>([&](const MetricsTypes::Inventory& row) {
    // Placement is not looked at, so a worn item counts as available just like one in the
    // backpack.
    if (row.item_id == item_id) total += CountFromText(row.count);
  });
  return total;
}

void PlayerData::removeInventoryItem(int item_id, float count) {
  if (item_id > 0 && count > 0) {
    DataManager& metrics = Metrics();
    // Takes from the rows in table order: with rows of 3 and 5 and a count of 4, the first is
    // deleted and the second keeps 4. If the rows hold less than asked, they are used up and the
    // shortfall is not reported, so a caller that needs the full count has to check it beforehand.
    float remaining = count;
    for (const auto& row : metrics.GetTableData<MetricsTypes::Inventory>()) {
      if (remaining <= 0) break;
      if (row->item_id != item_id) continue;
      bool readable = false;
      const float held = CountFromText(row->count, &readable);
      if (!readable) {
        world().log().Error("removeInventoryItem: inventory row " + std::to_string(row->id) +
                            " has count '" + row->count +
                            "', which is not a number; left as it is");
        continue;
      }
      // When the need equals what the row holds, the other branch deletes it, so no row is left
      // with a count of 0.
      if (remaining < held) {
        auto updated = std::make_shared<MetricsTypes::Inventory>(*row);
        updated->count = CountToText(held - remaining);
        metrics.UpdateRowData(updated);
        remaining = 0;
      } else {
        metrics.DeleteRowData<MetricsTypes::Inventory>(row->id);
        remaining -= held;
      }
    }
  }
  // Sent on each call that gets here, even when nothing was taken.
  Status("ConsumeItem");
}

void PlayerData::MoveWeapon(itemRowData& item, int placement) {
  // The item in memory is changed along with the stored row, so the gear the caller holds agrees
  // with the table.
  item.placement = placement;
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->id = item.id;
  row->item_id = item.item_id;
  row->count = item.count;
  row->placement = placement;
  Metrics().UpdateRowData(row);
}

void PlayerData::switchWeaponOld() {
  const gearData gear = getPlayerEquipment();
  // Moves the extra weapons up without gaps and puts the active one behind them. With slot 9
  // active and extras at 10 and 12, they go to 9 and 10, next becomes 11, and the former active
  // weapon lands there. A lone active weapon stays where it is.
  int next = 9;
  for (const auto& extra : {gear.extra_weapon1, gear.extra_weapon2, gear.extra_weapon3}) {
    if (!extra) continue;
    MoveWeapon(*extra, next);
    ++next;
  }
  const int weapons = (next - 9) + (gear.weapon ? 1 : 0);
  world().log().Info("TOTAL WEAPONS: " + std::to_string(weapons));
  if (weapons >= 2 && gear.weapon) MoveWeapon(*gear.weapon, next);
  DressingEventLater();
}

void PlayerData::switchWeaponOlder() {
  const gearData gear = getPlayerEquipment();
  // The targets are fixed: the active weapon goes to 12 and the extras to 9, 10 and 11. Only when
  // both the active weapon and the first extra are absent do the other two move one place lower,
  // and the third takes 9 if the second is absent too.
  const bool weaponOrFirst = gear.weapon || gear.extra_weapon1;
  if (gear.weapon) MoveWeapon(*gear.weapon, 12);
  if (gear.extra_weapon1) MoveWeapon(*gear.extra_weapon1, 9);
  if (gear.extra_weapon2) MoveWeapon(*gear.extra_weapon2, weaponOrFirst ? 10 : 9);
  if (gear.extra_weapon3)
    MoveWeapon(*gear.extra_weapon3, weaponOrFirst ? 11 : (gear.extra_weapon2 ? 10 : 9));
  DressingEventLater();
}

// ---------------------------------------------------------------- server and device

void PlayerData::sendStats() {
  HTTPClient* client = G::O ? G::O->HTTPClient.get() : nullptr;
  if (!client) {
    world().log().Warning("PlayerData: no HTTPClient; the stats are not sent");
    return;
  }
  DataManager& metrics = Metrics();
  const RequestData fields =
      ServerRequests::Stats(world().device(), ToFloat(metrics.GetVariable("wood_rubles").number),
                            ToFloat(metrics.GetVariable("main_scenario_id").number));
  // The reply may arrive after this component is destroyed, so the callback holds a reference it
  // can test instead of a bare this pointer.
  engine::Ref<PlayerData> self(this);
  client->SendRequest(ServerRequests::kStats, fields, [self](ResponseData reply) {
    if (PlayerData* me = self.get()) me->statsListener(reply);
  });
}

void PlayerData::statsListener(const ResponseData& reply) {
  // Nothing depends on the reply; the line only shows how the upload ended.
  world().log().Info("STATS SENT: " + std::string(RequestStatusName(reply.status)));
}

void PlayerData::NotificationSend(int secondsDelay, const std::string& headerValue,
                                  const std::string& textValue, const engine::Color& colorValue,
                                  NotificationIcon notificationIcon) {
  engine::Notifications::Of(world()).Schedule(secondsDelay, headerValue, textValue, colorValue,
                                              NotificationIconName(notificationIcon));
}

void PlayerData::NotificationCancelAll() {
  engine::Notifications::Of(world()).CancelAll();
}

// ---------------------------------------------------------------- listeners

void PlayerData::OnDressingEvent(DressingEvent& ev) {
  (void)ev;
  // Compares with the limit that UpdatePlayerData last set and does not work it out anew. Health
  // within the limit sends nothing.
  if (health <= healthMax) return;
  health = healthMax;
  Status("CharParams");
  Status("Profile");
}

void PlayerData::OnFragEvent(HeroEvent& ev) {
  (void)ev;
}

// ---------------------------------------------------------------- helpers

DataManager& PlayerData::Metrics() const {
  // This and the next three helpers throw when their service is absent, so callers can use the
  // result without a test. Services the player state can do without, such as the HTTP client and
  // the audio manager, are tested where they are used.
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the player state");
  return *G::O->Metrics;
}

DataManager& PlayerData::Dictionary() const {
  if (!G::O || !G::O->Dictionary)
    throw DataManagerException("No dictionary store for the player state");
  return *G::O->Dictionary;
}

EventsServer& PlayerData::Bus() const {
  if (!G::O || !G::O->EventsServer)
    throw EventsServerException("No event bus for the player state");
  return *G::O->EventsServer;
}

LocalizationManager& PlayerData::L10n() const {
  if (!G::O || !G::O->L10n)
    throw LocalizationManagerException("No localization for the player state");
  return *G::O->L10n;
}

void PlayerData::Status(const std::string& type) {
  Bus().Invoke(UpdateStatusEvent{.type = type});
}

float PlayerData::NumberOf(std::string_view variable) {
  return ToFloat(Metrics().GetVariableNumber(variable));
}

bool PlayerData::WindowOpen() const {
  const BlockingWindows* router = Router();
  // Without a router no window counts as open, so damage and wear go on as usual.
  return router && router->CheckOpened();
}

BlockingWindows* PlayerData::Router() const {
  // The kept pointer is reused only while its object and component are alive, the object is active
  // and still has the searched name, and its component list is unchanged. If one of these fails,
  // the search runs again, which keeps router_ from being used after its component has gone.
  const engine::GameObject* kept = routerObject_.get();
  if (kept && routerComponent_ && kept->activeInHierarchy() &&
      kept->componentListStamp() == routerComponents_ &&
      kept->name() == BlockingWindows::kRouterObject)
    return router_;
  router_ = BlockingWindows::Of(world());
  // The cast finds the component behind the interface, whose lifetime can be followed. When no
  // router is found the kept object becomes null, so the next call searches again and picks up a
  // router that appears later.
  auto* component = dynamic_cast<engine::Component*>(router_);
  routerComponent_ = component;
  routerObject_ = component ? component->gameObject() : nullptr;
  routerComponents_ = component ? component->gameObject()->componentListStamp() : 0;
  return router_;
}
