#pragma once

// PlayerData: the player's live state across scenes, on the start-up scene
// and reached as G::O->PlayerData. At start it loads the vitals, experience
// and settings from the metrics Variables table and hands out the starting
// kit of a new game; from then on the fields are the truth, and every change
// goes through the operations here, which keep the values within their
// limits, raise the events the HUD, the player character and the windows
// listen to, and write back to the metrics store.
//
// The currencies (wood_rubles, gold_rubles) have no field: they live only in
// the metrics variables. The combat stats and the equipment record are not
// stored either: calcStuffStats and getPlayerEquipment compute them afresh
// from the Levels table and the inventory rows, and every caller gets a
// fresh record.
//
// Saving: health, food, air, energy and the three ammunition counters are
// written every 60 s of frame time, and again when the application is paused
// or quits. Experience is written at once, the currencies on every change.
// The ammunition is never read back: every start fills every firearm slot.
//
// Inventory `count` texts are read with CountFromText: the whole part is the
// number of pieces, the fraction the durability. A count that is not a number
// is left alone (and logged) by wear and removal, and counts as 0.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/characters/NotificationIcon.h"
#include "game/characters/gearData.h"
#include "game/characters/statsData.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/DressingEvent.h"
#include "game/events/HeroEvent.h"
#include "game/net/ResponseData.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class BlockingWindows;
class DataManager;
class EventsServer;
class LocalizationManager;

class PlayerData : public MegaBehavior {
 public:
  // Seconds of frame time between two saves of the vitals.
  static constexpr float kSaveInterval = 60.0f;

