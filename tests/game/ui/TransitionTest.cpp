/*
 * Checks the tween routines for movement, rotation, scale, fades and endless swings, along with
 * the events that announce their start and completion. A tween is a routine that a host component
 * runs: its first step happens inside the start and later ones follow with the frames of the
 * world. The fixture records completions by name and object, so the tests can compare both what a
 * tween did to its target and what it announced. Further tests cover gone targets and hosts,
 * throwing listeners, a paused clock and how listeners are registered and removed.
 */
#include "game/ui/Transition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Sixty frames make a second, so a duration times 60 gives the frames a tween needs: 0.2 s is 12
// frames.
constexpr float kFrame = 1.0f / 60.0f;

// Adds nothing of its own; it is there to own routines, which end when it is destroyed.
class Host : public engine::Behaviour {};

// One announced completion. The defaulted comparison lets whole lists be checked at once,
// including their order.
struct Completion {
  std::string name;
  GameObject* obj;
  bool operator==(const Completion&) const = default;
};

class TransitionTest : public ::testing::Test {
 protected:
  // Builds one plain object for transform tweens and one panel for those needing an image, a
  // canvas group or a rect, then starts recording completions.
  void SetUp() override {
    host = world.CreateObject("Host")->AddComponent<Host>();
    thing = world.CreateObject("Thing");
    panel = world.CreateObject<engine::RectTransform>("Panel");
    image = panel->AddComponent<engine::Image>();
    group = panel->AddComponent<engine::CanvasGroup>();
    recorder = TransitionEvent([this](const std::string& name, GameObject* obj) {
      completions.push_back({name, obj});
    });
    Transition::completedEvent().Add(recorder);
  }
  // The first step runs before this returns, so a tween with nothing to do may already have ended
  // and announced itself. The handle tells whether it is still running.
  engine::RoutineHandle Run(engine::Routine routine) {
    return host->StartRoutine(std::move(routine));
  }
  void Frames(int n) { world.Run(n, kFrame); }

  engine::World world;
  Host* host = nullptr;
  GameObject* thing = nullptr;
  GameObject* panel = nullptr;
  engine::Image* image = nullptr;
  engine::CanvasGroup* group = nullptr;
  TransitionEvent recorder;
  std::vector<Completion> completions;
};

// Each time-based kind, with a duration that no frame count meets exactly.
TEST_F(TransitionTest, TimedTweensEndOnTheirExactGoalAndAnnounceIt) {
  auto* t = thing->transform();
  auto* rect = static_cast<engine::RectTransform*>(panel->transform());
  // Pairs a way to make the tween with its own check, so that each kind can be run with the same
  // set of durations.
  struct Case {
    const char* name;
    std::function<engine::Routine(float)> make;
    std::function<bool()> atGoal;
    GameObject* obj;
  };
  // Uneven values compared with ==: the tween has to write the goal itself at the end, as an
  // interpolated result could miss it by a rounding error.
  const Vector3 goal(1.3f, -7.77f, 0.1f);
  const std::vector<Case> cases = {
      {"Move", [&](float d) { return Transition::Move(t, goal, d); },
       [&] { return t->position() == goal; }, thing},
      {"MoveLocal", [&](float d) { return Transition::MoveLocal(t, goal, d); },
       [&] { return t->localPosition() == goal; }, thing},
      {"MoveRect", [&](float d) { return Transition::MoveRect(rect, Vector2(3.3f, 1.1f), d); },
       [&] { return rect->anchoredPosition() == Vector2(3.3f, 1.1f); }, panel},
      {"Scale", [&](float d) { return Transition::Scale(t, 0.37f, d); },
       [&] { return t->localScale() == Vector3(0.37f, 0.37f, 0.37f); }, thing},
      {"Rotate", [&](float d) { return Transition::Rotate(t, Vector3(0, 77, 0), d); },
       [&] { return engine::Approximately(t->eulerAngles().y, 77.0f); }, thing},
      {"RotateLocal", [&](float d) { return Transition::RotateLocal(t, Vector3(0, 0, 33), d); },
       [&] { return engine::Approximately(t->localEulerAngles().z, 33.0f); }, thing},
  };
  // 0.333 s is 19.98 frames, so the end falls between two frames; zero and a negative duration
  // both count as no duration.
  for (float duration : {0.333f, 0.0f, -1.0f}) {
    for (const auto& c : cases) {
      completions.clear();
      // The cases share the same two objects, so each has to begin away from its goal or the check
      // would pass without a tween.
      t->SetPosition(Vector3(0, 0, 0));
      t->SetLocalScale(Vector3(1, 1, 1));
      t->SetRotation(engine::IdentityRotation());
      rect->SetAnchoredPosition(Vector2(0, 0));
      auto handle = Run(c.make(duration));
      // Without a duration the goal is written by the first step, inside the start.
      if (duration <= 0.0f) {
        EXPECT_TRUE(c.atGoal()) << c.name << " " << duration;
      }
      // Half a second, enough for the longest duration; any further announcement in the spare
      // frames would be recorded too.
      Frames(30);
      EXPECT_FALSE(handle.running()) << c.name;
      EXPECT_TRUE(c.atGoal()) << c.name << " " << duration;
      EXPECT_EQ(completions, (std::vector<Completion>{{c.name, c.obj}})) << c.name;
    }
  }
}

