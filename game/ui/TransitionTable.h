#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

// The running tweens of one world that drive a property toward a goal
// (Transition's Move, MoveLocal, MoveRect, Scale, Rotate, RotateLocal, FadeIn
// and FadeOut), stepped together as one table by one frame system just before
// the routines phase instead of a routine step each. Every tween still has the
// routine Transition handed out: that routine runs the tween's first step
// inside its start, then waits until the table wakes it at the tween's end, so
// the tween stops with the routine's behaviour, and an exception thrown by one
// of its steps (a listener's) ends that routine and is reported with it.
//
// Tweens step in the order they started, each once its wait of
// Transition::timeStep of game time is over and never in the frame it took its
// previous step, and each step does what a step of its routine did.
class TransitionTable {
 public:
  enum class Kind : unsigned char {
    Move,
    MoveLocal,
    MoveRect,
    Scale,
    Rotate,
    RotateLocal,
    FadeImage,
    FadeGroupIn,
    FadeGroupOut,
  };

  // What the routine of a tween holds while it waits for the tween's end.
  class Lease {
   public:
    Lease() = default;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    // The routine is gone before the tween's end (stopped with its behaviour): the tween ends too.
    ~Lease();

    bool over() const { return table_ == nullptr; }
    engine::RoutineWake& wake() { return wake_; }
    // Rethrows what a step of the tween threw, if anything.
    void RethrowError() const;

   private:
    friend class TransitionTable;
    TransitionTable* table_ = nullptr;  // while the tween runs
    std::size_t index_ = 0;
    engine::RoutineWake wake_;
    std::exception_ptr error_;
  };

  explicit TransitionTable(engine::World& world);
  ~TransitionTable();
  TransitionTable(const TransitionTable&) = delete;
  TransitionTable& operator=(const TransitionTable&) = delete;

  // Runs the first step of a tween of `kind` on `target` toward `goal` (as many
  // components as the property has) over `time` seconds. While it runs it is in
  // the table and `lease` is not over; when it ends the lease's wake is given.
  void Start(Kind kind, engine::Ref<engine::Component> target, engine::Vector4 goal, float time,
             Lease& lease);

  // t of a tween: elapsed over duration, clamped; a tween without duration is at its end at once.
  static float Progress(double elapsed, float duration);

 private:
  struct Entry {
    double due = 0.0;        // game time at which its wait of a time step is over
    double realTime = 0.0;   // the game clock at its previous step
    double elapsed = 0.0;    // game seconds counted since it began
    std::int64_t frame = 0;  // of its previous step
    engine::Vector4 start{0.0f};
    engine::Vector4 goal{0.0f};
    float time = 0.0f;
    Kind kind = Kind::Move;
    bool over = false;
    engine::Ref<engine::Component> target;
    Lease* lease = nullptr;
  };

  // One step at game time `now` in `frame`; false once the tween ended (its
  // target gone, or its end reached and announced).
  bool Step(Entry& entry, double now, std::int64_t frame);
  void Run();
  // Ends the tween at `index`: its lease is told (with `error`) and its routine woken.
  void Finish(std::size_t index, std::exception_ptr error = nullptr);
  void Drop(std::size_t index);
  void Compact();

  engine::World& world_;
  engine::SystemId system_ = 0;
  std::vector<Entry> entries_;  // in start order
  std::size_t overEntries_ = 0;
  bool running_ = false;  // the system walks the table: it keeps its order and length
};
