/*
 * Steps property tweens from one table. Start reads the beginning value, takes the first step at
 * once and stores an entry if the tween is still running; after that the frame system's Run steps
 * the entries that are due. An entry and its lease refer to each other, by pointer and by index:
 * Finish cuts that link and wakes the routine, while a lease destroyed early comes in through
 * Drop. Ended entries stay in place, marked, so that indexes hold until Compact renumbers them.
 */
#include "game/ui/TransitionTable.h"

#include <algorithm>
#include <utility>

#include "engine/core/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Transition.h"

using engine::CanvasGroup;
using engine::Color;
using engine::Component;
using engine::Image;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

using Kind = TransitionTable::Kind;

// At t = 1 the goal itself, so end tests that compare with the goal always hold.
Vector4 Lerp(const Vector4& from, const Vector4& to, float t) {
  if (t >= 1.0f) return to;
  return from + (to - from) * t;
}

Vector4 FromColor(const Color& c) {
  return Vector4(c.r, c.g, c.b, c.a);
}

const char* NameOf(Kind kind) {
  switch (kind) {
    case Kind::Move:
      return "Move";
    case Kind::MoveLocal:
      return "MoveLocal";
    case Kind::MoveRect:
      return "MoveRect";
    case Kind::Scale:
      return "Scale";
    case Kind::Rotate:
      return "Rotate";
    case Kind::RotateLocal:
      return "RotateLocal";
    case Kind::FadeImage:
    case Kind::FadeGroupIn:
      return "FadeIn";
    case Kind::FadeGroupOut:
      return "FadeOut";
  }
  return "";
}

// Goal of a rotation as the transform reads it back (every angle brought into 0..360).
template <bool World>
Vector3 NormalisedAngles(Transform& t, const Vector3& angles) {
  if constexpr (World) {
    // The goal is set, read back and undone. Lerp treats each angle separately, so a goal of -90
    // about one axis, read back as 270, takes a tween from 0 through 135 at its middle, not
    // through -45.
    engine::Quaternion keep = t.rotation();
    t.SetEulerAngles(angles);
    Vector3 read = t.eulerAngles();
    t.SetRotation(keep);
    return read;
  } else {
    engine::Quaternion keep = t.localRotation();
    t.SetLocalEulerAngles(angles);
    Vector3 read = t.localEulerAngles();
    t.SetLocalRotation(keep);
    return read;
  }
}

// The start value of a tween of `kind`; may bring `goal` into the form the property reads back.
Vector4 Begin(Kind kind, Component& target, Vector4& goal) {
  auto& t = static_cast<Transform&>(target);
  switch (kind) {
    case Kind::Move:
      return Vector4(t.position(), 0.0f);
    case Kind::MoveLocal:
      // Raised before the position is read, so a listener that moves the object also moves the
      // tween's starting point. The other kinds raise no start event here.
      Transition::startEvent().Invoke("MoveLocal", t.gameObject());
      return Vector4(t.localPosition(), 0.0f);
    case Kind::MoveRect:
      return Vector4(static_cast<RectTransform&>(target).anchoredPosition(), 0.0f, 0.0f);
    case Kind::Scale:
      return Vector4(t.localScale().x, 0.0f, 0.0f, 0.0f);
    case Kind::Rotate:
      goal = Vector4(NormalisedAngles<true>(t, Vector3(goal)), 0.0f);
      return Vector4(t.eulerAngles(), 0.0f);
    case Kind::RotateLocal:
      goal = Vector4(NormalisedAngles<false>(t, Vector3(goal)), 0.0f);
      return Vector4(t.localEulerAngles(), 0.0f);
    case Kind::FadeImage: {
      const Color start = static_cast<Image&>(target).color();
      goal = Vector4(start.r, start.g, start.b, 1.0f);
      return FromColor(start);
    }
    case Kind::FadeGroupIn:
    case Kind::FadeGroupOut: {
      goal = Vector4(kind == Kind::FadeGroupIn ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
      return Vector4(static_cast<CanvasGroup&>(target).alpha(), 0.0f, 0.0f, 0.0f);
    }
  }
  return goal;
}

void Write(Kind kind, Component& target, const Vector4& v) {
  auto& t = static_cast<Transform&>(target);
  switch (kind) {
    case Kind::Move:
      t.SetPosition(Vector3(v));
      return;
    case Kind::MoveLocal:
      t.SetLocalPosition(Vector3(v));
      return;
    case Kind::MoveRect:
      static_cast<RectTransform&>(target).SetAnchoredPosition(Vector2(v));
      return;
    case Kind::Scale:
      t.SetLocalScale(Vector3(v.x, v.x, v.x));
      return;
    case Kind::Rotate:
      t.SetEulerAngles(Vector3(v));
      return;
    case Kind::RotateLocal:
      t.SetLocalEulerAngles(Vector3(v));
      return;
    case Kind::FadeImage:
      static_cast<Image&>(target).SetColor(Color(v.x, v.y, v.z, v.w));
      return;
    case Kind::FadeGroupIn:
    case Kind::FadeGroupOut:
      static_cast<CanvasGroup&>(target).SetAlpha(v.x);
      return;
  }
}

// A fade ends once its property reads its limit (even at its first step); the others once
// their time is up, writing their goal.
bool AtEnd(Kind kind, Component& target, double elapsed, float time) {
  switch (kind) {
    case Kind::FadeImage:
      return static_cast<Image&>(target).color().a >= 1.0f;
    case Kind::FadeGroupIn:
      return static_cast<CanvasGroup&>(target).alpha() >= 1.0f;
    case Kind::FadeGroupOut:
      return static_cast<CanvasGroup&>(target).alpha() <= 0.0f;
    default:
      // The comparison is strict: a tween of time 0 has elapsed 0 at its first step, so that step
      // writes the goal and a later one ends the tween.
      return elapsed > time;
  }
}

bool IsFade(Kind kind) {
  return kind == Kind::FadeImage || kind == Kind::FadeGroupIn || kind == Kind::FadeGroupOut;
}

}  // namespace

