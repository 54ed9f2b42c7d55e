#pragma once

// The lines of `game run` about the HUD and the adverts: the profile panel's
// health and radiation warning as they change, and at the close the panel as
// drawn (its numbers, bars, full energy cells, level, experience and currency
// labels) and the calls the advertising network was given.

#include <string>

namespace engine {
class World;
}

// "panel: health 100 (bar 6.0), food 100 (bar 6.0), air bar -298.0, cells 13 of 13, level 1
// lvl, experience 5/10, money 91, gold 0", or "panel: none" without a panel.
std::string PanelLine(engine::World& world);
// "panel health: 90 (bar -38.2), radiation shown" when the drawn health or the
// radiation warning differs from the last call's; nothing otherwise, nor
// without a panel or before it is first drawn.
class PanelTrace {
 public:
  std::string Change(engine::World& world);

 private:
  std::string last_;
};
// "adverts: disable my_target, disable mobvista"; "adverts: none" when nothing was called.
std::string AdvertsLine(engine::World& world);
