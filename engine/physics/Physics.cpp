/*
 * Ties colliders, rigidbodies and transforms to the bodies of the physics backend. Enable creates
 * a body and an Entry remembering the pose, scale and layer last handed over; Disable undoes both.
 * RefreshMotion decides which body a Rigidbody drives and which ones merely follow. Each fixed
 * step pushes changed transforms in, steps the backend, writes moved poses back and then reports
 * contacts. Queries first push transforms again if the time stamp in syncedAt_ is out of date.
 */
#include "engine/physics/Physics.h"

#include <functional>
#include <typeinfo>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Physics::Physics(World& world) : world_(world) {
  // Looked up on each step, so the hook never outlives the service.
  world_.AddSystem(FramePhase::Fixed, [](World& w) {
    if (Physics* physics = w.FindService<Physics>()) physics->Simulate(w.time().fixedDeltaTime());
  });
  // The per-frame steps, routines and agents have moved things: late steps look afresh.
  world_.AddSystem(FramePhase::AfterRoutines, [](World& w) {
    if (Physics* physics = w.FindService<Physics>()) physics->syncedAt_ = {-1, -1.0, false};
  });
}

Physics::~Physics() = default;

Physics& Physics::Of(World& world) {
  return world.GetService<Physics>();
}

// ---- components

void Physics::Enable(Collider& collider) {
  // A collider that already has a body is left alone, so repeated calls cannot create a second
  // one.
  if (collider.handle_ != kNoBody || !collider.isActiveAndEnabled()) return;
  Transform* t = collider.transform();
  Entry entry;
  entry.collider = &collider;
  entry.transform = t;
  // The exact type is tested, not a base: only a plain Transform may take the shortcut in
  // SyncEntry.
  entry.plainTransform = typeid(*t) == typeid(Transform);
  entry.position = t->position();
  entry.rotation = t->rotation();
  entry.scale = t->lossyScale();
  entry.layer = collider.gameObject()->layer();
  ShapeDesc shape = collider.localShape();
  shape.scale = entry.scale;
  BodyHandle handle =
      backend_.Add(shape, entry.position, entry.rotation, entry.layer, collider.isTrigger());
  collider.handle_ = handle;
  entry.handle = handle;
  std::uint32_t index = BodyIndex(handle);
  // Entries sit at their body's index, so lookups need no search; growing may leave empty slots,
  // which SyncTransforms skips.
  if (index >= entries_.size()) entries_.resize(index + 1);
  entries_[index] = std::move(entry);
  // This must come after handle_ is set, because RefreshMotion passes over colliders without a
  // body.
  RefreshMotion(*collider.gameObject());
}

void Physics::Disable(Collider& collider) {
  BodyHandle handle = collider.handle_;
  if (handle == kNoBody) return;
  backend_.Remove(handle);
  if (Entry* entry = EntryOf(handle)) *entry = Entry();
  collider.handle_ = kNoBody;
  GameObject* object = collider.gameObject();
  // If the Rigidbody was driving this body, it lets go here, so that RefreshMotion can pick
  // another of the object's colliders.
  if (Rigidbody* body = object->GetComponent<Rigidbody>(); body && body->body_ == handle) {
    body->body_ = kNoBody;
  }
  RefreshMotion(*object);
}

void Physics::ShapeChanged(Collider& collider) {
  if (collider.handle_ == kNoBody) return;
  backend_.SetShape(collider.handle_, collider.Describe());
}

void Physics::ColliderChanged(Collider& collider) {
  if (collider.handle_ == kNoBody) return;
  backend_.SetTrigger(collider.handle_, collider.isTrigger());
}

void Physics::BodyChanged(Rigidbody& body) {
  RefreshMotion(*body.gameObject());
}

