#pragma once

// GenericResourceHandler: a reloading chest or a note of a level.
//
// A chest holds one prize drawn from `chestPrizes`. Searched, it drops what
// the player left and reloads: a new prize is drawn at once and its
// countdown runs for `chestReloadTime` seconds, shown by the level
// controller's countdown template floating above it; meanwhile it is tagged
// "Chest" and cannot be searched. The prize and the moment it may be
// searched again live in its GenericChestsOpenTime row (Unix seconds of the
// World's clock), under a key made of the scene's name and the chest's
// squared distance from the scene origin, so the reload carries across
// levels and restarts. Two chests of one scene at the same distance share
// one key and one row (stored rows rely on the key); a chest without a key
// stores nothing.
//
// The new prize is written when the chest's search reaches ShowWindow, so a
// process killed between a take and the window's close cannot offer the old
// prize again; the EndSearch of the close then resets the chest in memory
// with that prize and writes the countdown from the close.
//
// A note is read, never looted or reloaded: it gets no row and no prize and
// is searchable from the countdown's first step; its `itemID` is the popup
// the attack button asks for once it has been read.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel3D.h"
#include "game/characters/LevelController.h"
#include "game/characters/ReadableNote.h"
#include "game/inventory/CollectableResourceHandler.h"

class DataManager;

class GenericResourceHandler : public CollectableResourceHandler, public ReadableNote {
 public:
  enum class ChestStatus : int { Opened = 0, Closed = 1, Empty = 2 };

  // The tag of a reloading chest.
  static constexpr const char* kReloadingTag = "Chest";
  // How far above the chest's collider the countdown floats.
  static constexpr float kTimerLift = 1.5f;

  // ---- fields, in the order the levels' data declares them
  bool isNote = false;
  // Seconds until a searched chest holds a prize again.
  int chestReloadTime = 30;
  // Item ids of the possible prizes; one is drawn per filling.
  std::vector<int> chestPrizes;
  ChestStatus chestStatus = ChestStatus::Closed;
  // Seconds left until the chest may be searched.
  int chestCurrentTimer = 0;
  // The floating countdown and its two texts.
  engine::Ref<engine::GameObject> chestTimer;
  engine::Ref<engine::TextLabel3D> chestTimerText;
  engine::Ref<engine::TextLabel3D> chestTimerText2;
  // The level controller (the object tagged "GameManager").
  engine::Ref<LevelController> gameManager;
  // The chest's persistent key.
  std::string chestID;

  // Reads the chest's row (or writes its first) and starts its countdown or
  // makes it searchable.
  void ChestInit();
  // The reload after a search: leftovers dropped, a new prize, the countdown.
  void ResetChest();
  // Draws a prize, adds it as loot and returns its item id; 0 and no loot
  // when there are no prizes.
  int GenerateLootForChest();
  // One step a second: the countdown shown, or at 0 the chest searchable.
  engine::Routine UpdateChest();
  // The countdown text: "45" below a minute, "01:15" minutes and seconds,
  // "01:39" hours and minutes above 5940 s.
  static std::string ConvertTime(int secs);
  void ChestOpenClose(bool open);

  // The key of a chest (or any stored object) at `position` of the scene
  // `sceneName`: the name and the squared distance from the origin with seven
  // significant digits, whatever the machine's locale.
  static std::string ChestKey(const std::string& sceneName, const engine::Vector3& position);

  // ShowWindow of this chest stores its next prize; EndSearch resets it.
  void OnSearchCorpseEvent(SearchCorpseEvent& ev) override;

  bool IsNote() const override { return isNote; }
  int NotePopupID() const override { return itemID; }

 protected:
  // Replaces the plain start: `itemID` is not loot here.
  void Start() override;

 private:
  static constexpr const char* kCountdown = "UpdateChest";

  void ShowTimer(bool shown);
  // "chest SupplyBox: tagged Chest, 54 s to go (54)" or "..., searchable":
  // the chest's state after a start or a reset, for the run's timeline.
  void LogState();
  // Writes every row of the key with the prize and the moment it may be searched.
  void StoreRows(int prize, std::int64_t openTime);
  std::int64_t Now() const;

  // The prize stored at ShowWindow, for the reset of the EndSearch after it (0: none).
  int storedPrize_ = 0;
  bool prizeStored_ = false;
};
