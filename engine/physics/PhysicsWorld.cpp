#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsException.h"

namespace engine {

namespace {

// Broadphase groups. Each pair of groups either can produce a report or is
// never looked at, so walls resting on the ground cost nothing per step.
constexpr int kGroupSolid = 1;        // solid collider without a body
constexpr int kGroupTrigger = 2;      // trigger without a body
constexpr int kGroupTriggerBody = 4;  // trigger with a body
constexpr int kGroupDynamic = 8;      // solid collider of a dynamic body
constexpr int kGroupKinematic = 16;   // solid collider of a kinematic body
// Solid collider without a dynamic body that also collides with kinematic ones.
constexpr int kGroupKinematicContacts = 32;
constexpr int kGroupsSolid = kGroupSolid | kGroupKinematic | kGroupKinematicContacts;

// A new pair starts touching at this separation; a pair already touching
// stays so while Bullet keeps a contact point for it.
constexpr float kTouchDistance = 1e-3f;
constexpr float kMinDimension = 1e-4f;
constexpr float kDefaultMargin = 0.04f;

btVector3 ToBt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(glm::quat q) {
  return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}

bool Finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Finite(glm::quat q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
         (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w) > 1e-12f;
}

// Numbers that are not numbers fall back to the shape's defaults, so a bad
// value from a scene or a script cannot reach Bullet.
ShapeDesc Sanitized(const ShapeDesc& desc) {
  ShapeDesc defaults;
  ShapeDesc out = desc;
  if (!Finite(out.center)) out.center = defaults.center;
  if (!Finite(out.size)) out.size = defaults.size;
  if (!Finite(out.scale)) out.scale = defaults.scale;
  if (!std::isfinite(out.radius)) out.radius = defaults.radius;
  if (!std::isfinite(out.height)) out.height = defaults.height;
  return out;
}

glm::vec3 SafeNormalize(glm::vec3 v) {
  float len = glm::length(v);
  return len > 1e-12f ? v / len : glm::vec3(0.0f);
}

// An endless ray is cut at this length.
constexpr float kLongestRay = 1e6f;
// How far from its ends a line test starts looking (see Linecast).
constexpr float kLineEndSkin = 0.01f;

// False for rays that cannot hit anything (no direction, no length, or not a
// number); an endless ray is shortened to kLongestRay.
bool ClampRay(glm::vec3 origin, glm::vec3 dir, float& maxDistance) {
  if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z))
    return false;
  if (dir == glm::vec3(0.0f) || !(maxDistance > 0.0f)) return false;
  if (maxDistance > kLongestRay) maxDistance = kLongestRay;
  return true;
}

float AxisOf(glm::vec3 v, int axis) {
  return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

}  // namespace

// A Bullet shape built from a ShapeDesc, with the numbers the inside test and
// the bounds need.
struct BuiltShape {
  std::vector<int> indices;
  std::vector<btScalar> vertices;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::unique_ptr<btCollisionShape> shape;
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0.0f};       // scaled centre in the object's space
  glm::vec3 halfExtents{0.0f};  // box
  float radius = 0.0f;          // sphere, capsule
  float halfSegment = 0.0f;     // capsule: half the distance between the cap centres
  int axis = 1;                 // capsule
  glm::vec3 localMin{0.0f};
  glm::vec3 localMax{0.0f};
};

struct Body {
  BodyHandle handle = kNoBody;
  std::uint64_t user = 0;
  ShapeDesc desc;
  BuiltShape built;
  std::unique_ptr<btRigidBody> rb;
  int layer = 0;
  bool trigger = false;
  bool enabled = true;
  bool inWorld = false;
  BodyMotion motion = BodyMotion::None;
  float mass = 1.0f;
  bool gravity = true;
  bool kinematicContacts = false;
  // Woken by a change of ours since the last step (see Step).
  bool stirred = false;
  // Placed since the last step (see Impl::WakePlacedTouching).
  bool placed = false;
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  int Group() const {
    if (trigger) return motion == BodyMotion::None ? kGroupTrigger : kGroupTriggerBody;
    if (motion == BodyMotion::Dynamic) return kGroupDynamic;
    if (kinematicContacts) return kGroupKinematicContacts;
    return motion == BodyMotion::Kinematic ? kGroupKinematic : kGroupSolid;
  }
  int Mask() const {
    constexpr int reported = kGroupTrigger | kGroupTriggerBody | kGroupDynamic;
    switch (Group()) {
      case kGroupSolid:
        return reported;
      case kGroupKinematic:
        return reported | kGroupKinematicContacts;
      case kGroupKinematicContacts:
        return reported | kGroupKinematic;
      case kGroupTrigger:
        return kGroupsSolid | kGroupTriggerBody | kGroupDynamic;
      default:
        return kGroupsSolid | reported;
    }
  }
  // Whether two solids touching make a collision pair.
  bool CollidesWith(const Body& other) const {
    if (motion == BodyMotion::Dynamic || other.motion == BodyMotion::Dynamic) return true;
    return (kinematicContacts && other.motion == BodyMotion::Kinematic) ||
           (other.kinematicContacts && motion == BodyMotion::Kinematic);
  }

  btTransform ColliderTransform() const {
    glm::vec3 p = position + rotation * built.center;
    return btTransform(ToBt(rotation), ToBt(p));
  }

