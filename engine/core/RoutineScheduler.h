// RoutineScheduler: the world's routines and delayed calls (Behaviour::
// StartRoutine and Invoke), run in the world's routines phase. See Routine.h
// for the rules a routine lives by.
//
// Routines live as small records in one array, in the order they were
// started; the routines phase walks that array once, so routines resume in
// start order. A handle names a routine by a slot of a slot table and the
// generation of that slot, which changes whenever the slot is freed, so a
// handle kept past its routine's end reads as stopped.
//
// The phase looks only at the records that may resume: a bitset holds one
// bit per record that waits for the next frame, for a short game-time wait,
// for real time or for a condition. Game-time waits of kParkSeconds or more
// leave the bitset for a timing wheel of game-time ticks; the tick in which
// such a wait is due sets its bit again and the exact due time decides from
// there, so they still resume in start order; a routine waiting for a wake
// (RoutineWake) is out of it until woken. A step suspended during a
// frame, before or inside the routines phase, does not resume in that frame:
// the phase looks only at the records that existed when the frame began.
// Ended records leave their bit at once and the array once enough of them
// gathered (order kept). Handles and wakes are used on the thread of their
// world, as the world itself is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;
class World;

class RoutineScheduler {
 public:
  // Game-time waits at least this long wait in the timing wheel.
  static constexpr double kParkSeconds = 0.1;
  // The wheel: ticks of game time, and how many ticks it spans; a longer
  // wait is looked at again once per turn until it is due.
  static constexpr double kTicksPerSecond = 32.0;
  static constexpr std::size_t kWheelTicks = 256;

  explicit RoutineScheduler(World& world);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // ---- routines
  // Runs the first step of `routine` on `host` now; on an inactive or
  // destroyed host it logs an error and returns an empty handle.
  RoutineHandle Start(Behaviour& host, Routine routine, std::string name);
  // Every routine of `host`, or only those started under `*name`. A routine
  // in the middle of its step ends when the step returns.
  void StopRoutinesOf(Behaviour& host, const std::string_view* name = nullptr);
  // Ends every routine (the world is going away), then drops the delayed calls.
  void EndAll();

  // ---- delayed calls
  void Invoke(Behaviour& host, std::string key, float delay, std::function<void()> action);
  // Every delayed call of `host`, or only those under `*key`.
  void CancelInvoke(Behaviour& host, const std::string* key = nullptr);
  bool IsInvoking(const Behaviour& host, const std::string& key) const;

  // ---- frame
  // A frame begins: what starts from now on resumes next frame at the earliest.
  void BeginFrame();
  void RunDelayedCalls();
  void RunRoutines();
  // Drops ended records once enough of them gathered, and ended delayed calls.
  void EndFrame();

 private:
  friend class RoutineHandle;
  friend class RoutineWake;
  using State = detail::RoutineRecordState;
  // What the phase reads of every record it looks at, kept small and together.
  using Record = detail::RoutineRecord;
  // The rest of a record, at the same index.
  struct Detail {
    Routine::Handle top;  // owned; destroyed when the routine ends
    Behaviour* host = nullptr;
    const std::function<bool()>* condition = nullptr;
    double realDue = 0.0;
    std::unique_ptr<const std::string> name;  // none for unnamed routines
  };
  struct Slot {
    std::uint32_t position = 0;  // of the record
    std::uint32_t generation = 1;
    // Neighbours in the host's list (detail::RoutineList).
    std::uint32_t previous = detail::RoutineList::kNone;
    std::uint32_t next = detail::RoutineList::kNone;
  };
  struct WheelEntry {
    std::uint32_t slot;
    std::uint32_t generation;
    std::int64_t tick;
  };
  struct DelayedCall {
    Behaviour* host = nullptr;
    std::shared_ptr<detail::RefHandle> hostHandle;
    std::string key;
    double due = 0.0;
    std::int64_t frame = 0;
    std::function<void()> action;
    bool over = false;
  };

  // The scheduler a handle names, when it is still alive on this thread.
  static RoutineScheduler* Live(const RoutineScheduler* scheduler, std::uint32_t serial);
  bool IsRunning(std::uint32_t slot, std::uint32_t generation) const;
  void Stop(std::uint32_t slot, std::uint32_t generation);
  void WakeRoutine(std::uint32_t slot, std::uint32_t generation);

  std::uint32_t NewSlot();
  void Link(detail::RoutineList& list, std::uint32_t slot);
  void Unlink(detail::RoutineList& list, std::uint32_t slot);
  void Resume(std::size_t position);
  // Turns the wait the step's awaiter wrote into the record into a due time.
  void Suspend(std::size_t position);
  void CheckSlowWait(std::size_t position, double realTime);
  void RequestStop(std::size_t position);
  void End(std::size_t position);
  void DropEndedTail();
  void Compact();
  void Park(std::size_t position);
  void AdvanceWheel(double gameTime);
  void Wake(const WheelEntry& entry);
  void SetAwake(std::size_t position, bool awake);

  World& world_;
  const std::uint32_t serial_;
  std::vector<Record> records_;
  std::vector<Detail> details_;
  std::vector<std::uint64_t> awake_;  // one bit per record
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<std::vector<WheelEntry>> wheel_;
  std::int64_t wheelTick_ = 0;  // the last tick whose bucket was looked at
  std::size_t endedRecords_ = 0;
  std::size_t frameRecords_ = 0;  // records that existed when the frame began
  bool iterating_ = false;        // the phase walks the array: it keeps its length
  // The running step (see detail::StepWait).
  detail::StepWait step_;

  std::vector<DelayedCall> delayed_;
};

}  // namespace engine
