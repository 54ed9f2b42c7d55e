#pragma once

// ButtonTestScript: four window buttons of the test scenes, beside the
// tester's panel (DRAFT): the item-needed banner and the game-over, level-up
// and special-offer windows of the router on "Windows". A button whose
// target is missing logs a warning that names it and does nothing.

#include "engine/core/Behaviour.h"

class WindowProcessor;

class ButtonTestScript : public engine::Behaviour {
 public:
  static constexpr const char* kBannerText = "need_medical_item_banner";

  // Not read.
  int startHP = 100;

  // The player state's banner for item 1 with the Generic text "need_medical_item_banner".
  void updateBalace();
  void GameOver();
  void LevelUp();
  // Items 1, 2 and 3 for 23 h 50 min 15 s, from 10 down to 2.55, offer 1.
  void Special();

 private:
  // The router on "Windows", or nullptr with the warning for `button`.
  WindowProcessor* Router(const char* button);
};
