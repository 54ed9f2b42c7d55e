// World: creating objects and attaching components, creation steps,
// enabling and activation, destruction and keep-alive.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory_resource>
#include <vector>

#include "engine/core/WorldImpl.h"

namespace engine {

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, Scene& scene) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* go = owned.get();
  go->scene_ = &scene;
  // The index lets TearDown take the object out of storage without a search; whoever moves an
  // entry in the list must update it.
  go->storageIndex_ = impl_->objects.size();
  impl_->objects.push_back(std::move(owned));
  return go;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

// Links object and transform both ways before anything can look at them. The transform becomes
// component 0, a position CopyObject relies on. A child joins its parent's scene and takes over
// its active state; without a parent the object becomes a root of the target scene.
GameObject* World::CreateWithTransform(std::string name, GameObject* parent,
                                       std::unique_ptr<Transform> transform) {
  if (parent && !parent->alive())
    throw InvalidOperationException("Cannot create an object under a destroyed object");
  Scene& scene = parent ? *parent->scene() : scenes_->TargetScene();
  GameObject* go = NewObject(std::move(name), scene);
  Transform* t = transform.get();
  t->gameObject_ = go;
  go->transform_ = t;
  go->components_.push_back(std::move(transform));
  go->componentListStamp_ = t->instanceId();
  if (parent) {
    t->parent_ = parent->transform();
    parent->transform()->children_.push_back(t);
    parent->transform()->ChildListChanged();
    go->activeInHierarchy_ = parent->activeInHierarchy();
    t->OnParentChanged(nullptr);
  } else {
    scene.AddRoot(go);
  }
  impl_->tags.HierarchyChanged();
  // The tag index holds active objects only, so a child made under an inactive parent is added
  // later, when UpdateActiveState turns it on.
  if (go->activeInHierarchy_) impl_->tags.Add(*go);
  return go;
}

void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
  if (!object.alive())
    throw InvalidOperationException("Cannot add a component to a destroyed object");
  Component* c = component.get();
  c->gameObject_ = &object;
  object.components_.push_back(std::move(component));
  // A new component's creation number is one no list has had.
  object.componentListStamp_ = c->instanceId();
  // Comes last because it may run Awake at once, and Awake must find the component already owned
  // by its object and listed there.
  ComponentAttached(*c);
}

void World::ComponentAttached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  for (std::size_t l = 0; l < detail::kStepListCount; ++l) {
    // The behaviour remembers its position in each step list, so that TearDownComponent can clear
    // the entry directly.
    b->slots_[l] = impl_->lists[l].size();
    impl_->lists[l].push_back(b);
  }
  // During a build Awake waits for EndBuild; on an active object it runs now; on an inactive one
  // nothing is queued, and Activate runs it when the object is first turned on.
  if (building())
    impl_->pendingAwake.push_back(detail::HandleOf(b));
  else if (b->gameObject()->activeInHierarchy())
    RunAwake(*b);
}

void World::RunAwake(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b || b->awoken_ || !b->alive()) return;
  // Set before the call, so that an Awake which leads back here, for example by toggling its
  // object, does not run twice.
  b->awoken_ = true;
  Guard(b, "Awake", [b] { b->Awake(); });
  // Awake may have destroyed the behaviour or switched its object off. In the second case OnEnable
  // is left to the next activation.
  if (!b->alive() || !b->gameObject()->activeInHierarchy()) return;
  if (b->enabled_ && !b->enableNotified_) NotifyEnabled(*b);
  if (b->alive()) RefreshStepFlags(*b);
}

void World::BeginBuild() {
  ++buildDepth_;
}

void World::EndBuild() {
  if (buildDepth_ > 0) --buildDepth_;
  // Only the outermost build releases the queue: with a template built inside another, the depth
  // goes 1, 2, 1, 0 and the steps run at 0.
  if (buildDepth_ > 0) return;
  // Creation steps in the order the components were added. The list is taken
  // first: a creation step that builds a template starts a build of its own,
  // whose creation steps run inside that call, before the rest of this list.
  auto pending = std::move(impl_->pendingAwake);
  impl_->pendingAwake.clear();
  for (const auto& handle : pending) {
    Object* object = handle->object;
    // The handle reads null when the component was destroyed while it waited.
    if (!object) continue;
    auto* c = static_cast<Component*>(object);
    // A behaviour on an inactive object drops out of the queue here without harm, since Activate
    // finds it not yet awoken and runs it then.
    if (c->gameObject()->activeInHierarchy()) RunAwake(*c);
  }
}