  // Whether a world point lies strictly inside the collider. Meshes are
  // surfaces and contain nothing.
  bool ContainsPoint(const btVector3& worldPoint) const {
    btVector3 local = rb->getWorldTransform().invXform(worldPoint);
    glm::vec3 p = ToGlm(local);
    switch (built.kind) {
      case ShapeKind::Box:
        return std::abs(p.x) < built.halfExtents.x && std::abs(p.y) < built.halfExtents.y &&
               std::abs(p.z) < built.halfExtents.z;
      case ShapeKind::Sphere:
        return glm::dot(p, p) < built.radius * built.radius;
      case ShapeKind::Capsule: {
        float along = std::clamp(AxisOf(p, built.axis), -built.halfSegment, built.halfSegment);
        glm::vec3 onAxis(0.0f);
        onAxis[built.axis] = along;
        glm::vec3 d = p - onAxis;
        return glm::dot(d, d) < built.radius * built.radius;
      }
      case ShapeKind::Mesh:
        return false;
    }
    return false;
  }

  struct RayEntry {
    double fraction = 0.0;  // along the segment, 0 at its start, 1 at its end
    glm::vec3 normal{0.0f};
  };

  // Where the segment from `a` to `b` first enters a box, sphere or capsule, computed exactly.
  // A segment that starts inside gives nothing.
  std::optional<RayEntry> EnterPrimitive(const btVector3& a, const btVector3& b) const;
};

namespace {

using DVec3 = glm::dvec3;

// First t in [0, 1] where o + t d enters a sphere of radius r about c; none when the
// segment misses it or starts inside it.
std::optional<double> EnterSphere(DVec3 o, DVec3 d, DVec3 c, double r) {
  DVec3 m = o - c;
  double a = glm::dot(d, d);
  double half = glm::dot(m, d);
  double k = glm::dot(m, m) - r * r;
  if (k < 0.0 || a <= 0.0 || half >= 0.0) return std::nullopt;
  double disc = half * half - a * k;
  if (disc < 0.0) return std::nullopt;
  double t = (-half - std::sqrt(disc)) / a;
  if (t < 0.0 || t > 1.0) return std::nullopt;
  return t;
}

}  // namespace

std::optional<Body::RayEntry> Body::EnterPrimitive(const btVector3& a, const btVector3& b) const {
  // In doubles from here on: a foot a few micrometres above the ground must stay above it.
  const btTransform& t = rb->getWorldTransform();
  const btMatrix3x3& basis = t.getBasis();
  glm::dmat3 toLocal(1.0);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) toLocal[row][col] = basis[row][col];  // the transpose
  }
  DVec3 origin(t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z());
  DVec3 o = toLocal * (DVec3(a.x(), a.y(), a.z()) - origin);
  DVec3 d = toLocal * (DVec3(b.x(), b.y(), b.z()) - origin) - o;
  std::optional<double> best;
  DVec3 normal(0.0);
  auto offer = [&](double at, DVec3 n) {
    if (!best || at < *best) {
      best = at;
      normal = n;
    }
  };
  switch (built.kind) {
    case ShapeKind::Box: {
      // Slabs: the entry is the latest of the three entries, if before every exit.
      DVec3 h(built.halfExtents);
      double enter = -std::numeric_limits<double>::infinity();
      double leave = std::numeric_limits<double>::infinity();
      int axis = -1;
      for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0) {
          // Running along a face, or beside the box, is not entering it.
          if (std::abs(o[i]) >= h[i]) return std::nullopt;
          continue;
        }
        double t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
          enter = t0;
          axis = i;
        }
        leave = std::min(leave, t1);
      }
      if (axis < 0 || enter > leave || enter < 0.0 || enter > 1.0) return std::nullopt;
      DVec3 n(0.0);
      n[axis] = d[axis] > 0.0 ? -1.0 : 1.0;
      offer(enter, n);
      break;
    }
    case ShapeKind::Sphere:
      if (auto at = EnterSphere(o, d, DVec3(0.0), built.radius)) offer(*at, o + *at * d);
      break;
    case ShapeKind::Capsule: {
      int ax = built.axis;
      double r = built.radius, hs = built.halfSegment;
      // The side of the cylinder between the cap centres: seen along the axis, a circle.
      DVec3 op = o, dp = d;
      op[ax] = 0.0;
      dp[ax] = 0.0;
      if (auto at = EnterSphere(op, dp, DVec3(0.0), r))
        if (std::abs(o[ax] + *at * d[ax]) <= hs) offer(*at, op + *at * dp);
      for (double side : {-hs, hs}) {
        DVec3 c(0.0);
        c[ax] = side;
        if (auto at = EnterSphere(o, d, c, r)) offer(*at, o + *at * d - c);
      }
      break;
    }
    case ShapeKind::Mesh:
      return std::nullopt;
  }
  if (!best) return std::nullopt;
  DVec3 worldNormal = glm::transpose(toLocal) * normal;
  return RayEntry{*best, SafeNormalize(glm::vec3(worldNormal))};
}

