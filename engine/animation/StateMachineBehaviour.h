#pragma once

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

// A hook attached to states of a controller. The animator calls it when one of those states is
// entered, on every animator update while it is current, and when it is left. The animated
// object is `animator.gameObject()`.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layerIndex);
};

}  // namespace engine