// Folds four conditions into one flag. It is a cached value, so a change to any of them must be
// followed by a call here.
void World::RefreshStepFlags(Behaviour& b) {
  b.runnable_ = b.alive() && b.started_ && b.enabled_ && b.gameObject()->activeInHierarchy_;
}

void World::SetBehaviourEnabled(Behaviour& b, bool enabled) {
  if (b.enabled_ == enabled) return;
  b.enabled_ = enabled;
  GameObject* go = b.gameObject();
  // Before Awake, or on an inactive object, only the flag changes; RunAwake or Activate reads it
  // later and sends OnEnable if it is still set.
  if (b.alive() && go->activeInHierarchy_ && b.awoken_) {
    if (enabled && !b.enableNotified_) {
      NotifyEnabled(b);
    } else if (!enabled && b.enableNotified_) {
      b.enableNotified_ = false;
      Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
    }
  }
  if (b.alive()) RefreshStepFlags(b);
}

// enableNotified_ pairs the notices: OnDisable is sent only after an OnEnable, and neither comes
// twice in a row. It is set before the call so that a nested change of state sees it.
void World::NotifyEnabled(Behaviour& b) {
  b.enableNotified_ = true;
  Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
  // OnEnable may have destroyed or disabled the behaviour. started_ and startQueued_ keep it from
  // being queued again when it is toggled before its start step has run.
  if (b.alive() && b.enabled_ && !b.started_ && !b.startQueued_) {
    b.startQueued_ = true;
    impl_->pendingStart.push_back(detail::HandleOf(&b));
  }
}

void World::UpdateActiveState(GameObject& object) {
  // First settle the flags of the whole subtree, then run the steps, so that
  // every OnEnable/OnDisable sees the final state.
  std::vector<Ref<GameObject>> changed;
  std::function<void(GameObject&, bool)> settle = [&](GameObject& go, bool parentActive) {
    bool active = go.activeSelf_ && parentActive;
    // An unchanged object ends the descent, because its descendants depend on it alone. If A is
    // turned off and its child B was already off by itself, B and everything below it stay as they
    // are and get no notices.
    if (active == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = active;
    if (active && go.alive())
      impl_->tags.Add(go);
    else
      impl_->tags.Remove(go);
    changed.emplace_back(&go);
    for (Transform* child : go.transform_->children_) settle(*child->gameObject(), active);
  };
  GameObject* parent = object.parent();
  // A root has no parent to hold it back, so only its own flag counts.
  settle(object, parent ? parent->activeInHierarchy_ : true);
  for (const Ref<GameObject>& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    // Reads the flag as it is now, not as it was settled: a step run earlier in this loop may have
    // switched the object again.
    if (go->activeInHierarchy_)
      Activate(*go);
    else
      Deactivate(*go);
  }
}

void World::Activate(GameObject& go) {
  // Walks a copy made of Refs, because Awake and OnEnable may add or destroy components of this
  // object.
  std::vector<Ref<Component>> components;
  for (auto& c : go.components_) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    auto* b = dynamic_cast<Behaviour*>(ref.get());
    // An earlier component's step may have switched the object off; the rest then get no OnEnable.
    if (!b || !go.activeInHierarchy_) continue;
    if (!b->awoken_) {
      if (building())
        impl_->pendingAwake.push_back(detail::HandleOf(b));
      else
        RunAwake(*b);
      // RunAwake sends OnEnable and refreshes the flags itself, and in a build EndBuild leads
      // there.
      continue;
    }
    if (b->enabled_ && !b->enableNotified_) NotifyEnabled(*b);
    if (b->alive()) RefreshStepFlags(*b);
  }
}

