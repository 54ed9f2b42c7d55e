// Bodies at rest fall asleep; what wakes them, and that sleep changes no report.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "support/PhysicsShapes.h"

namespace engine {
namespace {

using testing_support::Box;
using testing_support::kIdentity;

// At 0.02 s a step, the 300-step budget below is 6 s of simulated time, three times the rest a
// body needs before it sleeps.
constexpr float kStep = 0.02f;
// Bullet lets a body sleep after two seconds at rest.
constexpr int kSleepBudget = 300;

// A crate resting on the ground, asleep once settled.
struct RestingCrate {
  // Must stay the first member: members are initialised in declaration order, and the handles
  // below come from calls to world.Add.
  PhysicsWorld world;
  BodyHandle ground = world.Add(Box({20, 1, 20}), {0, -0.5f, 0}, kIdentity, 0, false);
  BodyHandle crate = world.Add(Box({1, 1, 1}), {0, 0.5f, 0}, kIdentity, 0, false);
  BodyHandle other = kNoBody;  // whatever a case adds
  // world.events() holds only the latest step's reports, so Step appends them here and Count sees
  // everything since the scene was built.
  std::vector<PairEvent> events;

  // Settling already records the crate's first contact with the ground, so every case starts with
  // one collision enter in events.
  RestingCrate() {
    world.SetMotion(crate, BodyMotion::Dynamic, 1.0f);
    int steps = 0;
    while (!Asleep() && steps++ < kSleepBudget) Step();
    // Only a non-fatal check works here, because gtest's ASSERT macros return from the function
    // and cannot be used in a constructor.
    EXPECT_TRUE(Asleep()) << "the crate did not fall asleep";
  }
  bool Asleep() const { return !world.IsAwake(crate); }
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      world.Step(kStep);
      events.insert(events.end(), world.events().begin(), world.events().end());
    }
  }
  int Count(PairKind kind, bool enter) const {
    int n = 0;
    for (const PairEvent& e : events) n += e.kind == kind && e.enter == enter ? 1 : 0;
    return n;
  }
};

TEST(PhysicsSleepTest, RestingBodySleepsUnmovedAndKeepsItsContact) {
  RestingCrate scene;
  EXPECT_EQ(scene.Count(PairKind::Collision, true), 1);
  glm::vec3 restingAt = scene.world.position(scene.crate);
  scene.Step(50);
  EXPECT_TRUE(scene.Asleep());
  EXPECT_TRUE(scene.world.moved().empty());
  // Compared exactly, not within a tolerance: a sleeping body may not drift even by a rounding
  // error.
  EXPECT_EQ(scene.world.position(scene.crate), restingAt);
  // Waking it starts no new contact with the ground it never left.
  scene.world.AddImpulse(scene.crate, {0.5f, 0, 0});
  // The impulse gives the 1 kg crate 0.5 m/s, so in these 0.4 s it slides at most 0.2 m and stays
  // well on the ground.
  scene.Step(20);
  EXPECT_EQ(scene.Count(PairKind::Collision, true), 1);
  EXPECT_EQ(scene.Count(PairKind::Collision, false), 0);
}

