/*
 * Exercises routines, which are coroutines that a behaviour starts and the world resumes as its
 * frames are stepped. Starting one runs its body up to the first unfinished wait, and later frames
 * carry it on. The tests write to journals, counters or lists of end times from inside the
 * routines, step the world by frames of 0.1 s, and compare what was recorded. Routines hold
 * references to those records, so the records have to live as long as a routine may still be
 * resumed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

class Host : public engine::Behaviour {};

struct Fixture {
  std::vector<std::string> journal;  // outlives the world
  TestWorld world;
  // Built from world, so it has to stay declared after it: members are initialised in declaration
  // order.
  Host* host = world.CreateObject("Host")->AddComponent<Host>();
};

// The wait comes as a plain function pointer, so a lambda passed here cannot capture. It is called
// when the body reaches the co_await, which makes the wait begin at that moment.
engine::Routine Steps(std::vector<std::string>& journal, engine::WaitAwaiter (*wait)()) {
  journal.push_back("first");
  co_await wait();
  journal.push_back("second");
}

TEST(Routine, FirstStepRunsInsideTheStartCallAndWaitZeroResumesNextFrame) {
  Fixture f;
  f.host->StartRoutine(Steps(f.journal, [] { return engine::Wait(0.0f); }));
  EXPECT_EQ(f.journal, std::vector<std::string>{"first"});
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"first", "second"}));
}

// Starts a routine from its per-frame step, once.
class StartsInUpdate : public engine::Behaviour {
 public:
  std::vector<std::string>* journal = nullptr;
  void Update() override {
    if (started) return;
    // Set before the start so that later frames do not start a second routine.
    started = true;
    StartRoutine(Steps(*journal, [] { return engine::NextFrame(); }));
  }
  bool started = false;
};

TEST(Routine, AWaitStartedDuringAFrameNeverEndsInThatFrame) {
  Fixture f;
  auto* s = f.world.CreateObject("S")->AddComponent<StartsInUpdate>();
  s->journal = &f.journal;
  // Update starts the routine within this step, so its wait begins in the middle of a frame. The
  // same step must not also resume it, or both entries would be there already.
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, std::vector<std::string>{"first"});
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"first", "second"}));
}

// The vector and the world are held by reference across the wait and must outlive the routine;
// seconds is copied into the coroutine.
engine::Routine Timed(std::vector<double>& ends, engine::World& world, float seconds) {
  co_await engine::Wait(seconds);
  ends.push_back(world.time().timeAsDouble());
}

// Steps frames of 0.1 s: none ends a routine before `frame`, which ends one at `time`.
void ExpectOneEndAtFrame(Fixture& f, const std::vector<double>& ends, int frame, double time) {
  // Frames count from 1. For frame 10, nine steps must leave the list empty and the tenth must add
  // exactly one entry.
  f.world.Run(frame - 1, 0.1f);
  EXPECT_TRUE(ends.empty());
  f.world.Step(0.1f);
  ASSERT_EQ(ends.size(), 1u);
  // 0.1f is not exactly 0.1, so the summed frame times need a small tolerance.
  EXPECT_NEAR(ends[0], time, 1e-6);
}

TEST(Routine, WaitResumesAtTheFirstFrameWhereEnoughGameTimePassed) {
  Fixture f;
  std::vector<double> ends;
  f.host->StartRoutine(Timed(ends, f.world, 1.0f));
  ExpectOneEndAtFrame(f, ends, 10, 1.0);
}

TEST(Routine, TimeScaleZeroFreezesGameWaitsButNotRealtimeWaits) {
  Fixture f;
  std::vector<std::string> done;
  // The captures live in the lambda object, not in the coroutine it creates. The lambda therefore
  // needs a name that lasts until the final resume; calling a temporary one would leave the
  // routine with dangling captures.
  auto game = [&]() -> engine::Routine {
    co_await engine::Wait(0.5f);
    done.push_back("game");
  };
  auto real = [&]() -> engine::Routine {
    co_await engine::WaitRealtime(0.5f);
    done.push_back("real");
  };
  f.host->StartRoutine(game());
  f.host->StartRoutine(real());
  f.world.time().SetTimeScale(0.0f);
  // Ten frames are 1 s of real time, enough for the 0.5 s realtime wait, while game time stands
  // still.
  f.world.Run(10, 0.1f);
  EXPECT_EQ(done, std::vector<std::string>{"real"});
  f.world.time().SetTimeScale(1.0f);
  // Five frames give the game wait its full 0.5 s, which shows that none of the frozen frames
  // counted towards it.
  f.world.Run(5, 0.1f);
  EXPECT_EQ(done, (std::vector<std::string>{"real", "game"}));
}

TEST(Routine, WaitUntilIsCheckedOnceAFrameFromTheNextFrameOn) {
  Fixture f;
  int checks = 0;
  bool open = false, passed = false;
  auto r = [&]() -> engine::Routine {
    co_await engine::WaitUntil([&] {
      ++checks;
      return open;
    });
    passed = true;
  };
  f.host->StartRoutine(r());
  // Starting the routine parks it without evaluating the condition, even if it would already hold.
  EXPECT_EQ(checks, 0);
  f.world.Run(3, 0.1f);
  EXPECT_EQ(checks, 3);
  open = true;
  // The fourth check sees the flag set and the routine goes on within the same frame.
  f.world.Step(0.1f);
  EXPECT_TRUE(passed);
}

engine::Routine Inner(std::vector<std::string>& journal) {
  journal.push_back("inner starts");
  co_await engine::NextFrame();
  journal.push_back("inner ends");
}

engine::Routine Outer(std::vector<std::string>& journal) {
  journal.push_back("outer starts");
  co_await Inner(journal);
  journal.push_back("outer ends");
}

TEST(Routine, AwaitingANestedRoutineRunsItToItsEnd) {
  Fixture f;
  f.host->StartRoutine(Outer(f.journal));
  // The nested routine also runs to its first wait inside the start call, with no frame stepped.
  EXPECT_EQ(f.journal, (std::vector<std::string>{"outer starts", "inner starts"}));
  // One frame is enough for both endings: the outer routine continues as soon as the inner one
  // returns, without waiting for another frame.
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal,
            (std::vector<std::string>{"outer starts", "inner starts", "inner ends", "outer ends"}));
}

// The first tick happens in the start call, so a routine still running after n frames has counted
// n + 1. The tests below rely on this.
engine::Routine Ticker(int& ticks) {
  while (true) {
    ++ticks;
    co_await engine::NextFrame();
  }
}

TEST(Routine, EndsWhenStoppedDeactivatedOrDestroyedAndNeverResumes) {
  struct Case {
    const char* how;
    // Ends the routine in one particular way; the checks after it are the same for all cases.
    std::function<void(Fixture&, engine::RoutineHandle&)> end;
  };
  const std::vector<Case> cases = {
      {"stop by handle", [](Fixture&, engine::RoutineHandle& h) { h.Stop(); }},
      {"deactivate",
       [](Fixture& f, engine::RoutineHandle&) { f.host->gameObject()->SetActive(false); }},
      {"deactivate parent",
       [](Fixture& f, engine::RoutineHandle&) {
         // The host's own active flag is left alone here; an inactive ancestor alone has to end
         // the routine.
         auto* parent = f.world.CreateObject("Parent");
         f.host->gameObject()->SetParent(parent);
         parent->SetActive(false);
       }},
      {"destroy",
       [](Fixture& f, engine::RoutineHandle&) { f.world.DestroyImmediate(f.host->gameObject()); }},
      {"stop all", [](Fixture& f, engine::RoutineHandle&) { f.host->StopAllRoutines(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Fixture f;
    int ticks = 0;
    // In the destroy case f.host is left dangling. This reference turns false instead, so it can
    // be tested before the object is used again.
    engine::Ref<Host> host = f.host;
    engine::RoutineHandle handle = f.host->StartRoutine(Ticker(ticks));
    f.world.Step(0.1f);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(handle.running());
    c.end(f, handle);
    // The handle reports the end at once, before another frame is stepped.
    EXPECT_FALSE(handle.running());
    f.world.Run(3, 0.1f);
    if (host) {
      // Reactivating the object and its parent must not revive the routine: a deactivated routine
      // has ended, it is not paused. The count therefore stays at 2, one from the start and one
      // from the single frame.
      host->gameObject()->SetActive(true);
      if (auto* parent = host->gameObject()->parent()) parent->SetActive(true);
    }
    f.world.Run(3, 0.1f);
    EXPECT_EQ(ticks, 2);
  }
}

TEST(Routine, CannotStartOnAnInactiveObject) {
  Fixture f;
  int ticks = 0;
  f.host->gameObject()->SetActive(false);
  auto handle = f.host->StartRoutine(Ticker(ticks));
  // A refused start gives an empty handle, and the body does not run even its first step.
  EXPECT_FALSE(handle);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(f.world.TakeErrorLines("Routine not started").size(), 1u);
}

TEST(Routine, UnstartedValuesStartLaterOnAnyHost) {
  Fixture f;
  int ticks = 0;
  // Calling the coroutine function only creates the routine. Its body waits for StartRoutine, so
  // the frame stepped next leaves the counter at 0.
  engine::Routine later = Ticker(ticks);
  f.world.Step(0.1f);
  EXPECT_EQ(ticks, 0);
  auto* other = f.world.CreateObject("Other")->AddComponent<Host>();
  // The routine is moved into the start call, and it counts for the host that starts it.
  other->StartRoutine(std::move(later));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(other->runningRoutineCount(), 1u);
  EXPECT_EQ(f.host->runningRoutineCount(), 0u);
}

TEST(Routine, AnExceptionEndsOnlyThatRoutine) {
  Fixture f;
  int ticks = 0;
  auto bad = [&]() -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("jammed");
  };
  f.host->StartRoutine(Ticker(ticks));
  auto handle = f.host->StartRoutine(bad());
  // The bad routine throws in the first frame. The ticker counts 1 at its start and 1 in each
  // frame, so a total of 3 means the exception cost it nothing.
  f.world.Run(2, 0.1f);
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(ticks, 3);
  auto caught = f.world.TakeCaughtExceptions();
  ASSERT_EQ(caught.size(), 1u);
  // The report names the component's class, its object and what was running.
  EXPECT_EQ(caught[0], "Exception in Host on 'Host' during routine: jammed");
}

TEST(Routine, AnExceptionInANestedRoutineReachesItsCaller) {
  Fixture f;
  std::string seen;
  auto inner = []() -> engine::Routine {
    co_await engine::NextFrame();
    throw std::runtime_error("inner failed");
  };
  auto outer = [&]() -> engine::Routine {
    try {
      // The inner routine throws after a frame's wait, long after this call began, yet the
      // exception surfaces here as from an ordinary call and can be caught.
      co_await inner();
    } catch (const std::exception& e) {
      seen = e.what();
    }
  };
  f.host->StartRoutine(outer());
  f.world.Step(0.1f);
  EXPECT_EQ(seen, "inner failed");
}

TEST(Routine, StoppingDuringANestedWaitEndsTheWholeChain) {
  Fixture f;
  auto handle = f.host->StartRoutine(Outer(f.journal));
  // The handle belongs to the outer routine, but the inner one is what is waiting. Neither may
  // write its closing entry.
  handle.Stop();
  f.world.Run(3, 0.1f);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"outer starts", "inner starts"}));
}

TEST(Routine, ARoutineThatDestroysItsOwnObjectEndsCleanly) {
  Fixture f;
  int after = 0;
  auto selfDestroy = [&]() -> engine::Routine {
    co_await engine::NextFrame();
    // The routine destroys its own host while its body is still executing. The code after this
    // call may run up to the next wait, but is not resumed from there, and f.host must not be used
    // again.
    f.world.DestroyImmediate(f.host->gameObject());
    co_await engine::NextFrame();
    ++after;
  };
  f.host->StartRoutine(selfDestroy());
  f.world.Run(3, 0.1f);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(f.world.Find("Host"), nullptr);
}

// The label is taken by value so that the coroutine keeps its own copy. A reference to the
// caller's temporary string would dangle after the first wait.
engine::Routine Ticks(std::vector<std::string>& journal, std::string label) {
  for (;;) {
    journal.push_back(label);
    co_await engine::NextFrame();
  }
}

TEST(Routine, StoppingByNameEndsOnlyTheRoutinesStartedUnderThatName) {
  Fixture f;
  auto first = f.host->StartRoutine("timeTicker", Ticks(f.journal, "a"));
  auto second = f.host->StartRoutine("timeTicker", Ticks(f.journal, "b"));
  auto other = f.host->StartRoutine("hide", Ticks(f.journal, "c"));
  auto plain = f.host->StartRoutine(Ticks(f.journal, "d"));
  // Drops the entries written by the first steps, so that what follows comes from the next frame
  // alone.
  f.journal.clear();
  f.host->StopRoutine("timeTicker");
  f.host->StopRoutine("nothing by this name");
  f.host->StopRoutine("");  // unnamed routines are not reached by name
  EXPECT_FALSE(first.running());
  EXPECT_FALSE(second.running());
  EXPECT_TRUE(other.running());
  EXPECT_TRUE(plain.running());
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"c", "d"}));

  // The same name starts afresh after a stop, and other hosts keep theirs.
  auto* elsewhere = f.world.CreateObject("Elsewhere")->AddComponent<Host>();
  auto kept = elsewhere->StartRoutine("timeTicker", Ticks(f.journal, "e"));
  auto again = f.host->StartRoutine("timeTicker", Ticks(f.journal, "a"));
  f.host->StopRoutine("hide");
  EXPECT_TRUE(again.running());
  EXPECT_TRUE(kept.running());
  f.journal.clear();
  f.world.Step(0.1f);
  // Routines resume in start order across hosts. The restarted "a" counts as new and comes after
  // "e", although its name was first used before "d" was started.
  EXPECT_EQ(f.journal, (std::vector<std::string>{"d", "e", "a"}));
}

// A one-second timer that each drawing stops and starts again, by name, from
// inside its own step: only one step is ever pending.
class TimerBlock : public engine::Behaviour {
 public:
  int steps = 0;
  void Draw() {
    // When Draw is called from Tick, this stops the very routine that is executing. Its
    // replacement is started afterwards; in the opposite order the stop would end the new one as
    // well, since both share the name.
    StopRoutine("timeTicker");
    StartRoutine("timeTicker", Tick(this));
  }
  static engine::Routine Tick(TimerBlock* self) {
    co_await engine::WaitRealtime(1.0f);
    ++self->steps;
    // Kept as the last action, because this routine has been stopped by the time the call returns.
    self->Draw();
  }
};

TEST(Routine, ANamedRoutineThatRestartsItselfKeepsOneStepPending) {
  TestWorld world;
  auto* ticker = world.CreateObject("Block")->AddComponent<TimerBlock>();
  ticker->Draw();
  ticker->Draw();  // a second drawing replaces the pending step
  world.Run(50, 0.1f);
  // 50 frames are 5 s, and each restart waits a full second from its own step, so steps fall at
  // frames 10, 20, 30, 40 and 50. Had the first drawing's step stayed pending, there would be
  // more.
  EXPECT_EQ(ticker->steps, 5);
  EXPECT_EQ(ticker->runningRoutineCount(), 1u);
}

TEST(Routine, WaitsOfNoNumberEndNextFrameAndInfiniteOnesNever) {
  struct Case {
    const char* name;
    engine::WaitAwaiter wait;
    std::int64_t endFrame;  // 0: never within the run
  };
  // Comparisons with NaN are false, so a plain test for "end time reached" would wait for ever.
  // Such waits are expected to end in frame 1, as a negative one does.
  const Case cases[] = {
      {"Wait(NaN)", engine::Wait(std::nanf("")), 1},
      {"WaitRealtime(NaN)", engine::WaitRealtime(std::nanf("")), 1},
      {"Wait(-1)", engine::Wait(-1.0f), 1},
      {"Wait(inf)", engine::Wait(INFINITY), 0},
      {"WaitRealtime(inf)", engine::WaitRealtime(INFINITY), 0},
  };
  for (const Case& c : cases) {
    Fixture f;
    std::int64_t ended = 0;
    // The world, the wait and the result come as parameters and not as captures, so the routine
    // does not depend on this lambda object; the wait is copied into the coroutine.
    auto once = [](engine::World& world, engine::WaitAwaiter wait,
                   std::int64_t& out) -> engine::Routine {
      co_await wait;
      out = world.time().frameCount();
    };
    f.host->StartRoutine(once(f.world, c.wait, ended));
    f.world.Run(20, 0.1f);
    EXPECT_EQ(ended, c.endFrame) << c.name;
  }
}

engine::Routine Once(std::vector<std::string>& journal, std::string label) {
  journal.push_back(label);
  co_await engine::NextFrame();
}

TEST(Routine, AHandleKeptPastItsRoutineReadsAsStoppedAndStopsNothingElse) {
  Fixture f;
  engine::RoutineHandle ended = f.host->StartRoutine(Once(f.journal, "first"));
  f.world.Step(0.1f);
  // The two checks differ on purpose: running() tells whether the routine is still alive, while
  // the conversion to bool only tells that the handle came from a successful start.
  EXPECT_FALSE(ended.running());
  EXPECT_TRUE(ended);  // a start happened
  // The next routine may take the ended one's place; the old handle does not reach it.
  engine::RoutineHandle next = f.host->StartRoutine(Ticks(f.journal, "next"));
  EXPECT_FALSE(ended == next);
  // Stopping through an ended handle has no effect, even if its place is in use again.
  ended.Stop();
  EXPECT_TRUE(next.running());
  EXPECT_FALSE(ended.running());
  f.journal.clear();
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, std::vector<std::string>{"next"});
  EXPECT_EQ(engine::RoutineHandle(), engine::RoutineHandle());
}

TEST(Routine, AHandleKeptPastItsWorldReadsAsStopped) {
  std::vector<std::string> journal;
  // An optional stores its value inside itself, so the second world is built in the same storage
  // as the first. An address alone cannot tell the two apart, and the old handle must still not
  // reach the new world.
  std::optional<TestWorld> world;
  world.emplace();
  auto* host = world->CreateObject("Host")->AddComponent<Host>();
  engine::RoutineHandle old = host->StartRoutine(Ticks(journal, "old"));
  world.reset();
  EXPECT_FALSE(old.running());
  // The world is already destroyed, so this must return without touching it.
  old.Stop();
  // A later world (likely at the same address) starts its own routines afresh.
  world.emplace();
  host = world->CreateObject("Host")->AddComponent<Host>();
  engine::RoutineHandle fresh = host->StartRoutine(Ticks(journal, "fresh"));
  EXPECT_FALSE(old.running());
  old.Stop();
  EXPECT_TRUE(fresh.running());
}

// Many short routines started and stopped around a few long ones: the long
// ones keep their order, and no stopped routine ever runs again.
TEST(Routine, StartingAndStoppingManyTimesNeverResumesAStoppedRoutine) {
  Fixture f;
  // Sized once and not grown, because the routines hold references to its elements.
  std::vector<int> ticks(600, 0);
  std::vector<engine::RoutineHandle> keep;
  for (int i = 0; i < 3; ++i)
    keep.push_back(f.host->StartRoutine(Ticks(f.journal, "long " + std::to_string(i))));
  std::vector<engine::RoutineHandle> brief;
  for (int i = 0; i < 600; ++i) {
    brief.push_back(f.host->StartRoutine(Ticker(ticks[i])));
    // Stop some at once, some a frame later from the middle of the array.
    if (i % 3 == 0) brief.back().Stop();
    // Subtracting 30 keeps the remainder by 3, so this hits a routine not stopped at once. For i =
    // 31 it stops routine 1, which has ticked twice: at its start and in the frame stepped after i
    // = 19.
    if (i % 3 == 1 && i >= 30) brief[i - 30].Stop();
    if (i % 20 == 19) {
      f.journal.clear();
      f.world.Step(0.1f);
      EXPECT_EQ(f.journal, (std::vector<std::string>{"long 0", "long 1", "long 2"})) << i;
    }
  }
  // Many of these are already stopped; stopping them again must do no harm to routines that took
  // their places.
  for (auto& handle : brief) handle.Stop();
  std::vector<int> before = ticks;
  f.world.Run(3, 0.1f);
  EXPECT_EQ(ticks, before);
  // Multiples of 3 were stopped right after their start, so the tick from the start call is all
  // they may have.
  for (int i = 0; i < 600; i += 3)
    EXPECT_EQ(ticks[i], 1) << "routine " << i << " ran after its stop";
  EXPECT_EQ(f.host->runningRoutineCount(), 3u);
  for (const auto& handle : keep) EXPECT_TRUE(handle.running());
}

// Routines with every kind of wait, all due in the same frame, resume in the
// order they were started whatever the way their wait was kept.
TEST(Routine, WaitsOfEveryKindDueInOneFrameResumeInStartOrder) {
  Fixture f;
  // Conditions compare with this time plus a margin of 1e-6, so that rounding in the summed frame
  // times cannot shift them by a frame.
  const double due = 2.0;
  auto label = [&](const char* name) { f.journal.push_back(name); };
  auto longWait = [&]() -> engine::Routine {
    co_await engine::Wait(2.0f);
    label("long wait");
  };
  auto condition = [&]() -> engine::Routine {
    co_await engine::WaitUntil([&] { return f.world.time().timeAsDouble() + 1e-6 >= due; });
    label("condition");
  };
  auto twoLongWaits = [&]() -> engine::Routine {
    co_await engine::Wait(0.5f);
    // Begins in frame 5, when the first wait ends, and falls due with the others in frame 20.
    co_await engine::Wait(1.5f);
    label("two long waits");
  };
  auto everyFrame = [&]() -> engine::Routine {
    while (f.world.time().timeAsDouble() + 1e-6 < due) co_await engine::NextFrame();
    label("every frame");
  };
  auto realtime = [&]() -> engine::Routine {
    co_await engine::WaitRealtime(2.0f);
    label("real time");
  };
  // Each wait is shorter than a frame and so ends in the next one, which makes this routine wait
  // anew in frame after frame until the due time.
  auto shortWaits = [&]() -> engine::Routine {
    while (f.world.time().timeAsDouble() + 1e-6 < due) co_await engine::Wait(0.05f);
    label("short waits");
  };
  auto nested = [&]() -> engine::Routine {
    // Writes "long wait" a second time before "nested", which is why that entry appears twice in
    // the expected journal.
    co_await longWait();
    label("nested");
  };
  f.host->StartRoutine(longWait());
  f.host->StartRoutine(condition());
  f.host->StartRoutine(twoLongWaits());
  f.host->StartRoutine(everyFrame());
  f.host->StartRoutine(realtime());
  f.host->StartRoutine(shortWaits());
  f.host->StartRoutine(nested());
  // Nineteen frames reach 1.9 s, one frame short of the due time.
  f.world.Run(19, 0.1f);
  EXPECT_TRUE(f.journal.empty());
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal,
            (std::vector<std::string>{"long wait", "condition", "two long waits", "every frame",
                                      "real time", "short waits", "long wait", "nested"}));
}

TEST(Routine, GameTimeWaitsEndAtTheFirstFrameWithEnoughTimeWhateverTheirLength) {
  const float waits[] = {0.05f, 0.1f, 0.35f, 1.0f, 7.9f, 8.0f, 8.05f, 20.0f, 60.0f};
  for (float seconds : waits) {
    SCOPED_TRACE(testing::Message() << "Wait(" << seconds << ")");
    Fixture f;
    std::vector<double> ends;
    f.host->StartRoutine(Timed(ends, f.world, seconds));
    // Rounds up to whole frames, less a small margin so that float error cannot add one. 0.35 s
    // gives 3.499 and so frame 4; 1.0 s gives 9.999 and so frame 10.
    const auto frame = static_cast<int>(std::ceil(seconds * 10.0f - 1e-3f));
    ExpectOneEndAtFrame(f, ends, frame, frame * 0.1);
  }
}

// A routine parked on a long wait and stopped leaves its place to a newer
// one; the old wait coming due does not wake the newer routine.
TEST(Routine, AStoppedLongWaitDoesNotWakeTheRoutineThatTookItsPlace) {
  Fixture f;
  std::vector<double> ends;
  engine::RoutineHandle first = f.host->StartRoutine(Timed(ends, f.world, 1.0f));
  first.Stop();
  f.host->StartRoutine(Timed(ends, f.world, 3.0f));
  // The stopped wait would fall due in frame 10. The helper checks that nothing has ended through
  // frame 29, so a wrong wake there would show.
  ExpectOneEndAtFrame(f, ends, 30, 3.0);
}

TEST(Routine, ALongWaitFrozenByTimeScaleZeroResumesOnceTimeRunsAgain) {
  Fixture f;
  std::vector<double> ends;
  f.host->StartRoutine(Timed(ends, f.world, 1.0f));
  f.world.Run(5, 0.1f);
  f.world.time().SetTimeScale(0.0f);
  // Game time stands at 0.5 s through these 50 frames, although real time goes far past the wait's
  // length.
  f.world.Run(50, 0.1f);
  EXPECT_TRUE(ends.empty());
  f.world.time().SetTimeScale(1.0f);
  // Brings game time to 0.9 s; the single step after it completes the second.
  f.world.Run(4, 0.1f);
  EXPECT_TRUE(ends.empty());
  f.world.Step(0.1f);
  EXPECT_EQ(ends.size(), 1u);
}

engine::Routine Woken(std::vector<std::string>& journal, engine::RoutineWake& wake) {
  journal.push_back("waits");
  co_await engine::WaitForWake(wake);
  journal.push_back("woken");
}

// Gives the wake from a frame system that runs before the routines phase.
TEST(Routine, AWakeGivenBeforeTheRoutinesPhaseResumesItsRoutineInThatPhase) {
  Fixture f;
  engine::RoutineWake wake;
  int wakeAtFrame = 3;
  f.world.AddSystem(engine::FramePhase::BeforeRoutines, [&](engine::World& w) {
    // Frame counts start at 1 with the first step, so this fires in the third one.
    if (w.time().frameCount() == wakeAtFrame) {
      f.journal.push_back("wake");
      wake.Wake();
    }
  });
  auto handle = f.host->StartRoutine(Woken(f.journal, wake));
  f.world.Run(2, 0.1f);
  EXPECT_EQ(f.journal, std::vector<std::string>{"waits"});
  EXPECT_TRUE(handle.running());
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, (std::vector<std::string>{"waits", "wake", "woken"}));
  EXPECT_FALSE(handle.running());
}

TEST(Routine, AWakeGivenBeforeTheWaitEndsItAtOnceAndOneGivenAfterAStopDoesNothing) {
  Fixture f;
  engine::RoutineWake early;
  early.Wake();
  f.host->StartRoutine(Woken(f.journal, early));
  // A wake given early is remembered: the wait finds it and does not suspend, so both entries are
  // written inside the start call.
  EXPECT_EQ(f.journal, (std::vector<std::string>{"waits", "woken"}));
  f.journal.clear();
  engine::RoutineWake late;
  auto stopped = f.host->StartRoutine(Woken(f.journal, late));
  stopped.Stop();
  int ticks = 0;
  f.host->StartRoutine(Ticker(ticks));  // takes the stopped routine's place
  late.Wake();
  f.world.Run(2, 0.1f);
  EXPECT_EQ(f.journal, std::vector<std::string>{"waits"});
  // One tick from the start and two from the frames; the late wake gave the newer routine no extra
  // step.
  EXPECT_EQ(ticks, 3);
}

// Starting routines inside a step moves the records: the starting routine's own wait still lands.
TEST(Routine, ARoutineStartingManyOthersInItsStepKeepsItsOwnWait) {
  Fixture f;
  std::vector<int> ticks(200, 0);
  auto spawner = [&]() -> engine::Routine {
    // Each start runs the new routine's first step right here, while the spawner itself is still
    // in its own first step.
    for (int i = 0; i < 200; ++i) f.host->StartRoutine(Ticker(ticks[i]));
    // Falls between frames: 0.2 s is too early, so the wait ends in the third frame, at 0.3 s.
    co_await engine::Wait(0.25f);
    f.journal.push_back("spawner after its wait");
  };
  f.world.Step(0.1f);
  auto* starter = f.world.CreateObject("Starter")->AddComponent<Host>();
  starter->StartRoutine(spawner());
  f.world.Run(2, 0.1f);
  EXPECT_TRUE(f.journal.empty());
  f.world.Step(0.1f);
  EXPECT_EQ(f.journal, std::vector<std::string>{"spawner after its wait"});
  // One tick at the start plus one in each of three frames, for the first routine started as for
  // the last.
  EXPECT_EQ(ticks.front(), 4);
  EXPECT_EQ(ticks.back(), 4);
}

}  // namespace