// Leaves enabled_ alone, so that the next activation sends OnEnable again to the behaviours that
// were enabled.
void World::Deactivate(GameObject& go) {
  std::vector<Ref<Component>> components;
  for (auto& c : go.components_) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    auto* b = dynamic_cast<Behaviour*>(ref.get());
    if (!b) continue;
    // Routines end with the object's deactivation and never resume.
    if (b->routines_.count != 0) impl_->routines.StopRoutinesOf(*b);
    if (b->enableNotified_) {
      b->enableNotified_ = false;
      Guard(b, "OnDisable", [b] { b->OnDisable(); });
    }
    if (b->alive()) RefreshStepFlags(*b);
  }
}

// ---------------------------------------------------------------- destruction

void World::Destroy(GameObject* object, float delay) {
  if (!object || !object->alive()) return;
  // A negative or non-finite delay counts as none. At game time 12 a delay of 2.5 gives due 14.5,
  // while a delay of -1 gives 12.
  double due = time_.time_ + (std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
  impl_->pendingDestroys.push_back(Impl::PendingDestroy{detail::HandleOf(object), true, due});
}

void World::Destroy(Component* component) {
  if (!component || !component->alive()) return;
  if (dynamic_cast<Transform*>(component))
    throw InvalidOperationException("A transform cannot be destroyed apart from its object");
  impl_->pendingDestroys.push_back(
      Impl::PendingDestroy{detail::HandleOf(component), false, time_.time_});
}

bool World::IsDestroyPending(const GameObject* object) const {
  if (!object || !object->alive()) return false;
  for (const Impl::PendingDestroy& p : impl_->pendingDestroys) {
    // Skips component requests, targets that have died since, and delays still running. The slack
    // accepts a time that falls short of `due` by a rounding error.
    if (!p.isObject || !p.handle->object || time_.time_ + detail::kTimeSlack < p.due) continue;
    const auto* doomed = static_cast<const GameObject*>(p.handle->object);
    if (object->transform()->IsChildOf(doomed->transform())) return true;
  }
  return false;
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || !object->alive()) return;
  TearDown(*object);
  CollectGarbage();
}

void World::DestroyImmediate(Component* component) {
  if (!component || !component->alive()) return;
  if (dynamic_cast<Transform*>(component))
    throw InvalidOperationException("A transform cannot be destroyed apart from its object");
  TearDownComponent(*component, true);
  CollectGarbage();
}

// Runs the ending steps while the component still reads as alive, then marks it dead. With
// removeFromObject false the entry stays in the object's list, as TearDown wants when the whole
// object goes.
void World::TearDownComponent(Component& component, bool removeFromObject) {
  if (!component.alive() || component.destroyScheduled_) return;
  // Set first, so that an OnDisable or OnDestroy that destroys its own component again does
  // nothing.
  component.destroyScheduled_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (b->routines_.count != 0) impl_->routines.StopRoutinesOf(*b);
    impl_->routines.CancelInvoke(*b);
    if (b->enableNotified_) {
      b->enableNotified_ = false;
      Guard(b, "OnDisable", [b] { b->OnDisable(); });
    }
    // A behaviour that never had Awake gets no OnDestroy either.
    if (b->awoken_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
    b->runnable_ = false;
    for (std::size_t l = 0; l < detail::kStepListCount; ++l) {
      auto& list = impl_->lists[l];
      if (b->slots_[l] < list.size() && list[b->slots_[l]] == b) {
        // The slot is emptied, not erased: erasing would shift later behaviours and make their
        // remembered slots wrong. The check above is needed because a behaviour may already have
        // left this list.
        list[b->slots_[l]] = nullptr;
        impl_->holes[l] = true;
      }
    }
    // Routines started by OnDestroy itself end here too.
    if (b->routines_.count != 0) impl_->routines.StopRoutinesOf(*b);
  }
  component.MarkDead();
  if (removeFromObject) {
    auto& list = component.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == &component) {
        // Ownership moves to the dead list, so the memory outlives the steps still running on it
        // until garbage is collected.
        impl_->deadComponents.push_back(std::move(*it));
        list.erase(it);
        component.gameObject_->componentListStamp_ = Object::NewNumber();
        break;
      }
  }
}

