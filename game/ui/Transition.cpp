/*
 * Creates the interface's tween routines in two styles. Moves, scales, rotations and fades go
 * through Tabled, which hands target and goal to the world's TransitionTable and waits to be
 * woken; Any, Blink, Shake, Pulse and Bounce are coroutines that step themselves with a StepClock.
 * Targets are wrapped in a Ref before the routine starts, so a coroutine can tell that its target
 * has gone. The forms taking Properties first register listeners on the shared event lists, then
 * build the same routines; that registration happens at the call, not when the routine runs.
 */
#include "game/ui/Transition.h"

#include <memory>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/TransitionTable.h"

using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Routine;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

struct TransitionListeners {
  TransitionEventList start;
  TransitionEventList completed;
};

// With no current world the lists live in a function-local static that lasts for the whole
// process, so callers get a valid reference either way.
TransitionListeners& Listeners() {
  if (engine::World* world = engine::World::current())
    return world->GetService<TransitionListeners>();
  static TransitionListeners outsideAnyWorld;
  return outsideAnyWorld;
}

// Reads 0 without a world, so intervals measured then come out as 0.
double Now() {
  engine::World* world = engine::World::current();
  return world ? world->time().timeAsDouble() : 0.0;
}

// At t = 1 the goal itself, so end tests that compare with the goal always hold.
template <class V>
V Lerp(const V& from, const V& to, float t) {
  // In float arithmetic from + (to - from) can differ from `to` by a rounding error, so the end is
  // returned directly.
  if (t >= 1.0f) return to;
  return from + (to - from) * t;
}

Color Lerp(const Color& from, const Color& to, float t) {
  if (t >= 1.0f) return to;
  return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
               from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t);
}

// The step clock of a tween: `realTime` is the game clock at the previous step, `elapsed` the
// game seconds counted since the tween (or its current leg) began.
struct StepClock {
  // Captured when the clock is made, which happens inside the coroutine bodies, so time before a
  // routine's first step does not count.
  engine::World* world = engine::World::current();
  double realTime = world ? world->time().timeAsDouble() : 0.0;
  double elapsed = 0.0;
  void Tick() {
    double now = world ? world->time().timeAsDouble() : 0.0;
    // Adds the time that really passed, not the nominal wait: if a wait of 0.01 takes 0.016, the
    // tween advances by 0.016 and keeps its total duration.
    elapsed += now - realTime;
    realTime = now;
  }
};

Routine AnyNumber(float startValue, float finishValue, float time,
                  std::function<void(float, float)> listener) {
  float value = startValue;
  StepClock clock;
  while (true) {
    // The end is noticed one pass after the final value was computed, so the listener receives
    // that value once before the routine ends. If startValue already equals finishValue, there is
    // a single call with 0 elapsed and no wait.
    if (engine::Approximately(value, finishValue)) {
      if (listener) listener(value, static_cast<float>(clock.elapsed));
      co_return;
    }
    if (listener) listener(value, static_cast<float>(clock.elapsed));
    value = Lerp(startValue, finishValue, TransitionTable::Progress(clock.elapsed, time));
    clock.Tick();
    co_await engine::Wait(Transition::timeStep);
  }
}

Routine WaitOneFrame() {
  co_await engine::NextFrame();
}

Routine TimingProbe(float time) {
  double began = Now();
  co_await engine::Wait(time);
  if (engine::World* world = engine::World::current())
    world->log().Info(engine::ToText(time) + "    " +
                      engine::ToText(static_cast<float>(Now() - began)) + "  " +
                      engine::ToText(world->time().deltaTime()));
  co_await engine::NextFrame();
}

// A tween of the table (see TransitionTable): its first step now, then a wait for its end.
Routine Tabled(TransitionTable::Kind kind, Ref<engine::Component> target, engine::Vector4 goal,
               float time) {
  engine::World* world = engine::World::current();
  // Without a world there is no table to step the tween, so the routine ends with nothing written.
  if (!world) co_return;
  // A local of the coroutine, so it lives across the wait below and is destroyed with the
  // routine's frame if the routine is dropped midway.
  TransitionTable::Lease lease;
  world->GetService<TransitionTable>().Start(kind, std::move(target), goal, time, lease);
  // The tween may be over after its first step; the wait is then skipped and the routine ends
  // without suspending.
  if (!lease.over()) co_await engine::WaitForWake(lease.wake());
  lease.RethrowError();
}