namespace {

BuiltShape BuildShape(const ShapeDesc& given, bool dynamic) {
  ShapeDesc desc = Sanitized(given);
  BuiltShape out;
  out.kind = desc.kind;
  glm::vec3 scale = glm::abs(desc.scale);
  out.center = desc.center * desc.scale;
  switch (desc.kind) {
    case ShapeKind::Box: {
      glm::vec3 half = glm::max(glm::abs(desc.size) * scale * 0.5f, glm::vec3(kMinDimension));
      out.halfExtents = half;
      auto box = std::make_unique<btBoxShape>(ToBt(half));
      float smallest = std::min({half.x, half.y, half.z});
      box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
      out.shape = std::move(box);
      out.localMin = -half;
      out.localMax = half;
      break;
    }
    case ShapeKind::Sphere: {
      float r =
          std::max(std::abs(desc.radius) * std::max({scale.x, scale.y, scale.z}), kMinDimension);
      out.radius = r;
      out.shape = std::make_unique<btSphereShape>(r);
      out.localMin = glm::vec3(-r);
      out.localMax = glm::vec3(r);
      break;
    }
    case ShapeKind::Capsule: {
      int axis = std::clamp(desc.direction, 0, 2);
      float axisScale = AxisOf(scale, axis);
      float sideScale = 0.0f;
      for (int i = 0; i < 3; ++i) {
        if (i != axis) sideScale = std::max(sideScale, AxisOf(scale, i));
      }
      float r = std::max(std::abs(desc.radius) * sideScale, kMinDimension);
      float h = std::abs(desc.height) * axisScale;
      float cylinder = std::max(h - 2.0f * r, 0.0f);
      out.axis = axis;
      out.radius = r;
      out.halfSegment = cylinder * 0.5f;
      if (axis == 0) {
        out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      } else if (axis == 2) {
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      } else {
        out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
      }
      out.localMin = glm::vec3(-r);
      out.localMax = glm::vec3(r);
      out.localMin[axis] -= out.halfSegment;
      out.localMax[axis] += out.halfSegment;
      break;
    }
    case ShapeKind::Mesh: {
      const MeshData* mesh = desc.mesh.get();
      std::size_t vertexCount = mesh ? mesh->vertices.size() : 0;
      glm::vec3 lo(std::numeric_limits<float>::max());
      glm::vec3 hi(std::numeric_limits<float>::lowest());
      if (mesh) {
        for (glm::vec3 v : mesh->vertices) {
          glm::vec3 s = v * desc.scale;
          out.vertices.insert(out.vertices.end(), {s.x, s.y, s.z});
          lo = glm::min(lo, s);
          hi = glm::max(hi, s);
        }
        // Triangles naming vertices that do not exist are left out.
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
          std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
          if (a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
          out.indices.insert(out.indices.end(),
                             {static_cast<int>(a), static_cast<int>(b), static_cast<int>(c)});
        }
      }
      if (out.indices.empty()) {
        out.shape = std::make_unique<btEmptyShape>();
        out.localMin = out.localMax = glm::vec3(0.0f);
        break;
      }
      out.localMin = lo;
      out.localMax = hi;
      if (dynamic) {
        // Moving bodies need a solid shape: the hull of the vertices stands in.
        auto hull = std::make_unique<btConvexHullShape>();
        for (std::size_t i = 0; i + 2 < out.vertices.size(); i += 3) {
          hull->addPoint(btVector3(out.vertices[i], out.vertices[i + 1], out.vertices[i + 2]),
                         false);
        }
        hull->recalcLocalAabb();
        out.shape = std::move(hull);
      } else {
        out.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(out.indices.size() / 3), out.indices.data(),
            static_cast<int>(3 * sizeof(int)), static_cast<int>(out.vertices.size() / 3),
            out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
        out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshInterface.get(), true);
      }
      break;
    }
  }
  return out;
}

PhysicsBounds BoundsOf(glm::vec3 lo, glm::vec3 hi, glm::vec3 center, glm::quat rotation) {
  PhysicsBounds out{glm::vec3(std::numeric_limits<float>::max()),
                    glm::vec3(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < 8; ++i) {
    glm::vec3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
    glm::vec3 w = center + rotation * corner;
    out.min = glm::min(out.min, w);
    out.max = glm::max(out.max, w);
  }
  return out;
}

// Two touching bodies, `a` < `b`, with where they touch. A pair is forgotten
// before either body goes, so the pointers stay good.
struct Pair {
  BodyHandle a = kNoBody;
  BodyHandle b = kNoBody;
  const Body* bodyA = nullptr;
  const Body* bodyB = nullptr;
  PairKind kind = PairKind::Trigger;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};

  bool SameAs(const Pair& other) const {
    return a == other.a && b == other.b && kind == other.kind;
  }
};

bool Before(const Pair& x, const Pair& y) {
  if (x.a != y.a) return x.a < y.a;
  if (x.b != y.b) return x.b < y.b;
  return x.kind < y.kind;
}

// The owner group of the parts of one rigid body, from the owner's count of
// creation (never 0 for a body).
int OwnerGroup(BodyHandle owner) {
  return static_cast<int>((owner >> kBodyIndexBits) & 0x7FFFFFFFu);
}

}  // namespace

// Keeps the parts of one rigid body apart, on top of the group test.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return a->getUserIndex2() == 0 || a->getUserIndex2() != b->getUserIndex2();
  }
};

