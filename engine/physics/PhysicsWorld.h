#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// Triangles of a mesh collider in the collider's own space. Shared between
// copies of an object, never changed once built.
struct MeshData {
  std::vector<glm::vec3> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

// What a collider looks like, in its object's space. `scale` is the object's
// world scale, applied to the centre and the dimensions.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 center{0.0f, 0.0f, 0.0f};
  glm::vec3 size{1.0f, 1.0f, 1.0f};  // box: full size
  float radius = 0.5f;               // sphere and capsule
  float height = 2.0f;               // capsule: total height, caps included
  int direction = 1;                 // capsule axis: 0 x, 1 y, 2 z
  std::shared_ptr<const MeshData> mesh;
  glm::vec3 scale{1.0f, 1.0f, 1.0f};
};

// How a body moves: None = a plain collider that follows its object,
// Kinematic = a body moved only by its object, Dynamic = moved by the simulation.
enum class BodyMotion { None, Kinematic, Dynamic };

// A body's handle: its dense index among the live bodies in the low
// kBodyIndexBits (reused once the body is gone), and above them a count of
// the bodies added so far, so handles order bodies by creation and a stale
// handle never names a later body. 0 is no body.
using BodyHandle = std::uint64_t;
inline constexpr BodyHandle kNoBody = 0;
inline constexpr int kBodyIndexBits = 20;
// At most this many bodies live in one world at once.
inline constexpr std::uint32_t kMaxBodies = 1u << kBodyIndexBits;
// Below kMaxBodies, for arrays kept per body by a layer above.
inline constexpr std::uint32_t BodyIndex(BodyHandle body) {
  return static_cast<std::uint32_t>(body & (kMaxBodies - 1));
}

struct PhysicsHit {
  BodyHandle body = kNoBody;
  glm::vec3 point{0.0f, 0.0f, 0.0f};
  glm::vec3 normal{0.0f, 0.0f, 0.0f};
  float distance = 0.0f;
};

struct PhysicsBounds {
  glm::vec3 min{0.0f, 0.0f, 0.0f};
  glm::vec3 max{0.0f, 0.0f, 0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

// World bounds of a shape placed at an object's pose, without a world.
PhysicsBounds ShapeBounds(const ShapeDesc& shape, glm::vec3 position, glm::quat rotation);

enum class PairKind { Trigger, Collision };

// A change in touching between two bodies, `a` < `b`. For collisions `point`
// is the first contact point and `normal` points from `b` toward `a`.
struct PairEvent {
  PairKind kind = PairKind::Trigger;
  bool enter = true;
  BodyHandle a = kNoBody;
  BodyHandle b = kNoBody;
  glm::vec3 point{0.0f, 0.0f, 0.0f};
  glm::vec3 normal{0.0f, 0.0f, 0.0f};
};

// A Bullet world of colliders and bodies, with layer-filtered queries and the
// tracking of touching pairs between steps. It knows nothing of game objects:
// the components map their objects to handles and back through `user` data.
//
// Pairs are tracked as follows: a trigger touching a solid collider, or a
// trigger touching another trigger when at least one of them has a body, is a
// trigger pair; two solid colliders of which at least one is dynamic are a
// collision pair, and so are a kinematic body's solid and a solid without a
// dynamic body that reports kinematic contacts (SetKinematicContacts: a gate
// that must feel a body moved by its transform, without every kinematic body
// colliding with the ground it stands on). Removing or disabling a body forgets its pairs without
// any exit event.
//
// Bodies at rest sleep and then cost next to nothing: a dynamic body after
// about two seconds below Bullet's speed thresholds, any other after two steps
// unmoved. A body wakes on every change made through this class (pose,
// velocity, force, impulse, motion, mass, gravity, shape, trigger and contact
// flags, owner, enabling), when a body it touches is placed elsewhere, removed, disabled or
// rebuilt, when the world's gravity changes, when a trigger starts touching
// it, and when an awake solid body pushes it. A pair of two sleeping bodies
// keeps its state, so sleep changes no report.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(glm::vec3 gravity = {0.0f, -9.81f, 0.0f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  BodyHandle Add(const ShapeDesc& shape, glm::vec3 position, glm::quat rotation, int layer,
                 bool trigger, std::uint64_t user = 0);
  void Remove(BodyHandle body);
  bool Contains(BodyHandle body) const;
  std::uint64_t user(BodyHandle body) const;