// All tabled kinds share one Vector4 goal: 3D goals leave w at 0, MoveRect leaves z and w at 0,
// and Scale puts its factor in x.
engine::Vector4 Goal(const Vector3& v) {
  return engine::Vector4(v, 0.0f);
}

// Holding a Ref across the delay means that a target destroyed meanwhile reaches Tabled as an
// empty Ref, not as a dangling pointer.
Routine MoveLocalAfter(Ref<Transform> transform, Vector3 newPos, float time, float delay) {
  co_await engine::Wait(delay);
  co_await Tabled(TransitionTable::Kind::MoveLocal, std::move(transform), Goal(newPos), time);
}

// Shake and Pulse: x and y swing by the ranges around the start value, z stays.
// A leg ends when the value read back equals its goal, or once the goal has been written: a
// world position read back through a scaled or rotated parent may miss the goal by a rounding
// error, and the swing must not stall there.
template <class Read, class Write>
Routine Swing(Ref<Transform> transform, float time, float xRange, float yRange, Read read,
              Write write) {
  if (!transform) co_return;
  Vector3 start = read(*transform);
  // The first leg covers half the range and later legs all of it, which centres the swing on the
  // start: from x = 0 with xRange 10 the goals are 5, -5, 5 and so on. Each leg gets the same
  // `time`, so the first one moves at half speed.
  Vector3 goal = start + Vector3(xRange / 2.0f, yRange / 2.0f, 0.0f);
  float direction = -1.0f;
  bool wroteGoal = false;
  StepClock clock;
  while (true) {
    // Tested again on every pass, because the target can be destroyed while the routine is
    // suspended.
    if (!transform) co_return;
    Vector3 current = read(*transform);
    if (wroteGoal || engine::Approximately(current, goal)) {
      start = current;
      // Only elapsed restarts; realTime stays at the last tick, so the new leg also counts the
      // wait that has just ended.
      clock.elapsed = 0.0;
      goal = current + Vector3(xRange * direction, yRange * direction, 0.0f);
      direction = -direction;
    }
    float t = TransitionTable::Progress(clock.elapsed, time);
    // Acted on in the next pass, so the goal stays in place for one wait before the swing turns.
    wroteGoal = t >= 1.0f;
    write(*transform, Lerp(start, goal, t));
    clock.Tick();
    co_await engine::Wait(Transition::timeStep);
  }
}

Routine BlinkImage(Ref<Image> img, float time) {
  if (!img) co_return;
  Color start = img->color();
  Color goal = start;
  // A fully opaque image fades out first; one at another alpha, say 0.4, first rises to 1. After
  // that the legs alternate between 0 and 1.
  goal.a = start.a == 1.0f ? 0.0f : 1.0f;
  bool wroteGoal = false;
  StepClock clock;
  while (true) {
    if (!img) co_return;
    Color current = img->color();
    if (wroteGoal || engine::Approximately(current, goal)) {
      start = current;
      clock.elapsed = 0.0;
      goal = current;
      goal.a = engine::Approximately(current.a, 1.0f) ? 0.0f : 1.0f;
    }
    float t = TransitionTable::Progress(clock.elapsed, time);
    wroteGoal = t >= 1.0f;
    // Writes all four channels, so a tint set from outside during a leg is replaced by the one
    // read at the leg's start.
    img->SetColor(Lerp(start, goal, t));
    clock.Tick();
    co_await engine::Wait(Transition::timeStep);
  }
}

