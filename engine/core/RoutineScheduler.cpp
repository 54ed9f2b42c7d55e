/*
 * Runs started coroutines step by step in start order and also holds delayed calls of plain
 * functions. A routine goes from Start through Resume, which runs one step, to Suspend, which
 * files its wait, or to End. Long game-time waits are parked in a tick wheel and wake waits are
 * parked outright, so RunRoutines visits only records whose bit is set in awake_. BeginFrame must
 * come before RunRoutines to let newly started routines in, and EndFrame reclaims the records of
 * ended ones.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/WorldImpl.h"

namespace engine {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
constexpr std::uint32_t kNone = detail::RoutineList::kNone;
constexpr std::size_t kWordBits = 64;

// Schedulers alive on this thread, so that a handle can tell whether its own still is.
struct LiveScheduler {
  const RoutineScheduler* scheduler;
  std::uint32_t serial;
};
thread_local std::vector<LiveScheduler> tSchedulers;
// The one found last, looked at first.
thread_local constinit const RoutineScheduler* tLastLive = nullptr;
thread_local constinit std::uint32_t tLastSerial = 0;
std::atomic<std::uint32_t> gNextSerial{1};

std::int64_t TickOf(double time) {
  // Waits beyond any game's length share one far tick (the number stays in range).
  constexpr double kFar = 1e15;
  if (!(time < kFar)) time = kFar;
  return static_cast<std::int64_t>(std::floor(time * RoutineScheduler::kTicksPerSecond));
}

}  // namespace

RoutineScheduler::RoutineScheduler(World& world)
    : world_(world), serial_(gNextSerial.fetch_add(1, std::memory_order_relaxed)) {
  wheel_.resize(kWheelTicks);
  tSchedulers.push_back({this, serial_});
}

RoutineScheduler::~RoutineScheduler() {
  EndAll();
  std::erase_if(tSchedulers, [this](const LiveScheduler& live) { return live.scheduler == this; });
  if (tLastLive == this) tLastLive = nullptr;
}

// The pointer is only compared until it is found among the live schedulers, so a stale one gives
// nullptr. The serial must match too, because a new scheduler can be built at an old address. The
// list is per thread, so a lookup from a thread other than the scheduler's own finds nothing.
RoutineScheduler* RoutineScheduler::Live(const RoutineScheduler* scheduler, std::uint32_t serial) {
  if (!scheduler) return nullptr;
  if (scheduler != tLastLive || serial != tLastSerial) {
    const auto found = std::find_if(tSchedulers.begin(), tSchedulers.end(), [&](const auto& live) {
      return live.scheduler == scheduler && live.serial == serial;
    });
    if (found == tSchedulers.end()) return nullptr;
    tLastLive = scheduler;
    tLastSerial = serial;
  }
  return const_cast<RoutineScheduler*>(scheduler);
}

void RoutineScheduler::EndAll() {
  // Positions stay put while every routine ends; routines that ending ones
  // start on the way are ended too.
  iterating_ = true;
  for (std::size_t position = 0; position < records_.size(); ++position) End(position);
  iterating_ = false;
  records_.clear();
  details_.clear();
  awake_.clear();
  for (auto& bucket : wheel_) bucket.clear();
  endedRecords_ = 0;
  frameRecords_ = 0;
  delayed_.clear();
}

// ---------------------------------------------------------------- routines

RoutineHandle RoutineScheduler::Start(Behaviour& host, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (!host.alive() || !host.gameObject()->activeInHierarchy()) {
    world_.log().Error("Routine not started: '" + (host.alive() ? host.name() : std::string()) +
                       "' is inactive or destroyed");
    return {};
  }
  const std::uint32_t slot = NewSlot();
  const std::size_t position = records_.size();
  Routine::Handle top = routine.Release();
  // The link must be set before the first resume: awaiters reach the step record through it, and
  // with a zero link they would record no wait.
  top.promise().link = reinterpret_cast<std::uintptr_t>(&step_);
  records_.push_back(Record{kNever, top, slot, detail::WaitKind::None, State::Running});
  Detail& detail = details_.emplace_back();
  detail.top = top;
  detail.host = &host;
  if (!name.empty()) detail.name = std::make_unique<const std::string>(std::move(name));
  if (awake_.size() * kWordBits < records_.size()) awake_.push_back(0);
  slots_[slot].position = static_cast<std::uint32_t>(position);
  SetAwake(position, true);
  Link(host.routines_, slot);
  // Read before the first step, since End raises the generation: if the routine finishes inside
  // Resume, the returned handle no longer matches and reads as stopped.
  const std::uint32_t generation = slots_[slot].generation;

  detail::CurrentScope current(&world_);
  // Outside a frame the first step is a callback of its own: nothing is collected under it.
  ++world_.callbackDepth_;
  // A routine may start another inside its step: the outer step is kept aside,
  // and its record found again, as the records may have moved.
  detail::StepWait outer = std::move(step_);
  Resume(position);
  step_ = std::move(outer);
  if (step_.position < records_.size()) step_.record = &records_[step_.position];
  --world_.callbackDepth_;
  return RoutineHandle(this, serial_, slot, generation);
}

std::uint32_t RoutineScheduler::NewSlot() {
  if (!freeSlots_.empty()) {
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    return slot;
  }
  slots_.emplace_back();
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

void RoutineScheduler::Link(detail::RoutineList& list, std::uint32_t slot) {
  Slot& entry = slots_[slot];
  // The list links slot numbers rather than positions, because Compact moves records but a slot
  // stays the same until its routine ends.
  entry.previous = list.last;
  entry.next = kNone;
  if (list.last != kNone)
    slots_[list.last].next = slot;
  else
    list.first = slot;
  list.last = slot;
  ++list.count;
}

void RoutineScheduler::Unlink(detail::RoutineList& list, std::uint32_t slot) {
  Slot& entry = slots_[slot];
  if (entry.previous != kNone)
    slots_[entry.previous].next = entry.next;
  else
    list.first = entry.next;
  if (entry.next != kNone)
    slots_[entry.next].previous = entry.previous;
  else
    list.last = entry.previous;
  entry.previous = entry.next = kNone;
  --list.count;
}

// The awaiter the step suspends on writes its wait into the record (a step
// that suspends on anything else finds kind None and resumes next frame). The
// phase looks at each record once (and is not entered again from a step), so
// a running record needs no other mark than its state. step_.ended and
// step_.error are clear between steps: a step that ends hands both on.
[[gnu::always_inline]] inline void RoutineScheduler::Resume(std::size_t position) {
  Record& record = records_[position];
  const std::coroutine_handle<> leaf = record.leaf;
  record.state = State::Running;
  record.kind = detail::WaitKind::None;
  step_.record = &record;
  step_.position = position;
  leaf.resume();
  // The step may have started routines: the records may have moved.
  Record& after = records_[position];
  // A step that was asked to stop comes back as Stopping and falls through to End, even though it
  // suspended on a wait.
  if (!step_.ended && after.state == State::Running) {
    after.state = State::Waiting;
    // The next frame (the most common wait) is filed as it stands.
    if (after.kind != detail::WaitKind::NextFrame) Suspend(position);
    return;
  }
  // An error is reported only when the outermost routine finished with it; one from a nested
  // routine was rethrown in its parent by Awaiter::await_resume and may have been caught there.
  if (std::exchange(step_.ended, false) && step_.error) {
    const Detail& detail = details_[position];
    Behaviour* host = detail.host && detail.host->alive() ? detail.host : nullptr;
    world_.ReportCaught(host, "routine", std::exchange(step_.error, nullptr));
  }
  End(position);
}

// Waits count from the time the step suspended at.
void RoutineScheduler::Suspend(std::size_t position) {
  Record& record = records_[position];
  const Time& time = world_.time();
  switch (record.kind) {
    case detail::WaitKind::None:
      record.due = -kNever;
      return;
    case detail::WaitKind::NextFrame:
      return;
    case detail::WaitKind::GameTime: {
      const double seconds = record.due;
      // At game time 10.0 a wait of 0.5 is due at 10.5. A negative wait gives a time already past,
      // so the next phase that covers the record ends it, and an infinite one is parked for good.
      record.due = time.timeAsDouble() + seconds;
      if (seconds >= kParkSeconds) Park(position);
      return;
    }
    case detail::WaitKind::Realtime:
      // The record's own due is set to never so that the game clock cannot end this wait;
      // CheckSlowWait compares realDue instead.
      details_[position].realDue = time.realtimeAsDouble() + record.due;
      record.due = kNever;
      return;
    case detail::WaitKind::Until:
      record.due = kNever;
      // This points into the awaiter inside the suspended frame, so it is valid only until the
      // routine resumes or its frame is destroyed.
      details_[position].condition = step_.condition;
      return;
    case detail::WaitKind::Wake: {
      record.due = kNever;
      record.state = State::Parked;
      SetAwake(position, false);
      // The wake is given slot and generation rather than a position, which Compact could change;
      // after the routine ended, the generation no longer matches.
      RoutineWake& wake = *step_.wake;
      wake.scheduler_ = this;
      wake.serial_ = serial_;
      wake.slot_ = record.slot;
      wake.generation_ = slots_[record.slot].generation;
      return;
    }
  }
}

[[gnu::always_inline]] inline void RoutineScheduler::SetAwake(std::size_t position, bool awake) {
  // Position 70 is bit 6 of word 1.
  const std::uint64_t bit = std::uint64_t{1} << (position % kWordBits);
  std::uint64_t& word = awake_[position / kWordBits];
  word = awake ? word | bit : word & ~bit;
}

bool RoutineScheduler::IsRunning(std::uint32_t slot, std::uint32_t generation) const {
  if (slot >= slots_.size() || slots_[slot].generation != generation) return false;
  const State state = records_[slots_[slot].position].state;
  return state != State::Stopping && state != State::Ended;
}

void RoutineScheduler::Stop(std::uint32_t slot, std::uint32_t generation) {
  if (slot < slots_.size() && slots_[slot].generation == generation)
    RequestStop(slots_[slot].position);
}

void RoutineScheduler::WakeRoutine(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= slots_.size() || slots_[slot].generation != generation) return;
  const std::size_t position = slots_[slot].position;
  Record& record = records_[position];
  // Wakes for a routine that is not parked on one are ignored. Otherwise the record becomes a
  // next-frame wait for the phase to pick up; nothing is resumed inside this call.
  if (record.state != State::Parked || record.kind != detail::WaitKind::Wake) return;
  record.state = State::Waiting;
  record.kind = detail::WaitKind::NextFrame;
  record.due = -kNever;
  SetAwake(position, true);
}

void RoutineScheduler::RequestStop(std::size_t position) {
  // Destroying a coroutine that is not suspended is undefined, so a running one is only marked,
  // and Resume ends it afterwards.
  Record& record = records_[position];
  // A routine that is mid-step ends when its step returns.
  if (record.state == State::Running)
    record.state = State::Stopping;
  else if (record.state != State::Stopping)
    End(position);
}

void RoutineScheduler::End(std::size_t position) {
  Record& record = records_[position];
  if (record.state == State::Ended) return;
  record.state = State::Ended;
  record.due = kNever;
  record.kind = detail::WaitKind::None;
  record.leaf = {};
  SetAwake(position, false);
  const std::uint32_t slot = record.slot;
  Detail& detail = details_[position];
  // The bookkeeping is finished before destroy, because destructors in the frame can start or stop
  // routines and so move the records; record and detail must not be used after it. The freed slot
  // may be taken again by then.
  Routine::Handle top = std::exchange(detail.top, {});
  if (Behaviour* host = std::exchange(detail.host, nullptr)) Unlink(host->routines_, slot);
  detail.condition = nullptr;
  detail.name.reset();
  ++slots_[slot].generation;
  freeSlots_.push_back(slot);
  ++endedRecords_;
  if (top) {
    // The frames' destructors are callbacks too.
    ++world_.callbackDepth_;
    // Only the outermost handle is destroyed: a nested routine awaited as a temporary is owned by
    // its parent's frame and goes with it.
    top.destroy();
    --world_.callbackDepth_;
  }
  if (!iterating_) DropEndedTail();
}

void RoutineScheduler::DropEndedTail() {
  while (!records_.empty() && records_.back().state == State::Ended) {
    records_.pop_back();
    details_.pop_back();
    --endedRecords_;
  }
  // A routine started later in this frame may take a dropped position.
  frameRecords_ = std::min(frameRecords_, records_.size());
}

void RoutineScheduler::Compact() {
  std::size_t kept = 0;
  for (std::size_t position = 0; position < records_.size(); ++position) {
    if (records_[position].state == State::Ended) continue;
    if (kept != position) {
      // Records keep their relative order, which is the start order the phase follows. With
      // positions 0 to 3 live, ended, live, live, the last two move to 1 and 2 and their slots are
      // updated to match.
      records_[kept] = records_[position];
      details_[kept] = std::move(details_[position]);
    }
    slots_[records_[kept].slot].position = static_cast<std::uint32_t>(kept);
    ++kept;
  }
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(kept), records_.end());
  details_.erase(details_.begin() + static_cast<std::ptrdiff_t>(kept), details_.end());
  awake_.assign((kept + kWordBits - 1) / kWordBits, 0);
  for (std::size_t position = 0; position < kept; ++position)
    if (records_[position].state != State::Parked) SetAwake(position, true);
  endedRecords_ = 0;
  frameRecords_ = std::min(frameRecords_, kept);
}

void RoutineScheduler::StopRoutinesOf(Behaviour& host, const std::string_view* name) {
  const detail::RoutineList& list = host.routines_;
  if (list.count == 0) return;
  const auto matches = [&](std::uint32_t slot) {
    const Detail& detail = details_[slots_[slot].position];
    // A null name matches every routine of the host, and an unnamed routine matches no given name,
    // not even an empty one.
    return !name || (detail.name && *detail.name == *name);
  };
  if (list.count == 1) {
    if (matches(list.first)) RequestStop(slots_[list.first].position);
    return;
  }
  // Ending routines runs their frames' destructors, which may start or stop
  // others: the routines to stop are chosen first.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> chosen;
  chosen.reserve(list.count);
  for (std::uint32_t slot = list.first; slot != kNone; slot = slots_[slot].next)
    if (matches(slot)) chosen.emplace_back(slot, slots_[slot].generation);
  // Stop compares the generation, so a chosen routine that an earlier destructor already ended is
  // skipped, even if its slot has been reused.
  for (const auto& [slot, generation] : chosen) Stop(slot, generation);
}

// ---------------------------------------------------------------- the wheel

void RoutineScheduler::Park(std::size_t position) {
  Record& record = records_[position];
  record.state = State::Parked;
  SetAwake(position, false);
  if (!std::isfinite(record.due)) return;  // never due
  // The slack comes off before rounding down, so the tick arrives no later than the moment the
  // phase would accept the due time. Waking early does no harm, as the phase still compares due.
  const std::int64_t tick = TickOf(record.due - detail::kTimeSlack);
  // The bucket of a tick already passed is not visited again until the wheel comes round, so the
  // record stays awake instead.
  if (tick <= wheelTick_) {
    record.state = State::Waiting;
    SetAwake(position, true);
    return;
  }
  wheel_[static_cast<std::size_t>(tick) % kWheelTicks].push_back(
      WheelEntry{record.slot, slots_[record.slot].generation, tick});
}

void RoutineScheduler::AdvanceWheel(double gameTime) {
  const std::int64_t target = TickOf(gameTime);
  if (target <= wheelTick_) return;
  // One turn visits every bucket, so a larger jump needs no more. From tick 100 to 103 the buckets
  // of 101, 102 and 103 are visited.
  const auto ticks = std::min<std::int64_t>(target - wheelTick_, kWheelTicks);
  for (std::int64_t tick = wheelTick_ + 1; tick <= wheelTick_ + ticks; ++tick) {
    auto& bucket = wheel_[static_cast<std::size_t>(tick) % kWheelTicks];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      // A bucket also holds entries one or more turns ahead; those have a tick beyond the target
      // and are kept.
      if (bucket[i].tick <= target)
        Wake(bucket[i]);
      else
        bucket[kept++] = bucket[i];
    }
    bucket.resize(kept);
  }
  wheelTick_ = target;
}

void RoutineScheduler::Wake(const WheelEntry& entry) {
  const Slot& slot = slots_[entry.slot];
  if (slot.generation != entry.generation) return;  // ended meanwhile
  Record& record = records_[slot.position];
  if (record.state != State::Parked) return;
  record.state = State::Waiting;
  SetAwake(slot.position, true);
}

// ---------------------------------------------------------------- the phase

void RoutineScheduler::BeginFrame() {
  frameRecords_ = records_.size();
}

void RoutineScheduler::RunRoutines() {
  if (iterating_) return;  // a step that steps the world does not run routines again
  const Time& time = world_.time();
  AdvanceWheel(time.timeAsDouble());
  const double gameTime = time.timeAsDouble() + detail::kTimeSlack;
  const double realTime = time.realtimeAsDouble() + detail::kTimeSlack;
  const std::size_t limit = std::min(frameRecords_, records_.size());
  iterating_ = true;
  for (std::size_t base = 0; base < limit; base += kWordBits) {
    const std::size_t word = base / kWordBits;
    // With limit 70 and base 64 the mask is (1 << 6) - 1, the lowest six bits. A full word is
    // handled apart because shifting a 64-bit value by 64 is undefined.
    const std::uint64_t inFrame =
        limit - base >= kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << (limit - base)) - 1;
    // A step may end or park other records of this word: an ended record
    // reads as never due, and only a record's own step parks it.
    std::uint64_t bits = awake_[word] & inFrame;
    // Lowest bit first gives start order. The bits are a copy, so a record of this word woken by a
    // step waits for a later phase, while one in a later word can still be reached in this one.
    while (bits != 0) {
      const std::size_t position = base + static_cast<std::size_t>(std::countr_zero(bits));
      bits &= bits - 1;
      const Record& record = records_[position];
      // Most records are decided here: the next frame, and short game-time waits.
      if (gameTime >= record.due)
        Resume(position);
      else if (record.kind > detail::WaitKind::GameTime)
        CheckSlowWait(position, realTime);
    }
  }
  iterating_ = false;
}

void RoutineScheduler::CheckSlowWait(std::size_t position, double realTime) {
  const detail::WaitKind kind = records_[position].kind;
  if (kind == detail::WaitKind::Realtime) {
    if (realTime >= details_[position].realDue) Resume(position);
    return;
  }
  if (kind != detail::WaitKind::Until) return;
  const std::function<bool()>* condition = details_[position].condition;
  bool ready = false;
  if (!world_.Guard(details_[position].host, "routine condition",
                    [&] { ready = !condition || (*condition)(); })) {
    End(position);
    return;
  }
  if (ready && records_[position].state == State::Waiting) Resume(position);
}

void RoutineScheduler::EndFrame() {
  // Moving records is put off until at least a quarter have ended: with 100 records, 25 ended ones
  // trigger Compact and 24 only trim the tail.
  if (endedRecords_ * 4 >= records_.size() && endedRecords_ > 0)
    Compact();
  else
    DropEndedTail();
}

// ---------------------------------------------------------------- delayed calls

void RoutineScheduler::Invoke(Behaviour& host, std::string key, float delay,
                              std::function<void()> action) {
  const Time& time = world_.time();
  DelayedCall call;
  call.host = &host;
  call.hostHandle = detail::HandleOf(&host);
  call.key = std::move(key);
  // A negative, infinite or NaN delay counts as zero.
  call.due = time.timeAsDouble() + (std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
  // RunDelayedCalls skips the frame in which the call was made: a zero delay given in frame 7 runs
  // in frame 8 at the earliest.
  call.frame = time.frameCount();
  call.action = std::move(action);
  delayed_.push_back(std::move(call));
  ++host.pendingInvokes_;
}

void RoutineScheduler::CancelInvoke(Behaviour& host, const std::string* key) {
  if (host.pendingInvokes_ == 0) return;
  for (auto& call : delayed_)
    if (call.host == &host && !call.over && (!key || call.key == *key)) {
      // Only marked here, since this can be called from an action while RunDelayedCalls is walking
      // the list; that loop erases it later.
      call.over = true;
      --host.pendingInvokes_;
    }
}

bool RoutineScheduler::IsInvoking(const Behaviour& host, const std::string& key) const {
  if (host.pendingInvokes_ == 0) return false;
  for (const auto& call : delayed_)
    if (call.host == &host && !call.over && call.hostHandle->object && call.key == key) return true;
  return false;
}

void RoutineScheduler::RunDelayedCalls() {
  if (delayed_.empty()) return;
  const Time& time = world_.time();
  // Calls added by an action lie beyond this count and wait for a later pass.
  const std::size_t n = delayed_.size();
  const double now = time.timeAsDouble();
  for (std::size_t i = 0; i < n; ++i) {
    DelayedCall& call = delayed_[i];
    if (call.over) continue;
    // A cleared object means that the host is gone, so call.host must not be touched, not even to
    // lower its count.
    if (!call.hostHandle->object) {
      call.over = true;
      continue;
    }
    if (time.frameCount() <= call.frame || now + detail::kTimeSlack < call.due) continue;
    // Marked and uncounted before the action runs, so that a CancelInvoke from inside it does not
    // lower pendingInvokes_ a second time.
    call.over = true;
    auto action = std::move(call.action);  // `delayed_` may grow during the call
    Behaviour* host = call.host;
    --host->pendingInvokes_;
    world_.Guard(host, "delayed call", [&] { action(); });
  }
  std::erase_if(delayed_, [](const DelayedCall& c) { return c.over; });
}

}  // namespace engine