TEST_F(TransitionTest, FirstTwoStepsWriteTheStartValue) {
  thing->transform()->SetLocalPosition(Vector3(5, 0, 0));
  Run(Transition::MoveLocal(thing->transform(), Vector3(10, 0, 0), 1.0f));
  // This is the step inside the start; the one in the first frame still writes 5, and only the
  // second frame moves the object.
  EXPECT_EQ(thing->transform()->localPosition().x, 5.0f);
  Frames(1);
  EXPECT_EQ(thing->transform()->localPosition().x, 5.0f);
  Frames(1);
  EXPECT_GT(thing->transform()->localPosition().x, 5.0f);
}

TEST_F(TransitionTest, FadesAtTheirLimitAnnounceAtOnceAndChangeNothing) {
  image->SetColor(Color(0.2f, 0.3f, 0.4f, 1.0f));
  // The image is already at full alpha, so there is nothing to fade and the duration of 0.2 does
  // not count.
  Run(Transition::FadeIn(image, 0.2f));
  EXPECT_EQ(image->color(), Color(0.2f, 0.3f, 0.4f, 1.0f));
  group->SetAlpha(0.0f);
  Run(Transition::FadeOut(group, 0.2f));
  group->SetAlpha(1.0f);
  Run(Transition::FadeIn(group, 0.2f));
  EXPECT_EQ(group->alpha(), 1.0f);
  // No frame has been run in this test, so all three announcements came from inside the starts.
  EXPECT_EQ(completions,
            (std::vector<Completion>{{"FadeIn", panel}, {"FadeOut", panel}, {"FadeIn", panel}}));
}

TEST_F(TransitionTest, FadesReachTheirLimitExactly) {
  image->SetColor(Color(0.2f, 0.3f, 0.4f, 0.1f));
  group->SetAlpha(0.7f);
  // 0.25 s is 15 frames and 0.15 s is 9, so the fade started second finishes first.
  Run(Transition::FadeIn(image, 0.25f));
  Run(Transition::FadeOut(group, 0.15f));
  Frames(30);
  // Only the alpha changes; the other three channels must keep their values bit for bit.
  EXPECT_EQ(image->color(), Color(0.2f, 0.3f, 0.4f, 1.0f));
  EXPECT_EQ(group->alpha(), 0.0f);
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_EQ(completions[0].name, "FadeOut");  // the shorter one first
  EXPECT_EQ(completions[1].name, "FadeIn");
  // Begins away from the limit, so that the fade without a duration has to write the end value
  // instead of finding it there.
  group->SetAlpha(0.0f);
  Run(Transition::FadeIn(group, 0.0f));
  Frames(2);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(completions.back().name, "FadeIn");
}