struct PhysicsWorld::Impl {
  PairFilter pairFilter;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bodies by BodyIndex; empty slots wait in `freeSlots` for reuse.
  std::vector<std::unique_ptr<Body>> slots;
  std::vector<std::uint32_t> freeSlots;
  std::size_t bodyCount = 0;
  std::uint64_t added = 0;
  // Touching after the last step, sorted by Before. The rest is the next
  // step's work, kept to reuse its memory: which of `pairs` still touch, the
  // pairs that start touching, and the merged list.
  std::vector<Pair> pairs;
  std::vector<std::uint8_t> still;
  std::vector<Pair> entering;
  std::vector<Pair> merged;
  std::vector<PairEvent> events;
  std::vector<BodyHandle> moved;
  std::vector<Body*> placed;

  ~Impl() {
    for (auto& body : slots) {
      if (body && body->inWorld) world.removeRigidBody(body->rb.get());
    }
  }

  Body* Find(BodyHandle handle) const {
    std::uint32_t index = BodyIndex(handle);
    if (handle == kNoBody || index >= slots.size()) return nullptr;
    Body* body = slots[index].get();
    return body && body->handle == handle ? body : nullptr;
  }
  Body& Get(BodyHandle handle) const {
    Body* body = Find(handle);
    if (!body) throw PhysicsException("Unknown physics body");
    return *body;
  }

  BodyHandle NewHandle() {
    std::uint32_t index;
    if (!freeSlots.empty()) {
      index = freeSlots.back();
      freeSlots.pop_back();
    } else {
      if (slots.size() >= kMaxBodies) throw PhysicsException("Too many physics bodies");
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    return (++added << kBodyIndexBits) | index;
  }

  // Static and kinematic bodies only wake when forced.
  static void Wake(Body& body) {
    body.rb->activate(true);
    body.stirred = true;
  }

  // Wakes the dynamic bodies touching `body`: what rested on it may fall.
  void WakeTouching(const Body& body) {
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      if (manifold->getBody0() == body.rb.get()) manifold->getBody1()->activate();
      if (manifold->getBody1() == body.rb.get()) manifold->getBody0()->activate();
    }
  }

  void Placed(Body& body) {
    if (!body.placed) placed.push_back(&body);
    body.placed = true;
  }

