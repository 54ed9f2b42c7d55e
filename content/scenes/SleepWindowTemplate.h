#pragma once

// The sleep window's template "SleepWindow" (made under "GUI Layer" by the
// level controller): a Window whose "Content" holds the 13 energy cells
// "Image1" to "Image13" under "EnergyGroup", the six clock digits under
// "Clock", the price "Cost" and the wake-up and instant-restore buttons, each
// at a fixed rectangle (centre and size in interface units, from the middle
// of the screen) so that recorded input can tap it. Its sprites: the digits
// "0" to "9" and the full and empty cells.

#include "engine/core/Math.h"

namespace engine {
class World;
}

struct SleepWindowLayout {
  static constexpr const char* kTemplate = "SleepWindow";
  static constexpr const char* kFullCell = "sleep/energy-full";
  static constexpr const char* kEmptyCell = "sleep/energy-empty";
  static constexpr engine::Vector2 kWakeUp{-250.0f, -300.0f};
  static constexpr engine::Vector2 kRestore{250.0f, -300.0f};
  static constexpr engine::Vector2 kButtonSize{400.0f, 140.0f};
};

void RegisterSleepWindowTemplate(engine::World& world);