TEST_F(TransitionTest, ScaleBecomesUniformAtTheFirstStep) {
  thing->transform()->SetLocalScale(Vector3(2, 1, 1));
  Run(Transition::Scale(thing->transform(), 3.0f, 0.5f));
  // All axes take the x value at once: y and z jump from 1 to 2 before any frame has run.
  EXPECT_EQ(thing->transform()->localScale(), Vector3(2, 2, 2));
  Frames(10);
  Vector3 s = thing->transform()->localScale();
  // Ten frames are a third of the half second, so the scale is between its ends and equal on all
  // axes.
  EXPECT_TRUE(s.x > 2.0f && s.x < 3.0f && s.x == s.y && s.y == s.z);
  Frames(30);
  EXPECT_EQ(thing->transform()->localScale(), Vector3(3, 3, 3));
}

// The angles are interpolated as plain numbers, from 350 down to 10, which turns 340 degrees
// through 180 rather than taking the short way of 20 degrees through 0.
TEST_F(TransitionTest, RotateFrom350To10RunsBackThrough180) {
  thing->transform()->SetEulerAngles(Vector3(0, 350, 0));
  Run(Transition::Rotate(thing->transform(), Vector3(0, 10, 0), 1.0f));
  bool facedBackwards = false;
  // 80 frames are a third of a second more than the turn needs, so the final angle can be checked
  // after the loop.
  for (int i = 0; i < 80; ++i) {
    Frames(1);
    // Facing 180 degrees: forward points down the z axis.
    if (thing->transform()->forward().z < -0.99f) facedBackwards = true;
  }
  EXPECT_TRUE(facedBackwards);
  EXPECT_NEAR(thing->transform()->eulerAngles().y, 10.0f, 1e-3f);
}

TEST_F(TransitionTest, BounceEndRules) {
  auto* t = thing->transform();
  t->SetLocalScale(Vector3(1, 1, 1));
  // Too small to see: rest at once.
  auto tiny = Run(Transition::Bounce(t, 0.004f, 0.1f, 0.5f));
  // Checked before any frame has run, so the end must come from within the start.
  EXPECT_FALSE(tiny.running());
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  // Full damping: out, back to rest, done.
  auto damped = Run(Transition::Bounce(t, 0.2f, 0.1f, 1.0f));
  float widest = 1.0f;
  // Ends early once the bounce is over; the count of 30 bounds it if it is not.
  for (int i = 0; i < 30 && damped.running(); ++i) {
    Frames(1);
    widest = std::max(widest, t->localScale().x);
  }
  EXPECT_FALSE(damped.running());
  // The peak is 1 + 0.2, and the exact comparison holds only if a step writes the turning point
  // itself.
  EXPECT_EQ(widest, 1.2f);
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  // A damping that leaves the later swings too small to see ends after the first return too;
  // half damping keeps swinging half as far as the first swing; no damping never ends either.
  auto almostFull = Run(Transition::Bounce(t, 0.2f, 0.05f, 0.99f));
  // Two seconds for swings of 0.05 s. The later swings would reach 0.2 × (1 − 0.99) = 0.002, even
  // less than the 0.004 that ended at once above.
  Frames(120);
  EXPECT_FALSE(almostFull.running());
  EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  auto forever = Run(Transition::Bounce(t, 0.2f, 0.05f, 0.0f));
  Frames(600);
  EXPECT_TRUE(forever.running());
  EXPECT_EQ(t->localScale().z, 1.0f);
  // Even the bounces that came to rest have announced nothing.
  EXPECT_TRUE(completions.empty());
}

