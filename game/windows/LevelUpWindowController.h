#pragma once

// LevelUpWindowController: the level-up window under "Windows", which the
// router switches on when the player reaches a level. The player picks one of
// four stats (power, speed, health, accuracy); the chosen one shows the value
// it will have, with its arrow and glow. Confirming adds the stat's raise to
// the player's accumulated raise of it, and 2 s later the window switches
// itself off and raises LevelUpEvent. The choice is kept for the next opening.

#include <array>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"

namespace engine {
class Animator;
}

class LevelUpWindowController : public MegaBehavior {
 public:
  // Seconds between the confirmation and the window's closing.
  static constexpr float kCloseDelay = 2.0f;

  bool isActive = true;
  engine::Ref<engine::Animator> powerAnimator;
  engine::Ref<engine::Animator> speedAnimator;
  engine::Ref<engine::Animator> healthAnimator;
  engine::Ref<engine::Animator> accuracyAnimator;
  engine::Ref<engine::Animator> buttonAnimator;
  // Power, speed, health, accuracy: exactly one is chosen.
  std::array<bool, 4> buttonState{true, false, false, false};
  std::map<std::string, std::string> LoacalizationStrings{
      {"LevelupTitle", "levelupwindow_title"}, {"OkButtonText", "levelupwindow_confirm"}};

  void Translate();
  // The four value texts: the chosen stat's with its raise, the others as they are.
  void InitStats(const std::array<bool, 4>& state);
  void PowerButtonHandler();
  void SpeedButtonHandler();
  void HealthButtonHandler();
  void AccuracyButtonHandler();
  void AnimateButtons(const std::array<bool, 4>& newButtonState);
  void OkButtonHandler();

  // A stat as its text shows it: one decimal, a half to the even digit, the
  // shortest form ("12", "0.4", "3.2").
  static std::string StatText(float value);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void Choose(int index);
  engine::Routine Close();
};
