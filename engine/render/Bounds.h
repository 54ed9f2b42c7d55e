#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box, given by its centre and its half size (extents).
struct Bounds {
  Vector3 center{0.0f, 0.0f, 0.0f};
  Vector3 extents{0.0f, 0.0f, 0.0f};

  Bounds() = default;
  // From a centre and a full size.
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(glm::abs(size) * 0.5f) {}

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    Bounds b;
    b.center = (min + max) * 0.5f;
    b.extents = glm::abs(max - min) * 0.5f;
    return b;
  }

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }

  // Boundary points count as inside.
  bool Contains(const Vector3& point) const {
    const Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // The axis-aligned box around this box carried by a matrix (all eight corners).
  Bounds Transformed(const Matrix4& m) const {
    const Vector3 c = Vector3(m * Vector4(center, 1.0f));
    // Half size of the carried box along each world axis: sum of |column| * extent.
    Vector3 e{0.0f, 0.0f, 0.0f};
    for (int axis = 0; axis < 3; ++axis) {
      const Vector3 column = Vector3(m[axis]);
      e += glm::abs(column) * extents[axis];
    }
    Bounds b;
    b.center = c;
    b.extents = e;
    return b;
  }

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
