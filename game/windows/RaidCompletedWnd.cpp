#include "game/windows/RaidCompletedWnd.h"

#include <string>

#include "engine/core/World.h"
#include "game/events/HeroEvent.h"

void RaidCompletedWnd::Open(const HeroEvent& ev) {
  world().log().Info("RaidCompletedWnd: killed " + std::to_string(ev.killedEnemies) + ", hp lost " +
                     std::to_string(ev.wastedHP) + ", raid time " + std::to_string(ev.raidTime) +
                     " s, exp " + std::to_string(ev.exp) + ", money " + std::to_string(ev.money));
}
