// 200 agents walking paths on a level with 50 wall boxes, each making two
// line tests per frame: once through our physics and navigation layer (a
// whole World frame), once with the same Bullet ray tests and Detour corridor
// moves called directly. Reports our frame against the direct one and the
// frame's share of a 60-frames-per-second budget.
//
// Then bodies at rest: crates resting on the ground (asleep once settled) and
// bodies pushed along at a set velocity every step, once as a World frame and
// once as the same Bullet world stepped directly with its bodies free to
// sleep. `vs_bullet` on BM_OurBodies is our frame against Bullet's, measured
// in turns within one run (goal: at most 1.5); 110 and 1,100 bodies show how
// the cost grows, printed as a scaling table of both.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "BenchRatios.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshDetour.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameLayers.h"

namespace {

using engine::Vector3;

constexpr int kAgents = 200;
constexpr int kWalls = 50;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kHalfLevel = 50.0f;
constexpr float kSpeed = 3.5f;

// A small fixed-seed generator so both runs see the same level.
struct Lcg {
  // Unsigned arithmetic wraps modulo 2^64, so the sequence is the same on every platform and
  // depends only on the seed.
  std::uint64_t state;
  float Next() {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // Takes the top 24 bits, which are better mixed than the low ones in a generator of this kind.
    // A float holds 24 bits exactly, so the largest result is 0xFFFFFF / 0x1000000, just under 1,
    // and 0 is possible.
    return static_cast<float>((state >> 40) & 0xFFFFFF) / static_cast<float>(0x1000000);
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
};

struct Wall {
  Vector3 position;
  float yaw;  // degrees
};

// The layout both scenes are built from: wall centres and yaws, 200 start points, 64 destinations
// and the navigation mesh that the direct version queries.
struct Level {
  std::vector<Wall> walls;
  std::vector<Vector3> starts;
  std::vector<Vector3> targets;
  std::shared_ptr<engine::NavMesh> mesh;
};

const Vector3 kWallSize{1.0f, 3.0f, 6.0f};

engine::Quaternion Yaw(float degrees) {
  return engine::AngleAxis(degrees, engine::kUp);
}

// Built once, on the first call, and read-only afterwards. Both scene constructors call it, so the
// mesh is built before a timed frame begins.
const Level& TheLevel() {
  static const Level level = [] {
    Level out;
    Lcg random{42};
    engine::NavMeshSource source;
    // A slab one unit thick centred at y = -0.5, which puts its top at y = 0, the height the walls
    // and agents stand on.
    source.AddBox({0, -0.5f, 0}, glm::mat3(1.0f), {2 * kHalfLevel, 1, 2 * kHalfLevel}, true);
    for (int i = 0; i < kWalls; ++i) {
      // The draws inside the braces are evaluated left to right: x, then z, then yaw. Adding or
      // reordering a draw changes every wall, start and target after it. The centre height of 1.5
      // is half the wall's height of 3, so its base meets the ground.
      Wall wall{{random.Range(-40, 40), 1.5f, random.Range(-40, 40)}, random.Range(0, 180)};
      out.walls.push_back(wall);
      source.AddBox(wall.position, glm::mat3_cast(Yaw(wall.yaw)), kWallSize, false);
    }
    out.mesh = engine::NavMesh::Build(source);
    // Draws points until one lies within reach of the mesh, so points that fall inside a wall are
    // rejected. The number of draws varies, but the fixed seed makes it the same in each run. It
    // relies on the mesh having walkable ground in the square from -45 to 45.
    auto onMesh = [&] {
      for (;;) {
        auto p = out.mesh->SamplePosition({random.Range(-45, 45), 0, random.Range(-45, 45)}, 0.5f);
        if (p) return *p;
      }
    };
    for (int i = 0; i < kAgents; ++i) out.starts.push_back(onMesh());
    for (int i = 0; i < 64; ++i) out.targets.push_back(onMesh());
    return out;
  }();
  return level;
}

// ---- our layer

class Seeker : public engine::Behaviour {
 public:
  // The agent's number, which together with `leg` chooses its destinations. DirectScene applies
  // the same formula to its walkers, so agent i visits the same targets in the same order in both
  // versions.
  int index = 0;
  int leg = 0;
  std::uint32_t sightMask = 0;
  engine::NavMeshAgent* agent = nullptr;
  engine::Physics* physics = nullptr;
  int blocked = 0;

