/*
 * Pays dropped money to the player once: SetDrop supplies the amount and the body, and the trigger
 * later removes that body, pays, plays the sound and destroys its own object.
 */
#include "game/levels/CollectableMoneyHandler.h"

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"

void CollectableMoneyHandler::SetDrop(int amount, engine::GameObject* body) {
  moneyAmount = amount;
  corpse = body;
}

void CollectableMoneyHandler::OnTriggerEnter(engine::Collider& other) {
  // A body of several colliders enters once per collider: the money goes once.
  if (collected_ || !other.gameObject()->CompareTag(PlayerManager::kPlayerTag)) return;
  collected_ = true;
  if (corpse) world().Destroy(corpse.get());
  if (collectMoneyEffect)
    world().Instantiate(*collectMoneyEffect, transform()->position(), engine::IdentityRotation());
  if (moneyAmount != 0)
    if (PlayerData* state = character_services::Player()) state->changeMoney(moneyAmount);
  character_services::PlaySound("get-coins");
  // Comes last, because the steps above still read this object's position and amount.
  world().Destroy(gameObject());
}
