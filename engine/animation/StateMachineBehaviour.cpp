/*
 * Gives the three state hooks empty bodies, so that a derived behaviour overrides just the ones it
 * needs.
 */
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

void StateMachineBehaviour::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateUpdate(Animator&, const AnimatorStateInfo&, int) {}
void StateMachineBehaviour::OnStateExit(Animator&, const AnimatorStateInfo&, int) {}

}  // namespace engine
