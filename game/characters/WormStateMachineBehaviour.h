#pragma once

// WormStateMachineBehaviour: the state hook of the worms' attack states: the
// character is attacking while the state plays.

#include "engine/animation/StateMachineBehaviour.h"

class WormStateMachineBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int layerIndex) override;
};
