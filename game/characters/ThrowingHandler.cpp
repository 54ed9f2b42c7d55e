/*
 * Turns a thrown object's contact or the end of its lifetime into damage. Collisions with enemies
 * and characters and triggers of animals lead to Strike, which hits the target directly unless the
 * object is a grenade. Strike and the timer both end in DestroyObject, where a grenade damages
 * everything in reach. The ended_ flag makes that end happen once.
 */
#include "game/characters/ThrowingHandler.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"

namespace {

constexpr const char* kAnimalTag = "Animal";

}  // namespace

void ThrowingHandler::Awake() {
  Invoke(kDestroyKey, kLifetime, [this] { DestroyObject(); });
  gameManager = LevelController::Of(world());
}

void ThrowingHandler::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject();
  if (!other) return;
  if (!other->CompareTag(BaseCharacterManager::kEnemyTag) &&
      !other->CompareTag(BaseCharacterManager::kCharacterTag))
    return;
  auto* character = other->GetComponent<CharacterManager>();
  // A chest takes the damage, but its health is not reported.
  Strike(*other, !(character && character->isChest));
}

void ThrowingHandler::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* object = other.gameObject();
  if (object && object->CompareTag(kAnimalTag)) Strike(*object, true);
}

void ThrowingHandler::Strike(engine::GameObject& target, bool report) {
  if (ended_) return;
  // A grenade shows only the hit effect here. Its damage comes from Blast through DestroyObject,
  // so the target struck is not hurt twice.
  if (!isGrenade) {
    Hit(target, report);
  } else if (gameManager) {
    if (auto effect = gameManager->CharacterTemplates().grenadeExplosionHitPrefab)
      world().Instantiate(*effect, transform()->position() + engine::kUp,
                          engine::IdentityRotation());
  }
  // The object ends now, so the lifetime timer must not call DestroyObject later.
  CancelInvoke(kDestroyKey);
  DestroyObject();
}

void ThrowingHandler::Hit(engine::GameObject& target, bool report) {
  auto* character = target.GetComponent<CharacterManager>();
  if (!character) return;
  character->hp -= damage;
  if (!character->isAnimal) character->actionType = CharacterManager::kAttackEnemy;
  // Without a known shooter the character keeps its earlier target and last attacker.
  if (whoShot) {
    character->enemyToAttack = whoShot;
    character->guyWhoShotMeLast = whoShot;
  }
  character->ShowDamage(damage, false);
  if (report) PlayerManager::ReportHitHP(*character, false);
}

void ThrowingHandler::DestroyObject() {
  if (ended_) return;
  // Set before the blast, so nothing the blast sets off can end the object a second time.
  ended_ = true;
  if (isGrenade) Blast();
  world().Destroy(gameObject());
}

void ThrowingHandler::Blast() {
  const engine::Vector3 here = transform()->position();
  if (gameManager)
    if (auto effect = gameManager->CharacterTemplates().grenadeExplosionPrefab)
      world().Instantiate(*effect, here, engine::IdentityRotation());
  auto inReach = [&](const engine::GameObject& object) {
    // The edge counts as inside and damage does not fall off: with a reach of 5, a target at 5.0
    // takes full damage and one at 5.1 takes none.
    return glm::length(object.transform()->position() - here) <= explosionDistance;
  };
  for (const char* tag :
       {kAnimalTag, BaseCharacterManager::kEnemyTag, BaseCharacterManager::kCharacterTag})
    for (engine::GameObject* object : world().FindGameObjectsWithTag(tag))
      if (inReach(*object)) Hit(*object, true);
  // The player is handled apart from the tagged targets because its saved health must change too.
  // A grenade can hurt the one who threw it.
  engine::GameObject* body = world().FindWithTag(PlayerManager::kPlayerTag);
  auto* thrower = body && inReach(*body) ? body->GetComponent<PlayerManager>() : nullptr;
  if (!thrower) return;
  thrower->hp -= damage;
  thrower->ShowDamage(damage, false);
  // The saved health drops with the body's, as with every other hit of the player.
  if (PlayerData* state = character_services::Player())
    state->changeHealth(-static_cast<float>(static_cast<int>(damage)));
  PlayerManager::ReportHitHP(*thrower, false);
}