float TransitionTable::Progress(double elapsed, float duration) {
  if (!(duration > 0.0f)) return 1.0f;
  return static_cast<float>(std::clamp(elapsed / duration, 0.0, 1.0));
}

TransitionTable::Lease::~Lease() {
  if (table_) table_->Drop(index_);
}

void TransitionTable::Lease::RethrowError() const {
  if (error_) std::rethrow_exception(error_);
}

TransitionTable::TransitionTable(engine::World& world) : world_(world) {
  system_ = world_.AddSystem(engine::FramePhase::BeforeRoutines, [this](engine::World&) { Run(); });
}

TransitionTable::~TransitionTable() {
  // The system's callback holds this table, so it goes first. Leases may outlive the table; with
  // table_ cleared their destructors no longer call Drop on it.
  world_.RemoveSystem(system_);
  for (Entry& entry : entries_)
    if (entry.lease) entry.lease->table_ = nullptr;
}

void TransitionTable::Start(Kind kind, engine::Ref<Component> target, Vector4 goal, float time,
                            Lease& lease) {
  Component* live = target.get();
  if (!live) return;
  Entry entry;
  entry.kind = kind;
  entry.time = time;
  entry.start = Begin(kind, *live, goal);
  entry.goal = goal;
  entry.target = std::move(target);
  entry.realTime = world_.time().timeAsDouble();
  // A tween that ends in its first step never enters the table, and its lease stays over. The
  // index is taken only after the step, because listeners called by Begin or Step may have added
  // entries of their own.
  if (!Step(entry, entry.realTime, world_.time().frameCount())) return;
  entry.lease = &lease;
  lease.table_ = this;
  lease.index_ = entries_.size();
  entries_.push_back(std::move(entry));
}

bool TransitionTable::Step(Entry& entry, double now, std::int64_t frame) {
  Component* target = entry.target.get();
  if (!target) return false;
  if (AtEnd(entry.kind, *target, entry.elapsed, entry.time)) {
    if (!IsFade(entry.kind)) Write(entry.kind, *target, entry.goal);
    // Listeners may start tweens (and move the table): `entry` is not touched after this.
    Transition::completedEvent().Invoke(NameOf(entry.kind), target->gameObject());
    return false;
  }
  // The write uses the time counted up to the previous step; the gap since then is added
  // afterwards. With steps 0.05 s apart, the first two writes both give the start value and the
  // third gives the value at 0.05 s.
  Write(entry.kind, *target, Lerp(entry.start, entry.goal, Progress(entry.elapsed, entry.time)));
  entry.elapsed += now - entry.realTime;
  entry.realTime = now;
  entry.due = now + Transition::timeStep;
  entry.frame = frame;
  return true;
}

// One step over the table, each tween guarded: an exception ends that tween
// (and, thrown again by its routine, that routine) and the walk goes on.
void TransitionTable::Run() {
  const engine::Time& time = world_.time();
  const double now = time.timeAsDouble();
  const double ready = now + engine::Time::kWaitSlack;
  const std::int64_t frame = time.frameCount();
  const std::size_t count = entries_.size();  // tweens started meanwhile wait for the next frame
  running_ = true;
  std::size_t i = 0;
  while (i < count) {
    // The index lives outside the try block, so the walk can go on after a throw: if entry 2 of 5
    // throws, it is finished with the error and the inner loop starts again at 3.
    try {
      for (; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.over || frame <= entry.frame || ready < entry.due) continue;
        // Finish takes the index because a listener may have started tweens and moved the vector,
        // which leaves `entry` dangling.
        if (!Step(entry, now, frame)) Finish(i);
      }
    } catch (...) {
      Finish(i, std::current_exception());
      ++i;
    }
  }
  running_ = false;
  // Compacts once at least a quarter of the entries are over: 2 of 8 is enough, 2 of 9 is not.
  if (overEntries_ > 0 && overEntries_ * 4 >= entries_.size()) Compact();
}

void TransitionTable::Finish(std::size_t index, std::exception_ptr error) {
  Entry& entry = entries_[index];
  // A listener may stop this tween's own routine during its last step. Drop then finishes the
  // entry first and Run comes here again, so without this test it would be counted twice.
  if (entry.over) return;
  entry.over = true;
  entry.target = nullptr;
  ++overEntries_;
  if (Lease* lease = std::exchange(entry.lease, nullptr)) {
    // The lease is over and holds its error before the wake, so the routine finds both settled
    // when it resumes.
    lease->table_ = nullptr;
    lease->error_ = std::move(error);
    lease->wake_.Wake();
  }
}

void TransitionTable::Drop(std::size_t index) {
  Entry& entry = entries_[index];
  // The lease is being destroyed, so it is detached before Finish could wake it.
  entry.lease = nullptr;
  Finish(index);
  // Removing the last entry shifts no other index. During a walk the length must stay, since Run
  // counts up to a size taken beforehand.
  if (!running_ && index + 1 == entries_.size()) {
    entries_.pop_back();
    --overEntries_;
  }
}

void TransitionTable::Compact() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].over) continue;
    if (kept != i) entries_[kept] = std::move(entries_[i]);
    // An entry that is not over always has a lease, since Finish marks the one and detaches the
    // other together. With A, B (over) and C, C moves to 1 and its lease's index changes from 2 to
    // 1; start order is kept.
    entries_[kept].lease->index_ = kept;
    ++kept;
  }
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
  overEntries_ = 0;
}