  // A body placed somewhere else may leave what rested on it, and Bullet
  // forgets a contact as soon as the two no longer overlap, before anything
  // wakes: so the bodies that touched a placed one wake before the step.
  void WakePlacedTouching() {
    if (placed.empty()) return;
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      auto* b0 = static_cast<const Body*>(manifold->getBody0()->getUserPointer());
      auto* b1 = static_cast<const Body*>(manifold->getBody1()->getUserPointer());
      if (b0 && b0->placed) manifold->getBody1()->activate();
      if (b1 && b1->placed) manifold->getBody0()->activate();
    }
    for (Body* body : placed) body->placed = false;
    placed.clear();
  }

  void Insert(Body& body) {
    if (!body.enabled || body.inWorld) return;
    world.addRigidBody(body.rb.get(), body.Group(), body.Mask());
    body.inWorld = true;
    Wake(body);
  }

  void Extract(Body& body) {
    if (!body.inWorld) return;
    WakeTouching(body);
    if (body.placed) {
      body.placed = false;
      std::erase(placed, &body);
    }
    world.removeRigidBody(body.rb.get());
    body.inWorld = false;
  }

  void ForgetPairs(BodyHandle handle) {
    std::erase_if(pairs,
                  [handle](const Pair& pair) { return pair.a == handle || pair.b == handle; });
  }

  // Brings the Bullet body in line with the record: shape, flags, mass.
  // The body leaves the world while it changes and comes back with its pairs
  // still remembered, so a change that keeps it touching reports nothing.
  void Rebuild(Body& body, bool newShape) {
    bool wasIn = body.inWorld;
    Extract(body);
    bool dynamic = body.motion == BodyMotion::Dynamic;
    if (newShape) {
      body.built = BuildShape(body.desc, dynamic);
      body.rb->setCollisionShape(body.built.shape.get());
    }
    int flags = body.rb->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (dynamic) {
      float mass = std::max(body.mass, kMinDimension);
      btVector3 inertia(0, 0, 0);
      body.built.shape->calculateLocalInertia(mass, inertia);
      body.rb->setMassProps(mass, inertia);
    } else {
      body.rb->setMassProps(0.0f, btVector3(0, 0, 0));
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      body.rb->setLinearVelocity(btVector3(0, 0, 0));
      body.rb->setAngularVelocity(btVector3(0, 0, 0));
    }
    if (body.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.rb->setCollisionFlags(flags);
    body.rb->updateInertiaTensor();
    int bodyFlags = body.rb->getFlags();
    if (body.gravity) {
      body.rb->setFlags(bodyFlags & ~BT_DISABLE_WORLD_GRAVITY);
      body.rb->setGravity(world.getGravity());
    } else {
      body.rb->setFlags(bodyFlags | BT_DISABLE_WORLD_GRAVITY);
      body.rb->setGravity(btVector3(0, 0, 0));
    }
    btTransform t = body.ColliderTransform();
    body.rb->setWorldTransform(t);
    body.rb->setInterpolationWorldTransform(t);
    body.rb->setUserIndex(Layers::Sanitize(body.layer));
    Wake(body);
    if (wasIn || body.enabled) Insert(body);
  }

  // Where `pair` is or would be in `pairs`.
  std::size_t Place(const Pair& pair) const {
    return static_cast<std::size_t>(std::lower_bound(pairs.begin(), pairs.end(), pair, Before) -
                                    pairs.begin());
  }

  void CollectPairs() {
    // Nothing moved between two sleeping bodies: their pair stays as it was.
    still.resize(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      still[k] = !pairs[k].bodyA->rb->isActive() && !pairs[k].bodyB->rb->isActive();
    }
    entering.clear();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
      btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
      const btCollisionObject* o0 = manifold->getBody0();
      const btCollisionObject* o1 = manifold->getBody1();
      if (!o0->isActive() && !o1->isActive()) {
        // Trigger contacts start afresh once either body wakes (see below).
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) manifold->clearManifold();
        continue;
      }
      auto* b0 = static_cast<Body*>(o0->getUserPointer());
      auto* b1 = static_cast<Body*>(o1->getUserPointer());
      if (!b0 || !b1 || b0 == b1) continue;
      Pair pair;
      if (b0->trigger || b1->trigger) {
        if (b0->trigger && b1->trigger && b0->motion == BodyMotion::None &&
            b1->motion == BodyMotion::None)
          continue;
        pair.kind = PairKind::Trigger;
      } else {
        if (!b0->CollidesWith(*b1)) continue;
        pair.kind = PairKind::Collision;
      }
      bool swapped = b0->handle > b1->handle;
      pair.bodyA = swapped ? b1 : b0;
      pair.bodyB = swapped ? b0 : b1;
      pair.a = pair.bodyA->handle;
      pair.b = pair.bodyB->handle;
      std::size_t at = Place(pair);
      bool known = at < pairs.size() && pairs[at].SameAs(pair);
      // Bullet keeps old points of deep overlaps long after the overlap has
      // moved on; nothing solves trigger contacts, so they start afresh each step.
      bool restart = pair.kind == PairKind::Trigger;
      int contacts = manifold->getNumContacts();
      if (contacts == 0) continue;
      int deepest = 0;
      float minDistance = manifold->getContactPoint(0).getDistance();
      for (int c = 1; c < contacts; ++c) {
        float d = manifold->getContactPoint(c).getDistance();
        if (d < minDistance) {
          minDistance = d;
          deepest = c;
        }
      }
      if (minDistance > kTouchDistance && !known) {
        if (restart) manifold->clearManifold();
        continue;
      }
      const btManifoldPoint& cp = manifold->getContactPoint(deepest);
      pair.point = (ToGlm(cp.getPositionWorldOnA()) + ToGlm(cp.getPositionWorldOnB())) * 0.5f;
      // Bullet's normal points from body 1 toward body 0; ours from b toward a.
      glm::vec3 n = SafeNormalize(ToGlm(cp.m_normalWorldOnB));
      pair.normal = swapped ? -n : n;
      if (restart) manifold->clearManifold();
      // One pair per two bodies and kind: the first manifold found gives its contact.
      if (!known) {
        entering.push_back(pair);
      } else if (!still[at]) {
        still[at] = 1;
        pairs[at].point = pair.point;
        pairs[at].normal = pair.normal;
      }
    }
    std::stable_sort(entering.begin(), entering.end(), Before);
    entering.erase(std::unique(entering.begin(), entering.end(),
                               [](const Pair& x, const Pair& y) { return x.SameAs(y); }),
                   entering.end());

    events.clear();
    merged.clear();
    std::size_t next = 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      const Pair& pair = pairs[k];
      if (!still[k]) {
        events.push_back(PairEvent{pair.kind, false, pair.a, pair.b, pair.point, pair.normal});
        continue;
      }
      while (next < entering.size() && Before(entering[next], pair)) {
        merged.push_back(entering[next++]);
      }
      merged.push_back(pair);
    }
    merged.insert(merged.end(), entering.begin() + static_cast<std::ptrdiff_t>(next),
                  entering.end());
    for (const Pair& pair : entering) {
      events.push_back(PairEvent{pair.kind, true, pair.a, pair.b, pair.point, pair.normal});
      if (pair.kind == PairKind::Trigger) {
        // What a trigger starts touching is awake for whatever its receivers
        // do next.
        pair.bodyA->rb->activate();
        pair.bodyB->rb->activate();
      }
    }
    std::swap(pairs, merged);
  }
};

namespace {

// Nearest or every hit of a ray, leaving out bodies on masked layers and
// bodies the ray starts inside.
//
// Bullet's ray test against convex shapes is approximate: it stops within about a centimetre of
// the surface, so a sight line skimming the ground a few millimetres above it would count as
// blocked. Boxes, spheres and capsules are therefore tested exactly here, as the broadphase
// hands them over; only meshes go on to Bullet's (exact) triangle test.
struct RayCollector : btCollisionWorld::RayResultCallback {
  std::uint32_t mask;
  btVector3 from;
  btVector3 to;
  bool all;
  float length;
  // Filled from the const broadphase filter too, hence mutable.
  mutable std::vector<PhysicsHit> hits;  // one per body when `all`