Routine BounceScale(Ref<Transform> transform, float deltaScale, float time, float damping) {
  if (!transform) co_return;
  // Kept unchanged for the whole bounce, so inward legs aim at the original scale and rounding
  // errors do not build up over many swings.
  const Vector3 rest = transform->localScale();
  float amplitude = deltaScale;
  Vector3 start = rest;
  Vector3 goal = rest + Vector3(amplitude, amplitude, 0.0f);
  int legs = 0;
  bool wroteGoal = false;
  StepClock clock;
  while (true) {
    if (!transform) co_return;
    // A deltaScale of 0.005 or less, negative included, ends here on the first pass. With damping
    // 1 the amplitude becomes 0 after one swing out and back, and the bounce stops here too.
    if (amplitude <= 0.005f) {
      transform->SetLocalScale(rest);
      co_return;
    }
    Vector3 current = transform->localScale();
    if (wroteGoal || engine::Approximately(current, goal)) {
      ++legs;
      start = current;
      clock.elapsed = 0.0;
      // legs counts finished legs: odd means the scale is out and turns back, even means it is at
      // rest and a new swing begins. With deltaScale 0.2 and damping 0.5 the first swing reaches
      // 0.2 and the later ones 0.1.
      if (legs % 2 == 1) {
        goal = rest;
      } else {
        // Every later swing goes out by deltaScale × (1 − damping), the same width each time;
        // one too small to see ends the bounce at rest (the test at the top of the loop).
        amplitude = deltaScale * (1.0f - damping);
        goal = rest + Vector3(amplitude, amplitude, 0.0f);
      }
    }
    float t = TransitionTable::Progress(clock.elapsed, time);
    wroteGoal = t >= 1.0f;
    transform->SetLocalScale(Lerp(start, goal, t));
    clock.Tick();
    co_await engine::Wait(Transition::timeStep);
  }
}

}  // namespace

TransitionEventList& Transition::startEvent() {
  return Listeners().start;
}

TransitionEventList& Transition::completedEvent() {
  return Listeners().completed;
}

Routine Transition::Any(float startValue, float finishValue, float time,
                        std::function<void(float value, float elapsed)> listener) {
  return AnyNumber(startValue, finishValue, time, std::move(listener));
}

Routine Transition::FadeIn(Image* img, float time) {
  // Fades pass an empty goal; for a group, the kind alone tells which way it fades.
  return Tabled(TransitionTable::Kind::FadeImage, Ref<Image>(img), {}, time);
}

Routine Transition::FadeIn(CanvasGroup* canvas, float time) {
  return Tabled(TransitionTable::Kind::FadeGroupIn, Ref<CanvasGroup>(canvas), {}, time);
}

Routine Transition::FadeOut(CanvasGroup* canvas, float time) {
  return Tabled(TransitionTable::Kind::FadeGroupOut, Ref<CanvasGroup>(canvas), {}, time);
}

Routine Transition::Alpha(Image*, float, float) {
  return WaitOneFrame();
}

Routine Transition::Alpha(CanvasGroup*, float, float time) {
  return TimingProbe(time);
}

Routine Transition::Scale(Transform* transform, float scaleFactor, float time) {
  return Tabled(TransitionTable::Kind::Scale, Ref<Transform>(transform),
                engine::Vector4(scaleFactor, 0.0f, 0.0f, 0.0f), time);
}

Routine Transition::Move(Transform* transform, Vector3 newPos, float time) {
  return Tabled(TransitionTable::Kind::Move, Ref<Transform>(transform), Goal(newPos), time);
}

Routine Transition::MoveLocal(Transform* transform, Vector3 newPos, float time) {
  return Tabled(TransitionTable::Kind::MoveLocal, Ref<Transform>(transform), Goal(newPos), time);
}

Routine Transition::MoveLocal(Transform* transform, Vector3 newPos, float time, float delay) {
  return MoveLocalAfter(Ref<Transform>(transform), newPos, time, delay);
}

Routine Transition::MoveRect(RectTransform* transform, Vector2 newPos, float time) {
  return Tabled(TransitionTable::Kind::MoveRect, Ref<RectTransform>(transform),
                engine::Vector4(newPos, 0.0f, 0.0f), time);
}

