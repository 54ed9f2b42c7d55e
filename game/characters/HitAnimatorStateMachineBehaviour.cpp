/*
 * Translates animator state changes into sounds and changes to the object's components. Entering
 * and leaving each run one chain of name tests where the first match wins, with the giant worm's
 * breath tested first. No data is kept here, so an effect begun on entry lasts until some exit, or
 * other code, ends it.
 */
#include "game/characters/HitAnimatorStateMachineBehaviour.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/GiantWormManager.h"
#include "game/characters/MapPins.h"
#include "game/characters/PlayerManager.h"

namespace {

bool IsOneOf(const engine::AnimatorStateInfo& state,
             std::initializer_list<std::string_view> names) {
  for (std::string_view name : names)
    if (state.IsName(name)) return true;
  return false;
}

// The giant worm whose fire breath this state carries, or none.
GiantWormManager* FireBreather(engine::Animator& animator, const engine::AnimatorStateInfo& state) {
  // The flag is read again on leaving, so clearing "AriseToRoar" during the state would keep the
  // exit from switching the fire off.
  if (!state.IsName("Roar Puke High") || !animator.GetBool("AriseToRoar")) return nullptr;
  return animator.gameObject()->GetComponent<GiantWormManager>();
}

void StopRifleLoop() {
  character_services::StopLoopSound("assault-rifle-loop");
}

}  // namespace

void HitAnimatorStateMachineBehaviour::OnStateEnter(engine::Animator& animator,
                                                    const engine::AnimatorStateInfo& state, int) {
  engine::GameObject* object = animator.gameObject();
  if (GiantWormManager* worm = FireBreather(animator, state)) {
    worm->SetFlamethrower(true);
  } else if (IsOneOf(state, {"Rifle Hit", "Rifle Back Hit", "Spit"})) {
    // Together with the exit branch for the same two hit states, this holds the character for the
    // length of a reaction, such as the one ExplodingProjectile starts.
    if (auto* character = object->GetComponent<CharacterManager>())
      character->UpdateNavMeshAgent(true);
  } else if (IsOneOf(state, {"Rifle Melee1", "Rifle Melee2"})) {
    StopRifleLoop();
  } else if (IsOneOf(state, {"Punch", "Blunt Weapon", "Knife Weapon"})) {
    character_services::PlaySound("zombiehit" +
                                  std::to_string(animator.world().random().Range(1, 4)));
  } else if (state.IsName("Inspect")) {
    character_services::PlaySound("inspection");
  } else if (state.IsName("Falling")) {
    character_services::PlaySound("jump");
  }
}

void HitAnimatorStateMachineBehaviour::OnStateExit(engine::Animator& animator,
                                                   const engine::AnimatorStateInfo& state, int) {
  engine::GameObject* object = animator.gameObject();
  if (GiantWormManager* worm = FireBreather(animator, state)) {
    // Besides stopping the fire, this makes a living worm ready to bite and open to shots.
    worm->SetFlamethrower(false);
  } else if (state.IsName("Selector")) {
    character_services::PlaySound("monster_roar_3");
  } else if (state.IsName("Spit")) {
    // The spit held the character (entering it set `isRotating`); its agent stays stopped.
    if (auto* character = object->GetComponent<CharacterManager>()) {
      // The boss mutant's spit ends by switching off its particle effect; its isRotating is not
      // touched here.
      if (character->entityType == BaseCharacterManager::EntityType::BossMutant)
        character->SetBossMutantParticle(false);
      else
        character->isRotating = false;
    }
  } else if (IsOneOf(state, {"Rifle Hit", "Rifle Back Hit", "Howl"})) {
    if (auto* character = object->GetComponent<CharacterManager>())
      character->UpdateNavMeshAgent(false);
  } else if (IsOneOf(state, {"Rifle Reload", "Pistol Reload"})) {
    if (auto* body = object->GetComponent<PlayerManager>()) body->rangedAttackTimer = 0;
  } else if (IsOneOf(state, {"Hit1", "Hit2", "Hit3", "Hit4", "Back Hit"})) {
    if (auto* body = object->GetComponent<PlayerManager>()) body->isPlayerLocked = false;
  } else if (IsOneOf(state, {"Standing Up1", "Standing Up2", "Standing Up3", "Standing Up4"})) {
    auto* character = object->GetComponent<CharacterManager>();
    if (!character) return;
    // Waking needs all of these steps: projectiles ignore objects tagged "SleepingEnemy", so the
    // new tag matters as much as the enabled collider.
    character->isActive = true;
    character->actionType = CharacterManager::kAttackEnemy;
    object->SetTag(BaseCharacterManager::kEnemyTag);
    if (character->coll) character->coll->SetEnabled(true);
    // Comes last, so the pins are refreshed with the character already active and retagged, and
    // only where the HUD object exists.
    if (animator.world().Find(MapPins::kHudObject)) MapPins::Refresh(animator.world());
  } else if (state.IsName("Rifle")) {
    StopRifleLoop();
  } else if (IsOneOf(state, {"Melee1", "Melee2", "Melee3", "Melee4", "Melee5"})) {
    animator.SetInteger("AttackType", 0);
  }
}