  RayCollector(std::uint32_t layerMask, const btVector3& origin, const btVector3& end,
               float rayLength, bool collectAll)
      : mask(layerMask), from(origin), to(end), all(collectAll), length(rayLength) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!Layers::Contains(mask, object->getUserIndex())) return false;
    auto* body = static_cast<const Body*>(object->getUserPointer());
    if (!body) return false;
    if (body->built.kind == ShapeKind::Mesh) return true;
    if (!body->ContainsPoint(from)) {
      if (auto entry = body->EnterPrimitive(from, to)) {
        Record(*body, static_cast<float>(entry->fraction), entry->normal);
      }
    }
    return false;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    const btCollisionObject* object = result.m_collisionObject;
    auto* body = static_cast<const Body*>(object->getUserPointer());
    if (!body || body->ContainsPoint(from)) return m_closestHitFraction;
    btVector3 normal = normalInWorldSpace
                           ? result.m_hitNormalLocal
                           : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    Record(*body, result.m_hitFraction, SafeNormalize(ToGlm(normal)));
    if (!all) m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
    m_collisionObject = object;
    return m_closestHitFraction;
  }

  void Record(const Body& body, float fraction, glm::vec3 normal) const {
    PhysicsHit hit;
    hit.body = body.handle;
    hit.distance = fraction * length;
    hit.normal = normal;
    if (all) {
      for (PhysicsHit& existing : hits) {
        if (existing.body == hit.body) {
          if (hit.distance < existing.distance) existing = hit;
          return;
        }
      }
      hits.push_back(hit);
      return;
    }
    if (hits.empty() || hit.distance <= hits.front().distance) {
      if (hits.empty()) hits.push_back(hit);
      hits.front() = hit;
    }
  }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  std::uint32_t mask;
  const btCollisionObject* probe;
  std::set<BodyHandle> found;

  OverlapCollector(std::uint32_t layerMask, const btCollisionObject* query)
      : mask(layerMask), probe(query) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    return object != probe && Layers::Contains(mask, object->getUserIndex());
  }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    if (auto* body = static_cast<const Body*>(other->getUserPointer())) found.insert(body->handle);
    return 0;
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld(glm::vec3 gravity) : impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(ToBt(gravity));
  impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->pairFilter);
}

PhysicsWorld::~PhysicsWorld() = default;

BodyHandle PhysicsWorld::Add(const ShapeDesc& shape, glm::vec3 position, glm::quat rotation,
                             int layer, bool trigger, std::uint64_t user) {
  auto body = std::make_unique<Body>();
  body->handle = impl_->NewHandle();
  body->user = user;
  body->desc = shape;
  body->layer = Layers::Sanitize(layer);
  body->trigger = trigger;
  body->position = Finite(position) ? position : glm::vec3(0.0f);
  body->rotation = Finite(rotation) ? glm::normalize(rotation) : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
  body->built = BuildShape(shape, false);
  btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, body->built.shape.get());
  info.m_angularDamping = 0.05f;
  body->rb = std::make_unique<btRigidBody>(info);
  body->rb->setUserPointer(body.get());
  body->rb->setUserIndex2(0);
  BodyHandle handle = body->handle;
  Body& ref = *body;
  impl_->slots[BodyIndex(handle)] = std::move(body);
  ++impl_->bodyCount;
  impl_->Rebuild(ref, false);
  return handle;
}

void PhysicsWorld::Remove(BodyHandle handle) {
  Body* body = impl_->Find(handle);
  if (!body) return;
  impl_->Extract(*body);
  impl_->ForgetPairs(handle);
  impl_->slots[BodyIndex(handle)].reset();
  impl_->freeSlots.push_back(BodyIndex(handle));
  --impl_->bodyCount;
}

bool PhysicsWorld::Contains(BodyHandle handle) const {
  return impl_->Find(handle) != nullptr;
}

std::uint64_t PhysicsWorld::user(BodyHandle handle) const {
  return impl_->Get(handle).user;
}

void PhysicsWorld::SetEnabled(BodyHandle handle, bool enabled) {
  Body& body = impl_->Get(handle);
  if (body.enabled == enabled) return;
  body.enabled = enabled;
  if (enabled) {
    impl_->Insert(body);
  } else {
    impl_->Extract(body);
    impl_->ForgetPairs(handle);
  }
}

bool PhysicsWorld::IsEnabled(BodyHandle handle) const {
  return impl_->Get(handle).enabled;
}

void PhysicsWorld::SetShape(BodyHandle handle, const ShapeDesc& shape) {
  Body& body = impl_->Get(handle);
  body.desc = shape;
  impl_->Rebuild(body, true);
}

const ShapeDesc& PhysicsWorld::shape(BodyHandle handle) const {
  return impl_->Get(handle).desc;
}

void PhysicsWorld::SetLayer(BodyHandle handle, int layer) {
  Body& body = impl_->Get(handle);
  body.layer = Layers::Sanitize(layer);
  body.rb->setUserIndex(body.layer);
}

int PhysicsWorld::layer(BodyHandle handle) const {
  return impl_->Get(handle).layer;
}

void PhysicsWorld::SetTrigger(BodyHandle handle, bool trigger) {
  Body& body = impl_->Get(handle);
  if (body.trigger == trigger) return;
  body.trigger = trigger;
  impl_->Rebuild(body, false);
}

