#pragma once

// The windows of a base level under "Windows", both hidden until the router
// shows them: the bridge restore window and the leave-base warning, with the
// router's fields set. Every button stands at a fixed rectangle (centre and
// size in interface units, from the middle of the canvas), so that recorded
// input can tap it.

#include "engine/core/Math.h"

class WindowProcessor;

struct BaseWindowButtons {
  // The bridge restore window.
  static constexpr engine::Vector2 kFirstMaterial{-250.0f, -200.0f};
  static constexpr engine::Vector2 kSecondMaterial{250.0f, -200.0f};
  static constexpr engine::Vector2 kMaterialSize{300.0f, 120.0f};
  static constexpr engine::Vector2 kRestore{0.0f, -420.0f};
  static constexpr engine::Vector2 kRestoreSize{400.0f, 140.0f};
  static constexpr engine::Vector2 kClose{430.0f, 530.0f};
  static constexpr engine::Vector2 kCloseSize{100.0f, 100.0f};
  // The leave-base warning: one of the two is shown.
  static constexpr engine::Vector2 kCampfire{-220.0f, -300.0f};
  static constexpr engine::Vector2 kBed{220.0f, -300.0f};
  static constexpr engine::Vector2 kWarningButtonSize{400.0f, 140.0f};
};

// The two icons of the leave-base warning, by resource path.
struct BaseWindowSprites {
  static constexpr const char* kIconFood = "Windows/icon_hungry";
  static constexpr const char* kIconEnergy = "Windows/icon_tired";
};

// Builds both windows under the router's object and sets its fields.
void BuildBaseWindows(WindowProcessor& router);