// After the first swing out by `deltaScale` every later swing reaches `deltaScale` × (1 − damping):
// the same width each time, not narrower and narrower.
TEST_F(TransitionTest, BounceSwingsAfterTheFirstAreAllOfTheDampedWidth) {
  auto* t = thing->transform();
  // The z value differs from x and y, so any write to it would show.
  t->SetLocalScale(Vector3(1, 1, 2));
  auto bounce = Run(Transition::Bounce(t, 0.2f, 0.05f, 0.5f));
  // One second holds six round trips of 0.1 s; the first lasts about a tenth of a second.
  float firstWidest = 1.0f;
  // Eight frames are about 0.13 s, enough to cover the first swing out and back, so that its wider
  // peak does not enter the measurements below.
  for (int i = 0; i < 8; ++i) {
    Frames(1);
    firstWidest = std::max(firstWidest, t->localScale().x);
  }
  EXPECT_EQ(firstWidest, 1.2f);
  for (int second = 0; second < 5; ++second) {
    // Both begin outside the expected range of 1 to 1.1, so the first sample replaces them.
    float widest = 0.0f, narrowest = 2.0f;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      widest = std::max(widest, t->localScale().x);
      narrowest = std::min(narrowest, t->localScale().x);
      EXPECT_EQ(t->localScale().x, t->localScale().y);
      EXPECT_EQ(t->localScale().z, 2.0f);
    }
    // 1 + 0.2 × (1 − 0.5) = 1.1 in each of the five seconds; a swing that kept shrinking would
    // fail from some second on.
    EXPECT_FLOAT_EQ(widest, 1.1f) << second;
    EXPECT_EQ(narrowest, 1.0f) << second;
  }
  EXPECT_TRUE(bounce.running());
}

TEST_F(TransitionTest, ShakeSwingsAroundTheStartFirstToTheRight) {
  thing->transform()->SetPosition(Vector3(100, 7, 3));
  Run(Transition::Shake(thing->transform(), 0.1f, 10.0f, 0.0f));
  float lowest = 100.0f, highest = 100.0f;
  // Two frames, because a tween's earlier steps may still write the start value.
  Frames(2);
  EXPECT_GT(thing->transform()->position().x, 100.0f);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    Vector3 p = thing->transform()->position();
    lowest = std::min(lowest, p.x);
    highest = std::max(highest, p.x);
    EXPECT_EQ(p.y, 7.0f);
    EXPECT_EQ(p.z, 3.0f);
  }
  // The 10 is the full width of the swing, half on either side: 100 − 5 and 100 + 5.
  EXPECT_NEAR(lowest, 95.0f, 1e-3f);
  EXPECT_NEAR(highest, 105.0f, 1e-3f);
}

TEST_F(TransitionTest, ShakeUnderATurnedAndScaledParentKeepsSwinging) {
  GameObject* parent = world.CreateObject("Rig");
  // A swing written in local units would come out three times as wide and tilted by 30 degrees, so
  // the world limits below show that world positions are used.
  parent->transform()->SetLocalScale(Vector3(3, 3, 3));
  parent->transform()->SetEulerAngles(Vector3(0, 0, 30));
  GameObject* child = world.CreateObject("Camera", parent);
  child->transform()->SetPosition(Vector3(1000, 7, 3));
  Run(Transition::Shake(child->transform(), 0.05f, 10.0f, 0.0f));
  float lowest = 1000.0f, highest = 1000.0f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    lowest = std::min(lowest, child->transform()->position().x);
    highest = std::max(highest, child->transform()->position().x);
  }
  // The tolerance is wider than in the plain case, since the position passes through the parent's
  // rotation and scale at about 1000, where float steps are coarser.
  EXPECT_NEAR(lowest, 995.0f, 1e-2f);
  EXPECT_NEAR(highest, 1005.0f, 1e-2f);
}

TEST_F(TransitionTest, PulseSwingsTheLocalScaleAroundTheStartFirstOutwards) {
  thing->transform()->SetLocalScale(Vector3(1, 2, 3));
  Run(Transition::Pulse(thing->transform(), 0.1f, 0.1f, 0.4f));
  // As with the shake, the first visible movement is expected in the second frame.
  Frames(2);
  EXPECT_GT(thing->transform()->localScale().x, 1.0f);
  EXPECT_GT(thing->transform()->localScale().y, 2.0f);
  Vector3 lowest(1, 2, 3), highest(1, 2, 3);
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    Vector3 s = thing->transform()->localScale();
    // The z value is checked by itself below, so a zero fills its place in the running limits.
    lowest = Vector3(std::min(lowest.x, s.x), std::min(lowest.y, s.y), 0.0f);
    highest = Vector3(std::max(highest.x, s.x), std::max(highest.y, s.y), 0.0f);
    EXPECT_EQ(s.z, 3.0f);
  }
  // The widths are 0.1 for x and 0.4 for y, half of each on either side: 1 ± 0.05 and 2 ± 0.2.
  EXPECT_NEAR(lowest.x, 0.95f, 1e-5f);
  EXPECT_NEAR(highest.x, 1.05f, 1e-5f);
  EXPECT_NEAR(lowest.y, 1.8f, 1e-5f);
  EXPECT_NEAR(highest.y, 2.2f, 1e-5f);
}

