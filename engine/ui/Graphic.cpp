/*
 * Keeps the pointer driver's list in step as a graphic is enabled, disabled, retargeted or
 * destroyed. After enabling, each step goes through registeredWith_; while that is null, the
 * driver is not called.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::~Graphic() {
  // A graphic destroyed without its disable step still leaves the driver's list.
  if (registeredWith_) {
    // The lookup can yield null, and destruction then goes on without a driver.
    if (EventSystem* events = registeredWith_->FindService<EventSystem>())
      events->RemoveGraphic(this);
  }
}

RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
  return GetComponentInParent<Canvas>(true);
}

void Graphic::SetRaycastTarget(bool target) {
  raycastTarget_ = target;
  if (registeredWith_) {
    if (EventSystem* events = registeredWith_->FindService<EventSystem>())
      events->UpdateGraphic(this);
  }
}

void Graphic::OnEnable() {
  EventSystem::Of(world()).AddGraphic(this);
}

void Graphic::OnDisable() {
  if (registeredWith_) EventSystem::Of(*registeredWith_).RemoveGraphic(this);
}

}  // namespace engine