// Keeps the last velocity in pendingVelocity_, which RefreshMotion hands over when the Rigidbody
// next gets a body. The Rigidbody is also passed as the leaving one, so it counts as inactive even
// while it is still found on the object.
void Physics::BodyRemoved(Rigidbody& body) {
  if (body.body_ != kNoBody && backend_.Contains(body.body_)) {
    body.pendingVelocity_ = backend_.velocity(body.body_);
  }
  body.body_ = kNoBody;
  RefreshMotion(*body.gameObject(), &body);
}

// The first collider on the object that has a body becomes the primary one, and an active
// Rigidbody drives it as dynamic or kinematic. The object's other colliders, and those below it,
// become kinematic with an owner, or get no motion when their nearest Rigidbody is inactive or
// absent. Run it after any change to colliders or rigidbodies on the object.
void Physics::RefreshMotion(GameObject& object, const Rigidbody* leaving) {
  auto active = [leaving](const Rigidbody* body) {
    return body && body != leaving && body->isActiveAndEnabled();
  };
  // Only differences reach the backend. Mass counts only for a dynamic body, so a new mass on a
  // kinematic one causes no call by itself.
  auto apply = [this](BodyHandle handle, BodyMotion motion, float mass, bool gravity) {
    bool massChanged = motion == BodyMotion::Dynamic && backend_.mass(handle) != mass;
    if (backend_.motion(handle) != motion || massChanged) backend_.SetMotion(handle, motion, mass);
    if (backend_.UsesGravity(handle) != gravity) backend_.SetUseGravity(handle, gravity);
  };
  Rigidbody* body = object.GetComponent<Rigidbody>();
  bool bodyActive = active(body);
  BodyHandle primary = kNoBody;
  for (Collider* collider : object.GetComponents<Collider>()) {
    if (collider->handle_ != kNoBody) {
      primary = collider->handle_;
      break;
    }
  }
  // Without an active Rigidbody nothing is primary, and every collider here takes the follower
  // path below.
  if (!bodyActive) primary = kNoBody;
  // The owner of colliders that follow a body: its driven collider.
  auto ownerOf = [&](const Rigidbody* owner) {
    // An inactive or missing owner gives kNoBody, which clears any earlier link.
    if (!active(owner)) return kNoBody;
    if (owner == body) return primary;
    return owner->body_;
  };
  for (Collider* collider : object.GetComponents<Collider>()) {
    BodyHandle handle = collider->handle_;
    if (handle == kNoBody) continue;
    if (handle == primary) {
      apply(handle, body->kinematic_ ? BodyMotion::Kinematic : BodyMotion::Dynamic, body->mass_,
            body->gravity_);
      backend_.SetOwner(handle, primary);
      continue;
    }
    Rigidbody* owner = collider->GetComponentInParent<Rigidbody>(true);
    apply(handle, active(owner) ? BodyMotion::Kinematic : BodyMotion::None, 1.0f, true);
    backend_.SetOwner(handle, ownerOf(owner));
  }
  // The pending velocity is handed over only when the Rigidbody had no body before, and is then
  // zeroed so that it is not applied twice. A change from one collider to another skips this.
  if (bodyActive && body->body_ != primary) {
    bool first = body->body_ == kNoBody;
    body->body_ = primary;
    if (primary != kNoBody && first) {
      backend_.SetVelocity(primary, body->pendingVelocity_);
      body->pendingVelocity_ = Vector3(0.0f);
    }
  }
  // Colliders below follow this object's body unless a nearer one owns them.
  object.ForEachDescendant([&](GameObject& descendant) {
    for (Collider* collider : descendant.GetComponents<Collider>()) {
      if (collider->handle_ == kNoBody) continue;
      Rigidbody* owner = collider->GetComponentInParent<Rigidbody>(true);
      // Colliders of a nearer Rigidbody are left as they are. Those that still find the leaving
      // one go on, and since it counts as inactive they lose their motion and owner.
      if (owner && owner != body && owner != leaving) continue;
      apply(collider->handle_, active(owner) ? BodyMotion::Kinematic : BodyMotion::None, 1.0f,
            true);
      backend_.SetOwner(collider->handle_, ownerOf(owner));
    }
  });
}

// ---- stepping

