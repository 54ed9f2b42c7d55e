/*
 * Works out a canvas's size and lays its rectangle over the screen. Changes of size or scale,
 * waking and enabling all end in ApplyLayout, which leaves canvases under another canvas
 * untouched.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::~Canvas() = default;

Vector2 Canvas::size() const {
  if (size_) return *size_;
  const DeviceInfo& device = world().device();
  return Vector2(static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)) /
         scaleFactor_;
}

void Canvas::SetSize(const Vector2& size) {
  size_ = Vector2(size.x < 0.0f ? 0.0f : size.x, size.y < 0.0f ? 0.0f : size.y);
  ApplyLayout();
}

void Canvas::ClearSize() {
  size_.reset();
  ApplyLayout();
}

void Canvas::SetScaleFactor(float factor) {
  // Written as a negation so that NaN is refused too; size() divides by this factor.
  if (!(factor > 0.0f)) return;
  scaleFactor_ = factor;
  ApplyLayout();
}

bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject()->parent();
  return !parent || !parent->GetComponentInParent<Canvas>(true);
}

RectTransform* Canvas::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

void Canvas::ApplyLayout() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  const Vector2 s = size();
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(s);
  rt->SetLocalRotation(IdentityRotation());
  rt->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
  // The pivot is central, so the position is half the scaled size: with no size set, a 1920 by
  // 1080 screen at factor 2 gives size 960 by 540 and position (960, 540).
  rt->SetLocalPosition({s.x * scaleFactor_ * 0.5f, s.y * scaleFactor_ * 0.5f, 0.0f});
}

Canvas* Canvas::First(World& world) {
  return world.FindObjectOfType<Canvas>();
}

void Canvas::Awake() {
  ApplyLayout();
}

void Canvas::OnEnable() {
  ApplyLayout();
}

}  // namespace engine
