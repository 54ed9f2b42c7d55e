/*
 * Draws the time survived when the window is enabled and carries out the chosen restart. Both
 * buttons pass through Choose, which locks the window with isActive and starts the Exit routine.
 * Exit waits, then either deletes inventory rows or takes the price, and raises the event once the
 * window is off. Each way out of Exit that it completes unlocks the window again.
 */
#include "game/windows/GameOverWndController.h"

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/UNIXTime.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/windows/WindowParts.h"

namespace {

// Unit lengths in seconds, used by Split from the largest down.
constexpr std::int64_t kWeek = 604800;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kMinute = 60;
// The weapon placements, which the free restart keeps.
constexpr int kFirstWeapon = 9;
// Both ends are kept: placements 9 to 12 stay, 8 and 13 are lost.
constexpr int kLastWeapon = 12;

// Throws instead of returning null, so callers can use the reference without a test.
DataManager& Metrics() {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the game over");
  return *G::O->Metrics;
}

}  // namespace

void GameOverWndController::OnEnable() {
  WindowParts::FitBackground(*this);
  SetTimer();
  Translate();
}

void GameOverWndController::Translate() {
  WindowParts::Translate(*this, LoacalizationStrings);
}

GameOverWndController::Survival GameOverWndController::Split(std::int64_t t) {
  Survival s;
  // The comparison is strict, so an exact unit passes down to the next one. 694800 seconds give 1
  // week and leave 90000, then 1 day and leave 3600, which is not more than an hour and so reads
  // as 60 minutes.
  if (t > kWeek) {
    s.weeks = t / kWeek;
    t %= kWeek;
  }
  if (t > kDay) {
    s.days = t / kDay;
    t %= kDay;
  }
  if (t > kHour) {
    s.hours = t / kHour;
    t %= kHour;
  }
  if (t > kMinute) s.minutes = t / kMinute;
  return s;
}

void GameOverWndController::SetTimer() {
  const auto start = static_cast<std::int64_t>(Metrics().GetVariable("game_start_time").number);
  const Survival s = Split(Utils::UNIXTime::Now() - start);
  ShowDigits("Weeks", s.weeks);
  ShowDigits("Days", s.days);
  ShowDigits("Hours", s.hours);
  ShowDigits("Minutes", s.minutes);
  world().log().Info("GAME OVER: survived " + std::to_string(s.weeks) + " weeks " +
                     std::to_string(s.days) + " days " + std::to_string(s.hours) + " hours " +
                     std::to_string(s.minutes) + " minutes");
}

// The unit names the two pictures and each digit names its sprite: "Days" with 7 puts "0" on Days1
// and "7" on Days2.
void GameOverWndController::ShowDigits(const char* unit, std::int64_t value) {
  // At least two digits; a number of 100 or more shows its first two.
  const std::string digits = (value < 10 ? "0" : "") + std::to_string(value);
  for (int i = 0; i < 2; ++i) {
    auto* image = GetChild<engine::Image>(std::string(unit) + std::to_string(i + 1));
    if (image) image->SetSprite(world().resources().Load<engine::Sprite>(digits.substr(i, 1)));
  }
}

void GameOverWndController::SaveAmmoButton() {
  Choose(GameOverEvent::Status::RestartWithAmmo, "Button1");
}

void GameOverWndController::RestartButton() {
  Choose(GameOverEvent::Status::Restart, "Button2");
}

// The first press wins: until Exit sets isActive again, further presses of either button do
// nothing.
void GameOverWndController::Choose(GameOverEvent::Status status, const char* button) {
  if (!isActive) return;
  isActive = false;
  WindowParts::Replay(*this, button, "ButtonTap");
  StartRoutine(Exit(status));
}

engine::Routine GameOverWndController::Exit(GameOverEvent::Status status) {
  co_await engine::Wait(kExitDelay);
  DataManager& metrics = Metrics();
  if (status == GameOverEvent::Status::Restart) {
    // The ids are gathered first and deleted afterwards in one transaction, so the table is not
    // changed while it is being read.
    std::vector<int> lost;
    for (const auto& row : metrics.GetTableData<MetricsTypes::Inventory>())
      if (row->placement < kFirstWeapon || row->placement > kLastWeapon) lost.push_back(row->id);
    metrics.RunInTransaction([&] { metrics.DeleteTableData<MetricsTypes::Inventory>(lost); });
  } else {
    // Exactly 100 is enough; 99 shakes the price. The window stays open and is unlocked, so the
    // player can still choose the free restart.
    if (metrics.GetVariable("wood_rubles").number < kRestartPrice) {
      WindowParts::Replay(priceValue.get(), "ErrorShake");
      isActive = true;
      co_return;
    }
    if (G::O->PlayerData) G::O->PlayerData->changeMoney(-static_cast<int>(kRestartPrice));
  }
  WindowParts::SwitchOff(*this);
  // Unlocked for the next time the window is shown, since the flag belongs to the object and not
  // to one showing.
  isActive = true;
  // The routine runs on to its end although the window is now off.
  if (G::O && G::O->EventsServer) G::O->EventsServer->Invoke(GameOverEvent{.status = status});
}
