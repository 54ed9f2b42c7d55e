#pragma once

// The closing lines of `game run` about the HUD and the adverts: the profile
// panel as drawn (its numbers, bars, full energy cells, level, experience and
// currency labels) and the calls the advertising network was given.

#include <string>

namespace engine {
class World;
}

// "panel: health 100 (bar 6.0), food 100 (bar 6.0), air bar -298.0, cells 13 of 13, level 1
// lvl, experience 5/10, money 91, gold 0", or "panel: none" without a panel.
std::string PanelLine(engine::World& world);
// "adverts: disable my_target, disable mobvista"; "adverts: none" when nothing was called.
std::string AdvertsLine(engine::World& world);
