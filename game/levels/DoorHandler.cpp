/*
 * Plays the door sound when an entering collider's object carries the player's or the friendly
 * character's tag, and ignores everything else.
 */
#include "game/levels/DoorHandler.h"

#include "game/characters/BaseCharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerManager.h"

void DoorHandler::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject* passing = other.gameObject();
  if (passing->CompareTag(PlayerManager::kPlayerTag) ||
      passing->CompareTag(BaseCharacterManager::kCharacterTag))
    character_services::PlaySound(kSound);
}