// An image at full alpha blinks out first, then back in.
TEST_F(TransitionTest, BlinkFromFullAlphaGoesOutFirst) {
  image->SetColor(Color(0, 1, 0, 1));
  Run(Transition::Blink(image, 0.1f));
  Frames(3);
  EXPECT_LT(image->color().a, 1.0f);
  while (image->color().a > 0.0f && world.time().time() < 1.0f) Frames(1);
  // The loop gives up after one second of game time, so a blink that never reaches 0 fails here
  // instead of hanging the test.
  EXPECT_EQ(image->color().a, 0.0f);
  Frames(3);
  EXPECT_GT(image->color().a, 0.0f);
  EXPECT_EQ(image->color().g, 1.0f);
}

TEST_F(TransitionTest, BlinkSwingsTheAlphaBetweenItsEnds) {
  // Starting halfway, the alpha has to travel to both limits.
  image->SetColor(Color(1, 0, 0, 0.5f));
  Run(Transition::Blink(image, 0.1f));
  float lowest = 1.0f, highest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    lowest = std::min(lowest, image->color().a);
    highest = std::max(highest, image->color().a);
    EXPECT_EQ(image->color().r, 1.0f);
  }
  // Exact limits: the blink must write 0 and 1 themselves at its turns, not values close to them.
  EXPECT_EQ(lowest, 0.0f);
  EXPECT_EQ(highest, 1.0f);
}

TEST_F(TransitionTest, AnyCallsItsListenerUpToTheFinishValue) {
  std::vector<std::pair<float, float>> calls;
  Run(Transition::Any(2.0f, 2.0f, 1.0f, [&](float v, float e) { calls.push_back({v, e}); }));
  // Start and finish are equal, so the listener is called once, inside the start, with an elapsed
  // time of 0.
  EXPECT_EQ(calls, (std::vector<std::pair<float, float>>{{2.0f, 0.0f}}));
  calls.clear();
  auto handle = Run(Transition::Any(0.0f, 10.0f, 0.2f, [&](float v, float e) {
    calls.push_back({v, e});
  }));
  Frames(30);
  EXPECT_FALSE(handle.running());
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(calls.front().first, 0.0f);
  EXPECT_EQ(calls.back().first, 10.0f);  // the final call
  // Equal neighbours are allowed, since the start value may be passed more than once.
  for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i].first, calls[i - 1].first);
  // The call before the last is still short of 10, so the finish value is passed exactly once.
  EXPECT_LT(calls[calls.size() - 2].first, 10.0f);
}

TEST_F(TransitionTest, GoneTargetOrHostEndsTheTweenSilently) {
  GameObject* other = world.CreateObject("Other");
  auto handle = Run(Transition::Move(other->transform(), Vector3(5, 0, 0), 0.2f));
  // Three of the twelve frames, so the target vanishes in the middle of the movement.
  Frames(3);
  world.DestroyImmediate(other);
  Frames(30);
  EXPECT_FALSE(handle.running());
  // The second half turns it round: the target stays and the component running the routine goes.
  auto* visitor = world.CreateObject("Visitor")->AddComponent<Host>();
  auto second = visitor->StartRoutine(Transition::Move(thing->transform(), Vector3(5, 0, 0), 0.2f));
  Frames(3);
  world.DestroyImmediate(visitor->gameObject());
  // Read after the host is gone; the target has to stay at this halfway position and not jump to
  // the goal.
  float x = thing->transform()->position().x;
  Frames(30);
  EXPECT_FALSE(second.running());
  EXPECT_EQ(thing->transform()->position().x, x);
  EXPECT_TRUE(completions.empty());
}

