#include "game/hud/PlayerStatusGUI.h"

void PlayerStatusGUI::setHP(float valueHealth) {
  shownHP = valueHealth;
  ++setHPCalls;
}