  void Update() override {
    const Level& level = TheLevel();
    // Asking while a request is still pending would restart it and advance `leg`, passing over
    // targets that were never walked to.
    if (!agent->hasPath() && !agent->pathPending()) {
      // Agent 3 starts at target 21 and goes on to 22 and 23; agent 10 starts at 70 % 64 = 6. As 7
      // and 64 share no factor, the first 64 agents all start with different targets.
      agent->SetDestination(level.targets[(index * 7 + leg++) % level.targets.size()]);
    }
    Vector3 eyes = transform()->position() + Vector3(0, 1.5f, 0);
    // The first of the two line tests runs to a fixed point above the middle of the level, so its
    // length varies with the agent's place; the second always reaches 10 units ahead.
    if (physics->Linecast(eyes, Vector3(0, 1.5f, 0), nullptr, sightMask)) ++blocked;
    if (physics->Linecast(eyes, eyes + transform()->forward() * 10.0f, nullptr, sightMask)) {
      ++blocked;
    }
  }
};

struct OurScene {
  engine::World world;
  OurScene() {
    const Level& level = TheLevel();
    auto* ground = world.CreateObject("Ground")->AddComponent<engine::BoxCollider>();
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->SetSize({2 * kHalfLevel, 1, 2 * kHalfLevel});
    ground->gameObject()->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Walkable;
    for (const Wall& wall : level.walls) {
      engine::GameObject* go = world.CreateObject("Wall");
      go->transform()->SetPositionAndRotation(wall.position, Yaw(wall.yaw));
      auto* box = go->AddComponent<engine::BoxCollider>();
      box->SetSize(kWallSize);
      go->AddComponent<engine::NavMeshArea>()->role = engine::NavMeshRole::Obstacle;
    }
    // The layer names have to be defined before the mask and SetLayer below refer to them.
    GameLayers::Define(world.layers());
    engine::Physics& physics = engine::Physics::Of(world);
    // Leaves out the agents' own layer, "Enemy", so a line that starts inside an agent's capsule
    // is stopped by walls and ground but not by that capsule or another agent's.
    std::uint32_t sight = world.layers().AllExcept({"Enemy", "Player", "Waypoints", "Character"});
    for (int i = 0; i < kAgents; ++i) {
      engine::GameObject* go = world.CreateObject("Zombie");
      go->SetLayer("Enemy");
      go->transform()->SetPosition(level.starts[i]);
      go->AddComponent<engine::CapsuleCollider>()->SetCenter({0, 1, 0});
      auto* agent = go->AddComponent<engine::NavMeshAgent>();
      agent->SetSpeed(kSpeed);
      auto* seeker = go->AddComponent<Seeker>();
      seeker->index = i;
      seeker->agent = agent;
      seeker->physics = &physics;
      seeker->sightMask = sight;
    }
    // Two frames run here, outside the timing, so that the first updates, in which every agent
    // asks for its first path, are not measured.
    world.Run(2, kFrame);
  }
};

// ---- the same work called directly

struct DirectScene {
  // The world is constructed from pointers to the configuration, dispatcher and broadphase, so
  // these have to be declared before it.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  // Bullet boxes take half extents: 50 x 0.5 x 50 here is the 100 x 1 x 100 ground of the other
  // scene, and the wall shape is kWallSize halved by hand, so the two must change together.
  btBoxShape ground{btVector3(kHalfLevel, 0.5f, kHalfLevel)};
  btBoxShape wallShape{btVector3(0.5f, 1.5f, 3.0f)};
  // Bullet's capsule height is measured between the centres of the two end caps: 1 plus two radii
  // of 0.5 makes 2 units overall.
  btCapsuleShape capsule{0.5f, 1.0f};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  struct Walker {
    std::unique_ptr<dtPathCorridor> corridor;
    btCollisionObject* body = nullptr;
    // Used for the forward ray until the walker first moves.
    Vector3 forward{0, 0, 1};
    bool hasPath = false;
    int leg = 0;
  };
  std::vector<Walker> walkers;
  int blocked = 0;