// A routine that awaits a tween goes on in the frame the tween ends, after its announcement.
TEST_F(TransitionTest, ARoutineAwaitingATweenGoesOnInTheFrameItEnds) {
  std::vector<std::string> journal;
  Transition::completedEvent().Add(TransitionEvent([&](const std::string& name, GameObject*) {
    journal.push_back(name + " at " + std::to_string(world.time().frameCount()));
  }));
  // The coroutine reaches its captures through this closure, so the closure has to be a named
  // object that outlives the routine, not a temporary in the call.
  auto sequence = [&]() -> engine::Routine {
    co_await Transition::MoveLocal(thing->transform(), Vector3(1, 0, 0), 0.1f);
    journal.push_back("then at " + std::to_string(world.time().frameCount()));
    co_await Transition::Scale(thing->transform(), 2.0f, 0.0f);
    journal.push_back("done at " + std::to_string(world.time().frameCount()));
  };
  auto handle = Run(sequence());
  Frames(20);
  EXPECT_FALSE(handle.running());
  // Two announcements by the listener and two entries by the routine itself, in alternation.
  ASSERT_EQ(journal.size(), 4u);
  // Cuts out the " at N" part with the frame number, so both entries can be compared without
  // knowing which frame it was.
  const std::string end = journal[0].substr(journal[0].find(" at "));
  EXPECT_EQ(journal[0], "MoveLocal" + end);
  EXPECT_EQ(journal[1], "then" + end);
  EXPECT_EQ(journal[3].substr(0, 4), "done");
  EXPECT_EQ(thing->transform()->localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(thing->transform()->localScale(), Vector3(2, 2, 2));
}

// Tweens on many hosts, a third of them stopped midway with their hosts: the others still
// reach their goals and announce them in the order they started.
TEST_F(TransitionTest, TweensStoppedWithTheirHostsLeaveTheOthersRunning) {
  std::vector<GameObject*> targets;
  // References rather than plain pointers, as some of the hosts are destroyed during the test.
  std::vector<engine::Ref<Host>> hosts;
  for (int i = 0; i < 40; ++i) {
    targets.push_back(world.CreateObject("T" + std::to_string(i)));
    hosts.emplace_back(world.CreateObject("H" + std::to_string(i))->AddComponent<Host>());
    hosts.back()->StartRoutine(
        Transition::MoveLocal(targets.back()->transform(), Vector3(1, 1, 1), 0.2f));
  }
  Frames(5);
  // Removes hosts 0, 3, 6 up to 39, which is 14 of the 40, after 5 of the 12 frames.
  for (int i = 0; i < 40; i += 3) world.DestroyImmediate(hosts[i]->gameObject());
  Frames(30);
  std::vector<Completion> expected;
  for (int i = 0; i < 40; ++i) {
    if (i % 3 == 0) {
      // A stopped tween leaves its target on the way; it is not sent to the goal.
      EXPECT_NE(targets[i]->transform()->localPosition(), Vector3(1, 1, 1)) << i;
    } else {
      EXPECT_EQ(targets[i]->transform()->localPosition(), Vector3(1, 1, 1)) << i;
      expected.push_back({"MoveLocal", targets[i]});
    }
  }
  // Compares the order as well: the 26 survivors end in the same frame, and stopping the others
  // must not shuffle them.
  EXPECT_EQ(completions, expected);
}

// A listener that throws at a tween's end ends that tween's routine, reported with its host.
TEST_F(TransitionTest, AThrowingListenerEndsOnlyThatTweensRoutine) {
  GameObject* other = world.CreateObject("Other");
  Transition::completedEvent().Add(TransitionEvent([&](const std::string&, GameObject* obj) {
    // Throws for one object only, so the second tween, ending at the same time, shows whether the
    // failure spreads.
    if (obj == thing) throw std::runtime_error("listener failed");
  }));
  auto failing = Run(Transition::MoveLocal(thing->transform(), Vector3(1, 0, 0), 0.1f));
  auto fine = Run(Transition::MoveLocal(other->transform(), Vector3(2, 0, 0), 0.1f));
  Frames(20);
  EXPECT_FALSE(failing.running());
  EXPECT_FALSE(fine.running());
  EXPECT_EQ(other->transform()->localPosition(), Vector3(2, 0, 0));
  // The world catches the exception and goes on stepping; the message names the host that ran the
  // routine, not the tweened object.
  ASSERT_EQ(world.caughtExceptions().size(), 1u);
  EXPECT_EQ(world.caughtExceptions()[0],
            "Exception in Host on 'Host' during routine: listener failed");
}

TEST_F(TransitionTest, PausedGameClockFreezesTweens) {
  Run(Transition::MoveLocal(thing->transform(), Vector3(10, 0, 0), 1.0f));
  Frames(10);
  float x = thing->transform()->localPosition().x;
  world.time().SetTimeScale(0.0f);
  // 100 frames exceed the full second of the tween, but with a time scale of 0 no game time
  // passes.
  Frames(100);
  EXPECT_EQ(thing->transform()->localPosition().x, x);
}

TEST_F(TransitionTest, ListenerListSemantics) {
  std::vector<std::string> calls;
  TransitionEvent a([&](const std::string&, GameObject*) { calls.push_back("a"); });
  TransitionEvent b;
  b = TransitionEvent([&](const std::string&, GameObject*) {
    calls.push_back("b");
    Transition::startEvent().Remove(a);  // removed while raising: still called this time
  });
  auto& list = Transition::startEvent();
  list.Add(a);
  list.Add(b);
  // The same listener may be added twice and is then called twice.
  list.Add(a);
  list.Invoke("X", thing);
  // The raise works on the list as it was when it began, so the last "a" is still called although
  // "b" has just removed it.
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
  calls.clear();
  list.Invoke("X", thing);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));  // b removed the last copy of a
  EXPECT_EQ(list.size(), 1u);                              // and now the first one too
  // No copy is left, and removing an absent listener is reported by false rather than an error.
  EXPECT_FALSE(list.Remove(a));
  EXPECT_TRUE(list.Remove(b));
  EXPECT_EQ(list.size(), 0u);
}

