// CanvasGroup: opacity and pointer settings for an interface object and everything under it.
// `alpha` fades the group (tweens drive it), `interactable` switches its buttons off, and a
// group that does not block pointer rays lets the pointer pass through it and its descendants
// to whatever lies below (a dragged item cell lets the drop reach the slot under it this way).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class CanvasGroup : public Behaviour {
  ENGINE_CLONEABLE(CanvasGroup)

 public:
  CanvasGroup() = default;
  ~CanvasGroup() override;

  float alpha() const { return alpha_; }
  // Clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  // A group that ignores the groups above it starts afresh (alpha, interactable, blocking).
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

  // The product of the alphas of the enabled groups on `object` and its ancestors (1 without).
  static float EffectiveAlpha(const GameObject& object);
  // False when an enabled group on `object` or an ancestor is not interactable.
  static bool AllowsInteraction(const GameObject& object);

 protected:
  CanvasGroup(const CanvasGroup& other) = default;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
