// Transform: position, rotation and scale of a game object, and its place in
// the hierarchy (parent and ordered children). Every game object has exactly
// one, as its first component. Derived transforms (the interface's
// RectTransform) hook in by overriding the virtual local-to-parent matrix,
// the setters, the world rotation and OnParentChanged. The world position is
// not overridable: it is read many times a frame, and inlined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { Self, World };

class Transform : public Component {
  ENGINE_CLONEABLE(Transform)

 public:
  Transform() = default;
  ~Transform() override;

  // ---- local values (relative to the parent)
  const Vector3& localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(const Vector3& position);
  const Quaternion& localRotation() const { return localRotation_; }
  virtual void SetLocalRotation(const Quaternion& rotation);
  const Vector3& localScale() const { return localScale_; }
  virtual void SetLocalScale(const Vector3& scale);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // ---- world values
  Vector3 position() const;
  virtual void SetPosition(const Vector3& position);
  virtual Quaternion rotation() const;
  virtual void SetRotation(const Quaternion& rotation);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  // World scale, exact for uniform and axis-aligned scales.
  Vector3 lossyScale() const;

  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void SetForward(const Vector3& direction);

  // Matrix from this transform's local space to its parent's space.
  virtual Matrix4 localToParentMatrix() const;
  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  // Directions: rotation only.
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  // Vectors: rotation and scale, no translation.
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void LookAt(const Vector3& target, const Vector3& worldUp = kUp);
  void LookAt(const Transform& target, const Vector3& worldUp = kUp);
  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

  // ---- hierarchy
  Transform* parent() const { return parent_; }
  // Moves under `parent` (nullptr: to the root of its scene, at once). With
  // worldPositionStays the world position, rotation and scale are kept,
  // otherwise the local values. Throws on a loop.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  std::size_t childCount() const { return children_.size(); }
  // Child by index; nullptr when out of range.
  Transform* GetChild(std::size_t index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Changes whenever a direct child joins, leaves, moves among its siblings or
  // is renamed (what finding a child by name depends on), and is never the
  // same for two lists, so a kept child lookup holds while it is unchanged.
  std::uint64_t childListStamp() const { return childListStamp_; }
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Direct-child path "A/B/C" below this transform, inactive objects included.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;  // true for itself too
  void DetachChildren();

 protected:
  Transform(const Transform& other);
  // Called after the parent changed (old parent given; may be nullptr).
  virtual void OnParentChanged(Transform* oldParent);

 private:
  friend class World;
  friend class GameObject;
  void ChildListChanged() { childListStamp_ = NewNumber(); }
  Vector3 PositionThroughParents() const;

  Vector3 localPosition_{0.0f, 0.0f, 0.0f};
  Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
  Transform* parent_ = nullptr;
  std::uint64_t childListStamp_ = instanceId();
  std::vector<Transform*> children_;
};

// A root's is its local position, read in place; a child's goes up its parents.
inline Vector3 Transform::position() const {
  return parent_ ? PositionThroughParents() : localPosition_;
}

}  // namespace engine