std::size_t Physics::EntryIndex(BodyHandle body) const {
  // The whole handle is compared, not just its index, so a handle that no longer matches its slot
  // counts as unknown. The size of entries_ stands for not found.
  std::size_t index = BodyIndex(body);
  bool known = body != kNoBody && index < entries_.size() && entries_[index].handle == body;
  return known ? index : entries_.size();
}

Physics::Entry* Physics::EntryOf(BodyHandle body) {
  std::size_t index = EntryIndex(body);
  return index < entries_.size() ? &entries_[index] : nullptr;
}

void Physics::SyncEntry(Entry& entry) {
  BodyHandle handle = entry.handle;
  Collider* collider = entry.collider.get();
  Transform* t = entry.transform;
  // Most objects stand still: for a plain transform at the root, equal local
  // values and layer mean nothing to hand over, without any matrix.
  if (entry.plainTransform && !t->parent() && t->localPosition() == entry.position &&
      t->localRotation() == entry.rotation && t->localScale() == entry.scale &&
      collider->gameObject()->layer() == entry.layer) {
    return;
  }
  Vector3 scale = t->lossyScale();
  // Scale is part of the shape, not of the pose, so a new scale means sending the shape again.
  if (scale != entry.scale) {
    entry.scale = scale;
    ShapeDesc shape = collider->localShape();
    shape.scale = scale;
    backend_.SetShape(handle, shape);
  }
  int layer = collider->gameObject()->layer();
  if (layer != entry.layer) {
    entry.layer = layer;
    backend_.SetLayer(handle, layer);
  }
  Vector3 position = t->position();
  Quaternion rotation = t->rotation();
  if (position != entry.position || rotation != entry.rotation) {
    entry.position = position;
    entry.rotation = rotation;
    backend_.SetPose(handle, position, rotation);
  }
}

void Physics::SyncTransforms() {
  for (Entry& entry : entries_) {
    if (entry.handle == kNoBody) continue;
    // The collider went away without clearing its entry, so its body is dropped here before
    // anything reads through the empty reference.
    if (!entry.collider) {
      backend_.Remove(entry.handle);
      entry = Entry();
      continue;
    }
    SyncEntry(entry);
  }
  const Time& time = world_.time();
  // The stamp lets queries at the same frame, fixed time and kind of step reuse this pass.
  syncedAt_ = {time.frameCount(), time.fixedTime(), time.inFixedStep()};
}

// Within one stamp only the first query pays for a pass over the entries. A transform moved after
// that pass is not seen until the stamp changes or is reset.
void Physics::SyncIfStale() {
  const Time& time = world_.time();
  if (syncedAt_ != std::make_tuple(time.frameCount(), static_cast<double>(time.fixedTime()),
                                   time.inFixedStep())) {
    SyncTransforms();
  }
}

void Physics::Simulate(float dt) {
  // Transforms go in before the step, so a move made by game code is simulated from its new place
  // instead of being overwritten below.
  SyncTransforms();
  backend_.Step(dt);
  // Only the bodies awake in the step moved.
  for (BodyHandle handle : backend_.moved()) {
    Entry* entry = EntryOf(handle);
    if (!entry || !entry->collider) continue;
    Transform* t = entry->transform;
    t->SetPositionAndRotation(backend_.position(handle), backend_.rotation(handle));
    // The pose is read back from the transform rather than copied from the backend. Rounding
    // through a parent may alter it slightly, and the next SyncEntry would otherwise take that for
    // a move and set the pose again.
    entry->position = t->position();
    entry->rotation = t->rotation();
  }
  // Callbacks may add, remove or change colliders: work from a copy.
  std::vector<PairEvent> events = backend_.events();
  for (const PairEvent& event : events) Report(event);
}

Collider* Physics::colliderOf(BodyHandle body) const {
  std::size_t index = EntryIndex(body);
  return index < entries_.size() ? entries_[index].collider.get() : nullptr;
}