  // Places an object in one collision group with a mask of everything else: ground and walls are
  // group 1, walkers group 2. The collision world does not own its objects; `objects` does. The
  // returned pointer stays valid when that vector grows, because only the unique_ptrs move.
  btCollisionObject* Add(btCollisionShape* shape, Vector3 p, engine::Quaternion q, int group) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape);
    object->setWorldTransform(
        btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
    world.addCollisionObject(object.get(), group, ~group);
    objects.push_back(std::move(object));
    return objects.back().get();
  }

  DirectScene() {
    const Level& level = TheLevel();
    Add(&ground, {0, -0.5f, 0}, engine::IdentityRotation(), 1);
    for (const Wall& wall : level.walls) Add(&wallShape, wall.position, Yaw(wall.yaw), 1);
    const engine::NavMeshDetour& detour = level.mesh->detour();
    for (int i = 0; i < kAgents; ++i) {
      Walker walker;
      walker.corridor = std::make_unique<dtPathCorridor>();
      // The longest corridor, in polygons; it matches the path buffer in Frame, so any path found
      // there fits.
      walker.corridor->init(512);
      dtPolyRef ref = 0;
      float nearest[3];
      Vector3 ext = level.mesh->placementExtents();
      // Detour takes points as three consecutive floats, hence the address of x. The start is
      // snapped to the mesh and its polygon becomes the corridor's first.
      detour.query->findNearestPoly(&level.starts[i].x, &ext.x, &detour.filter, &ref, nearest);
      walker.corridor->reset(ref, nearest);
      walker.body =
          Add(&capsule, level.starts[i] + Vector3(0, 1, 0), engine::IdentityRotation(), 2);
      walkers.push_back(std::move(walker));
    }
  }

