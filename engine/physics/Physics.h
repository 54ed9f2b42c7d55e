#pragma once

#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
class World;

// The physics of one World: its colliders and bodies in a Bullet world, the
// queries, and the fixed step that moves bodies and reports contacts.
//
// Transforms reach physics at each fixed step, before the first query of the
// frame's start, per-frame and routine steps, and again before the first query
// of its late steps (after the agents have walked). A query made right after
// moving an object in the same stretch sees the old place unless
// SyncTransforms() is called first.
//
// Queries filter by masks of layers (see Layers); without a mask they leave
// out "Ignore Raycast". Build masks from names with World::layers().
class Physics {
 public:
  explicit Physics(World& world);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  static Physics& Of(World& world);

  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Nearest hit along a ray. Rays hit triggers too; a ray that starts inside
  // a collider does not report that collider.
  bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit = nullptr,
               float maxDistance = kInfinity, std::uint32_t layerMask = Layers::kDefaultMask);
  // Every collider along a ray, one hit each, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                     float maxDistance = kInfinity,
                                     std::uint32_t layerMask = Layers::kDefaultMask);
  // True when something lies between the two points. What lies within a
  // centimetre of either point does not count, so a line between two feet on the
  // ground is not blocked by that ground.
  bool Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit = nullptr,
                std::uint32_t layerMask = Layers::kDefaultMask);
  // Colliders touching or inside the sphere, in the order they joined physics.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                       std::uint32_t layerMask = Layers::kDefaultMask);

  Vector3 gravity() const;
  void SetGravity(const Vector3& gravity);

  // Hands every collider's current transform to physics now.
  void SyncTransforms();
  // One fixed step of `dt`: transforms in, simulation, bodies' poses out,
  // then the trigger and collision reports. The world runs it after the
  // fixed steps of the behaviours.
  void Simulate(float dt);

  PhysicsWorld& backend() { return backend_; }
  const PhysicsWorld& backend() const { return backend_; }
  // The collider of a body, or nullptr.
  Collider* colliderOf(BodyHandle body) const;

  // ---- called by the components
  void Enable(Collider& collider);
  void Disable(Collider& collider);
  void ShapeChanged(Collider& collider);
  void ColliderChanged(Collider& collider);
  void BodyChanged(Rigidbody& body);
  void BodyRemoved(Rigidbody& body);

 private:
  // What physics last saw of a collider's object, by BodyIndex of its body.
  struct Entry {
    BodyHandle handle = kNoBody;  // kNoBody: a free entry
    Ref<Collider> collider;
    Transform* transform = nullptr;  // the collider's, read only while it lives
    // A Transform of the plain kind, whose world pose at the root is its local one.
    bool plainTransform = false;
    Vector3 position{0.0f, 0.0f, 0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    int layer = 0;
  };

  void SyncIfStale();
  void SyncEntry(Entry& entry);
  // The entry of a body, or entries_.size() / nullptr when it has none.
  std::size_t EntryIndex(BodyHandle body) const;
  Entry* EntryOf(BodyHandle body);
  // Brings the motion of every collider on `object` and below in line with
  // the Rigidbody that owns them.
  void RefreshMotion(GameObject& object, const Rigidbody* leaving = nullptr);
  void Report(const PairEvent& event);
  RaycastHit ToHit(const PhysicsHit& hit) const;

  World& world_;
  PhysicsWorld backend_;
  std::vector<Entry> entries_;
  std::tuple<std::int64_t, double, bool> syncedAt_{-1, -1.0, false};
};

}  // namespace engine