// Tells both sides of a pair, a first. Triggers report entering and leaving, solid contacts only
// entering. A pair with either collider already gone is dropped.
void Physics::Report(const PairEvent& event) {
  Ref<Collider> a = colliderOf(event.a);
  Ref<Collider> b = colliderOf(event.b);
  if (!a || !b) return;
  auto deliver = [this](const Ref<Collider>& self, const Ref<Collider>& other,
                        std::string_view step, const std::function<void(Behaviour&)>& call) {
    if (!self || !other) return;
    // Receivers are gathered before the first call, because a callback may add or remove
    // components on the same object.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* behaviour : self->gameObject()->GetComponents<Behaviour>()) {
      if (!dynamic_cast<Collider*>(behaviour)) receivers.emplace_back(behaviour);
    }
    for (const Ref<Behaviour>& receiver : receivers) {
      // Checked again before each receiver, since the previous callback may have destroyed either
      // collider; the callbacks get the other one by reference.
      if (!self || !other) return;
      if (!receiver || !receiver->isActiveAndEnabled()) continue;
      world_.Guard(receiver.get(), step, [&] { call(*receiver); });
    }
  };
  if (event.kind == PairKind::Trigger) {
    std::string_view step = event.enter ? "OnTriggerEnter" : "OnTriggerExit";
    bool enter = event.enter;
    deliver(a, b, step, [&](Behaviour& r) {
      if (enter)
        r.OnTriggerEnter(*b);
      else
        r.OnTriggerExit(*b);
    });
    deliver(b, a, step, [&](Behaviour& r) {
      if (enter)
        r.OnTriggerEnter(*a);
      else
        r.OnTriggerExit(*a);
    });
    return;
  }
  if (!event.enter) return;
  Collision forA;
  forA.collider = b;
  // Each side gets the normal from its own point of view: if a sees (0, 1, 0), b sees (0, -1, 0).
  forA.contacts.push_back(ContactPoint{event.point, event.normal, a, b});
  Collision forB;
  forB.collider = a;
  forB.contacts.push_back(ContactPoint{event.point, -event.normal, b, a});
  deliver(a, b, "OnCollisionEnter", [&](Behaviour& r) { r.OnCollisionEnter(forA); });
  deliver(b, a, "OnCollisionEnter", [&](Behaviour& r) { r.OnCollisionEnter(forB); });
}

// ---- queries

RaycastHit Physics::ToHit(const PhysicsHit& hit) const {
  RaycastHit out;
  // The collider is left empty when the body has no entry.
  out.collider = colliderOf(hit.body);
  out.point = hit.point;
  out.normal = hit.normal;
  out.distance = hit.distance;
  return out;
}

// The hit is optional: pass null to learn only whether something was struck. On a miss it keeps
// its old contents.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                      float maxDistance, std::uint32_t layerMask) {
  SyncIfStale();
  auto found = backend_.Raycast(origin, direction, maxDistance, layerMask);
  if (!found) return false;
  if (hit) *hit = ToHit(*found);
  return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask) {
  SyncIfStale();
  std::vector<RaycastHit> out;
  // Hits keep the order in which the backend returns them.
  for (const PhysicsHit& hit : backend_.RaycastAll(origin, direction, maxDistance, layerMask)) {
    out.push_back(ToHit(hit));
  }
  return out;
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit* hit,
                       std::uint32_t layerMask) {
  SyncIfStale();
  auto found = backend_.Linecast(start, end, layerMask);
  if (!found) return false;
  if (hit) *hit = ToHit(*found);
  return true;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              std::uint32_t layerMask) {
  SyncIfStale();
  std::vector<Collider*> out;
  for (BodyHandle body : backend_.OverlapSphere(center, radius, layerMask)) {
    // Bodies whose collider is gone are left out, so the result holds no null pointers.
    if (Collider* collider = colliderOf(body)) out.push_back(collider);
  }
  return out;
}

Vector3 Physics::gravity() const {
  return backend_.gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
  backend_.SetGravity(gravity);
}

}  // namespace engine
