/*
 * Runs a timed sleep that refills the player's energy cell by cell and shows the countdown, the
 * cells and the gold price of finishing early. A routine calls UpdateTimer and then UpdateEnergy
 * about once a second; the first works out the time and energy, the second draws the cells and
 * closes a finished window. The end time is kept in the metrics store, so a new window can carry
 * on a running sleep. Completion, waking and paying all go through EndSleep, and ended_ keeps
 * later ticks and button presses from acting again.
 */
#include "game/inventory/SleepWindowController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/HudGoldBlock.h"
#include "game/characters/LevelController.h"
#include "game/characters/NotificationIcon.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/data/DataTransaction.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/l10n/LocalizationManager.h"
#include "game/ui/Window.h"

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
// The two digits of the hours show no more.
constexpr std::int64_t kMostHours = 99;

// The digit images by key and the child that holds each under the clock.
constexpr std::pair<const char*, const char*> kDigits[] = {
    {"hours1", "Hours1"}, {"hours2", "Hours2"}, {"mins1", "Mins1"},
    {"mins2", "Mins2"},   {"secs1", "Secs1"},   {"secs2", "Secs2"},
};

// Rounds a started unit up to a whole one: 61 by 60 gives 2, while 60 by 60 gives 1. The divisor
// must be above zero.
std::int64_t CeilDiv(std::int64_t value, std::int64_t by) {
  return value / by + (value % by > 0 ? 1 : 0);
}

// A stored number of seconds as a whole number, kept within what the sums below can carry.
std::int64_t WholeSeconds(double stored) {
  // The limit keeps the cast to a 64-bit integer defined and leaves room to add or subtract clock
  // times; NaN and infinities become 0, which reads as no stored end time.
  constexpr double kLimit = 1e15;
  if (!std::isfinite(stored)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::clamp(stored, -kLimit, kLimit)));
}

// Values outside the int range stop at its ends instead of wrapping.
int ToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

void ShowSprite(const engine::Ref<engine::GameObject>& object,
                const std::shared_ptr<engine::Sprite>& sprite) {
  // An empty reference or an object without an Image is skipped, so a scene lacking some cells or
  // digits still works.
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr)
    image->SetSprite(sprite);
}

}  // namespace

PlayerData& SleepWindowController::Player() {
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the sleep window");
  return *G::O->PlayerData;
}

DataManager& SleepWindowController::Metrics() {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the sleep window");
  return *G::O->Metrics;
}

// Minutes needed for one energy cell, 15 when there are no settings. A result of 0 stands for an
// unusable or sub-minute setting and makes UpdateTimer finish the sleep at once; the upper cap
// keeps the later products in seconds within 64 bits.
std::int64_t SleepWindowController::FillMinutes() {
  const float minutes = G::O && G::O->Settings ? G::O->Settings->energyFillTime : 15.0f;
  if (!std::isfinite(minutes) || minutes < 1.0f) return 0;
  return static_cast<std::int64_t>(std::min(minutes, 1e9f));
}

std::int64_t SleepWindowController::Now() const {
  return world().clock().now();
}

// ---------------------------------------------------------------- lifecycle

void SleepWindowController::Awake() {
  for (int digit = 0; digit < 10; ++digit)
    digitsSheet[static_cast<std::size_t>(digit)] =
        world().resources().Load<engine::Sprite>(std::to_string(digit));
  // Child names count from 1 and the array from 0, so Image1 goes to index 0.
  if (energyGroup) {
    for (int cell = 1; cell <= kMaxEnergy; ++cell)
      energyGrid[static_cast<std::size_t>(cell - 1)] =
          GetChild("Image" + std::to_string(cell), energyGroup.get());
  }
  if (clock) {
    for (const auto& [key, child] : kDigits) clockDigits[key] = GetChild(child, clock.get());
  }
}

void SleepWindowController::Start() {
  DataManager& metrics = Metrics();
  metrics.SetVariable("is_sleeping", 1);
  // An end time above zero means a sleep is already running and is resumed; 0 lets the first
  // UpdateTimer work out a new one. It must be read before the routine starts, as the routine's
  // first step uses it.
  sleepEndTime = WholeSeconds(metrics.GetVariable("sleep_end_time").number);
  routineHandle = StartRoutine(UpdateIndicators());
}