  // A disabled body stays known but takes part in nothing; enabling it again
  // starts its pairs afresh.
  void SetEnabled(BodyHandle body, bool enabled);
  bool IsEnabled(BodyHandle body) const;
  void SetShape(BodyHandle body, const ShapeDesc& shape);
  const ShapeDesc& shape(BodyHandle body) const;
  void SetLayer(BodyHandle body, int layer);
  int layer(BodyHandle body) const;
  void SetTrigger(BodyHandle body, bool trigger);
  bool IsTrigger(BodyHandle body) const;
  // A solid without a dynamic body that also collides with the solids of
  // kinematic bodies (two such bodies do not collide with each other).
  void SetKinematicContacts(BodyHandle body, bool report);
  bool kinematicContacts(BodyHandle body) const;

  // The object's pose; the collider's centre is applied inside.
  void SetPose(BodyHandle body, glm::vec3 position, glm::quat rotation);
  glm::vec3 position(BodyHandle body) const;
  glm::quat rotation(BodyHandle body) const;
  PhysicsBounds bounds(BodyHandle body) const;

  // Bodies with the same non-zero owner (the parts of one rigid body) never
  // touch each other.
  void SetOwner(BodyHandle body, BodyHandle owner);
  void SetMotion(BodyHandle body, BodyMotion motion, float mass = 1.0f);
  BodyMotion motion(BodyHandle body) const;
  float mass(BodyHandle body) const;
  void SetVelocity(BodyHandle body, glm::vec3 velocity);
  glm::vec3 velocity(BodyHandle body) const;
  void SetAngularVelocity(BodyHandle body, glm::vec3 velocity);
  glm::vec3 angularVelocity(BodyHandle body) const;
  void SetUseGravity(BodyHandle body, bool useGravity);
  bool UsesGravity(BodyHandle body) const;
  // A force acting through the next step (mass times acceleration).
  void AddForce(BodyHandle body, glm::vec3 force);
  // A change of momentum applied at once.
  void AddImpulse(BodyHandle body, glm::vec3 impulse);

  glm::vec3 gravity() const;
  void SetGravity(glm::vec3 gravity);

  // Advances the simulation by one fixed step and refreshes events() and moved().
  void Step(float dt);
  // Enters and exits found by the last Step, exits first, each in handle order.
  const std::vector<PairEvent>& events() const;
  // The dynamic bodies the last Step moved (the awake ones), in handle order.
  const std::vector<BodyHandle>& moved() const;
  // Whether a body is awake; a body that takes part in nothing is not.
  bool IsAwake(BodyHandle body) const;

  // Rays hit triggers too; a ray that starts inside a collider does not
  // report that collider. Directions need not be unit length.
  std::optional<PhysicsHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                    std::uint32_t layerMask) const;
  // One hit per body, nearest first.
  std::vector<PhysicsHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     std::uint32_t layerMask) const;
  // The first hit between two points, if any. What lies within a centimetre of
  // either point does not count: the ground under a foot, the wall a hand rests on.
  std::optional<PhysicsHit> Linecast(glm::vec3 from, glm::vec3 to, std::uint32_t layerMask) const;
  // Bodies touching or inside the sphere, in handle order.
  std::vector<BodyHandle> OverlapSphere(glm::vec3 center, float radius,
                                        std::uint32_t layerMask) const;

  std::size_t bodyCount() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