  float food = 100;
  float health = 100;
  int exp = 5;
  // Derived from exp and the story (getPlayerLevel).
  int level = 1;
  // food of the current level's Levels row.
  float foodMax = 100;
  // The computed health stat, truncated to a whole number.
  float healthMax = 100;
  // xp of the current level's Levels row.
  int expMax = 10;
  int oxygen = 10;
  int oxygenMax = 10;  // 100 from the start on
  int energy = 13;
  int energyMax = 13;
  int minMainScenario = 0;
  // The weapon placement in hand: 9, 10, 11 or 12.
  int currentWeaponSlot = 9;
  int diffLevel = 1;
  // Per placement: bullets gained per level of an item's second upgrade
  // parameter. Shown by the research view; not used here.
  std::array<int, 13> ammoMultipliers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 10, 0, 1};
  // Per placement: bullets added to the clip per level of the item's first
  // upgrade parameter.
  std::array<int, 13> clipMultipliers = {0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 3, 0, 0};
  bool music = false;
  bool sound = false;
  // Bullets left, full ammunition (ten clips) and clip size of the firearm
  // placements 9, 10 and 12. Placement 11 carries no ammunition.
  int valueAmmo1 = 3000;
  int valueAmmo2 = 3000;
  int valueAmmo3 = 3000;
  int maxAmmo1 = 3000;
  int maxAmmo2 = 3000;
  int maxAmmo3 = 3000;
  int clipSize1 = 3000;
  int clipSize2 = 3000;
  int clipSize3 = 3000;
  // A test switch: 10000 more health in the stats, and full health and food at start.
  bool extra10000HP = false;
  // Deaths, counted by the window router; kept in memory only.
  int deathCounter = 0;
  int maxAmmo = 3000;
  // Seconds since the last periodic save.
  float minuteTimer = 0;
  // Item of the last item-needed banner (0: none).
  int lastItemNotify = 0;

  // ---- lifecycle
  // Loads the saved state, seeds a new game, fills the ammunition and sends the stats.
  void Start() override;
  // The periodic save.
  void Update() override;
  // Pausing and quitting save the vitals as the periodic save does.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  // ---- level and vitals
  // Recomputes level, foodMax, minMainScenario, healthMax (cutting health to
  // it) and expMax.
  void UpdatePlayerData();
  // The level that exp and the story allow: a level is reached once its
  // predecessor's xp is earned and main_scenario_id has come as far as the
  // level's min_main_scenario.
  int getPlayerLevel();
  // Orders Levels rows by level: negative, 0 or positive.
  static int SortByLevel(const DictTypes::Levels& a, const DictTypes::Levels& b);
  // Adds experience up to the cap (nothing at or above it); a level change
  // restores and saves full health and raises HeroEvent GetLevel.
  void changeExp(int amount);
  // Add the amount (negative to spend) to wood_rubles / gold_rubles; no clamping.
  void changeMoney(int amount);
  void changeGold(int amount);
  void changeEnergy(int amount);
  void changeoxygen(int amount);
  // A loss while a blocking window is open is dropped ("SKIP HEALTH DOWN").
  void changeHealth(float amount);
  void changeFood(float amount);
  // Full health, food and air, saved.
  void resetPlayerStats();

  // ---- ammunition
  // Clip sizes from the weapons worn and their research, every firearm slot filled.
  void refillAmmo();
  // One bullet from the active slot; an emptied slot is full again at once.
  void spendBullet();
  // The active slot's bullets left, full ammunition, clip size and bullets
  // in the clip; placement 11 answers 100, 100, 0 and 100.
  int getTotalAmmo();
  int getMaxAmmo();
  int getClipSize();
  int getClipAmmo();
  // Refills every slot and has the player character reload.
  void switchWeapon();

  // ---- equipment
  // Wears the items at one placement; a worn-out item is deleted with a notice.
  void itemWear(int placementType, float multiplier);
  // Raises DressingEvent with status true.
  void dressingEvent();
  // A banner that the player needs the item; once per item until 5 s after it showed.
  void itemNeededBanner(int itemId, const std::string& forceText);
  void resetLastNotify();

  // ---- stats and records
  // The stats of the current level and equipment, with `fitItem` (0: none)
  // tried on in place of the worn item of its place type, plus the increments.
  statsData calcStuffStats(int fitItem, float attack_up, float speed_up, float health_up,
                           float accuracy_up);
  // The same over placements 1 to 8 only, with the increments of the metrics
  // variables attack_up, speed_up (not to sprint), health_up and accuracy_up,
  // and without the extra health switch.
  statsData calcStuffStatsClear(int fitItem);
  // calcStuffStatsClear(0) and calcStuffStatsClear(fitItem), with the log
  // lines of both calls in their order, from one read of the level, the
  // variables and the worn items: a row of the research window wants both.
  std::pair<statsData, statsData> calcStuffStatsClearPair(int fitItem);
  // The same for a caller that holds the item's dictionary row and has just
  // read getPlayerLevel().
  std::pair<statsData, statsData> calcStuffStatsClearPair(const DictTypes::Equipment& fitItem,
                                                          int playerLevel);
  // A new equipment record from the inventory rows.
  gearData getPlayerEquipment();
  // What getPlayerEquipment finds worn, for readers that want no record:
  // per placement 1 to 12 the item of its last row in table order (0:
  // nothing worn there; index 0 stays 0). The dictionary is not read.
  std::array<int, 13> wornItemIds();
  // A copy of the row getPlayerEquipment puts at `placement` (1 to 12);
  // none when nothing is worn there. The dictionary is not read.
  std::optional<MetricsTypes::Inventory> wornRow(int placement);
  // The sum of the counts of every inventory row of the item, worn ones too.
  float checkAvailableItems(int item_id);
  // Takes `count` of the item from its rows in table order (worn ones too),
  // then raises "ConsumeItem" (also when nothing was taken).
  void removeInventoryItem(int item_id, float count);
  // Two old ways of moving the worn weapons between placements 9 to 12.
  void switchWeaponOld();
  void switchWeaponOlder();

  // ---- server and device
  // Sends the player summary ("stats") to the game server.
  void sendStats();
  // The stats reply is of no use; only its status is logged.
  void statsListener(const ResponseData& reply);
  void NotificationSend(int secondsDelay, const std::string& headerValue,
                        const std::string& textValue, const engine::Color& colorValue,
                        NotificationIcon notificationIcon);
  void NotificationCancelAll();

  // ---- listeners
  // Cuts health to healthMax after an equipment change.
  void OnDressingEvent(DressingEvent& ev);
  void OnFragEvent(HeroEvent& ev);

 private:
  struct AmmoSlot {
    int* left = nullptr;
    int* full = nullptr;
    int* clip = nullptr;
  };
  struct StatsWalk {
    float attack_up = 0;
    float speed_up = 0;
    float sprint_up = 0;
    float health_up = 0;
    float accuracy_up = 0;
    bool withWeapon = true;
    bool extraHealth = true;
  };

  DataManager& Metrics() const;
  DataManager& Dictionary() const;
  EventsServer& Bus() const;
  LocalizationManager& L10n() const;
  void Status(const std::string& type);
  float NumberOf(std::string_view variable);
  void LoadSavedState();
  void SeedNewGame();
  void SaveVitals();
  bool WindowOpen() const;
  // The router of the active "Windows", kept between asks while it stays so:
  // finding that object walks the scenes, and every hit the player takes asks.
  BlockingWindows* Router() const;
  // The counters of a firearm placement (9, 10, 12); none for the others.
  AmmoSlot AmmoOf(int placement);
  struct StatsRead;
  statsData CalcStats(int fitItem, const StatsWalk& walk);
  // The level's stats with the increments; the worn items are read at the first FitStats.
  StatsRead ReadStats(const StatsWalk& walk, int playerLevel);
  statsData FitStats(StatsRead& read, int fitItem, const StatsWalk& walk);
  StatsWalk ClearWalk();
  void MoveWeapon(itemRowData& item, int placement);
  void DressingEventLater();

  mutable engine::Ref<engine::GameObject> routerObject_;
  mutable engine::Ref<engine::Component> routerComponent_;
  mutable BlockingWindows* router_ = nullptr;
  mutable std::uint64_t routerComponents_ = 0;
};
