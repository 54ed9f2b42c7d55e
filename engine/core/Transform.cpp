/*
 * Keeps each transform's local position, rotation and scale and derives world values on demand by
 * walking up the parent links; no world value is cached. World setters convert into the parent's
 * space and then go through the local setters. The hierarchy is held twice, as a parent pointer
 * and as the parent's ordered child list, with roots listed by their scene instead, so both sides
 * must change together. Changes to a child list also renew its stamp, and moves tell the world's
 * tag index.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldImpl.h"

namespace engine {

namespace {
// Used when a world scale is turned back into a local one: an axis the parent flattens to zero
// gets 0 instead of infinity or NaN.
float SafeDivide(float a, float b) {
  return b == 0.0f ? 0.0f : a / b;
}
}  // namespace

// Only the local values are copied. Parent, children and the child list stamp take their defaults,
// so a copy starts outside the hierarchy until it is placed.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() = default;

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
}
void Transform::SetLocalRotation(const Quaternion& rotation) {
  // Rotating a point by a quaternion assumes unit length, and repeated products drift away from
  // it.
  localRotation_ = glm::normalize(rotation);
}
void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
}
Vector3 Transform::localEulerAngles() const {
  return RotationToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  SetLocalRotation(EulerToRotation(degrees));
}

// Scale acts on a point first, then rotation, then translation.
Matrix4 Transform::localToParentMatrix() const {
  Matrix4 m = glm::translate(Matrix4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 m = localToParentMatrix();
  // Each parent's matrix goes on the left because it acts after everything below it. The call is
  // virtual, so a derived transform's own matrix takes part.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->localToParentMatrix() * m;
  return m;
}

Matrix4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

// The translation of localToWorldMatrix(), without building the matrices: every
// character asks for positions many times a frame.
Vector3 Transform::PositionThroughParents() const {
  // Under an unrotated parent at (10, 0, 0) with scale 2, a local (1, 0, 0) becomes (2, 0, 0) and
  // then (12, 0, 0).
  Vector3 point = localPosition_;
  for (const Transform* p = parent_; p; p = p->parent_)
    point = p->localPosition_ + p->localRotation_ * (p->localScale_ * point);
  return point;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Recurses to the root with the parent's rotation on the left; the product is normalized at each
// level against drift.
Quaternion Transform::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  // World rotation is parent times local, so the parent's inverse on the left leaves the local
  // part.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::eulerAngles() const {
  return RotationToEuler(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
  SetRotation(EulerToRotation(degrees));
}

Vector3 Transform::lossyScale() const {
  // Multiplies component by component and leaves the rotations between the levels out of account.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::forward() const {
  return rotation() * kForward;
}
Vector3 Transform::right() const {
  return rotation() * kRight;
}
Vector3 Transform::up() const {
  return rotation() * kUp;
}
void Transform::SetForward(const Vector3& direction) {
  SetRotation(LookRotation(direction, kUp));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  // A fourth component of 1 lets the translation act; the vector versions below pass 0 to leave it
  // out.
  return Vector3(localToWorldMatrix() * Vector4(point, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return Vector3(worldToLocalMatrix() * Vector4(point, 1.0f));
}
Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return glm::inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
  return Vector3(localToWorldMatrix() * Vector4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return Vector3(worldToLocalMatrix() * Vector4(vector, 0.0f));
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
  const Vector3 direction = target - position();
  // With the target at this position there is no direction to look in, so the rotation stays as it
  // is.
  if (glm::length(direction) <= 1e-9f) return;
  SetRotation(LookRotation(direction, worldUp));
}
void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.position(), worldUp);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
  // Self turns the translation by the world rotation but does not scale it: a length of 1 moves 1
  // world unit even under a scaled parent.
  if (relativeTo == Space::Self)
    SetPosition(position() + TransformDirection(translation));
  else
    SetPosition(position() + translation);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion delta = EulerToRotation(eulerDegrees);
  // A delta on the right turns about the transform's own axes, one on the left about the world's.
  if (relativeTo == Space::Self)
    SetLocalRotation(localRotation_ * delta);
  else
    SetRotation(delta * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = AngleAxis(degrees, axis);
  // Swings the offset from the point, then turns the object by the same amount. Half a turn about
  // the y axis through the origin takes (1, 0, 0) to (-1, 0, 0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

// ---- hierarchy

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

// Gives 0 also when the object is in no list, so 0 alone does not prove it is the first sibling.
std::size_t Transform::GetSiblingIndex() const {
  if (parent_) {
    const auto& list = parent_->children_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<std::size_t>(it - list.begin());
  }
  const Scene* scene = gameObject()->scene();
  if (!scene) return 0;
  const std::size_t index = scene->IndexOfRoot(gameObject());
  return index < scene->rootCount() ? index : 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
  if (parent_) {
    auto& list = parent_->children_;
    parent_->ChildListChanged();
    list.erase(std::find(list.begin(), list.end(), this));
    // The index counts in the list after removal, and too large a one means the end: in A, B, C,
    // moving A to 1 gives B, A, C.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(index, list.size())), this);
  } else if (Scene* scene = gameObject()->scene()) {
    GameObject* self = gameObject();
    // An index equal to the count means the object is not among the roots; going on would insert
    // it as one.
    if (scene->IndexOfRoot(self) == scene->rootCount()) return;
    scene->RemoveRoot(self);
    scene->InsertRoot(index, self);
  }
  world().impl_->tags.HierarchyChanged();
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<std::size_t>(-1));
}

// Follows the first child with a matching name at each level and does not go back to a later
// namesake. Empty parts are skipped, so "A//B" equals "A/B".
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->gameObject()->name() == part) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    current = next;
  }
  // A path that is empty or only slashes never left this transform and counts as not found.
  return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

void Transform::DetachChildren() {
  // SetParent erases from children_, so the loop must run over a copy.
  auto copy = children_;
  for (Transform* child : copy) child->SetParent(nullptr, true);
}

void Transform::OnParentChanged(Transform* oldParent) {
  (void)oldParent;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Both checks come before any change, so a throw leaves the hierarchy as it was. IsChildOf is
  // true for the transform itself, which also rules out being its own parent.
  if (parent && parent->IsChildOf(this))
    throw InvalidOperationException("An object cannot be placed under itself or its descendants");
  if (parent && !parent->alive())
    throw InvalidOperationException("An object cannot be placed under a destroyed object");
  GameObject* self = gameObject();

  Vector3 worldPosition{0.0f}, worldScale{1.0f};
  Quaternion worldRotation = IdentityRotation();
  // World values depend on the parent links, so they must be read before the links change.
  if (worldPositionStays) {
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }

  Transform* oldParent = parent_;
  if (parent_) {
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    parent_->ChildListChanged();
  } else if (Scene* scene = self->scene_) {
    scene->RemoveRoot(self);
  }

  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    parent->ChildListChanged();
    Scene* newScene = parent->gameObject()->scene_;
    // The new parent may belong to another scene; the scene pointer then has to follow through the
    // subtree.
    if (newScene != self->scene_)
      self->ForEachDescendant([newScene](GameObject& go) { go.scene_ = newScene; }, true);
  } else if (self->scene_) {
    self->scene_->AddRoot(self);
  }

  // The setters convert through parent_, so the new link must already stand. A world scale of 2
  // under a parent scale of 4 becomes a local scale of 0.5.
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    if (parent) {
      const Vector3 ps = parent->lossyScale();
      SetLocalScale({SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                     SafeDivide(worldScale.z, ps.z)});
    } else {
      SetLocalScale(worldScale);
    }
  }
  // These come last, so the hook and the active state update meet finished links, scene and
  // values.
  world().impl_->tags.HierarchyChanged();
  OnParentChanged(oldParent);
  world().UpdateActiveState(*self);
}

}  // namespace engine
