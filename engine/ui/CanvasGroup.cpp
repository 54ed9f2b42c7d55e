/*
 * Computes an object's opacity and whether it may be interacted with by walking from it up through
 * its ancestors and combining their enabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::~CanvasGroup() = default;

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  for (const GameObject* go = &object; go; go = go->parent()) {
    bool stop = false;
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      alpha *= group->alpha();
      // The walk ends only after this loop, so other groups on the same object still count: alphas
      // 0.5 and 0.4 give 0.2 even if the first ignores its parents.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) break;
  }
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  for (const GameObject* go = &object; go; go = go->parent()) {
    bool stop = false;
    for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!group->interactable()) return false;
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) break;
  }
  return true;
}

}  // namespace engine
