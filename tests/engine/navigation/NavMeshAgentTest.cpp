/*
 * Walks agents over navigation meshes built from a world's colliders, checking the path state and
 * the final position. The fixture lays a ground and a wall with one gap, and its helpers add
 * further boxes and agents; colliders get their part in the mesh from a NavMeshArea on the same
 * object. A destination set on an agent is planned in the next world step, so the tests step
 * before they look at a path. Two tests at the end use worlds of their own, for scene loading and
 * for sight lines between agent and player.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/ContactLog.h"
#include "support/TestLayers.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

constexpr float kFrame = 0.02f;

// The fixed step equals the frame length passed to Step and Run, so physics and frames advance by
// the same time.
WorldOptions Options(std::uint64_t seed = 1) {
  WorldOptions options = testing_support::TestWorldOptions(seed);
  options.fixedDeltaTime = kFrame;
  return options;
}

// The role belongs to the game object, not to the collider itself, so it is set through an area
// component beside it.
void Mark(Collider& collider, NavMeshRole role) {
  collider.gameObject()->AddComponent<NavMeshArea>()->role = role;
}

class NavMeshAgentTest : public ::testing::Test {
 protected:
  NavMeshAgentTest() {
    // The ground is 1 thick and centred at y = -0.5, which puts its top at y = 0. The wall covers
    // z from -10 to 6, so only z from 6 to 10 is open.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, NavMeshRole::Walkable);
    // A wall across the middle with a gap at +z.
    Box("Wall", {0, 1.5f, -2}, {1, 3, 16}, NavMeshRole::Obstacle);
  }

  BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, NavMeshRole role) {
    GameObject* go = world.CreateObject(name);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    Mark(*box, role);
    return box;
  }

  // The position is a point at the feet; the capsule's centre is raised 1 above it. The tests add
  // their boxes before the first agent, and a test that adds geometry later calls Build itself.
  NavMeshAgent* Agent(const std::string& name, Vector3 position) {
    GameObject* go = world.CreateObject(name);
    go->transform()->SetPosition(position);
    go->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    return go->AddComponent<NavMeshAgent>();
  }

  // Steps until the agent has no path, returning the frames used; a walk
  // longer than `limit` fails the test.
  int WalkUntilArrived(NavMeshAgent* agent, int limit = 1000) {
    // Counts calls of the condition below, which also checks the agent's position each time.
    int frames = 0;
    world.RunUntil(
        limit,
        [&] {
          Vector3 p = agent->transform()->position();
          // Never through the wall's footprint (its half width plus the agent's radius).
          if (std::abs(p.x) < 0.9f) {
            EXPECT_GT(p.z, 6.0f) << "at frame " << frames;
          }
          // The count goes up on every call, even when the rest is not evaluated, and the first
          // call can never end the walk. The returned number leaves that first call out.
          return frames++ > 0 && !agent->hasPath() && !agent->pathPending();
        },
        kFrame);
    return frames - 1;
  }

  // As a member the world exists before the constructor's body runs, which is what lets that body
  // create the boxes.
  testing_support::TestWorld world{Options(3)};
};

TEST_F(NavMeshAgentTest, WalksAroundWallAndClearsPath) {
  NavMeshAgent* agent = Agent("Zombie", {-5, 0, -5});
  // The agent is on the mesh as soon as it is created, with no step in between.
  ASSERT_TRUE(agent->isOnNavMesh());
  agent->SetSpeed(4);
  ASSERT_TRUE(agent->SetDestination({5, 0, -5}));
  // SetDestination only asks for a path; the step below plans it and already moves the agent.
  EXPECT_TRUE(agent->pathPending());
  world.Step(kFrame);
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  // The straight line is only 10 long. From (-5, -5) to the wall's end at z = 6 is already about
  // 12.1, and the same again on the far side, so a true detour is above 20.
  EXPECT_GT(agent->remainingDistance(), 20.0f);
  EXPECT_NEAR(glm::length(agent->velocity()), 4.0f, 0.01f);
  Vector3 facing = agent->transform()->forward();
  EXPECT_GT(glm::dot(facing, glm::normalize(agent->velocity())), 0.99f);

  int frames = WalkUntilArrived(agent);
  // 1000 is the walk's frame limit. The lower bound of 300 frames at 0.02 s and speed 4 covers 24
  // units, so an agent that cut through the wall would arrive too early.
  EXPECT_LT(frames, 1000);
  // About 28 units at 4 per second.
  EXPECT_GT(frames, 300);
  Vector3 end = agent->transform()->position();
  EXPECT_NEAR(end.x, 5.0f, 0.05f);
  EXPECT_NEAR(end.z, -5.0f, 0.05f);
  EXPECT_NEAR(end.y, 0.0f, 0.15f);
  EXPECT_EQ(agent->velocity(), Vector3(0.0f));
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, LongWindingPathIsWalkedToItsEnd) {
  // Walls with gaps at alternate ends, so the path turns many times.
  Box("WallA", {-6, 1.5f, -2}, {1, 3, 16}, NavMeshRole::Obstacle);
  // A, D and the fixture's wall leave their gap at +z, while B and C cover z from -6 to 10 and
  // leave it at -z. Going from x = -9 to 9 the agent therefore swings +z, -z, +z, -z, +z.
  Box("WallB", {-3, 1.5f, 2}, {1, 3, 16}, NavMeshRole::Obstacle);
  Box("WallC", {3, 1.5f, 2}, {1, 3, 16}, NavMeshRole::Obstacle);
  Box("WallD", {6, 1.5f, -2}, {1, 3, 16}, NavMeshRole::Obstacle);
  NavMeshAgent* agent = Agent("Crawler", {-9, 0, 0});
  const Vector3 goal{9, 0, 0};
  // The path is planned here separately, from the agent's own start, to have a length to compare
  // with the agent's remaining distance.
  NavPath planned = Navigation::Of(world).CalculatePath(agent->transform()->position(), goal);
  ASSERT_GT(planned.corners.size(), 10u);
  float length = 0.0f;
  for (std::size_t i = 1; i < planned.corners.size(); ++i) {
    length += glm::distance(planned.corners[i - 1], planned.corners[i]);
  }
  agent->SetSpeed(5);
  agent->SetStoppingDistance(1.0f);
  ASSERT_TRUE(agent->SetDestination(goal));
  // One frame at speed 5 covers 0.1, so the distance left should be the planned length less 0.1.
  world.Step(kFrame);
  // What is left is the whole path, not only its first few turns.
  EXPECT_NEAR(agent->remainingDistance(), length - 5 * kFrame, 0.2f);
  EXPECT_TRUE(world.RunUntil(
      2000, [&] { return !agent->hasPath(); }, kFrame));
  // The path counts as finished one stopping distance before the goal, so the agent ends 1 away
  // from it.
  EXPECT_NEAR(glm::distance(agent->transform()->position(), goal), 1.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsDestination) {
  NavMeshAgent* agent = Agent("Friend", {-5, 0, 8});
  agent->SetStoppingDistance(1.0f);
  // Both ends lie at z = 8, inside the gap, so the way is straight.
  agent->SetDestination({5, 0, 8});
  world.Run(10, kFrame);
  agent->SetIsStopped(true);
  Vector3 held = agent->transform()->position();
  world.Run(50, kFrame);
  // Stopping holds the agent exactly in place and its velocity reads zero, but path and
  // destination stay. Clearing the flag resumes the walk without a new SetDestination.
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_EQ(agent->destination(), Vector3(5, 0, 8));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3(0.0f));
  agent->SetIsStopped(false);
  WalkUntilArrived(agent);
  // It stops a stopping distance short.
  EXPECT_NEAR(glm::distance(agent->transform()->position(), Vector3(5, 0, 8)), 1.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, AgentWalksThroughTriggerVolume) {
  // With the role None the box is no obstacle to the mesh, and as a trigger it does not block the
  // agent, so the path leads straight through it.
  BoxCollider* waypoint = Box("Waypoint3", {0, 1.2f, 8}, {2, 2, 2}, NavMeshRole::None);
  waypoint->SetIsTrigger(true);
  auto* log = waypoint->gameObject()->AddComponent<testing_support::ContactLog>();
  NavMeshAgent* agent = Agent("Walker", {-6, 0, 8});
  // A box rather than the usual capsule.
  agent->GetComponent<CapsuleCollider>()->SetEnabled(false);
  // With the capsule disabled this box is the agent's only active collider, so the log holds one
  // enter and one exit.
  agent->gameObject()->AddComponent<BoxCollider>()->SetCenter({0, 0.5f, 0});
  agent->SetDestination({6, 0, 8});
  WalkUntilArrived(agent);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Walker", "exit Walker"}));
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshRefusesDestinationUntilWarped) {
  // The ground reaches only 10 from the centre, so there is no mesh anywhere near this agent.
  NavMeshAgent* agent = Agent("Lost", {50, 0, 50});
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
  // Taking the error lines also removes them, which is why the second refusal below again counts
  // exactly one.
  EXPECT_EQ(world.TakeErrorLines("SetDestination").size(), 1u);
  EXPECT_FALSE(agent->Warp({60, 0, 60}));
  // The target is half a unit above the ground; a warp puts the agent down on the mesh, as the
  // height check below shows. A warp to a place without mesh fails.
  ASSERT_TRUE(agent->Warp({3, 0.5f, 3}));
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);
  EXPECT_TRUE(agent->SetDestination({4, 0, 3}));
  // A disabled agent counts as off the mesh even though it stands over walkable ground.
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  EXPECT_FALSE(agent->SetDestination({4, 0, 3}));
  EXPECT_EQ(world.TakeErrorLines("SetDestination").size(), 1u);
}

TEST_F(NavMeshAgentTest, RebuiltMeshIsWalkedAnew) {
  NavMeshAgent* agent = Agent("Zombie", {-5, 0, 8});
  agent->SetDestination({5, 0, 8});
  world.Step(kFrame);
  float before = agent->remainingDistance();
  // Close the gap: the target can no longer be reached.
  Box("Gate", {0, 1.5f, 8}, {1, 3, 4}, NavMeshRole::Obstacle);
  // The gate fills z from 6 to 10, so wall and gate together split the ground in two. The agent
  // gets no new destination: it plans again toward the old one and ends with a partial path on its
  // own side.
  Navigation::Of(world).Build(*agent->gameObject()->scene());
  world.Step(kFrame);
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_EQ(agent->pathStatus(), NavPathStatus::Partial);
  EXPECT_LT(agent->remainingDistance(), before);
  WalkUntilArrived(agent);
  // The gate's near face is at x = -0.5, so the agent must have stopped before it.
  EXPECT_LT(agent->transform()->position().x, -0.5f);
}

TEST_F(NavMeshAgentTest, QueriesOverSceneMeshes) {
  Navigation& navigation = Navigation::Of(world);
  Vector3 hit;
  ASSERT_TRUE(navigation.SamplePosition({2, 1, 2}, &hit, 2.0f));
  EXPECT_NEAR(hit.y, 0.0f, 0.15f);
  // This point is 9 above the ground, beyond the reach of 2, so height counts in the search and
  // not only the distance on the ground.
  EXPECT_FALSE(navigation.SamplePosition({2, 9, 2}, &hit, 2.0f));
  NavPath path = navigation.CalculatePath({-5, 0, -5}, {5, 0, -5});
  EXPECT_EQ(path.status, NavPathStatus::Complete);
  EXPECT_GE(path.corners.size(), 3u);
}

TEST_F(NavMeshAgentTest, AgentMovedByItsTransformWalksOnFromThere) {
  NavMeshAgent* agent = Agent("Zombie", {-5, 0, 8});
  agent->SetDestination({5, 0, 8});
  world.Run(5, kFrame);
  // Moving the transform keeps the destination. The next step must walk on from here, not pull the
  // agent back to its old place, which the check against x = 2.9 would catch.
  agent->transform()->SetPosition({3, 0, 3});
  world.Step(kFrame);
  EXPECT_TRUE(agent->hasPath());
  EXPECT_GT(agent->transform()->position().x, 2.9f);
  WalkUntilArrived(agent);
  EXPECT_NEAR(agent->transform()->position().x, 5.0f, 0.05f);
  EXPECT_NEAR(agent->transform()->position().z, 8.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, CopiedAgentKeepsSettingsAndWalksOnItsOwn) {
  NavMeshAgent* agent = Agent("Zombie", {-5, 0, 8});
  agent->SetSpeed(2);
  agent->SetStoppingDistance(0.5f);
  agent->SetDestination({5, 0, 8});
  // The copy is made while the original's path is still pending. Settings carry over, but the
  // request does not, so the twin starts with neither a path nor a pending one.
  GameObject* copy = world.Instantiate(*agent->gameObject());
  auto* twin = copy->GetComponent<NavMeshAgent>();
  EXPECT_EQ(twin->speed(), 2.0f);
  EXPECT_EQ(twin->stoppingDistance(), 0.5f);
  EXPECT_TRUE(twin->isOnNavMesh());
  EXPECT_FALSE(twin->hasPath() || twin->pathPending());
  twin->SetDestination({-5, 0, -5});
  world.Run(20, kFrame);
  EXPECT_GT(agent->transform()->position().x, -5.0f);
  // 20 frames of 0.02 s at the copied speed 2 make 0.8 units, from z = 8 down to 7.2.
  EXPECT_NEAR(twin->transform()->position().z, 7.2f, 0.05f);
}

TEST_F(NavMeshAgentTest, MeshColliderGroundIsWalkableAndHit) {
  auto quad = std::make_shared<MeshData>();
  quad->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
  // Both triangles are wound so that their normals point up. The sight test further down uses the
  // same order.
  quad->indices = {0, 2, 1, 0, 3, 2};
  GameObject* go = world.CreateObject("Bridge");
  // The vertices are local to the object, so in the world the quad lies at y = 2 with x from 95 to
  // 105.
  go->transform()->SetPosition({100, 2, 0});
  auto* mesh = go->AddComponent<MeshCollider>();
  mesh->SetMesh(quad);
  Mark(*mesh, NavMeshRole::Walkable);
  Navigation& navigation = Navigation::Of(world);
  navigation.Build(*go->scene());
  Vector3 hit;
  ASSERT_TRUE(navigation.SamplePosition({101, 3, 1}, &hit, 2.0f));
  // The mesh height is held to a looser tolerance than the ray's hit on the collider itself, so
  // don't expect exact heights from the mesh.
  EXPECT_NEAR(hit.y, 2.0f, 0.15f);
  RaycastHit ray;
  ASSERT_TRUE(Physics::Of(world).Raycast({101, 5, 1}, {0, -1, 0}, &ray));
  EXPECT_EQ(ray.collider.get(), mesh);
  EXPECT_NEAR(ray.point.y, 2.0f, 1e-3f);
}

TEST(NavigationSceneTest, LoadedSceneBuildsItsMeshForItsAgents) {
  testing_support::TestWorld world{Options()};
  // The builder places ground and agent but never calls Build; loading the scene has to build the
  // mesh and put the dog on it, down from y = 1.
  world.scenes().Register("Street", [](World& w, Scene&) {
    GameObject* ground = w.CreateObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<BoxCollider>();
    box->SetSize({30, 1, 30});
    Mark(*box, NavMeshRole::Walkable);
    GameObject* dog = w.CreateObject("Dog");
    dog->transform()->SetPosition({2, 1, 2});
    dog->AddComponent<NavMeshAgent>();
  });
  ASSERT_NE(world.scenes().LoadScene("Street"), nullptr);
  auto* dog = world.Find("Dog")->GetComponent<NavMeshAgent>();
  EXPECT_TRUE(dog->isOnNavMesh());
  EXPECT_NEAR(dog->transform()->position().y, 0.0f, 0.15f);
  EXPECT_TRUE(dog->SetDestination({8, 0, 8}));
  // Before the first step hasPath is still false, so the pending flag is tested too, or the wait
  // would end before the walk began. The way is about 8.5 units and 200 frames are 4 seconds.
  EXPECT_TRUE(world.RunUntil(
      200, [&] { return !dog->pathPending() && !dog->hasPath(); }, kFrame));
  EXPECT_NEAR(dog->transform()->position().x, 8.0f, 0.05f);
  // Loading another scene alone drops the street and its mesh.
  world.scenes().Register("Empty", [](World&, Scene&) {});
  world.scenes().LoadScene("Empty");
  world.Step(kFrame);
  // Only the result matters here, so no place for the hit is given.
  EXPECT_FALSE(Navigation::Of(world).SamplePosition({8, 0, 8}, nullptr, 1.0f));
}

// A zombie looks along the line from its feet to the player's; both stand on
// the same ground (the agent on the mesh, the player's body where physics put
// it) and the ground must not hide one from the other.
TEST(NavigationSightTest, AgentSeesPlayerOnTheSameGround) {
  for (bool meshGround : {false, true}) {
    SCOPED_TRACE(meshGround ? "mesh ground" : "box ground");
    testing_support::TestWorld world{Options()};
    // The layers need their names before SetLayer and AllExcept below look them up.
    testing_support::NameTestLayers(world.layers());
    GameObject* ground = world.CreateObject("Ground");
    if (meshGround) {
      auto quad = std::make_shared<MeshData>();
      quad->vertices = {{-15, 0, -15}, {15, 0, -15}, {15, 0, 15}, {-15, 0, 15}};
      quad->indices = {0, 2, 1, 0, 3, 2};
      auto* mesh = ground->AddComponent<MeshCollider>();
      mesh->SetMesh(quad);
      Mark(*mesh, NavMeshRole::Walkable);
    } else {
      ground->transform()->SetPosition({0, -0.5f, 0});
      auto* box = ground->AddComponent<BoxCollider>();
      box->SetSize({30, 1, 30});
      Mark(*box, NavMeshRole::Walkable);
    }
    GameObject* zombie = world.CreateObject("Zombie");
    zombie->SetLayer("Enemy");
    zombie->transform()->SetPosition({-6, 0, 0});
    zombie->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    auto* agent = zombie->AddComponent<NavMeshAgent>();
    GameObject* player = world.CreateObject("PlayerMain");
    player->SetLayer("Player");
    // The player starts 0.3 above the ground and has a rigidbody, so its resting height comes from
    // physics, while the zombie's comes from the mesh.
    player->transform()->SetPosition({4, 0.3f, 1});
    player->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    player->AddComponent<Rigidbody>();
    agent->SetDestination({-6, 0, 3});
    // Two seconds give the player time to land and the agent time to walk to its destination.
    world.Run(100, kFrame);
    ASSERT_TRUE(agent->isOnNavMesh());
    Physics& physics = Physics::Of(world);
    // The layers of both characters are left out, or their own colliders at the ends of the line
    // could count as hits. The ground's layer stays in.
    const std::uint32_t sight =
        world.layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
    const Vector3 from = zombie->transform()->position();
    const Vector3 to = player->transform()->position();
    RaycastHit hit;
    EXPECT_FALSE(physics.Linecast(from, to, &hit, sight))
        << "blocked by " << (hit.gameObject() ? hit.gameObject()->name() : "?");
    EXPECT_FALSE(physics.Linecast(to, from, nullptr, sight));
    GameObject* wall = world.CreateObject("Wall");
    wall->transform()->SetPosition({0, 1, 2});
    wall->AddComponent<BoxCollider>()->SetSize({0.5f, 2, 6});
    // No step runs after the wall is placed, so its position is handed to physics here before the
    // next query.
    physics.SyncTransforms();
    // The same mask must still find a wall; otherwise the two clear lines above would prove
    // nothing. The wall covers z from -1 to 5, and the line crosses x = 0 at about z = 1.8.
    EXPECT_TRUE(physics.Linecast(from, to, nullptr, sight));
  }
}

}  // namespace
}  // namespace engine
