#pragma once

// The closing lines of `game run` about the HUD's minimap and quick-use
// buttons: one line per pin (the pinned object, its sprite, whether it is
// shown and its offset from the player's arrow in HUD pixels), then the
// sprites of the food and medicine buttons.

#include <string>
#include <vector>

namespace engine {
class World;
}

// "pin: Waypoint7 targets/workshop shown (-207.1, 207.1)", one per pin in
// the scene's order; "pins: none" when no HUD or no pin is there.
std::vector<std::string> PinLines(engine::World& world);
// "quick-use: food Equipment/canned_food, medicine Equipment/bandage"
// ("none" for a button without a sprite); "quick-use: none" without a HUD.
std::string QuickUseLine(engine::World& world);