TEST_F(TransitionTest, TwoFadeOutListenersOnOneObjectBothFire) {
  int fired = 0;
  TransitionEvent listener([&](const std::string& name, GameObject* obj) {
    if (name == "FadeOut" && obj == panel) ++fired;
  });
  // Both listeners filter on the same name and object, so one hearing the event must not use it up
  // for the other.
  Transition::completedEvent().Add(listener);
  Transition::completedEvent().Add(TransitionEvent([&](const std::string& name, GameObject* obj) {
    if (name == "FadeOut" && obj == panel) ++fired;
  }));
  Run(Transition::FadeOut(group, 0.05f));
  Frames(10);
  EXPECT_EQ(fired, 2);
}

TEST_F(TransitionTest, CompleteListenerIsFilteredByNameAndObjectAndThenRemoved) {
  GameObject* b = world.CreateObject("B");
  std::vector<Completion> heard;
  int started = 0;
  Transition::Properties props;
  props.transform = thing->transform();
  props.time = 0.1f;
  props.newPosition = Vector3(1, 2, 3);
  // The completion is still heard under the name "Move", so a name set here has no influence.
  props._transName = "ignored";
  props.startListener = TransitionEvent([&](const std::string&, GameObject*) { ++started; });
  props.completeListener = TransitionEvent([&](const std::string& n, GameObject* o) {
    heard.push_back({n, o});
  });
  engine::Routine move = Transition::Move(props);  // listeners are registered by the call
  // Taken after the call has registered its listener, so that one fewer at the end means precisely
  // that listener was removed.
  std::size_t registered = Transition::completedEvent().size();
  // Two decoys: this one has the right name on another object, the next the right object under
  // another name.
  Run(Transition::Move(b->transform(), Vector3(1, 0, 0), 0.05f));
  Run(Transition::MoveLocal(thing->transform(), Vector3(0, 0, 0), 0.05f));  // starts too
  Frames(10);
  EXPECT_TRUE(heard.empty());
  // The start listener is not bound to its own tween, whose routine has not even been started
  // here.
  EXPECT_EQ(started, 1);
  Run(std::move(move));
  Frames(20);
  EXPECT_EQ(heard, (std::vector<Completion>{{"Move", thing}}));
  EXPECT_EQ(Transition::completedEvent().size(), registered - 1);
  // The completion also takes away the start listener that came with the same properties.
  EXPECT_EQ(Transition::startEvent().size(), 0u);
  EXPECT_EQ(thing->transform()->position(), Vector3(1, 2, 3));
}

