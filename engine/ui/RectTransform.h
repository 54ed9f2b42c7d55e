// RectTransform: the transform of interface objects. Besides position, rotation and scale it
// gives the object a rectangle: anchors (a point or a stretch inside the parent's rectangle, in
// fractions 0..1 of the parent), a pivot (a point inside the own rectangle, 0..1), a size delta
// and an anchored position.
//
// The layout model is deliberately simple. The local position (the pivot's place in the parent's
// space) is what is stored, as for every transform; the anchored position is the local position
// measured from the anchor reference point, which is the pivot-weighted point between the two
// anchor corners inside the parent's rectangle. So anchored and local position agree whenever the
// parent's pivot lies at the anchor (a row anchored at the top centre of a list whose pivot is its
// top centre). The size is the size delta plus the stretch of the anchors over the parent's size.
// When the parent's rectangle changes, children keep their local positions.
#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Transform {
  ENGINE_CLONEABLE(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  ~RectTransform() override;

  const Vector2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& anchor) {
    anchorMin_ = anchor;
    pointAnchor_ = anchorMin_ == anchorMax_;
  }
  const Vector2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& anchor) {
    anchorMax_ = anchor;
    pointAnchor_ = anchorMin_ == anchorMax_;
  }
  void SetAnchors(const Vector2& min, const Vector2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    pointAnchor_ = anchorMin_ == anchorMax_;
  }
  const Vector2& pivot() const { return pivot_; }
  void SetPivot(const Vector2& pivot) { pivot_ = pivot; }
  const Vector2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& sizeDelta) { sizeDelta_ = sizeDelta; }

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(const Vector2& position);
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& position);

  // The rectangle in the object's own local space: its bottom-left corner lies at -pivot × size.
  Rect rect() const;
  Vector2 size() const { return pointAnchor_ ? sizeDelta_ : StretchedSize(); }
  // Gives the rectangle this size, whatever the anchors stretch.
  void SetSize(const Vector2& size);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The corners in world space: bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Whether a point in world space (for interface objects: screen pixels) lies inside the
  // rectangle, after undoing position, rotation and scale.
  bool ContainsWorldPoint(const Vector2& point) const;

  // The parent's rectangle transform, or nullptr.
  RectTransform* parentRect() const;

 protected:
  RectTransform(const RectTransform& other) = default;

 private:
  // Anchor corners inside the parent's rectangle, in the parent's local space.
  void AnchorCorners(Vector2& min, Vector2& max) const;
  Vector2 AnchorReference() const;
  Vector2 StretchedSize() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // Both anchors at one point: the size is the size delta (the common case, kept at hand for
  // the pointer's hit test).
  bool pointAnchor_ = true;
};

}  // namespace engine