bool PhysicsWorld::IsTrigger(BodyHandle handle) const {
  return impl_->Get(handle).trigger;
}

void PhysicsWorld::SetKinematicContacts(BodyHandle handle, bool report) {
  Body& body = impl_->Get(handle);
  if (body.kinematicContacts == report) return;
  body.kinematicContacts = report;
  impl_->Rebuild(body, false);
}

bool PhysicsWorld::kinematicContacts(BodyHandle handle) const {
  return impl_->Get(handle).kinematicContacts;
}

void PhysicsWorld::SetPose(BodyHandle handle, glm::vec3 position, glm::quat rotation) {
  Body& body = impl_->Get(handle);
  // A pose that is not a number leaves the body where it was.
  if (!Finite(position) || !Finite(rotation)) return;
  body.position = position;
  body.rotation = glm::normalize(rotation);
  btTransform t = body.ColliderTransform();
  body.rb->setWorldTransform(t);
  // Kinematic bodies keep their previous pose so that Bullet derives their
  // velocity from the move; dynamic bodies are placed outright.
  if (body.motion == BodyMotion::Dynamic) body.rb->setInterpolationWorldTransform(t);
  Impl::Wake(body);
  if (body.inWorld) {
    impl_->world.updateSingleAabb(body.rb.get());
    impl_->Placed(body);
  }
}

glm::vec3 PhysicsWorld::position(BodyHandle handle) const {
  return impl_->Get(handle).position;
}

glm::quat PhysicsWorld::rotation(BodyHandle handle) const {
  return impl_->Get(handle).rotation;
}

PhysicsBounds PhysicsWorld::bounds(BodyHandle handle) const {
  const Body& body = impl_->Get(handle);
  return BoundsOf(body.built.localMin, body.built.localMax,
                  body.position + body.rotation * body.built.center, body.rotation);
}

PhysicsBounds ShapeBounds(const ShapeDesc& shape, glm::vec3 position, glm::quat rotation) {
  BuiltShape built;
  if (shape.kind == ShapeKind::Mesh) {
    // Only the extents are needed: skip building the triangle tree.
    built.center = shape.center * shape.scale;
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    if (shape.mesh) {
      for (glm::vec3 v : shape.mesh->vertices) {
        lo = glm::min(lo, v * shape.scale);
        hi = glm::max(hi, v * shape.scale);
      }
    }
    if (!shape.mesh || shape.mesh->vertices.empty()) lo = hi = glm::vec3(0.0f);
    built.localMin = lo;
    built.localMax = hi;
  } else {
    built = BuildShape(shape, false);
  }
  glm::quat r = glm::normalize(rotation);
  return BoundsOf(built.localMin, built.localMax, position + r * built.center, r);
}

void PhysicsWorld::SetOwner(BodyHandle handle, BodyHandle owner) {
  Body& body = impl_->Get(handle);
  int group = owner == kNoBody ? 0 : OwnerGroup(owner);
  if (body.rb->getUserIndex2() == group) return;
  body.rb->setUserIndex2(group);
  Impl::Wake(body);
  if (body.inWorld) {
    impl_->world.getPairCache()->cleanProxyFromPairs(body.rb->getBroadphaseHandle(),
                                                     &impl_->dispatcher);
  }
}

void PhysicsWorld::SetMotion(BodyHandle handle, BodyMotion motion, float mass) {
  Body& body = impl_->Get(handle);
  bool meshChange = body.desc.kind == ShapeKind::Mesh &&
                    ((body.motion == BodyMotion::Dynamic) != (motion == BodyMotion::Dynamic));
  body.motion = motion;
  body.mass = mass;
  impl_->Rebuild(body, meshChange);
}

BodyMotion PhysicsWorld::motion(BodyHandle handle) const {
  return impl_->Get(handle).motion;
}

float PhysicsWorld::mass(BodyHandle handle) const {
  return impl_->Get(handle).mass;
}

void PhysicsWorld::SetVelocity(BodyHandle handle, glm::vec3 velocity) {
  Body& body = impl_->Get(handle);
  if (!Finite(velocity) || body.motion != BodyMotion::Dynamic) return;
  body.rb->setLinearVelocity(ToBt(velocity));
  Impl::Wake(body);
}