engine::Routine SleepWindowController::UpdateIndicators() {
  for (;;) {
    // The timer goes first because it sets currentEnergy, updateEnergy and endRoutine, which
    // UpdateEnergy reads.
    UpdateTimer();
    UpdateEnergy();
    // A sleep completed in this step ends the routine here too: in the first
    // step the handle is not stored yet.
    if (ended_) co_return;
    co_await engine::Wait(1.0f);
  }
}

// ---------------------------------------------------------------- the drawing

void SleepWindowController::UpdateTimer() {
  if (ended_) return;
  PlayerData& player = Player();
  const std::int64_t now = Now();
  const std::int64_t fill = FillMinutes();
  std::int64_t remaining = 0;
  // A fill time of 0 counts as complete, which also keeps it from being used as a divisor below.
  bool complete = fill < 1;
  // With full energy and no stored end, the remaining time is minus the current time, so the sleep
  // completes instead of starting.
  if (!complete && (sleepEndTime > 0 || player.energy >= kMaxEnergy)) {
    remaining = sleepEndTime - now;
    complete = remaining <= 0;
  } else if (!complete) {
    // Three missing cells at 15 minutes each give 3 * 15 * 60 = 2700 seconds.
    const std::int64_t length = std::int64_t{kMaxEnergy - player.energy} * fill * kSecondsPerMinute;
    sleepEndTime = now + length;
    // Storing the end time lets a reopened window count on from it. The notification is sent only
    // in this branch, so resuming a sleep does not schedule another.
    Metrics().SetVariable("sleep_end_time", static_cast<double>(sleepEndTime));
    complete = length < 1;
    if (!complete) {
      LocalizationManager* texts = G::O ? G::O->L10n.get() : nullptr;
      world().log().Info("SLEEP: the energy is full at " + std::to_string(sleepEndTime) +
                         "; the notification comes in " + std::to_string(length) + " s");
      player.NotificationSend(ToInt(length),
                              texts ? texts->GetText("sleepisend_push_tittle") : std::string(),
                              texts ? texts->GetText("sleepisend_push") : std::string(),
                              engine::Color::Black(), NotificationIcon::Clock);
      remaining = length;
    }
  }

  if (complete) {
    endRoutine = true;
    // The window is not closed here: endRoutine makes UpdateEnergy close it after the full cells
    // are drawn. Notifications are left alone, unlike when a button ends the sleep.
    EndSleep(kMaxEnergy, false, false);
    energyBarsToRemove = 0;
    remaining = 0;
  } else {
    // A cell counts as missing until its whole fill time has passed. At 15 minutes a cell, 1000
    // seconds left is 1000 / 900 rounded up, so 2 cells are missing, and the price is worked out
    // from those 2.
    energyBarsToRemove = ToInt(CeilDiv(remaining, fill * kSecondsPerMinute));
    if (cost) cost->SetText(std::to_string(CeilDiv(energyBarsToRemove, kCellsPerGold)));
  }

  // The energy the time has earned; energy gained elsewhere is never taken back.
  const int earned = kMaxEnergy - energyBarsToRemove;
  // The larger value is shown, so a player who already has more than the time has earned sees the
  // real energy.
  const int shown = std::max(earned, player.energy);
  if (earned > player.energy) player.changeEnergy(earned - player.energy);
  if (shown != currentEnergy) updateEnergy = true;
  currentEnergy = shown;
  DrawClock(remaining);
  if (!firstRender)
    world().log().Info("SLEEP: energy " + std::to_string(currentEnergy) + ", " +
                       std::to_string(energyBarsToRemove) + " cells missing, price " +
                       std::to_string(CeilDiv(energyBarsToRemove, kCellsPerGold)) + ", " +
                       std::to_string(remaining) + " s left");
}

// Splits the seconds into six digits: 3725 becomes 01 02 05. From 99 hours upwards the clock
// stands at 99:59:59, which keeps each digit index within 0 to 9. The remaining time must not be
// negative.
void SleepWindowController::DrawClock(std::int64_t remaining) {
  const std::int64_t hours = std::min(remaining / kSecondsPerHour, kMostHours);
  const std::int64_t minutes =
      hours == kMostHours ? 59 : (remaining - kSecondsPerHour * hours) / kSecondsPerMinute;
  const std::int64_t seconds =
      hours == kMostHours ? 59 : remaining - kSecondsPerHour * hours - kSecondsPerMinute * minutes;
  const std::int64_t values[] = {hours, minutes, seconds};
  for (std::size_t pair = 0; pair < 3; ++pair) {
    const auto digit = [this](std::int64_t d) { return digitsSheet[static_cast<std::size_t>(d)]; };
    ShowSprite(clockDigits[kDigits[2 * pair].first], digit(values[pair] / 10));
    ShowSprite(clockDigits[kDigits[2 * pair + 1].first], digit(values[pair] % 10));
  }
}

