// SimpleObjectMove: glides an interface object toward goals written into its fields: an
// anchored position, a local position and a local scale, each smoothed by a critically damped
// spring. A goal of 0 on an axis means no goal on that axis; a channel stops when it arrives
// (both goals cleared), or the object is destroyed on arrival when asked to.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class SimpleObjectMove : public engine::Behaviour {
  ENGINE_CLONEABLE(SimpleObjectMove)

 public:
  SimpleObjectMove() = default;

  int targetLocalX = 0;
  int targetLocalY = 0;
  int targetX = 0;
  int targetY = 0;
  int needMove = 0;
  int actionsCompleted = 0;
  int actionsCompletedLast = 0;
  float targetLocalScaleX = 0.0f;
  float targetLocalScaleY = 0.0f;
  bool selfDestroyOnComplete = false;
  bool selfDestroyFade = false;
  // "XY" or "scale": the channel whose arrival destroys the object.
  std::string selfDestroyType;
  engine::Vector2 buttonVelocity{0.0f, 0.0f};
  engine::Vector3 buttonVelocity3{0.0f, 0.0f, 0.0f};
  float smoothTime = 0.2f;
  float smoothTimeScale = 0.2f;

  void Update() override;

  // One step of the critically damped spring toward `goal`; `velocity` carries over between
  // steps. A result that would pass the goal is the goal, with the velocity 0.
  static engine::Vector2 SmoothDamp(const engine::Vector2& current, const engine::Vector2& goal,
                                    engine::Vector2& velocity, float smoothTime, float deltaTime);
  static engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& goal,
                                    engine::Vector3& velocity, float smoothTime, float deltaTime);

 protected:
  SimpleObjectMove(const SimpleObjectMove& other) = default;

 private:
  // Arrival of a channel: clears its goals, or destroys the object under the destroy rule.
  // Returns true when the object was destroyed.
  bool Arrive(int& goalA, int& goalB, const char* channel);
  bool ArriveScale();
  void Destroy();
  bool destroyed_ = false;
};