  // Moves every walker first, then refreshes the broadphase once, then casts all rays. A walker
  // that has just arrived skips its move but still casts its two rays.
  void Frame() {
    const Level& level = TheLevel();
    dtNavMeshQuery* query = level.mesh->detour().query;
    const dtQueryFilter* filter = &level.mesh->detour().filter;
    Vector3 ext = level.mesh->placementExtents();
    for (std::size_t i = 0; i < walkers.size(); ++i) {
      Walker& w = walkers[i];
      if (!w.hasPath) {
        const Vector3& target = level.targets[(i * 7 + w.leg++) % level.targets.size()];
        dtPolyRef endRef = 0;
        float end[3];
        query->findNearestPoly(&target.x, &ext.x, filter, &endRef, end);
        dtPolyRef path[512];
        int count = 0;
        query->findPath(w.corridor->getFirstPoly(), endRef, w.corridor->getPos(), end, filter, path,
                        &count, 512);
        // If no path came back, the walker stays without one and tries the next target in the
        // following frame, since `leg` has already advanced.
        if (count > 0) {
          w.corridor->setCorridor(end, path, count);
          w.hasPath = true;
        }
      }
      // Room for 8 corners of three floats each.
      float corners[24];
      unsigned char flags[8];
      dtPolyRef refs[8];
      int n = w.corridor->findCorners(corners, flags, refs, 8, query, filter);
      const float* pos = w.corridor->getPos();
      Vector3 from(pos[0], pos[1], pos[2]);
      // findCorners drops leading corners that the walker has practically reached, so none left
      // means it has arrived. It picks a new target in the next frame.
      if (n == 0) {
        w.hasPath = false;
        continue;
      }
      Vector3 corner(corners[0], corners[1], corners[2]);
      float d = glm::distance(from, corner);
      if (d < 1e-3f && n == 1) {
        w.hasPath = false;
        continue;
      }
      // Heads for the nearest corner by at most 3.5 / 60, about 0.058 units. With the corner 0.5
      // away it covers 0.117 of the gap; at 0.03 away the factor is capped at 1 and it lands on
      // the corner without overshooting. The test on d avoids a division by zero.
      Vector3 step = d > 0 ? from + (corner - from) * std::min(1.0f, kSpeed * kFrame / d) : from;
      // The corridor keeps the move on the mesh, so the place reached can differ from `step` and
      // is read back below.
      w.corridor->movePosition(&step.x, query, filter);
      const float* now = w.corridor->getPos();
      Vector3 p(now[0], now[1], now[2]);
      // Normalizing a zero move would give NaN and spoil the ray cast along `forward`; a walker
      // that did not move keeps its old direction.
      if (glm::distance(p, from) > 1e-6f) w.forward = glm::normalize(p - from);
      btTransform t = w.body->getWorldTransform();
      t.setOrigin(btVector3(p.x, p.y + 1, p.z));
      w.body->setWorldTransform(t);
    }
    // Setting a transform does not touch the broadphase, so the bounding boxes have to be brought
    // up to date before the rays use them.
    world.updateAabbs();
    for (Walker& w : walkers) {
      btVector3 origin = w.body->getWorldTransform().getOrigin();
      // The body's origin is 1 above the feet, so another 0.5 gives the same eye height of 1.5 as
      // in Seeker.
      btVector3 eyes = origin + btVector3(0, 0.5f, 0);
      btVector3 ends[2] = {btVector3(0, 1.5f, 0),
                           eyes + btVector3(w.forward.x, w.forward.y, w.forward.z) * 10.0f};
      for (const btVector3& end : ends) {
        btCollisionWorld::ClosestRayResultCallback callback(eyes, end);
        // Bullet checks the filter both ways: the ray's mask of 1 picks ground and walls, and its
        // group of 2 is accepted by their masks. Walkers are never hit, as with the sight mask of
        // the other scene.
        callback.m_collisionFilterGroup = 2;
        callback.m_collisionFilterMask = 1;
        world.rayTest(eyes, end, callback);
        if (callback.hasHit()) ++blocked;
      }
    }
  }
};

// Handed from the direct benchmark to BM_OurLayerFrame. It stays 0 if the direct one has not run
// first, for example when a filter leaves it out, and the ratio is then not reported.
double gDirectSecondsPerFrame = 0.0;

template <class F>
double Timed(F&& f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_DirectBulletAndDetour(benchmark::State& state) {
  DirectScene scene;
  double total = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    total += Timed([&] { scene.Frame(); });
    ++frames;
  }
  benchmark::DoNotOptimize(scene.blocked);
  gDirectSecondsPerFrame = total / static_cast<double>(std::max<std::int64_t>(frames, 1));
  // The budget is 16.7 ms, so a frame of 4 ms reads 0.24.
  state.counters["budget_fraction"] = gDirectSecondsPerFrame / (1.0 / 60.0);
}

void BM_OurLayerFrame(benchmark::State& state) {
  OurScene scene;
  double total = 0.0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    total += Timed([&] { scene.world.Step(kFrame); });
    ++frames;
  }
  double perFrame = total / static_cast<double>(std::max<std::int64_t>(frames, 1));
  state.counters["budget_fraction"] = perFrame / (1.0 / 60.0);
  if (gDirectSecondsPerFrame > 0.0) {
    // Goal: at most 1.5 times the direct calls.
    state.counters["vs_direct"] = perFrame / gDirectSecondsPerFrame;
  }
  state.counters["caught"] = static_cast<double>(scene.world.caughtExceptionCount());
}

// ---- bodies at rest and on the move

constexpr float kBodyStep = 1.0f / 60.0f;
// 180 steps of 1/60 s make 3 s, which leaves a second for the crates to come to rest before the
// sleep time is counted.
constexpr int kSettleFrames = 180;  // Bullet lets a body sleep after 2 s at rest
// Crates are 1 unit wide, so neighbours are 1 unit apart and do not touch.
constexpr float kCrateSpacing = 2.0f;
constexpr float kMoverSpeed = 2.0f;

// Where crate `i` of a square grid rests on the ground (top at y = 0).
Vector3 CrateSpot(int i, int count) {
  // The side is rounded up so that every crate has a place: 100 crates give 10 x 10, 1,000 give 32
  // columns. Of 100, crate 45 falls in column 5, row 4, at (10, 0.5, 8).
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  return {kCrateSpacing * static_cast<float>(i % side), 0.5f,
          kCrateSpacing * static_cast<float>(i / side)};
}