void SleepWindowController::UpdateEnergy() {
  // firstRender is false until the cells have been drawn once, so the first call draws them even
  // when the energy has not changed.
  if (updateEnergy || !firstRender) {
    updateEnergy = false;
    firstRender = true;
    for (int cell = 1; cell <= kMaxEnergy; ++cell)
      ShowSprite(energyGrid[static_cast<std::size_t>(cell - 1)],
                 cell <= currentEnergy ? fullEnergy : emptyEnergy);
  }
  if (endRoutine) {
    endRoutine = false;
    routineHandle.Stop();
    Close();
  }
}

// ---------------------------------------------------------------- the buttons

void SleepWindowController::WakeUpNeo() {
  if (ended_) return;
  // A gain of 0 keeps the energy earned up to the last tick.
  EndSleep(0, true, true);
}

void SleepWindowController::InstantRestoreButton() {
  if (ended_) return;
  // The price rests on the missing cells counted at the last tick, the same number the cost label
  // was drawn from.
  const int price = ToInt(CeilDiv(energyBarsToRemove, kCellsPerGold));
  DataManager& metrics = Metrics();
  if (metrics.GetVariable("gold_rubles").number >= price) {
    PlayerData& player = Player();
    // The charge is passed in as a callback so that it happens inside EndSleep's transaction,
    // together with the writes that end the sleep.
    EndSleep(kMaxEnergy, true, true, [&player, price] { player.changeGold(-price); });
    sleepEndTime = 0;
    currentEnergy = kMaxEnergy;
    return;
  }
  // Too little gold leaves the sleep running: the prompt opens, the gold is marked as unlocked and
  // its HUD block is switched on.
  NoMoneyPrompt::Show(world(), NoMoneyPrompt::kGold, kGuiLayer);
  metrics.SetVariable("gold_unlocked", 1);
  HudGoldBlock::SwitchOn(world());
}

// On regaining focus during a sleep, replaces this window with a new one. EndSleep is not called,
// because it would zero the stored end time and is_sleeping, which the new window needs in order
// to resume.
void SleepWindowController::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || ended_) return;
  if (Metrics().GetVariable("is_sleeping").number != 1) return;
  // This window is done; the new one counts on from the stored end time.
  ended_ = true;
  routineHandle.Stop();
  world().Destroy(gameObject());
  if (LevelController* level = LevelController::Of(world())) {
    level->ShowSleepWindow();
  } else {
    world().log().Info("SleepWindowController: no level controller to open the sleep window again");
  }
}

// ---------------------------------------------------------------- the end of a sleep

void SleepWindowController::EndSleep(int energyGain, bool cancelNotifications, bool closeNow,
                                     const std::function<void()>& extra) {
  PlayerData& player = Player();
  DataManager& metrics = Metrics();
  // The sum is held between 0 and the player's maximum, so passing kMaxEnergy as the gain means a
  // full refill whatever the current energy is.
  const int energyAfter = std::clamp(player.energy + energyGain, 0, player.energyMax);
  {
    // The extra step, the cleared sleep state and the new energy are committed together. An
    // exception before Commit also leaves ended_ false, so the sleep is not taken as over.
    DataTransaction transaction(metrics);
    if (extra) extra();
    metrics.SetVariable("is_sleeping", 0);
    metrics.SetVariable("sleep_end_time", 0);
    metrics.SetVariable("energy", energyAfter);
    transaction.Commit();
  }
  ended_ = true;
  if (cancelNotifications) player.NotificationCancelAll();
  if (energyGain != 0) player.changeEnergy(energyGain);
  world().log().Info("SLEEP: over, energy " + std::to_string(player.energy));
  if (closeNow) {
    // The routine is stopped before closing so that no further tick runs. A sleep completed by the
    // timer skips this and is closed by UpdateEnergy.
    routineHandle.Stop();
    Close();
  }
}

void SleepWindowController::Close() {
  if (window) {
    window->Close();
  } else {
    world().log().Info("SleepWindowController: no window to close");
  }
}
