/*
 * Lets the player pick one stat and books its raise. One index from 0 to 3 ties together a row of
 * kStats, a flag of buttonState and an animator. A tap goes through Choose and AnimateButtons to
 * InitStats, which rewrites the texts; OkButtonHandler stores the raise and starts Close. While
 * isActive is false, between the confirmation and the end of Close, taps change nothing.
 */
#include "game/windows/LevelUpWindowController.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/events/EventsServer.h"
#include "game/events/LevelUpEvent.h"
#include "game/windows/WindowParts.h"

namespace {

struct Stat {
  const char* text;
  const char* arrow;
  const char* glow;
  // The variable holding the size of the raise, which is added to the variable named by
  // accumulated on confirmation.
  const char* delta;
  const char* accumulated;
  // A member pointer, so InitStats can read the same stat from either of its two results.
  float statsData::*field;
};

// The row order is a contract: it must match buttonState, the animator arrays in Start and
// AnimateButtons, and the numbers the button handlers pass to Choose.
constexpr Stat kStats[4] = {
    {"AttackButtonText", "AttackArrow", "AttackGlow", "attack_delta", "attack_up",
     &statsData::attack},
    {"SpeedButtonText", "SpeedArrow", "SpeedGlow", "speed_delta", "speed_up", &statsData::speed},
    {"HealthButtonText", "HealthArrow", "HealthGlow", "health_delta", "health_up",
     &statsData::health},
    {"AccuracyButtonText", "AccuracyArrow", "AccuracyGlow", "shoot_delta", "accuracy_up",
     &statsData::shoot},
};

// The glow starts half a second into its state.
constexpr float kGlowStart = 0.5f;

// Throws rather than returning null, so callers use the reference unchecked.
DataManager& Metrics() {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the level-up");
  return *G::O->Metrics;
}

PlayerData& Player() {
  if (!G::O || !G::O->PlayerData)
    throw DataManagerException("No player state for the level-up window");
  return *G::O->PlayerData;
}

float Number(const char* variable) {
  return static_cast<float>(Metrics().GetVariable(variable).number);
}

}  // namespace

// Works in whole tenths: 3.25 becomes 32.5, rounds to 32 and reads "3.2", while 12 becomes 120 and
// reads "12". The sign comes from the rounded tenths, so -0.04 reads "0" and not "-0".
std::string LevelUpWindowController::StatText(float value) {
  // nearbyint rounds a half to the even neighbour.
  const auto tenths = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(value) * 10.0));
  const std::int64_t whole = std::llabs(tenths);
  std::string text = tenths < 0 ? "-" : "";
  text += std::to_string(whole / 10);
  if (whole % 10 != 0) text += "." + std::to_string(whole % 10);
  return text;
}

void LevelUpWindowController::Start() {
  engine::Ref<engine::Animator>* glows[4] = {&powerAnimator, &speedAnimator, &healthAnimator,
                                             &accuracyAnimator};
  for (int i = 0; i < 4; ++i) {
    *glows[i] = GetChild<engine::Animator>(kStats[i].glow);
    GetChild(kStats[i].arrow)->SetActive(i == 0);
  }
  buttonAnimator = GetChild<engine::Animator>("OkButton");
}

void LevelUpWindowController::OnEnable() {
  WindowParts::FitBackground(*this);
  InitStats(buttonState);
  Translate();
}

void LevelUpWindowController::Translate() {
  WindowParts::Translate(*this, LoacalizationStrings);
}

void LevelUpWindowController::InitStats(const std::array<bool, 4>& state) {
  PlayerData& player = Player();
  const statsData current = player.calcStuffStats(0, 0, 0, 0, 0);
  // Asks for all four raises in one call; the loop below then takes only the chosen stat from this
  // result and the others from the one without raises.
  const statsData preview = player.calcStuffStats(0, Number("attack_delta"), Number("speed_delta"),
                                                  Number("health_delta"), Number("shoot_delta"));
  for (int i = 0; i < 4; ++i) {
    const float value = (state[i] ? preview : current).*kStats[i].field;
    if (auto* label = GetChild<engine::TextGraphic>(kStats[i].text))
      label->SetText(StatText(value));
  }
}

void LevelUpWindowController::Choose(int index) {
  // Starts with all flags false, so exactly one ends up set. The index must be 0 to 3.
  std::array<bool, 4> state{};
  state[index] = true;
  AnimateButtons(state);
}

void LevelUpWindowController::PowerButtonHandler() {
  Choose(0);
}

void LevelUpWindowController::SpeedButtonHandler() {
  Choose(1);
}

void LevelUpWindowController::HealthButtonHandler() {
  Choose(2);
}

void LevelUpWindowController::AccuracyButtonHandler() {
  Choose(3);
}

void LevelUpWindowController::AnimateButtons(const std::array<bool, 4>& newButtonState) {
  if (!isActive) return;
  const engine::Ref<engine::Animator>* glows[4] = {&powerAnimator, &speedAnimator, &healthAnimator,
                                                   &accuracyAnimator};
  for (int i = 0; i < 4; ++i) {
    GetChild(kStats[i].arrow)->SetActive(newButtonState[i]);
    // Only a glow whose flag changes is played. Going from power to speed fades power out and
    // speed in and leaves the other two alone; tapping the chosen stat again plays nothing.
    if (newButtonState[i] != buttonState[i] && *glows[i])
      (*glows[i])->Play(newButtonState[i] ? "FadeIn" : "FadeOut", -1, kGlowStart);
  }
  // Stored after the loop, which still needs the old flags for its comparison.
  buttonState = newButtonState;
  InitStats(newButtonState);
}

void LevelUpWindowController::OkButtonHandler() {
  if (!isActive) return;
  // Cleared before anything is written, so a second tap during the closing delay cannot add the
  // raise twice.
  isActive = false;
  WindowParts::Replay(*this, "OkButton", "ButtonTap");
  DataManager& metrics = Metrics();
  for (const Stat& stat : kStats) {
    // The row's distance from the start of the table is its index in buttonState.
    if (!buttonState[&stat - kStats]) continue;
    metrics.SetVariable(stat.accumulated, metrics.GetVariable(stat.accumulated).number +
                                              metrics.GetVariable(stat.delta).number);
  }
  StartRoutine(Close());
}

engine::Routine LevelUpWindowController::Close() {
  co_await engine::Wait(kCloseDelay);
  // The routine runs on to its end although the window is now off.
  WindowParts::SwitchOff(*this);
  // Taps are accepted again only after the switch-off, which readies this same object for its next
  // opening.
  isActive = true;
  if (G::O && G::O->EventsServer) G::O->EventsServer->Invoke(LevelUpEvent{});
}
