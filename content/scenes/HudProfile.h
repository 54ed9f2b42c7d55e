#pragma once

// The HUD's profile panel, "Profile" under "GUI Layer", in its top-left
// corner: the vitals panel (PlayerStatusGUI) with its health and food bars
// and numbers, the air bar in its mask, thirteen energy cells, the level and
// experience texts and the radiation warning; the money and gold labels
// (BalanceUpdateListener), each on a bar whose tap opens the no-money window
// (money: mode 1, gold: the golden shop); and the weapon-swap button. Every
// button stands at a fixed rectangle: its centre is given from the panel's
// top-left corner, which is the screen's.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class PlayerStatusGUI;

struct HudProfile {
  static constexpr engine::Vector2 kSize{900.0f, 420.0f};
  // Centres from the panel's top-left corner (x right, y up) and sizes.
  static constexpr engine::Vector2 kMoneyBar{150.0f, -340.0f};
  static constexpr engine::Vector2 kGoldBar{450.0f, -340.0f};
  static constexpr engine::Vector2 kBarSize{260.0f, 80.0f};
  static constexpr engine::Vector2 kSwapButton{780.0f, -340.0f};
  static constexpr engine::Vector2 kSwapSize{120.0f, 120.0f};

  // Builds "Profile" under `hud` and returns its panel.
  static PlayerStatusGUI* Build(engine::World& world, engine::GameObject* hud);
};
