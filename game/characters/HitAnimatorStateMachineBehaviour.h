#pragma once

// HitAnimatorStateMachineBehaviour: the state hook of the character and
// player controllers that turns the entering and leaving of states into game
// effects: sounds, holding and releasing a character's agent on a hit
// reaction (leaving a spit frees the spitter's state machine but not its
// agent), releasing the player's locks and reload pause, waking a lying
// character, and resetting the melee combo. States are known by their short
// names; a state whose effect needs a component the object lacks does nothing.

#include "engine/animation/StateMachineBehaviour.h"

class HitAnimatorStateMachineBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layerIndex) override;
};
