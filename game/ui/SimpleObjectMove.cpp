/*
 * Steps up to three channels a frame in a fixed order: anchored position, local position, then
 * local scale. Each compares the current value with its goal, takes one spring step if they
 * differ, and tests for arrival on the resulting value. Arrival either clears the goals or
 * destroys the object, and a destroy ends the update at once. The number of channels that stepped
 * is carried into the next frame, where the destroy rule reads it.
 */
#include "game/ui/SimpleObjectMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

template <class V>
V Damp(const V& current, const V& goal, V& velocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below finite when smoothTime is 0 or negative.
  const float s = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / s;
  const float x = omega * deltaTime;
  // A rational approximation of exp(-x). With smoothTime 0.2 and deltaTime 0.02, omega is 10, x is
  // 0.2 and e is about 0.819.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const V change = current - goal;
  // Continuing those numbers from rest at 0 toward 10: change is -10 and temp -2, so the velocity
  // becomes about 16.4 and the output about 0.17.
  const V temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * e;
  V output = goal + (change + temp) * e;
  // Passing the goal stops at the goal.
  if (glm::dot(goal - current, output - goal) > 0.0f) {
    output = goal;
    velocity = V(0.0f);
  }
  return output;
}

// Position goals are whole numbers, so arrival means rounding to the goal: 99.6 counts as 100.
// Ties go to the even number, so 100.5 counts as 100 too.
int Rounded(float value) {
  return static_cast<int>(engine::RoundHalfEven(value));
}

}  // namespace

engine::Vector2 SimpleObjectMove::SmoothDamp(const engine::Vector2& current,
                                             const engine::Vector2& goal, engine::Vector2& velocity,
                                             float smoothTime, float deltaTime) {
  return Damp(current, goal, velocity, smoothTime, deltaTime);
}

engine::Vector3 SimpleObjectMove::SmoothDamp(const engine::Vector3& current,
                                             const engine::Vector3& goal, engine::Vector3& velocity,
                                             float smoothTime, float deltaTime) {
  return Damp(current, goal, velocity, smoothTime, deltaTime);
}

void SimpleObjectMove::Destroy() {
  // Makes the request one-shot; the same flag stops Update from moving an object that is already
  // due to be destroyed.
  if (destroyed_) return;
  destroyed_ = true;
  world().Destroy(gameObject());
}

bool SimpleObjectMove::Arrive(int& goalA, int& goalB, const char* channel) {
  if (!selfDestroyOnComplete) {
    // Zero reads as "no goal", so clearing both ends the channel and the caller goes on to the
    // next one.
    goalA = 0;
    goalB = 0;
    return false;
  }
  // Destroys when no channel stepped in the previous frame, or when this channel is the chosen
  // one. Otherwise the goals stay set and the test repeats next frame, so the object lasts until
  // the other channels come to rest.
  if (actionsCompletedLast == 0 || selfDestroyType == channel) {
    Destroy();
    return true;
  }
  return false;
}

bool SimpleObjectMove::ArriveScale() {
  if (!selfDestroyOnComplete) {
    targetLocalScaleX = 0.0f;
    targetLocalScaleY = 0.0f;
    return false;
  }
  if (actionsCompletedLast == 0 || selfDestroyType == "scale") {
    Destroy();
    return true;
  }
  return false;
}

void SimpleObjectMove::Update() {
  if (destroyed_) return;
  const float dt = world().time().deltaTime();
  engine::Transform* t = transform();
  needMove = 0;
  actionsCompleted = 0;

  auto* rect = dynamic_cast<engine::RectTransform*>(t);
  if (rect && (targetX != 0 || targetY != 0)) {
    engine::Vector2 p = rect->anchoredPosition();
    if (targetX != 0 && Rounded(p.x) != targetX) ++needMove;
    if (targetY != 0 && Rounded(p.y) != targetY) ++needMove;
    if (needMove > 0) {
      p = SmoothDamp(p, {static_cast<float>(targetX), static_cast<float>(targetY)}, buttonVelocity,
                     smoothTime, dt);
      rect->SetAnchoredPosition(p);
      ++actionsCompleted;
    }
    if (targetX != 0 && targetY != 0 && Rounded(p.x) == targetX && Rounded(p.y) == targetY) {
      if (Arrive(targetX, targetY, "XY")) return;
    }
  }

  if (targetLocalX != 0 || targetLocalY != 0) {
    // Counted afresh for this channel, so a pending anchored axis cannot trigger a step here;
    // actionsCompleted keeps adding up across channels.
    needMove = 0;
    engine::Vector3 p = t->localPosition();
    if (targetLocalX != 0 && Rounded(p.x) != targetLocalX) ++needMove;
    if (targetLocalY != 0 && Rounded(p.y) != targetLocalY) ++needMove;
    if (needMove > 0) {
      // The current z is its own goal, so depth holds while x and y glide.
      p = SmoothDamp(p, {static_cast<float>(targetLocalX), static_cast<float>(targetLocalY), p.z},
                     buttonVelocity3, smoothTime, dt);
      t->SetLocalPosition(p);
      ++actionsCompleted;
    }
    if (targetLocalX != 0 && targetLocalY != 0 && Rounded(p.x) == targetLocalX &&
        Rounded(p.y) == targetLocalY) {
      if (Arrive(targetLocalX, targetLocalY, "XY")) return;
    }
  }

  if (targetLocalScaleX != 0.0f || targetLocalScaleY != 0.0f) {
    needMove = 0;
    engine::Vector3 s = t->localScale();
    // Scales are compared as floats, because rounding would be too coarse: 1.2 would already match
    // 1.
    if (targetLocalScaleX != 0.0f && !engine::Approximately(s.x, targetLocalScaleX)) ++needMove;
    if (targetLocalScaleY != 0.0f && !engine::Approximately(s.y, targetLocalScaleY)) ++needMove;
    if (needMove > 0) {
      s = SmoothDamp(s, {targetLocalScaleX, targetLocalScaleY, s.z}, buttonVelocity3,
                     smoothTimeScale, dt);
      t->SetLocalScale(s);
      ++actionsCompleted;
    }
    if (targetLocalScaleX != 0.0f && targetLocalScaleY != 0.0f &&
        engine::Approximately(s.x, targetLocalScaleX) &&
        engine::Approximately(s.y, targetLocalScaleY)) {
      if (ArriveScale()) return;
    }
  }

  // Stored last, so the arrival tests above see the previous frame's count, not a partial one from
  // this frame.
  actionsCompletedLast = actionsCompleted;
}
