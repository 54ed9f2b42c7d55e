/*
 * Passes a tap to the player state, or logs a warning when there is none.
 */
#include "game/hud/ButtonUniversalScript.h"

#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"

void ButtonUniversalScript::SwapWeapons() {
  if (PlayerData* player = character_services::Player()) {
    player->switchWeapon();
    return;
  }
  world().log().Warning("SwapWeapons: no player state");
}