// Movers start in a row beyond the crates, well clear of them.
Vector3 MoverSpot(int i) {
  // Rows of ten run from x = -20 to -38; mover 23 starts at (-26, 0.5, 4).
  return {-20.0f - 2.0f * static_cast<float>(i % 10), 0.5f, 2.0f * static_cast<float>(i / 10)};
}

// Each mover circles at its own phase.
Vector3 MoverVelocity(int i, std::int64_t frame) {
  // The direction turns by half a radian a second, so at 2 units a second a free mover follows a
  // circle of radius 4. Both scenes call this with their own step count from 0, which keeps their
  // movers in step.
  float phase = 0.5f * kBodyStep * static_cast<float>(frame) + static_cast<float>(i);
  return {kMoverSpeed * std::cos(phase), 0.0f, kMoverSpeed * std::sin(phase)};
}

class MoverDriver : public engine::Behaviour {
 public:
  std::vector<engine::Rigidbody*> movers;
  std::int64_t frame = 0;
  // Sets the velocity anew before each physics step, including a vertical part of 0, so the fall
  // gained from gravity does not build up.
  void FixedUpdate() override {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      movers[i]->SetVelocity(MoverVelocity(static_cast<int>(i), frame));
    }
    ++frame;
  }
};

struct OurBodies {
  engine::World world{Options()};
  static engine::WorldOptions Options() {
    engine::WorldOptions options;
    // The physics step equals the frame length passed to Step, to match the single step a frame of
    // BulletBodies.
    options.fixedDeltaTime = kBodyStep;
    return options;
  }
  OurBodies(int resting, int moving) {
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({300, 1, 300});
    for (int i = 0; i < resting; ++i) {
      engine::GameObject* crate = world.CreateObject("Crate");
      crate->transform()->SetPosition(CrateSpot(i, resting));
      crate->AddComponent<engine::BoxCollider>();
      crate->AddComponent<engine::Rigidbody>();
    }
    auto* driver = world.CreateObject("Driver")->AddComponent<MoverDriver>();
    for (int i = 0; i < moving; ++i) {
      engine::GameObject* mover = world.CreateObject("Mover");
      mover->transform()->SetPosition(MoverSpot(i));
      mover->AddComponent<engine::SphereCollider>();
      // Added in order of i, because the driver uses the position in this list as the mover's
      // number for its velocity.
      driver->movers.push_back(mover->AddComponent<engine::Rigidbody>());
    }
    // Settling belongs to the constructor, so timed frames start with the crates at rest.
    world.Run(kSettleFrames, kBodyStep);
  }
};

struct BulletBodies {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  btBoxShape groundShape{btVector3(150, 0.5f, 150)};
  btBoxShape crateShape{btVector3(0.5f, 0.5f, 0.5f)};
  btSphereShape moverShape{0.5f};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<btRigidBody*> movers;
  std::int64_t frame = 0;
  Vector3 sum{0.0f};

  btRigidBody* Add(btCollisionShape* shape, float mass, Vector3 p) {
    btVector3 inertia(0, 0, 0);
    // Mass 0 makes a body static in Bullet, and a static body keeps zero inertia.
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    auto body = std::make_unique<btRigidBody>(info);
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
    world.addRigidBody(body.get());
    bodies.push_back(std::move(body));
    return bodies.back().get();
  }

  BulletBodies(int resting, int moving) {
    // Bullet gives a body the world's gravity when it is added, so this comes before the first
    // Add.
    world.setGravity(btVector3(0, -9.81f, 0));
    Add(&groundShape, 0, {0, -0.5f, 0});
    for (int i = 0; i < resting; ++i) Add(&crateShape, 1, CrateSpot(i, resting));
    for (int i = 0; i < moving; ++i) movers.push_back(Add(&moverShape, 1, MoverSpot(i)));
    for (int i = 0; i < kSettleFrames; ++i) Frame();
  }