// Each way of waking a sleeping crate, and what it then does.
TEST(PhysicsSleepTest, WhatWakesASleepingBody) {
  using Act = std::function<void(RestingCrate&)>;
  // The act in once runs a single time on the sleeping crate, everyStep runs before each step, and
  // then judges the crate's position before and after.
  struct Case {
    std::string name;
    Act once;
    Act everyStep;  // may be empty
    std::function<bool(glm::vec3 from, glm::vec3 to)> then;
  };
  auto pushedAlong = [](glm::vec3 from, glm::vec3 to) { return to.x > from.x + 0.1f; };
  auto fell = [](glm::vec3 from, glm::vec3 to) { return to.y < from.y - 0.1f; };
  const std::vector<Case> cases = {
      {"a force",
       [](RestingCrate& s) {
         // A force acts for one step only: 200 N for 0.02 s gives the 1 kg crate about 4 m/s.
         s.world.AddForce(s.crate, {200, 0, 0});
       },
       {},
       pushedAlong},
      {"an impulse",
       [](RestingCrate& s) {
         s.world.AddImpulse(s.crate, {5, 0, 0});
       },
       {},
       pushedAlong},
      {"a velocity",
       [](RestingCrate& s) {
         s.world.SetVelocity(s.crate, {3, 0, 0});
       },
       {},
       pushedAlong},
      {"a move",
       [](RestingCrate& s) {
         // After 31 steps, 0.62 s, a fall from 3 m has covered about 1.9 m. The crate is then
         // clearly below its start but not yet back at its resting height of 0.5 m.
         s.world.SetPose(s.crate, {0, 3, 0}, kIdentity);
       },
       {},
       [](glm::vec3, glm::vec3 to) { return to.y > 0.6f && to.y < 2.99f; }},
      {"its ground removed", [](RestingCrate& s) { s.world.Remove(s.ground); }, {}, fell},
      {"its ground disabled",
       [](RestingCrate& s) { s.world.SetEnabled(s.ground, false); },
       {},
       fell},
      {"its ground moved away",
       [](RestingCrate& s) {
         // The ground is 20 m wide, so it now spans x from 30 to 50 and leaves nothing under the
         // crate.
         s.world.SetPose(s.ground, {40, -0.5f, 0}, kIdentity);
       },
       {},
       fell},
      {"gravity turned sideways",
       [](RestingCrate& s) {
         s.world.SetGravity({9.81f, -9.81f, 0});
       },
       {},
       pushedAlong},
      {"a kinematic body stepping into it",
       [](RestingCrate& s) {
         // Its right face starts at x = -0.6, 0.1 m from the crate. The first 0.05 m move only
         // halves that gap, yet the crate must be awake after that step.
         s.other = s.world.Add(Box({1, 1, 1}), {-1.1f, 0.5f, 0}, kIdentity, 0, false);
         s.world.SetMotion(s.other, BodyMotion::Kinematic);
       },
       [](RestingCrate& s) {
         s.world.SetPose(s.other, s.world.position(s.other) + glm::vec3(0.05f, 0, 0), kIdentity);
       },
       pushedAlong},
      {"a trigger moved onto it",
       [](RestingCrate& s) {
         // Added clear of the crate and stepped once there, so that the move, not the adding, is
         // what wakes the crate.
         s.other = s.world.Add(Box({3, 3, 3}), {10, 0.5f, 0}, kIdentity, 0, true);
         s.Step();
         s.world.SetPose(s.other, {0, 0.5f, 0}, kIdentity);
       },
       {},
       [](glm::vec3 from, glm::vec3 to) { return glm::distance(from, to) < 1e-2f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RestingCrate scene;
    ASSERT_TRUE(scene.Asleep());
    glm::vec3 from = scene.world.position(scene.crate);
    c.once(scene);
    // An empty std::function throws when called, hence the test. This first call makes the mover
    // advance in the very step whose waking is checked.
    if (c.everyStep) c.everyStep(scene);
    scene.Step();
    EXPECT_TRUE(scene.world.IsAwake(scene.crate));
    // Another 0.6 s lets the push or fall build up past the 0.1 m thresholds.
    for (int i = 0; i < 30; ++i) {
      if (c.everyStep) c.everyStep(scene);
      scene.Step();
    }
    glm::vec3 to = scene.world.position(scene.crate);
    EXPECT_TRUE(c.then(from, to)) << "now at " << to.x << ", " << to.y << ", " << to.z;
  }
}

// A trigger pair of two sleeping bodies lasts until one of them moves.
TEST(PhysicsSleepTest, TriggerPairOutlastsSleepUntilAMove) {
  RestingCrate scene;
  // Over the crate, clear of the ground.
  BodyHandle zone = scene.world.Add(Box({3, 2.6f, 3}), {0, 1.5f, 0}, kIdentity, 0, true);
  // Four seconds, well past the two a body needs to fall asleep again.
  scene.Step(200);
  EXPECT_TRUE(scene.Asleep());
  EXPECT_FALSE(scene.world.IsAwake(zone));
  // One enter over 200 steps: an overlap that goes on is not reported again, and sleep does not
  // end it.
  EXPECT_EQ(scene.Count(PairKind::Trigger, true), 1);
  EXPECT_EQ(scene.Count(PairKind::Trigger, false), 0);
  scene.world.SetPose(zone, {10, 1.5f, 0}, kIdentity);
  scene.Step();
  EXPECT_EQ(scene.Count(PairKind::Trigger, false), 1);
  // Back over the sleeping crate: a new enter.
  scene.Step(200);
  scene.world.SetPose(zone, {0, 1.5f, 0}, kIdentity);
  scene.Step();
  // Two because the count runs from the start of the scene and includes the first enter.
  EXPECT_EQ(scene.Count(PairKind::Trigger, true), 2);
}

}  // namespace
}  // namespace engine
