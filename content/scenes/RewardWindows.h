#pragma once

// The level's daily rewards window ("DailyRewardWindow") and special offer
// window ("SpecialWindow") under "Windows", hidden until the router shows
// them, with the router's fields set, and the sprites they draw with. Each
// opens with its background and "Popup" fading in. The buttons stand at
// fixed rectangles (centre and size in interface units, from the middle of
// the canvas), so that recorded input can tap them.

#include "engine/core/Math.h"

class WindowProcessor;

struct RewardWindowButtons {
  // The daily rewards window: the two take buttons and the close button.
  static constexpr engine::Vector2 kTake1{-250.0f, -330.0f};
  static constexpr engine::Vector2 kTake2{250.0f, -330.0f};
  static constexpr engine::Vector2 kTakeSize{400.0f, 120.0f};
  static constexpr engine::Vector2 kClose{460.0f, 430.0f};
  static constexpr engine::Vector2 kCloseSize{100.0f, 100.0f};
  // The special offer window: the buy button, and its close button at kClose.
  static constexpr engine::Vector2 kBuy{0.0f, -400.0f};
  static constexpr engine::Vector2 kBuySize{400.0f, 120.0f};
};

// Builds both windows under the router's object and sets its fields.
void BuildRewardWindows(WindowProcessor& router);
