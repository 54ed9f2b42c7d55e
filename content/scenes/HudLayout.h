#pragma once

// The parts of the in-level HUD (Odin) under "GUI Layer", each at a fixed
// rectangle of the 1080 x 1920 portrait screen (centres given from the
// screen's middle): the sliding task block with its text, tick, icon,
// portrait and the button that brings it back (with the open-task counter);
// the info block; the ammunition block with its fill, clip and capacity
// texts; the enemy block with its title, bar and face; the food and
// medicine buttons (useInventoryItem(31) and (32)); "UpgradeButton" (the
// research window) and the tutorial finger that points at it; the minimap
// with "Player Arrow" and the pins' parent "Enemy Dots"; and a column of
// window buttons (settings, game over, shop, production) along the top edge,
// clear of the windows' own buttons (the HUD lies over "Windows").
//
// The gold block is the profile panel's gold bar, hidden until gold is
// unlocked.
//
// RegisterHudTemplates adds the templates "PinObject" (a minimap pin) and
// "HUD/InfoLine" (one info line) and the sprites the HUD shows: the pins'
// and portraits' "targets/" icons of the sample data, "pin4", "pin5",
// "Pinned", "Enemy", the empty quick-use buttons and the task backgrounds.

#include "engine/core/Math.h"

namespace engine {
class World;
}  // namespace engine

class Odin;

struct HudLayout {
  static constexpr const char* kInfoLine = "HUD/InfoLine";
  // The profile panel's gold bar (HudProfile), which the HUD shows once gold is unlocked.
  static constexpr const char* kGoldBlock = "Profile/GoldBar";
  static constexpr const char* kEmptyFood = "other/empty-food";
  static constexpr const char* kEmptyHeal = "other/empty-heal";
  static constexpr const char* kTaskOrd = "other/task-ord";
  static constexpr const char* kTaskDone = "other/task-done";

  // Centres from the screen's middle and sizes.
  static constexpr engine::Vector2 kTaskBlock{-1430.0f, -140.0f};
  static constexpr engine::Vector2 kTaskBlockSize{800.0f, 200.0f};
  static constexpr engine::Vector2 kTaskButton{-460.0f, -140.0f};
  static constexpr engine::Vector2 kInfoBlock{0.0f, -400.0f};
  static constexpr engine::Vector2 kAmmoBlock{60.0f, -760.0f};
  static constexpr engine::Vector2 kEnemyBlock{0.0f, 480.0f};
  static constexpr engine::Vector2 kFoodButton{-420.0f, -760.0f};
  static constexpr engine::Vector2 kHealButton{-420.0f, -600.0f};
  static constexpr engine::Vector2 kUpgradeButton{-420.0f, -400.0f};
  static constexpr engine::Vector2 kMinimap{330.0f, 200.0f};
  static constexpr float kMinimapSize = 420.0f;
  static constexpr float kQuickButtonSize = 140.0f;
  static constexpr float kWindowButtonSize = 110.0f;
  // The window buttons' row along the top edge, left first, one step apart.
  static constexpr engine::Vector2 kWindowButtons{60.0f, 895.0f};
  static constexpr float kWindowButtonStep = 130.0f;

  // Builds the parts under the HUD's object and sets them on `odin`.
  static void Build(engine::World& world, Odin& odin);
};

void RegisterHudTemplates(engine::World& world);