namespace {

// `go` and its live descendants in pre-order, appended to `out`.
void CollectSubtree(GameObject& go, std::pmr::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* child : go.transform()->children())
    if (child->gameObject()->alive()) CollectSubtree(*child->gameObject(), out);
}

}  // namespace

void World::TearDown(GameObject& root) {
  if (!root.alive() || root.destroyScheduled_) return;
  // Nothing is freed before the teardown returns, so the plain pointers
  // below stay valid; what a destroy step destroyed meanwhile reads as dead.
  ++callbackDepth_;
  // Small subtrees need no heap: 4096 bytes hold 512 pointers of 8 bytes, less what the growing
  // vectors leave behind, and beyond that the resource allocates. It is declared before the
  // vectors because they must be destroyed first.
  std::array<std::byte, 4096> buffer;
  std::pmr::monotonic_buffer_resource scratch(buffer.data(), buffer.size());
  std::pmr::vector<GameObject*> subtree(&scratch);
  std::pmr::vector<Component*> components(&scratch);
  const auto tearDownComponents = [&](GameObject& go, bool withTransform) {
    // A copy of the list: destroy steps may add or remove components.
    components.assign(go.components_.size(), nullptr);
    for (std::size_t i = 0; i < components.size(); ++i) components[i] = go.components_[i].get();
    for (Component* component : components)
      if ((withTransform || component != go.transform_) && component->alive())
        TearDownComponent(*component, false);
  };
  // Steps first (parent before children), while everything is still in place.
  CollectSubtree(root, subtree);
  // The whole subtree is marked before the first step runs, so a step that destroys another object
  // of it at once returns early from the nested TearDown.
  for (GameObject* go : subtree) go->destroyScheduled_ = true;
  for (GameObject* go : subtree)
    // The transform stays usable until the subtree is retired below.
    if (go->alive() && go->components_.size() > 1) tearDownComponents(*go, false);
  // Then unhook the subtree and retire it (children created meanwhile included).
  if (Transform* parent = root.transform_->parent_) {
    auto& list = parent->children_;
    list.erase(std::find(list.begin(), list.end(), root.transform_));
    parent->ChildListChanged();
    root.transform_->parent_ = nullptr;
  } else if (Scene* scene = root.scene_) {
    scene->RemoveRoot(&root);
  }
  // Collected afresh, since the steps may have created or destroyed children. Components already
  // torn down read as dead and are skipped in the second pass, which takes late additions and the
  // transforms.
  subtree.clear();
  CollectSubtree(root, subtree);
  // Unhooked, the subtree is out of every lookup.
  for (GameObject* go : subtree) impl_->tags.Remove(*go);
  for (GameObject* go : subtree) {
    tearDownComponents(*go, true);
    impl_->tags.Remove(*go);  // reactivated by a late destroy step
    go->MarkDead();
    auto& objects = impl_->objects;
    std::size_t index = go->storageIndex_;
    if (index < objects.size() && objects[index].get() == go) {
      impl_->deadObjects.push_back(std::move(objects[index]));
      // Fills the gap with the last entry instead of shifting the list. Removing B from A, B, C, D
      // moves D to index 1, gives it that storageIndex_ and leaves A, D, C. If the object was
      // last, only the emptied slot is dropped.
      if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->storageIndex_ = index;
      }
      objects.pop_back();
    }
  }
  --callbackDepth_;
}

void World::KeepAlive(GameObject* object) {
  if (!object || !object->alive()) return;
  // A tree belongs to one scene as a whole, so asking for a child moves its root and everything
  // under it.
  GameObject* root = object->transform()->root()->gameObject();
  Scene& keep = scenes_->keepAliveScene();
  if (root->scene_ == &keep) return;
  if (Scene* scene = root->scene_) {
    scene->RemoveRoot(root);
  }
  keep.AddRoot(root);
  impl_->tags.HierarchyChanged();
  // Objects carry their own scene_ pointer. Left unchanged, a descendant would still name the old
  // scene, and CreateWithTransform would put new children there.
  root->ForEachDescendant([&keep](GameObject& go) { go.scene_ = &keep; }, true);
  root->keepAlive_ = true;
}

}  // namespace engine
