// Vector and rotation types of the engine, with the conversions the game uses
// (Euler angles in degrees, read back in [0, 360)). Thin names over glm so the
// rest of the code reads like game code; values are always initialised.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

// Directions of the engine's left-handed frame: x right, y up, z forward.
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};

inline Quaternion IdentityRotation() {
  return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quaternion EulerToRotation(const Vector3& degrees);
// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 RotationToEuler(const Quaternion& rotation);
// Rotation of `degrees` around `axis` (normalised here).
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// Angle in degrees between two rotations.
float AngleBetween(const Quaternion& a, const Quaternion& b);

// Degrees wrapped into [0, 360).
float WrapDegrees(float degrees);

// Angle in degrees between two directions, in [0, 180]; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);
// `current` turned toward `target` by at most `maxRadiansDelta` radians (it
// stops on the target's direction, never past it), its length moved toward
// the target's by at most `maxMagnitudeDelta` (0 keeps the length). Negative
// or non-finite limits count as 0. When either vector is zero there is no
// direction to turn: `current` moves toward `target` by at most
// `maxMagnitudeDelta`. Opposite directions turn about an axis at right angles.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta = 0.0f);
// Spherical interpolation from `a` to `b` along the shorter arc, `t` clamped
// to [0, 1] (a factor of frame time x speed may exceed 1 on a long frame).
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace engine
