/*
 * Finds an animator's states and parameters by exact name in a linear scan; the first of any
 * duplicates wins, a miss gives null.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

const AnimatorState* AnimatorLayer::FindState(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

}  // namespace engine
