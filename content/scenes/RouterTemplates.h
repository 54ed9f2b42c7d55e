#pragma once

// The templates and pictures the window router and the HUD's panel use: the
// floating "+ N" of an eaten item ("Windows/ConsumeAnim": its picture and the
// text "Damage", with the food and health pictures), the
// no-money window ("NoMoneyWindow/NoMoneyWindow": the titles, three offer
// blocks each with a money and a gold icon, the plus signs, the new price and
// the close button, at fixed rectangles), the energy cells' two pictures and
// the backpack picture of the small-backpack notice.
// RegisterRouterTemplates adds them to a world's resources.

#include "engine/core/Math.h"

namespace engine {
class World;
}

struct RouterTemplates {
  static constexpr const char* kNoMoneyWindow = "NoMoneyWindow/NoMoneyWindow";
  // The floating "+ N" of an eaten item, and its two pictures.
  static constexpr const char* kConsumeAnim = "Windows/ConsumeAnim";
  static constexpr const char* kFoodPlus = "other/food-plus";
  static constexpr const char* kHealthPlus = "other/health-plus";
  static constexpr const char* kEnergyFull = "energy-seg-full";
  static constexpr const char* kEnergyEmpty = "energy-seg-def";
  static constexpr const char* kNoBackpack = "Equipment/BackPack 7_1";
  // The no-money window's close button: its centre from the canvas' middle, and its size.
  static constexpr engine::Vector2 kNoMoneyClose{620.0f, 420.0f};
  static constexpr engine::Vector2 kNoMoneyCloseSize{120.0f, 120.0f};
};

void RegisterRouterTemplates(engine::World& world);
