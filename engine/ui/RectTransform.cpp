/*
 * Derives size and anchored position on demand from the anchors, pivot, size delta and stored
 * local position. Stretched anchors need the parent's rectangle, which may need its own parent's,
 * so a size query can climb the hierarchy until it meets a point anchor or a parent without a
 * rectangle.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform::~RectTransform() = default;

RectTransform* RectTransform::parentRect() const {
  return dynamic_cast<RectTransform*>(parent());
}

void RectTransform::AnchorCorners(Vector2& min, Vector2& max) const {
  const RectTransform* p = parentRect();
  // Without a parent rectangle both corners are zero, so anchored and local position agree.
  const Rect pr = p ? p->rect() : Rect();
  min = pr.min() + pr.size() * anchorMin_;
  max = pr.min() + pr.size() * anchorMax_;
}

Vector2 RectTransform::AnchorReference() const {
  Vector2 min, max;
  AnchorCorners(min, max);
  return min + (max - min) * pivot_;
}

Vector2 RectTransform::anchoredPosition() const {
  const Vector3& local = localPosition();
  return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
  const Vector2 p = AnchorReference() + position;
  SetLocalPosition({p.x, p.y, localPosition().z});
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& position) {
  const Vector2 p = AnchorReference() + Vector2(position.x, position.y);
  SetLocalPosition({p.x, p.y, position.z});
}

Vector2 RectTransform::StretchedSize() const {
  Vector2 min, max;
  AnchorCorners(min, max);
  // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180.
  return sizeDelta_ + (max - min);
}

Rect RectTransform::rect() const {
  const Vector2 s = size();
  // The pivot is the local origin: width 100 with pivot 0.25 spans -25 to 75.
  return Rect(-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y);
}

void RectTransform::SetSize(const Vector2& size) {
  Vector2 min, max;
  AnchorCorners(min, max);
  // The inverse of StretchedSize: width 50 over a stretch of 200 stores -150.
  sizeDelta_ = size - (max - min);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // Starts from the current size so the other axis keeps its extent.
  Vector2 s = this->size();
  if (axis == Axis::Horizontal) {
    s.x = size;
  } else {
    s.y = size;
  }
  SetSize(s);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
          TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

bool RectTransform::ContainsWorldPoint(const Vector2& point) const {
  const Vector3 local = InverseTransformPoint({point.x, point.y, 0.0f});
  return rect().Contains({local.x, local.y});
}

}  // namespace engine