Routine Transition::Rotate(Transform* transform, Vector3 newRotation, float time) {
  return Tabled(TransitionTable::Kind::Rotate, Ref<Transform>(transform), Goal(newRotation), time);
}

Routine Transition::RotateLocal(Transform* transform, Vector3 newRotation, float time) {
  return Tabled(TransitionTable::Kind::RotateLocal, Ref<Transform>(transform), Goal(newRotation),
                time);
}

Routine Transition::Blink(Image* img, float time) {
  return BlinkImage(Ref<Image>(img), time);
}

Routine Transition::Shake(Transform* transform, float time, float xRange, float yRange) {
  // The two lambdas are all that sets Shake apart from Pulse: world position here, local scale
  // there. They capture nothing and are copied into the coroutine, so they stay valid after this
  // call returns.
  return Swing(
      Ref<Transform>(transform), time, xRange, yRange,
      [](const Transform& t) { return t.position(); },
      [](Transform& t, const Vector3& v) { t.SetPosition(v); });
}

Routine Transition::Pulse(Transform* transform, float time, float xRange, float yRange) {
  return Swing(
      Ref<Transform>(transform), time, xRange, yRange,
      [](const Transform& t) { return t.localScale(); },
      [](Transform& t, const Vector3& v) { t.SetLocalScale(v); });
}

Routine Transition::Bounce(Transform* transform, float deltaScale, float time, float damping) {
  return BounceScale(Ref<Transform>(transform), deltaScale, time, damping);
}

// Needs _obj and _transName filled in beforehand, because the wrapper filters on them. The start
// listener goes onto its list as it is; the complete listener is wrapped so that it answers only
// for this tween's name and object.
void Transition::PrepareListeners(Properties& props) {
  if (props.startListener) startEvent().Add(props.startListener);
  if (!props.completeListener) return;
  // The wrapper knows its own id only once it exists; it reads it from a shared cell.
  auto ownId = std::make_shared<std::uint64_t>(0);
  // Copied before _finalListener is set below, so the record held by the wrapper does not include
  // the wrapper itself.
  Properties record = props;
  TransitionEvent wrapper([record, ownId](const std::string& name, GameObject* obj) {
    // The completed list is shared by the tweens of a world, so other names and objects are
    // filtered out here; once the target is destroyed, nothing matches.
    if (name != record._transName || !record._obj || record._obj.get() != obj) return;
    record.completeListener(name, obj);
    // Makes the pair one-shot: after the first match, the start listener and then this wrapper
    // come off their lists.
    if (record.startListener) startEvent().Remove(record.startListener);
    completedEvent().RemoveId(*ownId);
  });
  *ownId = wrapper.id();
  props._finalListener = wrapper;
  completedEvent().Add(wrapper);
}

namespace {

void FillRecord(Transition::Properties& props, const char* name) {
  // A null transform gives a null _obj, which the wrapper's filter rejects, so the complete
  // listener is not called for it.
  props._obj = props.transform ? props.transform->gameObject() : nullptr;
  props._transName = name;
}

}  // namespace

// Takes its own copy of the properties, so the filled-in fields do not reach the caller's. The
// order matters: FillRecord, then PrepareListeners, which copies the record, then the routine.
Routine Transition::Scale(Properties props) {
  FillRecord(props, "Scale");
  PrepareListeners(props);
  return Scale(props.transform.get(), props.scaleFactor, props.time);
}

Routine Transition::Move(Properties props) {
  FillRecord(props, "Move");
  PrepareListeners(props);
  return Move(props.transform.get(), props.newPosition, props.time);
}

Routine Transition::MoveLocal(Properties props) {
  FillRecord(props, "MoveLocal");
  PrepareListeners(props);
  // Uses the overload with a delay, so even a delay of 0 passes through engine::Wait before the
  // tween starts.
  return MoveLocal(props.transform.get(), props.newPosition, props.time, props.delay);
}

bool Transition::CompareVectors(const Vector3& a, const Vector3& b) {
  return engine::Approximately(a.x, b.x) && engine::Approximately(a.y, b.y) &&
         engine::Approximately(a.z, b.z);
}
