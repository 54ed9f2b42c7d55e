#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/TransitionEvent.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// The interface's tweens. Each operation returns a timed routine, not yet started, that drives
// one property of its target linearly toward a goal on the game clock, one step every `timeStep`
// seconds; the caller runs it on one of its own behaviours (`StartRoutine`), and it stops with
// that behaviour. A tween whose target is destroyed ends at its next step, writing nothing.
// Tweens with a name announce their completion on `completedEvent` with the target's object;
// interface sequences chain on that. The tweens toward a goal (moves, scale, rotations, fades)
// are stepped together by the world's TransitionTable; their routine waits for their end.
class Transition {
 public:
  // Describes one tween with listeners (Scale, Move, MoveLocal). The last three fields are
  // filled in by the operation.
  struct Properties {
    engine::Ref<engine::Transform> transform;
    float time = 0.0f;
    float delay = 0.0f;  // used by MoveLocal only
    float scaleFactor = 1.0f;
    engine::Vector3 newPosition{0.0f, 0.0f, 0.0f};
    TransitionEvent startListener;
    TransitionEvent completeListener;
    engine::Ref<engine::GameObject> _obj;
    std::string _transName;
    TransitionEvent _finalListener;
  };

  // The two global callbacks (one pair per world, so nothing leaks from one world to the next).
  static TransitionEventList& startEvent();
  static TransitionEventList& completedEvent();
  // The wait between two steps of every stepping tween, seconds of game time.
  static constexpr float timeStep = 0.01f;

  // A plain number from `startValue` to `finishValue`; `listener` gets (value, elapsed seconds).
  static engine::Routine Any(float startValue, float finishValue, float time,
                             std::function<void(float value, float elapsed)> listener);
  static engine::Routine FadeIn(engine::Image* img, float time);
  static engine::Routine FadeIn(engine::CanvasGroup* canvas, float time);
  static engine::Routine FadeOut(engine::CanvasGroup* canvas, float time);
  // Waits one frame; the image is left as it is.
  static engine::Routine Alpha(engine::Image* img, float alphaTo, float time);
  // A timing probe: after `time` seconds it logs the time asked, the time measured and the last
  // frame's duration. The group is left as it is.
  static engine::Routine Alpha(engine::CanvasGroup* canvas, float alphaTo, float time);
  static engine::Routine Scale(engine::Transform* transform, float scaleFactor, float time);
  static engine::Routine Scale(Properties props);
  static engine::Routine Move(engine::Transform* transform, engine::Vector3 newPos, float time);
  static engine::Routine Move(Properties props);
  static engine::Routine MoveLocal(engine::Transform* transform, engine::Vector3 newPos,
                                   float time);
  static engine::Routine MoveLocal(engine::Transform* transform, engine::Vector3 newPos, float time,
                                   float delay);
  static engine::Routine MoveLocal(Properties props);
  static engine::Routine MoveRect(engine::RectTransform* transform, engine::Vector2 newPos,
                                  float time);
  static engine::Routine Rotate(engine::Transform* transform, engine::Vector3 newRotation,
                                float time);
  static engine::Routine RotateLocal(engine::Transform* transform, engine::Vector3 newRotation,
                                     float time);
  // The oscillating kinds run until their target or their host is gone.
  static engine::Routine Blink(engine::Image* img, float time);
  static engine::Routine Shake(engine::Transform* transform, float time, float xRange,
                               float yRange);
  static engine::Routine Pulse(engine::Transform* transform, float time, float xRange,
                               float yRange);
  // Springs the local scale out by `deltaScale` and back, then keeps swinging out by
  // `deltaScale` × (1 − `damping`) and back; a swing of at most 0.005 ends it at rest.
  static engine::Routine Bounce(engine::Transform* transform, float deltaScale, float time,
                                float damping);

  // Registers the listeners of `props` (see Properties) and fills in `_finalListener`.
  static void PrepareListeners(Properties& props);
  // x, y and z each approximately equal.
  static bool CompareVectors(const engine::Vector3& a, const engine::Vector3& b);
};
