/*
 * Tests the physics components in small scenes: a test places objects, runs frames or moves
 * transforms, then checks query results, velocities and reported contacts. Make and Frames do the
 * setting up and stepping in the fixture's world, and tests that need a fresh world build their
 * own. ContactLog writes "enter", "exit" and "hit" lines with the other object's name, so one
 * comparison covers the number and the order of reports. A moved transform reaches the queries
 * through SyncTransforms or through running a frame.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/ContactLog.h"
#include "support/TestHelpers.h"
#include "support/TestLayers.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing_support::ContactLog;
using testing_support::ExpectNear;

// Serves both as the frame length and as the fixed step in Options, so the distances worked out
// below can count frames as steps.
constexpr float kFrame = 0.02f;

class Throwing : public Behaviour {
 public:
  void OnTriggerEnter(Collider&) override { throw std::runtime_error("bad trigger"); }
};

// Picks up whatever walks in, at once.
class Pickup : public Behaviour {
 public:
  // Destroys the other object while reports are still being handed out, which is the situation the
  // test with Money needs.
  void OnTriggerEnter(Collider& other) override { world().DestroyImmediate(other.gameObject()); }
};

class PhysicsComponentsTest : public ::testing::Test {
 protected:
  static WorldOptions Options() {
    WorldOptions options = testing_support::TestWorldOptions(7);
    options.fixedDeltaTime = kFrame;
    return options;
  }
  // The layer names must be in place before Make puts an object on a layer by name.
  PhysicsComponentsTest() { testing_support::NameTestLayers(world.layers()); }

  testing_support::TestWorld world{Options()};
  // Taken from the world, so it has to be declared after it.
  Physics& physics = Physics::Of(world);

  // Position and layer are set before the component is added, so a collider starts out where it
  // belongs and not at the origin.
  template <class T>
  T* Make(const std::string& name, Vector3 position, const std::string& layer = "Default") {
    GameObject* go = world.CreateObject(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go->AddComponent<T>();
  }
  void Frames(int n) { world.Run(n, kFrame); }
};

TEST_F(PhysicsComponentsTest, SightLineBlockedByWallNotByExcludedBody) {
  auto* wall = Make<BoxCollider>("Wall", {5, 1, 0});
  wall->SetSize({1, 3, 6});
  Make<CapsuleCollider>("Zombie", {2, 1, 0}, "Enemy");
  std::uint32_t sight = world.layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
  RaycastHit hit;
  ASSERT_TRUE(physics.Linecast({0, 1, 0}, {10, 1, 0}, &hit, sight));
  EXPECT_EQ(hit.gameObject()->name(), "Wall");
  // The wall is 1 thick and centred on x = 5, so its near face is at 4.5.
  EXPECT_NEAR(hit.point.x, 4.5f, 0.05f);
  // This line stops at x = 4, short of the wall, and the mask leaves out the Enemy layer of the
  // capsule at x = 2; the same line with every layer finds it.
  EXPECT_FALSE(physics.Linecast({0, 1, 0}, {4, 1, 0}, nullptr, sight));
  ASSERT_TRUE(physics.Linecast({0, 1, 0}, {4, 1, 0}, &hit, Layers::kEverything));
  EXPECT_EQ(hit.gameObject()->name(), "Zombie");
}

TEST_F(PhysicsComponentsTest, ShooterRayIgnoresOwnCapsuleAndPassesLayer14) {
  Make<CapsuleCollider>("Shooter", {0, 1, 0}, "Enemy");
  auto* aura = Make<SphereCollider>("Aura", {3, 1, 0}, "Waypoints");
  aura->SetIsTrigger(true);
  auto* ghost = Make<CapsuleCollider>("Ghost", {6, 1, 0}, "Enemy");
  ghost->SetIsTrigger(true);
  RaycastHit hit;
  std::uint32_t bullets = ~Layers::Bit(testing_support::kWaypointsLayer);
  // The ray starts inside the shooter's own capsule, and a collider around the starting point is
  // not reported. The mask drops the aura's layer, so the first hit is the ghost: 6 less its
  // radius of 0.5 gives 5.5. Being a trigger does not hide it from the ray.
  ASSERT_TRUE(physics.Raycast({0, 1, 0}, {1, 0, 0}, &hit, 20, bullets));
  EXPECT_EQ(hit.collider.get(), ghost);
  EXPECT_NEAR(hit.distance, 5.5f, 0.05f);
  std::vector<RaycastHit> all = physics.RaycastAll({0, 1, 0}, {1, 0, 0}, 20);
  // Without the mask the aura counts too, and the hits come nearest first; the shooter's own
  // capsule is still left out.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].gameObject()->name(), "Aura");
  EXPECT_EQ(all[1].gameObject()->name(), "Ghost");
}

TEST_F(PhysicsComponentsTest, QueriesSeeMovesAfterSync) {
  auto* box = Make<BoxCollider>("Crate", {3, 0, 0});
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}));
  box->transform()->SetPosition({3, 5, 0});
  physics.SyncTransforms();
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}));
  box->transform()->SetPosition({3, 0, 0});
  Frames(1);
  EXPECT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}));
  // Disabling the collider or deactivating its object takes it out of the queries at once, with no
  // sync or frame in between.
  box->SetEnabled(false);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}));
  box->SetEnabled(true);
  box->gameObject()->SetActive(false);
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}));
}

// Moves something in its per-frame step and looks for it again in its late step.
class MoverAndLooker : public Behaviour {
 public:
  GameObject* crate = nullptr;
  std::vector<bool> seen;
  void Update() override {
    seen.push_back(Physics::Of(world()).Raycast({0, 0, 0}, {1, 0, 0}));
    crate->transform()->SetPosition({3, 5, 0});
  }
  void LateUpdate() override { seen.push_back(Physics::Of(world()).Raycast({0, 0, 0}, {1, 0, 0})); }
};

TEST_F(PhysicsComponentsTest, LateStepsSeeWhatTheFrameMoved) {
  auto* box = Make<BoxCollider>("Crate", {3, 0, 0});
  auto* looker = Make<MoverAndLooker>("Camera", {0, 0, 0});
  looker->crate = box->gameObject();
  Frames(1);
  // Update looks before it moves the crate, LateUpdate afterwards. The second answer is false
  // without a call to SyncTransforms, so the frame itself carries the move over between the two.
  EXPECT_EQ(looker->seen, (std::vector<bool>{true, false}));
}

TEST_F(PhysicsComponentsTest, ExplosionForcePushesAwayAndFallsOff) {
  // The speed is the push times 1 - d / radius, where d runs from the blast to the nearest point
  // of the box, while the direction runs to its centre. From x = -6 the near face at x = -1 is 5
  // away, so a radius of 10 leaves 10 * (1 - 5 / 10) = 5. From (0, 5, 3) the nearest point is (0,
  // 2, 1), so d is the root of 13. A blast at the centre has no direction and pushes straight up.
  struct Case {
    std::string name;
    Vector3 blast;
    float radius;
    bool kinematic;
    Vector3 velocity;  // after one push with ForceMode::VelocityChange
  };
  // The crate is a 2-unit cube at (0, 1, 0); pushes of 10.
  std::vector<Case> cases = {
      {"touching its side", {-1, 1, 0}, 15, false, {10, 0, 0}},
      {"halfway to the edge of the blast", {-6, 1, 0}, 10, false, {5, 0, 0}},
      {"from above and aside",
       {0, 5, 3},
       10,
       false,
       glm::normalize(Vector3(0, -4, -3)) * (10.0f - std::sqrt(13.0f))},
      {"at its centre", {0, 1, 0}, 5, false, {0, 10, 0}},
      {"beyond the blast", {-12, 1, 0}, 10, false, {0, 0, 0}},
      {"no radius", {-1, 1, 0}, 0, false, {0, 0, 0}},
      {"a kinematic body", {-1, 1, 0}, 15, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* crate = Make<BoxCollider>("Crate", {0, 1, 0});
    crate->SetSize({2, 2, 2});
    auto* body = crate->gameObject()->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(c.kinematic);
    body->AddExplosionForce(10, c.blast, c.radius, ForceMode::VelocityChange);
    // Read without running a frame: a velocity change acts at once.
    ExpectNear(body->velocity(), c.velocity, 1e-3f);
    // Removed at once, so the next crate does not appear inside this one.
    world.DestroyImmediate(crate->gameObject());
  }
  // A plain force acts through the next step: 100 on a body of mass 2 for 0.02 s.
  auto* train = Make<BoxCollider>("tunnel_train", {0, 1, 0});
  auto* body = train->gameObject()->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetMass(2);
  // The blast lies on the near face of the unit box, so distance takes nothing away and the speed
  // is 100 / 2 * 0.02 = 1.
  body->AddExplosionForce(100, {-0.5f, 1, 0}, 15);
  Frames(1);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-3f);
}

TEST_F(PhysicsComponentsTest, CapsuleChangesAtRunTime) {
  auto* bat = Make<CapsuleCollider>("Bat", {4, 0, 0});
  bat->SetCenter({0, 1, 0});
  EXPECT_TRUE(physics.Raycast({0, 1.7f, 0}, {1, 0, 0}));
  // A height below the diameter leaves a sphere. With radius 0.3 around y = 1 it spans 0.7 to 1.3,
  // so the ray at 1.7 now misses and the one at 1.2 hits.
  bat->SetHeight(0);
  bat->SetRadius(0.3f);
  EXPECT_FALSE(physics.Raycast({0, 1.7f, 0}, {1, 0, 0}));
  EXPECT_TRUE(physics.Raycast({0, 1.2f, 0}, {1, 0, 0}));
  EXPECT_NEAR(bat->bounds().size().y, 0.6f, 1e-4f);
  // Scale acts on the size and on the centre offset: 0.6 becomes 1.2, and the centre moves from y
  // = 1 to y = 2.
  bat->transform()->SetLocalScale({2, 2, 2});
  EXPECT_NEAR(bat->bounds().size().y, 1.2f, 1e-4f);
  EXPECT_NEAR(bat->bounds().center().y, 2.0f, 1e-4f);
}

TEST_F(PhysicsComponentsTest, TriggerEnterAndExitByTransform) {
  auto* zone = Make<BoxCollider>("Waypoint1", {0, 0, 0}, "Waypoints");
  zone->SetSize({2, 2, 2});
  zone->SetIsTrigger(true);
  auto* zoneLog = zone->gameObject()->AddComponent<ContactLog>();
  auto* walker = Make<BoxCollider>("Walker", {-3, 0, 0});
  walker->SetSize({0.5f, 0.5f, 0.5f});
  auto* walkerLog = walker->gameObject()->AddComponent<ContactLog>();
  // The walker goes from x = -3 to 3 without a body, moved by its transform alone. It overlaps the
  // zone while x is within 1.25 of the middle, for many frames, yet each side hears one enter and
  // one exit.
  for (int i = 0; i < 60; ++i) {
    walker->transform()->Translate({0.1f, 0, 0}, Space::World);
    Frames(1);
  }
  EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"enter Walker", "exit Walker"}));
  EXPECT_EQ(walkerLog->lines, (std::vector<std::string>{"enter Waypoint1", "exit Waypoint1"}));
}

TEST_F(PhysicsComponentsTest, TriggerEnterAndExitByBody) {
  auto* zone = Make<SphereCollider>("Zone", {0, 0, 0}, "Waypoints");
  zone->SetRadius(1.5f);
  zone->SetIsTrigger(true);
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  auto* ball = Make<BoxCollider>("Ball", {-4, 0, 0});
  ball->SetSize({0.5f, 0.5f, 0.5f});
  auto* body = ball->gameObject()->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({4, 0, 0});
  // The ball covers 4 * 0.02 = 0.08 a frame, so after 30 frames it is at -1.6 with its front at
  // -1.35, inside the radius of 1.5.
  Frames(30);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Ball"}));
  Frames(50);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Ball", "exit Ball"}));
  // 80 frames of 0.08 from -4 end at 2.4, so the trigger did not slow the ball down.
  EXPECT_NEAR(ball->transform()->position().x, 2.4f, 0.01f);
}

TEST_F(PhysicsComponentsTest, ThrownBodyFallsAndReportsContactPoint) {
  auto* ground = Make<BoxCollider>("Ground", {0, -0.5f, 0});
  ground->SetSize({40, 1, 40});
  auto* groundLog = ground->gameObject()->AddComponent<ContactLog>();
  auto* knife = Make<BoxCollider>("Knife(Clone)", {0, 1.5f, 0});
  knife->SetSize({0.1f, 0.1f, 0.4f});
  auto* knifeLog = knife->gameObject()->AddComponent<ContactLog>();
  Frames(1);
  // Added only after a frame has run, so a collider already in the simulation has to turn into a
  // moving body.
  auto* body = knife->gameObject()->AddComponent<Rigidbody>();
  body->AddForce(Vector3(0, 0, 1) * 8.0f, ForceMode::Impulse);
  Frames(100);
  // The knife lies on the ground for the rest of the frames, and that adds no second report.
  ASSERT_EQ(knifeLog->collisions.size(), 1u);
  const Collision& hit = knifeLog->collisions[0];
  EXPECT_EQ(hit.gameObject(), ground->gameObject());
  // The ground has a collider but no body, so this is null on the knife's side, while the ground's
  // report names the knife's body.
  EXPECT_EQ(hit.rigidbody(), nullptr);
  ASSERT_EQ(hit.contactCount(), 1u);
  EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.06f);
  EXPECT_GT(hit.GetContact(0).point.z, 3.0f);
  // The normal points towards the object that gets the report: up for the knife, down for the
  // ground.
  EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 0.05f);
  ASSERT_EQ(groundLog->collisions.size(), 1u);
  EXPECT_EQ(groundLog->collisions[0].rigidbody(), body);
  EXPECT_NEAR(groundLog->collisions[0].GetContact(0).normal.y, -1.0f, 0.05f);
  EXPECT_LT(knife->transform()->position().y, 0.2f);
  // With one contact the only valid index is 0; an index equal to the count throws.
  EXPECT_THROW(hit.GetContact(1), InvalidOperationException);
}

TEST_F(PhysicsComponentsTest, KinematicBodiesMakeNoCollisionReport) {
  auto* ground = Make<BoxCollider>("Ground", {0, -0.5f, 0});
  ground->SetSize({40, 1, 40});
  auto* log = ground->gameObject()->AddComponent<ContactLog>();
  auto* tree = Make<CapsuleCollider>("Tree", {0, 0.9f, 0});
  auto* body = tree->gameObject()->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Frames(20);
  // The ground does not ask for kinematic contacts, so nothing is reported until the tree becomes
  // dynamic.
  EXPECT_TRUE(log->lines.empty());
  EXPECT_NEAR(tree->transform()->position().y, 0.9f, 1e-5f);
  body->SetIsKinematic(false);  // the tree falls
  Frames(20);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"hit Tree"}));
}

// A gate across the way that a walker on the ground goes through: solid
// colliders without a dynamic body collide with kinematic bodies only when
// they ask for it, and the ground never does.
TEST_F(PhysicsComponentsTest, KinematicBodiesCollideWithSolidsThatReportThem) {
  enum class Walker { Kinematic, Dynamic, Plain };
  struct Case {
    const char* name;
    Walker walker;
    bool reports;
    std::vector<std::string> gate;
  };
  const Case cases[] = {
      {"a kinematic body, the gate reporting kinematic contacts",
       Walker::Kinematic,
       true,
       {"hit Walker"}},
      {"a kinematic body, a plain gate", Walker::Kinematic, false, {}},
      {"a dynamic body, a plain gate", Walker::Dynamic, false, {"hit Walker"}},
      {"a collider without a body, the gate reporting kinematic contacts", Walker::Plain, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a world of its own, so no gate, walker or log line carries over to the next.
    testing_support::TestWorld w{Options()};
    auto make = [&w](const std::string& name, Vector3 at, Vector3 size) {
      GameObject* go = w.CreateObject(name);
      go->transform()->SetPosition(at);
      auto* box = go->AddComponent<BoxCollider>();
      box->SetSize(size);
      return box;
    };
    auto* groundLog =
        make("Ground", {0, -0.5f, 0}, {40, 1, 40})->gameObject()->AddComponent<ContactLog>();
    BoxCollider* gate = make("Gate", {0, 1.5f, 0}, {4, 3, 0.5f});
    gate->SetReportsKinematicContacts(c.reports);
    auto* gateLog = gate->gameObject()->AddComponent<ContactLog>();
    GameObject* walker = w.CreateObject("Walker");
    walker->transform()->SetPosition({0, 0, -3});
    auto* capsule = walker->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.4f);
    capsule->SetHeight(1.8f);
    // Half of 1.8 is 0.9, so the capsule's lowest point is at y = 0, right on top of the ground.
    // That is why the dynamic walker also reports the ground.
    capsule->SetCenter({0, 0.9f, 0});
    auto* walkerLog = walker->AddComponent<ContactLog>();
    Rigidbody* body = nullptr;
    if (c.walker != Walker::Plain) {
      body = walker->AddComponent<Rigidbody>();
      body->SetIsKinematic(c.walker == Walker::Kinematic);
      body->SetUseGravity(false);
    }
    for (int i = 0; i < 40; ++i) {
      // The velocity is set again every frame because the contact with the gate would otherwise
      // use it up. The others move 0.1 a frame, which is the same 5 * 0.02, and in 40 frames get
      // from z = -3 to 1, through the gate at 0.
      if (c.walker == Walker::Dynamic)
        body->SetVelocity({0, 0, 5});
      else
        walker->transform()->Translate({0, 0, 0.1f}, Space::World);
      w.Run(1, kFrame);
    }
    EXPECT_EQ(gateLog->lines, c.gate);
    // Only the dynamic body stands on the ground as far as reports go.
    const bool dynamic = c.walker == Walker::Dynamic;
    std::vector<std::string> walkerLines;
    if (dynamic) walkerLines.push_back("hit Ground");
    // Reports come in pairs: the walker hears of the gate exactly when the gate hears of the
    // walker.
    if (!c.gate.empty()) walkerLines.push_back("hit Gate");
    EXPECT_EQ(walkerLog->lines, walkerLines);
    EXPECT_EQ(groundLog->lines,
              dynamic ? std::vector<std::string>{"hit Walker"} : std::vector<std::string>{});
  }
}

// Opens when something touches it: from then on it is a trigger.
class OpensOnTouch : public Behaviour {
 public:
  // From here on the gate lets the walker through, and the overlap already there is reported as an
  // enter.
  void OnCollisionEnter(const Collision&) override {
    gameObject()->GetComponent<Collider>()->SetIsTrigger(true);
  }
  // Makes the gate solid again once the walker has left, so the walk back starts with a hit as
  // well.
  void OnTriggerExit(Collider&) override {
    gameObject()->GetComponent<Collider>()->SetIsTrigger(false);
  }
};

TEST_F(PhysicsComponentsTest, ASolidTurnedTriggerReportsWhatIsInsideAndWhatLeaves) {
  auto* gate = Make<BoxCollider>("Gate", {0, 1.5f, 0});
  gate->SetSize({4, 3, 0.5f});
  // Needed for the first hit: the walker is kinematic, and a plain solid without a body reports no
  // contact with it.
  gate->SetReportsKinematicContacts(true);
  auto* log = gate->gameObject()->AddComponent<ContactLog>();
  gate->gameObject()->AddComponent<OpensOnTouch>();
  auto* walker = Make<CapsuleCollider>("Walker", {0, 0.9f, -3});
  walker->gameObject()->AddComponent<Rigidbody>()->SetIsKinematic(true);
  auto walk = [&](float step) {
    for (int i = 0; i < 60; ++i) {
      walker->transform()->Translate({0, 0, step}, Space::World);
      Frames(1);
    }
  };
  // 60 steps of 0.1 take the walker from z = -3 to 3, clear of the gate on both sides, so one walk
  // gives the whole run of hit, enter and exit.
  walk(0.1f);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"hit Walker", "enter Walker", "exit Walker"}));
  EXPECT_FALSE(gate->isTrigger());
  walk(-0.1f);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"hit Walker", "enter Walker", "exit Walker",
                                                  "hit Walker", "enter Walker", "exit Walker"}));
  // A copy of the gate reports kinematic contacts too.
  GameObject* copy = world.Instantiate(*gate->gameObject());
  EXPECT_TRUE(copy->GetComponent<BoxCollider>()->reportsKinematicContacts());
}

TEST_F(PhysicsComponentsTest, ReportsNameTheChildColliderNotTheBodyRoot) {
  auto* zone = Make<BoxCollider>("Zone", {0, 0, 0}, "Waypoints");
  zone->SetSize({2, 2, 2});
  zone->SetIsTrigger(true);
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  GameObject* root = world.CreateObject("Player");
  root->transform()->SetPosition({-5, 0, 0});
  auto* body = root->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  // The collider sits on the child and the body on its parent; the zone's report must name the
  // child.
  GameObject* hand = world.CreateObject("LeftHand", root);
  hand->transform()->SetLocalPosition({0, 0, 0});
  auto* handCollider = hand->AddComponent<SphereCollider>();
  handCollider->SetRadius(0.2f);
  // A body without a collider of its own keeps its velocity and moves nothing.
  body->SetVelocity({3, 0, 0});
  EXPECT_EQ(body->velocity(), Vector3(3, 0, 0));
  // Only the root is moved, from x = -5 to 3, and the hand is carried along through the zone.
  for (int i = 0; i < 40; ++i) {
    root->transform()->Translate({0.2f, 0, 0}, Space::World);
    Frames(1);
  }
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter LeftHand", "exit LeftHand"}));
  // Giving the root a collider makes it the body, starting with that velocity.
  root->transform()->SetPosition({0, 10, 0});
  root->AddComponent<SphereCollider>();
  EXPECT_EQ(body->velocity(), Vector3(3, 0, 0));
  Frames(10);
  // 10 frames at 3 units per second give 10 * 0.02 * 3 = 0.6, and the hand follows as a child.
  EXPECT_NEAR(root->transform()->position().x, 0.6f, 1e-3f);
  EXPECT_NEAR(hand->transform()->position().x, 0.6f, 1e-3f);
  world.DestroyImmediate(body);
  Frames(10);
  // With the body gone nothing moves the root any more, so it stays where the last step left it.
  EXPECT_NEAR(root->transform()->position().x, 0.6f, 1e-3f);
}

TEST_F(PhysicsComponentsTest, DisablingInsideReportsNoExit) {
  auto* zone = Make<BoxCollider>("Gate", {0, 0, 0});
  zone->SetSize({4, 4, 4});
  zone->SetIsTrigger(true);
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  auto* player = Make<CapsuleCollider>("PlayerMain", {0, 0, 0}, "Player");
  Frames(2);
  // Neither disabling nor destroying a collider inside the zone counts as leaving it, so no exit
  // appears. Enabling it again counts as a new arrival and gives the second enter.
  player->SetEnabled(false);
  Frames(2);
  player->SetEnabled(true);
  Frames(2);
  world.Destroy(player->gameObject());
  Frames(2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter PlayerMain", "enter PlayerMain"}));
}

TEST_F(PhysicsComponentsTest, GuardContainsFailingReceiver) {
  auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
  zone->SetIsTrigger(true);
  // Shares its object with the log: the exception from one receiver must not cost the other its
  // report, and the world keeps it as a single caught exception.
  zone->gameObject()->AddComponent<Throwing>();
  auto* log = zone->gameObject()->AddComponent<ContactLog>();
  Make<SphereCollider>("Visitor", {0, 0, 0});
  Frames(1);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Visitor"}));
  EXPECT_EQ(world.TakeCaughtExceptions().size(), 1u);
}

TEST_F(PhysicsComponentsTest, ReceiverDestroyingTheOtherMidReportIsSafe) {
  auto* money = Make<SphereCollider>("Money", {0, 0, 0});
  money->SetIsTrigger(true);
  money->gameObject()->AddComponent<Pickup>();
  auto* log = money->gameObject()->AddComponent<ContactLog>();
  // Both visitors overlap the money from the first frame, so destroying one happens while reports
  // about the other are still due.
  Make<CapsuleCollider>("PlayerMain", {0, 0, 0}, "Player");
  Make<CapsuleCollider>("Friend", {0.2f, 0, 0}, "Character");
  Frames(3);
  // Both were taken at once; later receivers hear nothing of objects already gone.
  EXPECT_TRUE(log->lines.empty());
  EXPECT_EQ(world.Find("PlayerMain"), nullptr);
  EXPECT_EQ(world.Find("Friend"), nullptr);
  EXPECT_EQ(world.caughtExceptionCount(), 0u);
}

TEST_F(PhysicsComponentsTest, OverlapSphereAndCopies) {
  auto* crate = Make<BoxCollider>("Crate", {1, 0, 0}, "Enemy");
  GameObject* copy = world.Instantiate(*crate->gameObject());
  copy->transform()->SetPosition({0, 0, 1});
  // Centres lie exactly 1 away, but the near faces of the unit boxes are at 0.5, so both are well
  // inside the sphere.
  std::vector<Collider*> near = physics.OverlapSphere({0, 0, 0}, 1.0f);
  ASSERT_EQ(near.size(), 2u);
  EXPECT_EQ(near[0], crate);
  EXPECT_EQ(near[1]->gameObject()->name(), "Crate(Clone)");
  // The copy keeps the layer of the original, so a mask for another layer finds neither.
  EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, 1.0f, world.layers().Mask({"Player"})).empty());
}

// A body asleep on the ground still follows what the game does to its object.
TEST_F(PhysicsComponentsTest, SleepingBodyFollowsItsObject) {
  auto* ground = Make<BoxCollider>("Ground", {0, -0.5f, 0});
  ground->SetSize({20, 1, 20});
  auto* crate = Make<BoxCollider>("Crate", {0, 0.5f, 0});
  auto* body = crate->gameObject()->AddComponent<Rigidbody>();
  PhysicsWorld& backend = physics.backend();
  // Waits until the crate has come to rest and gone to sleep, for at most 300 frames; the checks
  // below mean nothing for a body still awake.
  ASSERT_TRUE(world.RunUntil(
      300, [&] { return !backend.IsAwake(body->bodyHandle()); }, kFrame));

  crate->gameObject()->SetLayer("Enemy");
  RaycastHit hit;
  // The new layer counts for queries at once, although the body sleeps and no frame has run since.
  EXPECT_TRUE(physics.Raycast({-5, 0.5f, 0}, {1, 0, 0}, &hit, 10, world.layers().Mask({"Enemy"})));
  EXPECT_EQ(hit.collider.get(), crate);

  // Moving the object by hand has to wake the body; asleep, it would hang in the air at y = 3.
  crate->transform()->SetPosition({0, 3, 0});
  Frames(1);
  EXPECT_TRUE(backend.IsAwake(body->bodyHandle()));
  Frames(10);
  EXPECT_LT(crate->transform()->position().y, 2.9f);
  // Above its old resting height of 0.5, so the crate falls from the new place and is not put back
  // to the old one.
  EXPECT_GT(crate->transform()->position().y, 0.5f);
}

TEST(PhysicsDeterminismTest, SameSceneGivesSameRun) {
  // Builds the whole scene in a new world on each call, so the two runs share nothing.
  auto run = [] {
    testing_support::TestWorld world;
    GameObject* ground = world.CreateObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    std::vector<Vector3> out;
    for (int i = 0; i < 5; ++i) {
      GameObject* crate = world.CreateObject("Crate");
      // Each crate is 0.3 further aside and 1.1 higher than the last. The unit boxes start 0.1
      // apart and off balance, so the run holds many contacts in which a difference would grow.
      crate->transform()->SetPosition(
          {0.3f * static_cast<float>(i), 1.0f + 1.1f * static_cast<float>(i), 0});
      crate->AddComponent<BoxCollider>();
      crate->AddComponent<Rigidbody>()->AddForce({1, 0, 0.5f}, ForceMode::Impulse);
    }
    world.Run(150, kFrame);
    for (Rigidbody* body : world.FindObjectsOfType<Rigidbody>()) out.push_back(body->position());
    return out;
  };
  // Compares exactly and with no tolerance, and also relies on the bodies being listed in the same
  // order in both runs.
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine
