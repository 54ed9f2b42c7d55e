/*
 * Checks PhysicsWorld through its public calls: rays, lines and sphere overlaps, pair events,
 * motion, shape changes and unusable input. A test adds bodies to a world of its own and refers to
 * them by the handles Add returns. Queries see a body as soon as it is added or reshaped, while
 * motion and pair events need Step. events() covers the latest step alone, so tests that watch for
 * a pair read it after each one. The table-driven tests build a fresh world per case, so no body
 * can affect the next case.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsException.h"
#include "support/PhysicsShapes.h"
#include "support/TestLayers.h"

namespace engine {
namespace {

using testing_support::Box;
using testing_support::Capsule;
using testing_support::kEnemyLayer;
using testing_support::kIdentity;
using testing_support::kWaypointsLayer;
using testing_support::Quad;
using testing_support::Sphere;

// Fifty of these steps make one simulated second.
constexpr float kStep = 0.02f;

TEST(PhysicsWorldTest, LineBlockedByWallButNotByExcludedLayer) {
  PhysicsWorld world;
  // Box takes full sizes: a wall 1 thick centred at x = 5 has its near face at 4.5, where the line
  // must stop.
  world.Add(Box({1, 3, 6}), {5, 0, 0}, kIdentity, Layers::kDefault, false);
  // A layer mask has one bit per layer. Inverting the enemy bit leaves a mask that sees everything
  // except enemies.
  std::uint32_t sight = ~Layers::Bit(kEnemyLayer);

  auto blocked = world.Linecast({0, 0, 0}, {10, 0, 0}, sight);
  ASSERT_TRUE(blocked);
  EXPECT_NEAR(blocked->distance, 4.5f, 0.05f);
  EXPECT_NEAR(blocked->point.x, 4.5f, 0.05f);
  EXPECT_NEAR(blocked->normal.x, -1.0f, 1e-3f);

  // A second world without the wall, so only the enemy-layer capsule can block, and only when the
  // mask includes its layer.
  PhysicsWorld open;
  open.Add(Capsule(0.5f, 2), {5, 0, 0}, kIdentity, kEnemyLayer, false);
  EXPECT_FALSE(open.Linecast({0, 0, 0}, {10, 0, 0}, sight));
  EXPECT_TRUE(open.Linecast({0, 0, 0}, {10, 0, 0}, Layers::kEverything));
  // A line that ends before the body is clear.
  EXPECT_FALSE(open.Linecast({0, 0, 0}, {4, 0, 0}, Layers::kEverything));
}

TEST(PhysicsWorldTest, RayFromInsideIgnoresThatCollider) {
  PhysicsWorld world;
  BodyHandle shooter = world.Add(Capsule(0.5f, 2), {0, 1, 0}, kIdentity, 0, false);
  BodyHandle target = world.Add(Capsule(0.5f, 2), {6, 1, 0}, kIdentity, 0, false);
  // The ray starts at the centre of the shooter's capsule. Were that capsule reported, it would
  // hide the target, whose near side is at 6 - 0.5 = 5.5.
  auto hit = world.Raycast({0, 1, 0}, {1, 0, 0}, 20, Layers::kEverything);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, target);
  EXPECT_NEAR(hit->distance, 5.5f, 0.05f);
  auto all = world.RaycastAll({0, 1, 0}, {1, 0, 0}, 20, Layers::kEverything);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_NE(all[0].body, shooter);
}

TEST(PhysicsWorldTest, RaysHitTriggersAndPassLayer14) {
  PhysicsWorld world;
  BodyHandle ghost = world.Add(Capsule(0.5f, 2), {4, 0, 0}, kIdentity, kEnemyLayer, true);
  // Spans x from 1 to 3, in front of the ghost's near side at 3.5. Unless the mask leaves it out,
  // it is the first thing hit.
  world.Add(Box({2, 2, 2}), {2, 0, 0}, kIdentity, kWaypointsLayer, true);
  std::uint32_t projectile = ~Layers::Bit(kWaypointsLayer);
  auto hit = world.Raycast({0, 0, 0}, {1, 0, 0}, 10, projectile);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body, ghost);
  // With every layer included both triggers are reported, the box at 1 before the capsule at 3.5.
  auto all = world.RaycastAll({0, 0, 0}, {1, 0, 0}, 10, Layers::kEverything);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);
  EXPECT_EQ(all[1].body, ghost);
}

TEST(PhysicsWorldTest, RaycastAllSortsByDistanceWithOneHitPerBody) {
  PhysicsWorld world;
  // The farther box is added first and the nearer one last, so hits returned in the order of
  // adding would fail the checks.
  BodyHandle far = world.Add(Box({1, 4, 4}), {8, 0, 0}, kIdentity, 0, false);
  BodyHandle ground = world.Add(Quad(20), {0, -1, 0}, kIdentity, 0, false);
  BodyHandle near = world.Add(Box({1, 4, 4}), {3, 0, 0}, kIdentity, 0, false);
  // The ray drops 1 for every 20 along x. It passes through both boxes, entering at x = 2.5 and
  // 7.5, and meets the ground at y = -1 only near x = 20.
  auto hits = world.RaycastAll({0, 0, 0}, {1, -0.05f, 0}, 30, Layers::kEverything);
  // The ray enters and leaves each box, but each body counts once.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].body, near);
  EXPECT_EQ(hits[1].body, far);
  EXPECT_EQ(hits[2].body, ground);
  EXPECT_NEAR(hits[2].normal.y, 1.0f, 1e-3f);
}

TEST(PhysicsWorldTest, DegenerateRaysHitNothing) {
  PhysicsWorld world;
  world.Add(Box({2, 2, 2}), {3, 0, 0}, kIdentity, 0, false);
  // A zero direction, a length that is zero or negative, a NaN and a line without length all give
  // an empty result, with a box in the ray's path for the valid cases to hit.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}, 10, Layers::kEverything));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 0, Layers::kEverything));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, -5, Layers::kEverything));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {NAN, 0, 0}, 10, Layers::kEverything));
  EXPECT_FALSE(world.Linecast({1, 1, 1}, {1, 1, 1}, Layers::kEverything));
  // An infinite length is valid, unlike the NaN above, and simply means no limit.
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {1, 0, 0}, INFINITY, Layers::kEverything));
}

TEST(PhysicsWorldTest, OverlapSphereByLayer) {
  PhysicsWorld world;
  BodyHandle a = world.Add(Sphere(0.5f), {1, 0, 0}, kIdentity, kEnemyLayer, false);
  // Its near face is at z = 1.2 - 0.5 = 0.7, inside the radius of 1 although its centre is
  // outside. Triggers are found like solid bodies.
  BodyHandle b = world.Add(Box({1, 1, 1}), {0, 0, 1.2f}, kIdentity, Layers::kDefault, true);
  world.Add(Sphere(0.5f), {5, 0, 0}, kIdentity, kEnemyLayer, false);
  // Comparing whole vectors also fixes the order of the result, here the order of adding.
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, Layers::kEverything),
            (std::vector<BodyHandle>{a, b}));
  EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, Layers::Bit(kEnemyLayer)),
            (std::vector<BodyHandle>{a}));
}

// Only what touches or lies inside the sphere counts, not what is merely near.
TEST(PhysicsWorldTest, OverlapSphereLeavesOutWhatOnlyComesNear) {
  // The query sphere has radius 1 at the origin. A sphere of radius 0.5 at z = 1.51 comes no
  // nearer than 1.01 and is left out; at 1.49 it reaches 0.99 and is found.
  struct Case {
    std::string name;
    ShapeDesc shape;
    glm::vec3 position;
    bool found;
  };
  std::vector<Case> cases = {
      {"box 5 mm away", Box({1, 1, 1}), {2.005f, 0, 0}, false},
      {"box 15 mm away", Box({1, 1, 1}), {2.015f, 0, 0}, false},
      {"box 5 mm in", Box({1, 1, 1}), {1.495f, 0, 0}, true},
      {"sphere 10 mm away", Sphere(0.5f), {0, 0, 1.51f}, false},
      {"sphere 10 mm in", Sphere(0.5f), {0, 0, 1.49f}, true},
      {"capsule around the centre", Capsule(0.2f, 4), {0, 0, 0}, true},
      {"mesh 10 mm below", Quad(5), {0, -1.01f, 0}, false},
      {"mesh through the sphere", Quad(5), {0, -0.5f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    BodyHandle body = world.Add(c.shape, c.position, kIdentity, Layers::kDefault, false);
    // Stays empty when the body should be left out, so one comparison covers both outcomes.
    std::vector<BodyHandle> expected;
    if (c.found) expected.push_back(body);
    EXPECT_EQ(world.OverlapSphere({0, 0, 0}, 1.0f, Layers::kEverything), expected);
  }
}

TEST(PhysicsWorldTest, TriggerEnterAndExitAsBoxMovesThrough) {
  PhysicsWorld world;
  BodyHandle volume = world.Add(Box({2, 2, 2}), {0, 0, 0}, kIdentity, kWaypointsLayer, true);
  BodyHandle box = world.Add(Box({0.5f, 0.5f, 0.5f}), {-3, 0, 0}, kIdentity, 0, false);
  int enters = 0, exits = 0;
  float enterX = 0, exitX = 0;
  // Moves the box from x = -3 to 3 in 61 poses, right through the volume and out the other side.
  for (int i = 0; i <= 60; ++i) {
    float x = -3.0f + 0.1f * static_cast<float>(i);
    // The pose is set before the step, so an event read after it belongs to this x.
    world.SetPose(box, {x, 0, 0}, kIdentity);
    world.Step(kStep);
    for (const PairEvent& e : world.events()) {
      EXPECT_EQ(e.kind, PairKind::Trigger);
      EXPECT_EQ(e.a, volume);
      EXPECT_EQ(e.b, box);
      if (e.enter) {
        ++enters;
        enterX = x;
      } else {
        ++exits;
        exitX = x;
      }
    }
  }
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(exits, 1);
  // The half sizes add up to 1 + 0.25 = 1.25, where contact begins and ends. A pose comes every
  // 0.1, so the event may be one pose late, which the tolerance of 0.11 allows.
  EXPECT_NEAR(enterX, -1.25f, 0.11f);
  EXPECT_NEAR(exitX, 1.25f, 0.11f);
}

TEST(PhysicsWorldTest, DisablingOrRemovingReportsNoExit) {
  PhysicsWorld world;
  BodyHandle volume = world.Add(Box({2, 2, 2}), {0, 0, 0}, kIdentity, 0, true);
  // Starts inside the volume, so the first step alone reports the enter.
  BodyHandle box = world.Add(Box({0.5f, 0.5f, 0.5f}), {0, 0, 0}, kIdentity, 0, false);
  world.Step(kStep);
  ASSERT_EQ(world.events().size(), 1u);
  // Disabling drops the pair silently. A caller that counts enters against exits has to handle
  // this case itself.
  world.SetEnabled(box, false);
  world.Step(kStep);
  EXPECT_TRUE(world.events().empty());
  // The pair was forgotten while the box was disabled, so the overlap is reported as a new enter.
  world.SetEnabled(box, true);
  world.Step(kStep);
  ASSERT_EQ(world.events().size(), 1u);
  EXPECT_TRUE(world.events()[0].enter);
  world.Remove(volume);
  world.Step(kStep);
  EXPECT_TRUE(world.events().empty());
  EXPECT_FALSE(world.Contains(volume));
  // Using the handle of a removed body throws instead of being ignored.
  EXPECT_THROW(world.SetTrigger(volume, false), PhysicsException);
}

TEST(PhysicsWorldTest, ChangingKinematicKeepsTriggerPair) {
  PhysicsWorld world;
  world.Add(Box({4, 4, 4}), {0, 0, 0}, kIdentity, 0, true);
  BodyHandle body = world.Add(Capsule(0.5f, 2), {0, 0, 0}, kIdentity, 0, false);
  // Starting out kinematic makes the later switch to dynamic a real change of motion for a body
  // already in the trigger.
  world.SetMotion(body, BodyMotion::Kinematic);
  world.Step(kStep);
  ASSERT_EQ(world.events().size(), 1u);
  world.SetMotion(body, BodyMotion::Dynamic);
  // Keeps the capsule where it is, so an event in the next step could come only from the change of
  // motion. A pair lost and found again would show up as a second enter.
  world.SetUseGravity(body, false);
  world.Step(kStep);
  EXPECT_TRUE(world.events().empty());
}

TEST(PhysicsWorldTest, ThrownBodyFallsAndReportsContact) {
  PhysicsWorld world;
  // One metre thick and centred at y = -0.5, which puts its top at y = 0.
  BodyHandle ground = world.Add(Box({40, 1, 40}), {0, -0.5f, 0}, kIdentity, 0, false);
  BodyHandle stone = world.Add(Sphere(0.25f), {0, 2, 0}, kIdentity, 0, false);
  world.SetMotion(stone, BodyMotion::Dynamic, 1.0f);
  // An impulse of 2 on 1 kg gives 2 m/s. The stone falls 1.75 m in about 0.6 s and so lands
  // roughly 1.2 m along x.
  world.AddImpulse(stone, {2, 0, 0});
  std::optional<PairEvent> contact;
  for (int i = 0; i < 200 && !contact; ++i) {
    world.Step(kStep);
    for (const PairEvent& e : world.events()) {
      // Copied out, because the next step replaces the world's events.
      if (e.enter && e.kind == PairKind::Collision) contact = e;
    }
  }
  ASSERT_TRUE(contact);
  EXPECT_EQ(contact->a, ground);
  EXPECT_EQ(contact->b, stone);
  EXPECT_NEAR(contact->point.y, 0.0f, 0.05f);
  EXPECT_GT(contact->point.x, 0.5f);
  // From the stone toward the ground.
  EXPECT_NEAR(contact->normal.y, -1.0f, 1e-2f);
  // Two more seconds let the stone settle, with its centre one radius, 0.25, above the ground.
  for (int i = 0; i < 100; ++i) world.Step(kStep);
  EXPECT_GT(world.position(stone).x, 0.5f);
  EXPECT_NEAR(world.position(stone).y, 0.25f, 0.02f);
}

TEST(PhysicsWorldTest, GravityForceAndVelocity) {
  PhysicsWorld world;
  BodyHandle floating = world.Add(Sphere(0.5f), {0, 10, 0}, kIdentity, 0, false);
  world.SetMotion(floating, BodyMotion::Dynamic, 2.0f);
  world.SetUseGravity(floating, false);
  // One second at 2 m/s² gives 2 m/s. The force is added before every step because it lasts for
  // just one.
  for (int i = 0; i < 50; ++i) {
    world.AddForce(floating, {4, 0, 0});  // 2 m/s² on a 2 kg body
    world.Step(kStep);
  }
  EXPECT_NEAR(world.velocity(floating).x, 2.0f, 1e-3f);
  // Gravity would have pulled the body down almost 5 m in this second.
  EXPECT_NEAR(world.position(floating).y, 10.0f, 1e-4f);
  world.SetUseGravity(floating, true);
  // Clears the sideways speed, so that the next step shows one step of gravity alone: -9.81 * 0.02
  // = -0.196 m/s.
  world.SetVelocity(floating, {0, 0, 0});
  world.Step(kStep);
  EXPECT_NEAR(world.velocity(floating).y, -9.81f * kStep, 1e-3f);
  world.SetMotion(floating, BodyMotion::Kinematic);
  // The body was falling just before, so a zero here shows that turning kinematic drops its
  // velocity.
  EXPECT_EQ(world.velocity(floating), glm::vec3(0.0f));
}

TEST(PhysicsWorldTest, CapsuleChangesAtRunTimeAndBoundsFollow) {
  PhysicsWorld world;
  ShapeDesc shape = Capsule(0.5f, 2.0f);
  // Raises the capsule by half its height, so it stands with its foot at the body's position and
  // reaches from y = 0 to 2.
  shape.center = {0, 1, 0};
  BodyHandle body = world.Add(shape, {3, 0, 0}, kIdentity, 0, false);
  PhysicsBounds bounds = world.bounds(body);
  EXPECT_NEAR(bounds.min.y, 0.0f, 1e-4f);
  EXPECT_NEAR(bounds.max.y, 2.0f, 1e-4f);
  EXPECT_NEAR(bounds.size().x, 1.0f, 1e-4f);
  // At y = 1.8 the ray crosses the upper cap, whose centre is at 1.5 with radius 0.5.
  EXPECT_TRUE(world.Raycast({0, 1.8f, 0}, {1, 0, 0}, 10, Layers::kEverything));
  // A height below twice the radius leaves just a sphere. With radius 0.3 around y = 1 its top is
  // at 1.3, so the ray at 1.8 now passes over it.
  shape.height = 0.0f;
  shape.radius = 0.3f;
  world.SetShape(body, shape);
  EXPECT_FALSE(world.Raycast({0, 1.8f, 0}, {1, 0, 0}, 10, Layers::kEverything));
  EXPECT_NEAR(world.bounds(body).max.y, 1.3f, 1e-4f);
}

TEST(PhysicsWorldTest, MeshWithBadIndicesKeepsGoodTriangles) {
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}};
  // Three vertices allow indices 0 to 2. The first triple is good, the second names vertex 7, and
  // the last 5 is not a full triple; the good triangle must survive both.
  mesh->indices = {0, 2, 1, 0, 7, 2, 5};
  ShapeDesc shape;
  shape.kind = ShapeKind::Mesh;
  shape.mesh = mesh;
  PhysicsWorld world;
  world.Add(shape, {0, 0, 0}, kIdentity, 0, false);
  // Straight down through the good triangle, which covers the half of the square where z is not
  // above x.
  EXPECT_TRUE(world.Raycast({0.5f, 1, -0.2f}, {0, -1, 0}, 5, Layers::kEverything));
  // A mesh with no vertices is accepted too: adding and stepping it must work, and its bounds have
  // no size.
  shape.mesh = std::make_shared<MeshData>();
  BodyHandle empty = world.Add(shape, {0, 5, 0}, kIdentity, 0, false);
  world.Step(kStep);
  EXPECT_FALSE(world.Raycast({0, 6, 0}, {0, -1, 0}, 0.5f, Layers::kEverything));
  EXPECT_EQ(world.bounds(empty).size(), glm::vec3(0.0f));
}

TEST(PhysicsWorldTest, ValuesThatAreNotNumbersNeverReachTheSimulation) {
  PhysicsWorld world;
  // A size that is not a number falls back to 1, as the bounds checked below show.
  ShapeDesc bad = Box({NAN, 1, 1});
  bad.scale = {1, INFINITY, 1};
  // The NaN position becomes the origin, and the all-zero quaternion, which is no rotation, must
  // not spoil the pose either.
  BodyHandle body = world.Add(bad, {NAN, 0, 0}, glm::quat(0, 0, 0, 0), 0, false);
  EXPECT_EQ(world.position(body), glm::vec3(0.0f));
  EXPECT_NEAR(world.bounds(body).size().x, 1.0f, 1e-4f);
  world.SetMotion(body, BodyMotion::Dynamic);
  // One bad component rejects the whole pose. Had the valid x = 1 been taken, the check on p.x
  // below would fail.
  world.SetPose(body, {1, NAN, 0}, kIdentity);
  world.SetVelocity(body, {NAN, 0, 0});
  world.AddForce(body, {0, INFINITY, 0});
  world.AddImpulse(body, {0, 0, NAN});
  // The earlier gravity stays in force, which is why the body still falls in the step that
  // follows.
  world.SetGravity({NAN, 0, 0});
  world.Step(kStep);
  glm::vec3 p = world.position(body);
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_NEAR(p.x, 0.0f, 1e-6f);
  EXPECT_LT(p.y, 0.0f);
}

// Rays meet boxes, spheres and capsules where they really are: no closer, no
// farther, with the face's normal, whatever the shape's turn and axis.
TEST(PhysicsWorldTest, RaysEnterPrimitivesExactly) {
  ShapeDesc lying = Capsule(0.5f, 3);
  // Lays the capsule along x: 3 long, with its ends at x = -1.5 and 1.5.
  lying.direction = 0;
  ShapeDesc offCentre = Box({2, 2, 2});
  // The centre offset puts the top at y = 2, so a ray from y = 10 travels 8. The scale widens only
  // x.
  offCentre.center = {0, 1, 0};
  offCentre.scale = {2, 1, 1};
  struct Case {
    std::string name;
    ShapeDesc shape;
    glm::quat rotation;
    glm::vec3 origin, direction;
    float distance;  // negative: no hit
    glm::vec3 normal;
  };
  // A turn of 45 degrees about y, which points a vertical edge of the box at the ray.
  const glm::quat quarter = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));
  // Distance from the box's centre to a vertical edge. At z = 0.3 the turned face lies at x =
  // -(1.414 - 0.3) = -1.114, so a ray from x = -5 travels 3.886, which is 5.3 - 1.414.
  const float diagonal = std::sqrt(2.0f);
  // Grazing counts as a miss: the box's top is at y = 1, and a ray running along it at exactly
  // that height hits nothing, just like one at 1.001.
  std::vector<Case> cases = {
      {"box face", Box({2, 2, 2}), kIdentity, {-5, 0.3f, 0.2f}, {1, 0, 0}, 4.0f, {-1, 0, 0}},
      {"turned box",
       Box({2, 2, 2}),
       quarter,
       {-5, 0, 0.3f},
       {1, 0, 0},
       5.3f - diagonal,
       {-0.7071f, 0, 0.7071f}},
      {"scaled box off its centre", offCentre, kIdentity, {0, 10, 0}, {0, -1, 0}, 8.0f, {0, 1, 0}},
      {"box corner missed", Box({2, 2, 2}), kIdentity, {-5, 1.001f, 0}, {1, 0, 0}, -1.0f, {}},
      {"along a face", Box({2, 2, 2}), kIdentity, {-5, 1.0f, 0}, {1, 0, 0}, -1.0f, {}},
      {"sphere", Sphere(1.5f), kIdentity, {0, 0, -6}, {0, 0, 1}, 4.5f, {0, 0, -1}},
      {"sphere missed by a hair", Sphere(1.0f), kIdentity, {-5, 1.001f, 0}, {1, 0, 0}, -1.0f, {}},
      {"capsule side", Capsule(0.5f, 2), kIdentity, {-5, 0.4f, 0}, {1, 0, 0}, 4.5f, {-1, 0, 0}},
      {"capsule cap", Capsule(0.5f, 2), kIdentity, {0, 5, 0}, {0, -1, 0}, 4.0f, {0, 1, 0}},
      {"capsule passed by a hair",
       Capsule(0.5f, 2),
       kIdentity,
       {-5, 0, 0.501f},
       {1, 0, 0},
       -1.0f,
       {}},
      {"lying capsule end", lying, kIdentity, {6, 0, 0}, {-1, 0, 0}, 4.5f, {1, 0, 0}},
      {"lying capsule side", lying, kIdentity, {1, 4, 0}, {0, -1, 0}, 3.5f, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world;
    BodyHandle body = world.Add(c.shape, {0, 0, 0}, c.rotation, Layers::kDefault, false);
    auto hit = world.Raycast(c.origin, c.direction, 20, Layers::kEverything);
    if (c.distance < 0.0f) {
      EXPECT_FALSE(hit);
      // The checks below read through the hit, which is empty for a miss.
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, body);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.x, c.origin.x + c.direction.x * c.distance, 1e-4f);
    // Two unit vectors have a dot product of 1 only when they point the same way, so a flipped
    // normal gives -1 and fails.
    EXPECT_NEAR(glm::dot(hit->normal, c.normal), 1.0f, 1e-3f);
  }
}

// Sight lines run from foot to foot over the ground. Neither a line that skims
// the ground a few millimetres above it nor the ground under a foot resting a
// hair inside it blocks the view; ground that truly lies between does.
TEST(PhysicsWorldTest, LinesBetweenFeetAreNotBlockedByTheirGround) {
  struct Ground {
    std::string name;
    ShapeDesc shape;
    glm::vec3 position;
  };
  // Both surfaces lie at y = 0, one as the top of a solid box and one as a flat sheet of
  // triangles, so the same lines must give the same answers on both.
  std::vector<Ground> grounds = {{"box", Box({100, 1, 100}), {0, -0.5f, 0}},
                                 {"mesh", Quad(50), {0, 0, 0}}};
  struct Line {
    std::string name;
    glm::vec3 from, to;
    bool blocked;
  };
  // A foot at y = -2e-7 is a fraction of a micrometre below the surface and must not count as
  // blocked, while the last line ends half a metre down and must.
  std::vector<Line> lines = {
      {"foot above to foot a hair inside", {-10, 0.1f, 3}, {0, -2e-7f, 0}, false},
      {"foot a hair inside to foot above", {0, -2e-7f, 0}, {25, 0.1f, -4}, false},
      {"close feet", {-0.3f, 0.1f, 0}, {0, 5e-6f, 0}, false},
      {"skimming 3 mm above", {-20, 0.003f, 0}, {20, 0.002f, 1}, false},
      {"hand down to a foot", {-3, 1.2f, 0}, {0, -2e-7f, 0}, false},
      {"a hump of ground between", {-10, 0.1f, 0}, {10, 0.1f, 0}, true},
      {"into the ground", {-3, 1.0f, 0}, {3, -0.5f, 0}, true},
  };
  for (const Ground& g : grounds) {
    for (const Line& line : lines) {
      SCOPED_TRACE(g.name + ": " + line.name);
      PhysicsWorld world;
      world.Add(g.shape, g.position, kIdentity, Layers::kDefault, false);
      // The case is picked out by its name, so renaming it in the table would leave out the hump
      // and fail the test. The hump reaches y = 0.3, and the line passes through it at 0.1.
      if (line.name == "a hump of ground between") {
        world.Add(Box({1, 0.4f, 4}), {0, 0.1f, 0}, kIdentity, Layers::kDefault, false);
      }
      // The result is an optional, so the cast reduces it to hit or no hit.
      EXPECT_EQ(static_cast<bool>(world.Linecast(line.from, line.to, Layers::kEverything)),
                line.blocked);
    }
  }
}

}  // namespace
}  // namespace engine