glm::vec3 PhysicsWorld::velocity(BodyHandle handle) const {
  const Body& body = impl_->Get(handle);
  if (body.motion != BodyMotion::Dynamic) return glm::vec3(0.0f);
  return ToGlm(body.rb->getLinearVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyHandle handle, glm::vec3 velocity) {
  Body& body = impl_->Get(handle);
  if (!Finite(velocity) || body.motion != BodyMotion::Dynamic) return;
  body.rb->setAngularVelocity(ToBt(velocity));
  Impl::Wake(body);
}

glm::vec3 PhysicsWorld::angularVelocity(BodyHandle handle) const {
  const Body& body = impl_->Get(handle);
  if (body.motion != BodyMotion::Dynamic) return glm::vec3(0.0f);
  return ToGlm(body.rb->getAngularVelocity());
}

void PhysicsWorld::SetUseGravity(BodyHandle handle, bool useGravity) {
  Body& body = impl_->Get(handle);
  if (body.gravity == useGravity) return;
  body.gravity = useGravity;
  impl_->Rebuild(body, false);
}

bool PhysicsWorld::UsesGravity(BodyHandle handle) const {
  return impl_->Get(handle).gravity;
}

void PhysicsWorld::AddForce(BodyHandle handle, glm::vec3 force) {
  Body& body = impl_->Get(handle);
  if (!Finite(force) || body.motion != BodyMotion::Dynamic) return;
  body.rb->applyCentralForce(ToBt(force));
  Impl::Wake(body);
}

void PhysicsWorld::AddImpulse(BodyHandle handle, glm::vec3 impulse) {
  Body& body = impl_->Get(handle);
  if (!Finite(impulse) || body.motion != BodyMotion::Dynamic) return;
  body.rb->applyCentralImpulse(ToBt(impulse));
  Impl::Wake(body);
}

glm::vec3 PhysicsWorld::gravity() const {
  return ToGlm(impl_->world.getGravity());
}

void PhysicsWorld::SetGravity(glm::vec3 gravity) {
  if (!Finite(gravity)) return;
  impl_->world.setGravity(ToBt(gravity));
  for (const auto& body : impl_->slots) {
    if (!body || !body->gravity || body->motion != BodyMotion::Dynamic) continue;
    body->rb->setGravity(ToBt(gravity));
    Impl::Wake(*body);
  }
}

void PhysicsWorld::Step(float dt) {
  impl_->moved.clear();
  if (!(dt > 0.0f)) {
    impl_->events.clear();
    return;
  }
  impl_->WakePlacedTouching();
  impl_->world.stepSimulation(dt, 0, dt);
  for (const auto& body : impl_->slots) {
    if (!body || !body->inWorld) continue;
    if (body->motion != BodyMotion::Dynamic) {
      // A collider that the last two steps found unmoved sleeps: awake, it
      // would keep everything it touches awake too (Bullet's rule for moving
      // kinematic bodies), and an unmoved one finds no new contact.
      if (body->rb->isActive() && !std::exchange(body->stirred, false)) {
        body->rb->setActivationState(ISLAND_SLEEPING);
      }
      continue;
    }
    // A body asleep after the step did not move in it.
    if (!body->rb->isActive()) continue;
    const btTransform& t = body->rb->getWorldTransform();
    body->rotation = glm::normalize(ToGlm(t.getRotation()));
    body->position = ToGlm(t.getOrigin()) - body->rotation * body->built.center;
    impl_->moved.push_back(body->handle);
  }
  std::sort(impl_->moved.begin(), impl_->moved.end());
  impl_->CollectPairs();
}

const std::vector<PairEvent>& PhysicsWorld::events() const {
  return impl_->events;
}

const std::vector<BodyHandle>& PhysicsWorld::moved() const {
  return impl_->moved;
}

bool PhysicsWorld::IsAwake(BodyHandle handle) const {
  const Body& body = impl_->Get(handle);
  return body.inWorld && body.rb->isActive();
}

std::optional<PhysicsHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction,
                                                float maxDistance, std::uint32_t layerMask) const {
  glm::vec3 dir = SafeNormalize(direction);
  if (!ClampRay(origin, dir, maxDistance)) return std::nullopt;
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  RayCollector collector(layerMask, from, to, maxDistance, false);
  impl_->world.rayTest(from, to, collector);
  if (collector.hits.empty()) return std::nullopt;
  PhysicsHit hit = collector.hits.front();
  hit.point = origin + dir * hit.distance;
  return hit;
}

std::vector<PhysicsHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                                 float maxDistance, std::uint32_t layerMask) const {
  glm::vec3 dir = SafeNormalize(direction);
  if (!ClampRay(origin, dir, maxDistance)) return {};
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  RayCollector collector(layerMask, from, to, maxDistance, true);
  impl_->world.rayTest(from, to, collector);
  for (PhysicsHit& hit : collector.hits) hit.point = origin + dir * hit.distance;
  std::sort(collector.hits.begin(), collector.hits.end(),
            [](const PhysicsHit& a, const PhysicsHit& b) {
              return a.distance != b.distance ? a.distance < b.distance : a.body < b.body;
            });
  return std::move(collector.hits);
}

std::optional<PhysicsHit> PhysicsWorld::Linecast(glm::vec3 from, glm::vec3 to,
                                                 std::uint32_t layerMask) const {
  // The ends are usually places where something stands or is held: a foot resting on the
  // ground sits a hair inside it. What lies within kLineEndSkin of either end does not block.
  float length = glm::length(to - from);
  if (!std::isfinite(length) || length <= 2.0f * kLineEndSkin) return std::nullopt;
  glm::vec3 dir = (to - from) / length;
  auto hit = Raycast(from + dir * kLineEndSkin, dir, length - 2.0f * kLineEndSkin, layerMask);
  if (hit) hit->distance += kLineEndSkin;
  return hit;
}

std::vector<BodyHandle> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                    std::uint32_t layerMask) const {
  if (!(radius >= 0.0f) || !std::isfinite(radius)) return {};
  btSphereShape sphere(std::max(radius, kMinDimension));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCollector collector(layerMask, &probe);
  impl_->world.contactTest(&probe, collector);
  return {collector.found.begin(), collector.found.end()};
}

std::size_t PhysicsWorld::bodyCount() const {
  return impl_->bodyCount;
}

}  // namespace engine
