#pragma once

// The research window of a base level: "Research" under "Windows", hidden
// until the router shows it, with the router's field set. A weapon and an
// outfit tab, each with its strip of filter buttons (weapons 9, 10 and 12;
// outfits 1 and 2), the list "ContentView" of research rows, the status block
// "Status/Stat 1" to "4", the tutorial finger's target "FingerTarget1" and a
// close button. The rows come from the template "Research/ResearchItemPrefab"
// (RegisterResearchTemplates): the item's picture and name, the level block,
// the buy, equip, equipped and locked buttons, three stat lines and the two
// parameter lines with their upgrade buttons. Every button of the window
// stands at a fixed rectangle (centre and size in interface units, from the
// middle of the canvas; a row's from the middle of the row), so that
// recorded input can tap it.

#include "engine/core/Math.h"

namespace engine {
class World;
}

class WindowProcessor;

struct ResearchWindowLayout {
  static constexpr const char* kRowTemplate = "Research/ResearchItemPrefab";
  static constexpr engine::Vector2 kWeaponTab{-700.0f, 480.0f};
  static constexpr engine::Vector2 kArmorTab{-400.0f, 480.0f};
  static constexpr engine::Vector2 kTabSize{280.0f, 100.0f};
  static constexpr engine::Vector2 kClose{900.0f, 500.0f};
  static constexpr engine::Vector2 kCloseSize{100.0f, 100.0f};
  // The list: rows from its top, one under the other.
  static constexpr engine::Vector2 kListCentre{100.0f, -50.0f};
  static constexpr engine::Vector2 kListSize{1400.0f, 800.0f};
  static constexpr engine::Vector2 kRowSize{1400.0f, 180.0f};
  static constexpr float kRowGap = 20.0f;
  // Within a row: the buy, equip and locked buttons share one place.
  static constexpr engine::Vector2 kRowButton{550.0f, 0.0f};
  static constexpr engine::Vector2 kRowButtonSize{240.0f, 120.0f};
  static constexpr engine::Vector2 kUpgrade1{250.0f, 40.0f};
  static constexpr engine::Vector2 kUpgrade2{250.0f, -40.0f};
  static constexpr engine::Vector2 kUpgradeSize{120.0f, 60.0f};
};

// The row template and the window's sprites.
void RegisterResearchTemplates(engine::World& world);
// Builds the window under the router's object and sets its field.
void BuildResearchWindow(WindowProcessor& router);