  // What a game needs of a step: velocities in, the moved bodies' poses out.
  void Frame() {
    for (std::size_t i = 0; i < movers.size(); ++i) {
      Vector3 v = MoverVelocity(static_cast<int>(i), frame);
      movers[i]->setLinearVelocity(btVector3(v.x, v.y, v.z));
      // Setting a velocity does not wake a sleeping body; this does, and it also restarts the
      // sleep timer. Crates are left alone, so they can fall asleep.
      movers[i]->activate();
    }
    ++frame;
    // With 0 substeps Bullet takes one step of exactly the given length, without accumulating or
    // interpolating time.
    world.stepSimulation(kBodyStep, 0, kBodyStep);
    for (const auto& body : bodies) {
      // Static and sleeping bodies have not moved, so only awake ones are read. The sum gives the
      // reads a result that the compiler cannot drop.
      if (!body->isActive() || body->isStaticObject()) continue;
      const btVector3& p = body->getWorldTransform().getOrigin();
      sum += Vector3(p.x(), p.y(), p.z());
    }
  }
};

// Bodies times iterations over the measured time, inverted, is the time for one body in one frame:
// 110 bodies in 55 microseconds come to half a microsecond each. The ground is not counted.
void PerBody(benchmark::State& state) {
  state.counters["us_per_body"] = benchmark::Counter(
      static_cast<double>(state.range(0) + state.range(1)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BulletBodies(benchmark::State& state) {
  BulletBodies scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) scene.Frame();
  benchmark::DoNotOptimize(scene.sum);
  double awake = 0;
  for (const auto& body : scene.bodies)
    awake += body->isActive() && !body->isStaticObject() ? 1 : 0;
  state.counters["awake"] = awake;
  PerBody(state);
}

// Our frame, timed alone; the same Bullet world steps right after each of our
// frames, so that both meet the same load on a shared machine. `vs_bullet` is
// the median over the frames of our frame against Bullet's (goal: at most 1.5).
void BM_OurBodies(benchmark::State& state) {
  OurBodies ours(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  BulletBodies bullet(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::vector<double> ratios;
  double frames = 0.0, directs = 0.0;
  for (auto _ : state) {
    double frame = Timed([&] { ours.world.Step(kBodyStep); });
    double direct = Timed([&] { bullet.Frame(); });
    if (direct > 0.0) ratios.push_back(frame / direct);
    frames += frame;
    directs += direct;
    // Only our frame counts as the iteration's time; Bullet's goes into the ratios and
    // `bullet_us`. The registration therefore needs UseManualTime.
    state.SetIterationTime(frame);
  }
  benchmark::DoNotOptimize(bullet.sum);
  std::sort(ratios.begin(), ratios.end());
  state.counters["awake"] =
      static_cast<double>(engine::Physics::Of(ours.world).backend().moved().size());
  // With an even number of ratios this takes the upper of the two middle ones. A median keeps a
  // few disturbed frames from shifting the result.
  state.counters["vs_bullet"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
  state.counters["caught"] = static_cast<double>(ours.world.caughtExceptionCount());
  const auto n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  // The summary in main looks up `frame_us` and `bullet_us` by name, so a rename has to be made
  // there too.
  state.counters["frame_us"] = frames / n * 1e6;
  state.counters["bullet_us"] = directs / n * 1e6;
  PerBody(state);
}

// Benchmarks run in the order they are registered, so the direct one has to stay ahead of
// BM_OurLayerFrame, which divides by its result.
BENCHMARK(BM_DirectBulletAndDetour)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OurLayerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BulletBodies)->Args({100, 10})->Args({1000, 100})->Unit(benchmark::kMicrosecond);
// The arguments are resting and moving bodies. They and UseManualTime become part of the reported
// name, as in BM_OurBodies/100/10/manual_time, which main has to spell exactly.
BENCHMARK(BM_OurBodies)
    ->Args({100, 10})
    ->Args({1000, 100})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Growth from 110 to 1,100 bodies; linear reads 10x. The scaling table counts
  // the resting bodies (a tenth as many again move among them).
  return bench::RunWithSummary(
      argc, argv,
      {{{"our layer, 1,100 bodies against 110", "BM_OurBodies/1000/100/manual_time",
         "BM_OurBodies/100/10/manual_time", 0},
        {"Bullet, 1,100 bodies against 110", "BM_BulletBodies/1000/100", "BM_BulletBodies/100/10",
         0}},
       {},
       {{"Resting bodies, a frame (our layer against Bullet driven directly)", "BM_OurBodies",
         "frame_us", "bullet_us"}}});
}
