#pragma once

// SleepWindowController: the sleep window ("SleepWindow", made under "GUI
// Layer" by the level controller at a bed, at a level's start while a sleep is
// under way, and again whenever the game regains focus). Sleeping fills the
// player's energy back to its 13 cells over real time, one cell per
// Settings.energyFillTime whole minutes. The end of the sleep is stored
// (sleep_end_time, with is_sleeping 1), so the sleep goes on while the game is
// closed and a local notification announces its end.
//
// Once a second of game time the window reads the device clock (the World's
// Clock), raises the energy to the cells the time has earned, draws the cells,
// the clock to the end (hh:mm:ss in six digit pictures) and the price of the
// rest in gold (the missing cells / 3, rounded up). The sleep ends in one of
// three ways, each written in one store transaction with the energy it leaves:
// the end time reached (energy full), the wake-up button (the energy gained so
// far kept), the instant restore for gold (energy full). A restore the player
// cannot pay opens the no-money window in gold mode and unlocks gold; the
// sleep goes on.
//
// Rules beyond the bare steps:
// - the energy is only ever raised: energy gained elsewhere during the sleep
//   stays, and the cells show it;
// - a fill time below one whole minute completes any sleep at once;
// - a window that has ended its sleep stops its routine and ignores further
//   presses and focus changes while it fades out (a second restore press
//   charges nothing; a focus gain starts no new sleep);
// - a stored end time too far ahead shows 99 hours at most.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/ApplicationFocusReceiver.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"

namespace engine {
class TextGraphic;
}

class DataManager;
class PlayerData;
class Window;

class SleepWindowController : public MegaBehavior, public engine::ApplicationFocusReceiver {
 public:
  // The energy of a full rest (PlayerData.energyMax at its construction).
  static constexpr int kMaxEnergy = 13;
  // One cell of the price's gold pays for this many cells.
  static constexpr int kCellsPerGold = 3;
  // Where the no-money window is made.
  static constexpr const char* kGuiLayer = "GUI Layer";

  // ---- fields, in the order the window's data declares them
  // Parent of the 13 cells "Image1" to "Image13".
  engine::Ref<engine::GameObject> energyGroup;
  // Parent of the six digits "Hours1", "Hours2", "Mins1", "Mins2", "Secs1", "Secs2".
  engine::Ref<engine::GameObject> clock;
  std::shared_ptr<engine::Sprite> emptyEnergy;
  std::shared_ptr<engine::Sprite> fullEnergy;
  // The digit pictures "0" to "9".
  std::array<std::shared_ptr<engine::Sprite>, 10> digitsSheet{};
  // The six digit images by key: "hours1", "hours2", "mins1", "mins2", "secs1", "secs2".
  std::map<std::string, engine::Ref<engine::GameObject>> clockDigits;
  // The energy cells, first to last.
  std::array<engine::Ref<engine::GameObject>, kMaxEnergy> energyGrid{};
  // The price of the instant restore, in gold.
  engine::Ref<engine::TextGraphic> cost;
  // The energy the cells show.
  int currentEnergy = 0;
  // Cells still missing at the end time's pace.
  int energyBarsToRemove = 0;
  // Unix seconds of the full restore; 0 for none.
  std::int64_t sleepEndTime = 0;
  // The running one-second routine.
  engine::RoutineHandle routineHandle;
  // The sleep is complete: the next drawing stops the routine and closes the window.
  bool endRoutine = false;
  // The cells must be drawn again.
  bool updateEnergy = false;
  // The cells have been drawn once.
  bool firstRender = false;
  // The window that opens and closes this one.
  engine::Ref<Window> window;

  // The digit pictures, the cells and the digit images looked up.
  void Awake() override;
  // The sleep under way: is_sleeping 1, the stored end time read, the routine started.
  void Start() override;

  // Each second of game time, the first at once: UpdateTimer, then UpdateEnergy.
  engine::Routine UpdateIndicators();
  // The time left, the energy it has earned, the price and the clock.
  void UpdateTimer();
  // The cells when they changed, and the closing once the sleep is complete.
  void UpdateEnergy();
  // The wake-up button: the sleep ends, the energy gained so far stays.
  void WakeUpNeo();
  // The instant-restore button: the rest of the energy for gold.
  void InstantRestoreButton();
  // A focus gain while the sleep is under way replaces this window with a new
  // one from the level controller, which counts on from the stored end time.
  void OnApplicationFocus(bool hasFocus) override;

  // Whether this window has ended its sleep.
  bool ended() const { return ended_; }

 private:
  static PlayerData& Player();
  static DataManager& Metrics();
  // Settings.energyFillTime as whole minutes.
  static std::int64_t FillMinutes();
  std::int64_t Now() const;
  // The sleep variables cleared and the energy the player will have stored,
  // with `extra` written in the same transaction; then the energy raised by
  // `energyGain`, the notifications cancelled when asked, and the window closed
  // at the next drawing (`closeNow`: at once).
  void EndSleep(int energyGain, bool cancelNotifications, bool closeNow,
                const std::function<void()>& extra = {});
  void DrawClock(std::int64_t remaining);
  void Close();

  bool ended_ = false;
};
