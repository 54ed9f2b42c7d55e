/*
 * Converts between Euler angles, quaternions and directions on top of glm. Angles are in degrees,
 * except for the turn limit of RotateTowards, which is in radians. EulerToRotation and
 * RotationToEuler share one axis order, y * x * z, so a change to one must be mirrored in the
 * other. Zero-length axes and directions get a fallback before anything is divided by their
 * length.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WrapDegrees(float degrees) {
  if (!std::isfinite(degrees)) return 0.0f;
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0.0f) wrapped += 360.0f;
  // Adding 360 to a tiny negative remainder such as -1e-9 rounds to exactly 360.0f, which lies
  // outside the half-open range.
  if (wrapped >= 360.0f) wrapped = 0.0f;
  return wrapped;
}

Quaternion EulerToRotation(const Vector3& degrees) {
  const Vector3 r = glm::radians(degrees);
  const Quaternion qx = glm::angleAxis(r.x, kRight);
  const Quaternion qy = glm::angleAxis(r.y, kUp);
  const Quaternion qz = glm::angleAxis(r.z, kForward);
  return qy * qx * qz;
}

Vector3 RotationToEuler(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // m[column][row]; the rotation is Ry * Rx * Rz.
  const float sx = -m[2][1];
  float x, y, z;
  // Near an x angle of 90 or -90 degrees the y and z turns share one axis and only their
  // combination can be read. The other branch puts it all into y: Euler (90, 50, 20) comes back as
  // (90, 30, 0).
  if (std::fabs(sx) < 0.9999995f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = sx > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  const Vector3 d = glm::degrees(Vector3(x, y, z));
  return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const float len = glm::length(axis);
  if (len <= 0.0f || !std::isfinite(len)) return IdentityRotation();
  return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float len = glm::length(forward);
  if (len <= 1e-12f || !std::isfinite(len)) return IdentityRotation();
  const Vector3 z = forward / len;
  // The order of both cross products matters: up x forward gives right, and forward x right gives
  // up. Swapping one would mirror the matrix, which no quaternion can represent.
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) <= 1e-6f) {
    // Looking along the up axis: any right-angled up will do.
    x = glm::cross(std::fabs(z.y) < 0.9f ? kUp : kForward, z);
  }
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float AngleBetween(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped; fmin keeps rounding
  // from pushing acos out of its domain.
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return glm::degrees(2.0f * std::acos(std::fmin(d, 1.0f)));
}

namespace {
float Limit(float delta) {
  return std::isfinite(delta) && delta > 0.0f ? delta : 0.0f;
}
}  // namespace

float Angle(const Vector3& from, const Vector3& to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (!(lengths > 1e-15f) || !std::isfinite(lengths)) return 0.0f;
  const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
  return glm::degrees(std::acos(cosine));
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta) {
  const float maxTurn = Limit(maxRadiansDelta);
  const float maxStretch = Limit(maxMagnitudeDelta);
  const float currentLength = glm::length(current);
  const float targetLength = glm::length(target);
  if (!(currentLength > 1e-6f) || !(targetLength > 1e-6f)) {
    const Vector3 gap = target - current;
    const float distance = glm::length(gap);
    // Also catches a distance of 0, which the next line would divide by.
    if (!(distance > maxStretch)) return target;
    return current + gap / distance * maxStretch;
  }
  const Vector3 from = current / currentLength;
  const Vector3 to = target / targetLength;
  const float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
  Vector3 direction = to;
  if (angle > maxTurn) {
    Vector3 axis = glm::cross(from, to);
    if (glm::length(axis) <= 1e-6f) {
      // Opposite directions: any axis at right angles will do. The vertical one
      // (its part across `from`) turns a level direction level; for a vertical
      // direction the right axis does.
      const Vector3 preferred = std::fabs(from.y) < 0.9f ? kUp : kRight;
      axis = preferred - from * glm::dot(from, preferred);
    }
    direction = glm::angleAxis(maxTurn, glm::normalize(axis)) * from;
  }
  // Length changes independently of direction: with a stretch of 1, a length of 2 goes to 3 when
  // the target's is 5, and lands exactly on 2.5 when it is 2.5.
  float length = currentLength;
  if (std::fabs(targetLength - currentLength) <= maxStretch)
    length = targetLength;
  else
    length += targetLength > currentLength ? maxStretch : -maxStretch;
  return direction * length;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  // std::clamp lets NaN through, so it is caught first and yields `a`.
  const float clamped = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
  return glm::normalize(glm::slerp(a, b, clamped));
}

}  // namespace engine
