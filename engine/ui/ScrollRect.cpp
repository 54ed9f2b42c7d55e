#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine {

ScrollRect::~ScrollRect() = default;

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::PointerInView(const Vector2& screen, Vector2& local) const {
  RectTransform* view = viewRect();
  if (!view) return false;
  const Vector3 p = view->InverseTransformPoint({screen.x, screen.y, 0.0f});
  local = {p.x, p.y};
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* c = content.get();
  if (!c || !isActiveAndEnabled()) return;
  // Measured from the press, so the content keeps up with the finger over the drag threshold.
  if (!PointerInView(eventData.pressPosition, pointerStart_)) return;
  contentStart_ = c->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* c = content.get();
  if (!dragging_ || !c || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!PointerInView(eventData.position, local)) return;
  Vector2 offset = local - pointerStart_;
  if (!horizontal) offset.x = 0.0f;
  if (!vertical) offset.y = 0.0f;
  c->SetAnchoredPosition(contentStart_ + offset);
  if (movementType == MovementType::Clamped) Clamp();
  onValueChanged.Invoke(c->anchoredPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c || movementType != MovementType::Clamped) return;
  if (ApplyClamp(true)) onValueChanged.Invoke(c->anchoredPosition());
}

void ScrollRect::ScrollBy(const Vector2& offset) {
  RectTransform* c = content.get();
  if (!c) return;
  Vector2 o = offset;
  if (!horizontal) o.x = 0.0f;
  if (!vertical) o.y = 0.0f;
  c->SetAnchoredPosition(c->anchoredPosition() + o);
  if (movementType == MovementType::Clamped) Clamp();
  onValueChanged.Invoke(c->anchoredPosition());
}

void ScrollRect::Clamp() {
  ApplyClamp(false);
}

bool ScrollRect::ApplyClamp(bool coverOnly) {
  RectTransform* c = content.get();
  RectTransform* view = viewRect();
  if (!c || !view) return false;
  // The content's corners in the view's space.
  const auto corners = c->GetWorldCorners();
  Vector2 lo(0.0f), hi(0.0f);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector3 p = view->InverseTransformPoint(corners[i]);
    const Vector2 q(p.x, p.y);
    lo = i == 0 ? q : glm::min(lo, q);
    hi = i == 0 ? q : glm::max(hi, q);
  }
  const Rect v = view->rect();
  Vector2 shift(0.0f, 0.0f);
  // Horizontal: a narrower content keeps its left edge on the view's left edge.
  if (hi.x - lo.x <= v.width) {
    if (!coverOnly) shift.x = v.xMin() - lo.x;
  } else if (lo.x > v.xMin()) {
    shift.x = v.xMin() - lo.x;
  } else if (hi.x < v.xMax()) {
    shift.x = v.xMax() - hi.x;
  }
  // Vertical: a shorter content keeps its top edge on the view's top edge.
  if (hi.y - lo.y <= v.height) {
    if (!coverOnly) shift.y = v.yMax() - hi.y;
  } else if (hi.y < v.yMax()) {
    shift.y = v.yMax() - hi.y;
  } else if (lo.y > v.yMin()) {
    shift.y = v.yMin() - lo.y;
  }
  if (!horizontal) shift.x = 0.0f;
  if (!vertical) shift.y = 0.0f;
  if (coverOnly) {
    // The per-frame check ignores rounding of the corner mapping: a content resting on an edge
    // stays put instead of creeping by fractions of a unit every frame.
    constexpr float kTolerance = 1e-3f;
    if (std::abs(shift.x) < kTolerance) shift.x = 0.0f;
    if (std::abs(shift.y) < kTolerance) shift.y = 0.0f;
  }
  if (shift.x == 0.0f && shift.y == 0.0f) return false;
  // The shift is in view units; the content's parent is normally the view itself.
  const Vector3 worldShift = view->TransformVector({shift.x, shift.y, 0.0f});
  RectTransform* parent = c->parentRect();
  const Vector3 parentShift = parent ? parent->InverseTransformVector(worldShift) : worldShift;
  c->SetAnchoredPosition(c->anchoredPosition() + Vector2(parentShift.x, parentShift.y));
  return true;
}

}  // namespace engine