// Without a completion listener nothing ever takes the start listener away again.
TEST_F(TransitionTest, StartListenerWithoutCompleteListenerStaysRegistered) {
  int started = 0;
  Transition::Properties props;
  props.transform = thing->transform();
  props.time = 0.05f;
  props.newPosition = Vector3(0, 1, 0);
  props.startListener = TransitionEvent([&](const std::string& n, GameObject* o) {
    if (n == "MoveLocal" && o == thing) ++started;
  });
  Run(Transition::MoveLocal(props));
  Frames(20);
  EXPECT_EQ(completions, (std::vector<Completion>{{"MoveLocal", thing}}));
  // A second tween without any properties; the listener left over from the first hears it as well,
  // which makes two.
  Run(Transition::MoveLocal(thing->transform(), Vector3(0, 2, 0), 0.05f));
  Frames(20);
  EXPECT_EQ(started, 2);
  EXPECT_EQ(Transition::startEvent().size(), 1u);
  EXPECT_EQ(Transition::completedEvent().size(), 1u);  // the recorder alone
}

TEST_F(TransitionTest, MoveLocalAnnouncesItsStartAfterItsDelay) {
  std::vector<float> startedAt;
  Transition::startEvent().Add(TransitionEvent([&](const std::string& n, GameObject* o) {
    if (n == "MoveLocal" && o == thing) startedAt.push_back(world.time().time());
  }));
  Transition::Properties props;
  props.transform = thing->transform();
  props.time = 0.1f;
  props.delay = 0.5f;
  props.newPosition = Vector3(0, 4, 0);
  Run(Transition::MoveLocal(props));
  // Twenty frames are a third of a second, still within the delay of half a second.
  Frames(20);
  EXPECT_TRUE(startedAt.empty());
  Frames(20);
  ASSERT_EQ(startedAt.size(), 1u);
  // The delay ends on a frame, not at an exact time, hence the tolerance of two frames.
  EXPECT_NEAR(startedAt[0], 0.5f, 2 * kFrame);
  Frames(20);
  // After 60 frames, one second, the delay and the 0.1 s of movement are both over.
  EXPECT_EQ(thing->transform()->localPosition(), Vector3(0, 4, 0));
  EXPECT_EQ(completions, (std::vector<Completion>{{"MoveLocal", thing}}));
}

TEST_F(TransitionTest, AlphaOperationsLeaveTheirTargets) {
  image->SetColor(Color(1, 1, 1, 0.3f));
  group->SetAlpha(0.4f);
  auto a = Run(Transition::Alpha(image, 1.0f, 1.0f));
  auto b = Run(Transition::Alpha(group, 1.0f, 0.1f));
  Frames(2);
  // Ends within two frames, whereas the second routine is given twelve in all.
  EXPECT_FALSE(a.running());
  Frames(10);
  EXPECT_FALSE(b.running());
  // Both routines have run to their end, yet neither alpha has moved.
  EXPECT_EQ(image->color().a, 0.3f);
  EXPECT_EQ(group->alpha(), 0.4f);
  EXPECT_TRUE(world.log().Contains("0.1    "));
  EXPECT_TRUE(Transition::CompareVectors(Vector3(1, 2, 3), Vector3(1, 2, 3.0000001f)));
  // A difference of 0.01 on a single axis is enough to make two vectors unequal.
  EXPECT_FALSE(Transition::CompareVectors(Vector3(1, 2, 3), Vector3(1, 2, 3.01f)));
}

}  // namespace
