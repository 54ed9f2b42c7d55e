/*
 * Drives one finger object through stateless helpers: the caller looks it up, passes it to each
 * call and keeps the timing between them. A missing router, finger, mover or animator makes the
 * step that needs it do nothing.
 */
#include "game/inventory/FingerHint.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/MegaBehavior.h"
#include "game/inventory/ItemWindowsRouter.h"
#include "game/ui/SimpleObjectMove.h"

namespace {

constexpr float kGlide = 0.5f;
constexpr const char* kTapState = "ButtonTapVer2";

// The finger's rest: the centre of its parent's rectangle, whose origin is its top left corner.
void CentreOnParent(engine::GameObject& finger) {
  // Y grows upward, so the centre has a negative y: a 200 by 100 parent gives (100, -50). Without
  // a parent the finger rests at its local origin.
  engine::GameObject* holder = finger.parent();
  const engine::Vector3 size = holder ? MegaBehavior::GetSize(holder) : engine::Vector3(0.0f);
  finger.transform()->SetLocalPosition({size.x * 0.5f, -size.y * 0.5f, 0.0f});
}

}  // namespace

engine::GameObject* FingerHint::Of(const engine::GameObject& window) {
  ItemWindowsRouter* router = ItemWindowsRouter::Of(window.parent());
  return router ? router->fingerObject() : nullptr;
}

bool FingerHint::Point(engine::GameObject* finger, const engine::GameObject* target) {
  if (!finger || !target) return false;
  finger->SetActive(true);
  CentreOnParent(*finger);
  if (auto* mover = finger->GetComponent<SimpleObjectMove>()) {
    // The target's local position is used unconverted, so both parents must share an origin. The
    // casts cut fractions toward zero: 12.7 becomes 12.
    const engine::Vector3 at = target->transform()->localPosition();
    mover->smoothTime = kGlide;
    mover->targetLocalX = static_cast<int>(at.x);
    mover->targetLocalY = static_cast<int>(at.y);
  }
  if (auto* animator = finger->GetComponent<engine::Animator>()) animator->StopPlayback();
  return true;
}

void FingerHint::Tap(engine::GameObject* finger) {
  if (auto* animator = finger ? finger->GetComponent<engine::Animator>() : nullptr)
    animator->Play(kTapState);
}

void FingerHint::Hide(engine::GameObject* finger) {
  if (!finger) return;
  if (auto* animator = finger->GetComponent<engine::Animator>()) animator->StopPlayback();
  CentreOnParent(*finger);
  finger->SetActive(false);
}
