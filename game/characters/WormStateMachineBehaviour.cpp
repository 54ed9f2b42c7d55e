/*
 * Ties a character's attack state to its animation: entering the state calls MeleeAttackStarted
 * and leaving it calls IdleStarted. The character must sit on the animator's own object; otherwise
 * both hooks do nothing.
 */
#include "game/characters/WormStateMachineBehaviour.h"

#include "engine/animation/Animator.h"
#include "game/characters/CharacterManager.h"

void WormStateMachineBehaviour::OnStateEnter(engine::Animator& animator,
                                             const engine::AnimatorStateInfo&, int) {
  if (auto* character = animator.gameObject()->GetComponent<CharacterManager>())
    character->MeleeAttackStarted();
}

void WormStateMachineBehaviour::OnStateExit(engine::Animator& animator,
                                            const engine::AnimatorStateInfo&, int) {
  if (auto* character = animator.gameObject()->GetComponent<CharacterManager>())
    character->IdleStarted();
}
