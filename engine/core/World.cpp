#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/CloneContext.h"
#include "engine/core/TypeName.h"

namespace engine {

namespace {

// Worlds alive on this thread, most recent last; Current() is the last one
// unless a Step temporarily makes another current.
thread_local std::vector<World*> tWorlds;
thread_local World* tCurrent = nullptr;

// Game time may carry rounding from summing frame times; a wait of 1 s over
// ten frames of 0.1 s ends on the tenth.
constexpr double kTimeSlack = 1e-6;

class CurrentScope {
 public:
  explicit CurrentScope(World* world) : previous_(tCurrent) { tCurrent = world; }
  ~CurrentScope() { tCurrent = previous_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  World* previous_;
};

std::string DescribeError(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
  return "unknown exception";
}

}  // namespace

struct DelayedCall {
  Behaviour* host = nullptr;
  std::shared_ptr<detail::RefHandle> hostHandle;
  std::string key;
  double due = 0.0;
  std::int64_t frame = 0;
  std::function<void()> action;
  bool over = false;
};

struct PendingDestroy {
  std::shared_ptr<detail::RefHandle> handle;
  bool isObject = true;
  double due = 0.0;
};

struct SystemEntry {
  SystemId id = 0;
  FramePhase phase = FramePhase::Input;
  std::function<void(World&)> run;
  bool removed = false;
};

enum StepList { kAll = 0, kFixed = 1, kUpdate = 2, kLate = 3 };

struct World::Impl {
  std::vector<std::unique_ptr<GameObject>> objects;
  // Live behaviours in the order they were added: all of them, and those
  // that use the fixed, per-frame and late steps (a behaviour leaves a step's
  // list once it turns out not to use that step). Null slots are compacted
  // at the end of the frame.
  std::vector<Behaviour*> lists[4];
  bool holes[4] = {false, false, false, false};
  std::vector<std::shared_ptr<detail::RefHandle>> pendingStart;
  std::vector<std::shared_ptr<detail::RefHandle>> pendingAwake;
  std::vector<PendingDestroy> pendingDestroys;
  std::vector<std::unique_ptr<GameObject>> deadObjects;
  std::vector<std::unique_ptr<Component>> deadComponents;
  std::vector<std::shared_ptr<detail::RoutineState>> routines;
  bool routinesEnded = false;
  std::vector<DelayedCall> delayed;
  std::vector<SystemEntry> systems;
  SystemId nextSystem = 0;
};

// ---------------------------------------------------------------- world

World::World(WorldOptions options)
    : options_(std::move(options)),
      previousCurrent_(tCurrent),
      clock_(options_.clock ? options_.clock : std::make_shared<SystemClock>()),
      random_(options_.seed),
      impl_(std::make_unique<Impl>()) {
  tWorlds.push_back(this);
  tCurrent = this;
  time_.SetFixedDeltaTime(options_.fixedDeltaTime);
  log_.SetEcho(options_.echoLog);
  scenes_ = std::make_unique<SceneManager>(*this);
  resources_ = std::make_unique<Resources>(*this);
}

World::~World() {
  {
    CurrentScope current(this);
    scenes_->DestroyAll();
    for (auto& state : impl_->routines)
      if (!state->finished) FinishRoutine(*state);
    impl_->routines.clear();
    impl_->delayed.clear();
    impl_->pendingDestroys.clear();
    impl_->deadComponents.clear();
    impl_->deadObjects.clear();
    impl_->objects.clear();
    impl_->systems.clear();
    while (!services_.empty()) services_.pop_back();
    resources_.reset();
  }
  std::erase(tWorlds, this);
  if (tCurrent == this) tCurrent = tWorlds.empty() ? nullptr : tWorlds.back();
}

World* World::Current() {
  return tCurrent;
}

World* World::SwapCurrent(World* world) {
  return std::exchange(tCurrent, world);
}

void World::SetClock(std::shared_ptr<Clock> clock) {
  if (clock) clock_ = std::move(clock);
}

std::size_t World::objectCount() const {
  return impl_->objects.size();
}

// ---------------------------------------------------------------- frame

void World::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

void World::Step(float dt) {
  if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
  CurrentScope current(this);
  stepping_ = true;
  ++time_.frameCount_;
  time_.unscaledDeltaTime_ = dt;
  time_.deltaTime_ = dt * time_.timeScale_;
  time_.time_ += time_.deltaTime_;
  time_.realtime_ += dt;

  RunSystems(FramePhase::Input);
  RunFixed();
  RunStarts();
  RunUpdates();
  RunDelayedCalls();
  RunRoutines();
  RunSystems(FramePhase::AfterRoutines);
  RunLateUpdates();
  RunEndOfFrame();
  stepping_ = false;
  CollectGarbage();
}

void World::RunSystems(FramePhase phase) {
  const std::size_t count = impl_->systems.size();
  for (std::size_t i = 0; i < count; ++i) {
    SystemEntry& entry = impl_->systems[i];
    if (entry.removed || entry.phase != phase) continue;
    auto run = entry.run;  // the list may grow during the call
    Guard(nullptr, "system", [&] { run(*this); });
  }
}

void World::RunFixed() {
  const double step = time_.fixedDeltaTime_;
  time_.fixedAccumulator_ += time_.deltaTime_;
  int count = 0;
  while (time_.fixedAccumulator_ + kTimeSlack >= step) {
    if (count == options_.maxFixedStepsPerFrame) {
      time_.fixedAccumulator_ = 0.0;
      break;
    }
    ++count;
    time_.fixedAccumulator_ -= step;
    time_.fixedTime_ += step;
    time_.inFixedStep_ = true;
    RunList<kFixed>("FixedUpdate", [](Behaviour* b) {
      b->FixedUpdate();
      return b->skipFixedUpdate_;
    });
    RunSystems(FramePhase::Fixed);
    time_.inFixedStep_ = false;
  }
  if (time_.fixedAccumulator_ < 0.0) time_.fixedAccumulator_ = 0.0;
}

void World::RunStarts() {
  auto& pending = impl_->pendingStart;
  // Behaviours made by a start step start in this same phase.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    Object* object = pending[i]->object;
    if (!object) continue;
    auto* b = static_cast<Behaviour*>(static_cast<Component*>(object));
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    RefreshStepFlags(*b);
    Guard(b, "Start", [b] { b->Start(); });
  }
  pending.clear();
}

// One step over one list, guarded per behaviour: an exception ends that
// behaviour's step and the loop goes on with the next one. Behaviours added
// meanwhile wait for the next frame.
template <int List, class Call>
void World::RunList(std::string_view step, Call call) {
  auto& list = impl_->lists[List];
  const std::size_t n = list.size();
  std::size_t i = 0;
  ++callbackDepth_;
  while (i < n) {
    Behaviour* b = nullptr;
    try {
      for (; i < n; ++i) {
        b = list[i];
        if (!b || !b->runnable_) continue;
        if (call(b) && list[i] == b) {
          // Its kind does not use this step.
          list[i] = nullptr;
          b->slots_[List] = static_cast<std::size_t>(-1);
          impl_->holes[List] = true;
        }
      }
    } catch (...) {
      --callbackDepth_;
      ReportCaught(b, step, std::current_exception());
      ++callbackDepth_;
      ++i;
    }
  }
  --callbackDepth_;
}

void World::RunUpdates() {
  RunList<kUpdate>("Update", [](Behaviour* b) {
    b->Update();
    return b->skipUpdate_;
  });
}

void World::RunLateUpdates() {
  RunList<kLate>("LateUpdate", [](Behaviour* b) {
    b->LateUpdate();
    return b->skipLateUpdate_;
  });
}

void World::RunDelayedCalls() {
  auto& calls = impl_->delayed;
  if (calls.empty()) return;
  const std::size_t n = calls.size();
  const double now = time_.time_;
  for (std::size_t i = 0; i < n; ++i) {
    DelayedCall& call = calls[i];
    if (call.over) continue;
    if (!call.hostHandle->object) {
      call.over = true;
      continue;
    }
    if (time_.frameCount_ <= call.frame || now + kTimeSlack < call.due) continue;
    call.over = true;
    auto action = std::move(call.action);  // `calls` may grow during the call
    Behaviour* host = call.host;
    Guard(host, "delayed call", [&] { action(); });
  }
  std::erase_if(calls, [](const DelayedCall& c) { return c.over; });
}

void World::RunEndOfFrame() {
  // Pending destroys that are due.
  auto& pending = impl_->pendingDestroys;
  if (!pending.empty()) {
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pending) {
      if (time_.time_ + kTimeSlack >= p.due)
        due.push_back(std::move(p));
      else
        later.push_back(std::move(p));
    }
    pending = std::move(later);
    for (auto& p : due) {
      Object* object = p.handle->object;
      if (!object) continue;
      if (p.isObject)
        TearDown(*static_cast<GameObject*>(object));
      else
        TearDownComponent(*static_cast<Component*>(object), true);
    }
  }
  scenes_->RunEndOfFrame();
  RunSystems(FramePhase::EndOfFrame);

  for (int l = 0; l < 4; ++l) {
    if (!impl_->holes[l]) continue;
    auto& list = impl_->lists[l];
    std::size_t out = 0;
    for (Behaviour* b : list)
      if (b) {
        b->slots_[l] = out;
        list[out++] = b;
      }
    list.resize(out);
    impl_->holes[l] = false;
  }
  if (impl_->routinesEnded) {
    std::erase_if(impl_->routines, [](const auto& s) { return s->finished; });
    impl_->routinesEnded = false;
  }
  std::erase_if(impl_->systems, [](const SystemEntry& s) { return s.removed; });
}

void World::CollectGarbage() {
  if (callbackDepth_ > 0 || stepping_) return;
  // Freeing may run destructors that destroy more; loop until quiet.
  while (!impl_->deadObjects.empty() || !impl_->deadComponents.empty()) {
    auto objects = std::move(impl_->deadObjects);
    auto components = std::move(impl_->deadComponents);
    impl_->deadObjects.clear();
    impl_->deadComponents.clear();
    components.clear();
    objects.clear();
  }
}

SystemId World::AddSystem(FramePhase phase, std::function<void(World&)> system) {
  SystemId id = ++impl_->nextSystem;
  impl_->systems.push_back(SystemEntry{id, phase, std::move(system), false});
  return id;
}

bool World::RemoveSystem(SystemId id) {
  for (auto& s : impl_->systems)
    if (s.id == id && !s.removed) {
      s.removed = true;
      return true;
    }
  return false;
}

// ---------------------------------------------------------------- guard

void World::ReportCaught(const Component* source, std::string_view step, std::exception_ptr error) {
  std::string text = "Exception";
  if (source && source->alive() && source->gameObject()) {
    text += " in " + source->typeName() + " on '" + source->gameObject()->name() + "'";
  }
  text += " during ";
  text += step;
  text += ": ";
  text += DescribeError(error);
  log_.Error(text);
  caught_.push_back(std::move(text));
}

// ---------------------------------------------------------------- objects

GameObject* World::NewObject(std::string name, Scene& scene) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* go = owned.get();
  go->scene_ = &scene;
  go->storageIndex_ = impl_->objects.size();
  impl_->objects.push_back(std::move(owned));
  return go;
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  return CreateWithTransform(std::move(name), parent, std::make_unique<Transform>());
}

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
  if (parent) {
    t->parent_ = parent->transform();
    parent->transform()->children_.push_back(t);
    go->activeInHierarchy_ = parent->activeInHierarchy();
    t->OnParentChanged(nullptr);
  } else {
    scene.roots_.push_back(go);
  }
  return go;
}

void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
  if (!object.alive())
    throw InvalidOperationException("Cannot add a component to a destroyed object");
  Component* c = component.get();
  c->gameObject_ = &object;
  object.components_.push_back(std::move(component));
  ComponentAttached(*c);
}

void World::ComponentAttached(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b) return;
  for (int l = 0; l < 4; ++l) {
    b->slots_[l] = impl_->lists[l].size();
    impl_->lists[l].push_back(b);
  }
  if (building())
    impl_->pendingAwake.push_back(detail::HandleOf(b));
  else if (b->gameObject()->activeInHierarchy())
    RunAwake(*b);
}

void World::RunAwake(Component& component) {
  auto* b = dynamic_cast<Behaviour*>(&component);
  if (!b || b->awoken_ || !b->alive()) return;
  b->awoken_ = true;
  Guard(b, "Awake", [b] { b->Awake(); });
  if (!b->alive() || !b->gameObject()->activeInHierarchy()) return;
  if (b->enabled_ && !b->enableNotified_) {
    b->enableNotified_ = true;
    Guard(b, "OnEnable", [b] { b->OnEnable(); });
  }
  if (b->alive() && b->enabled_ && !b->started_ && !b->startQueued_) {
    b->startQueued_ = true;
    impl_->pendingStart.push_back(detail::HandleOf(b));
  }
  if (b->alive()) RefreshStepFlags(*b);
}

void World::BeginBuild() {
  ++buildDepth_;
}

void World::EndBuild() {
  if (buildDepth_ > 0) --buildDepth_;
  if (buildDepth_ > 0) return;
  // Creation steps in the order the components were added. The list is taken
  // first: a creation step that builds a template starts a build of its own,
  // whose creation steps run inside that call, before the rest of this list.
  auto pending = std::move(impl_->pendingAwake);
  impl_->pendingAwake.clear();
  for (const auto& handle : pending) {
    Object* object = handle->object;
    if (!object) continue;
    auto* c = static_cast<Component*>(object);
    if (c->gameObject()->activeInHierarchy()) RunAwake(*c);
  }
}

void World::RefreshStepFlags(Behaviour& b) {
  b.runnable_ = b.alive() && b.started_ && b.enabled_ && b.gameObject()->activeInHierarchy_;
}

void World::SetBehaviourEnabled(Behaviour& b, bool enabled) {
  if (b.enabled_ == enabled) return;
  b.enabled_ = enabled;
  GameObject* go = b.gameObject();
  if (b.alive() && go->activeInHierarchy_ && b.awoken_) {
    if (enabled && !b.enableNotified_) {
      b.enableNotified_ = true;
      Guard(&b, "OnEnable", [&b] { b.OnEnable(); });
      if (b.alive() && b.enabled_ && !b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        impl_->pendingStart.push_back(detail::HandleOf(&b));
      }
    } else if (!enabled && b.enableNotified_) {
      b.enableNotified_ = false;
      Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
    }
  }
  if (b.alive()) RefreshStepFlags(b);
}

void World::UpdateActiveState(GameObject& object) {
  // First settle the flags of the whole subtree, then run the steps, so that
  // every OnEnable/OnDisable sees the final state.
  std::vector<Ref<GameObject>> changed;
  std::function<void(GameObject&, bool)> settle = [&](GameObject& go, bool parentActive) {
    bool active = go.activeSelf_ && parentActive;
    if (active == go.activeInHierarchy_) return;
    go.activeInHierarchy_ = active;
    changed.emplace_back(&go);
    for (Transform* child : go.transform_->children_) settle(*child->gameObject(), active);
  };
  GameObject* parent = object.parent();
  settle(object, parent ? parent->activeInHierarchy_ : true);
  for (const Ref<GameObject>& ref : changed) {
    GameObject* go = ref.get();
    if (!go) continue;
    if (go->activeInHierarchy_)
      Activate(*go);
    else
      Deactivate(*go);
  }
}

void World::Activate(GameObject& go) {
  std::vector<Ref<Component>> components;
  for (auto& c : go.components_) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    auto* b = dynamic_cast<Behaviour*>(ref.get());
    if (!b || !go.activeInHierarchy_) continue;
    if (!b->awoken_) {
      if (building())
        impl_->pendingAwake.push_back(detail::HandleOf(b));
      else
        RunAwake(*b);
      continue;
    }
    if (b->enabled_ && !b->enableNotified_) {
      b->enableNotified_ = true;
      Guard(b, "OnEnable", [b] { b->OnEnable(); });
      if (b->alive() && !b->started_ && !b->startQueued_ && b->enabled_) {
        b->startQueued_ = true;
        impl_->pendingStart.push_back(detail::HandleOf(b));
      }
    }
    if (b->alive()) RefreshStepFlags(*b);
  }
}

void World::Deactivate(GameObject& go) {
  std::vector<Ref<Component>> components;
  for (auto& c : go.components_) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    auto* b = dynamic_cast<Behaviour*>(ref.get());
    if (!b) continue;
    // Routines end with the object's deactivation and never resume.
    if (!b->routines_.empty()) StopRoutinesOf(*b);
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
  double due = time_.time_ + (std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
  impl_->pendingDestroys.push_back(PendingDestroy{detail::HandleOf(object), true, due});
}

void World::Destroy(Component* component) {
  if (!component || !component->alive()) return;
  if (dynamic_cast<Transform*>(component))
    throw InvalidOperationException("A transform cannot be destroyed apart from its object");
  impl_->pendingDestroys.push_back(PendingDestroy{detail::HandleOf(component), false, time_.time_});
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

void World::TearDownComponent(Component& component, bool removeFromObject) {
  if (!component.alive() || component.destroyScheduled_) return;
  component.destroyScheduled_ = true;
  if (auto* b = dynamic_cast<Behaviour*>(&component)) {
    if (!b->routines_.empty()) StopRoutinesOf(*b);
    for (auto& call : impl_->delayed)
      if (call.host == b) call.over = true;
    if (b->enableNotified_) {
      b->enableNotified_ = false;
      Guard(b, "OnDisable", [b] { b->OnDisable(); });
    }
    if (b->awoken_) Guard(b, "OnDestroy", [b] { b->OnDestroy(); });
    b->runnable_ = false;
    for (int l = 0; l < 4; ++l) {
      auto& list = impl_->lists[l];
      if (b->slots_[l] < list.size() && list[b->slots_[l]] == b) {
        list[b->slots_[l]] = nullptr;
        impl_->holes[l] = true;
      }
    }
    // Routines started by OnDestroy itself end here too.
    if (!b->routines_.empty()) StopRoutinesOf(*b);
  }
  component.MarkDead();
  if (removeFromObject) {
    auto& list = component.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == &component) {
        impl_->deadComponents.push_back(std::move(*it));
        list.erase(it);
        break;
      }
  }
}

void World::TearDown(GameObject& root) {
  if (!root.alive() || root.destroyScheduled_) return;
  // Steps first (parent before children), while everything is still in place.
  std::vector<Ref<GameObject>> subtree;
  root.ForEachDescendant([&](GameObject& go) { subtree.emplace_back(&go); }, true);
  for (const Ref<GameObject>& ref : subtree)
    if (GameObject* go = ref.get()) go->destroyScheduled_ = true;
  for (const Ref<GameObject>& ref : subtree) {
    GameObject* go = ref.get();
    if (!go) continue;
    std::vector<Ref<Component>> components;
    for (auto& c : go->components_) components.emplace_back(c.get());
    // The transform stays usable until the subtree is retired below.
    for (const Ref<Component>& c : components)
      if (Component* component = c.get(); component && component != go->transform_)
        TearDownComponent(*component, false);
  }
  // Then unhook the subtree and retire it (children created meanwhile included).
  if (Transform* parent = root.transform_->parent_) {
    auto& list = parent->children_;
    list.erase(std::find(list.begin(), list.end(), root.transform_));
    root.transform_->parent_ = nullptr;
  } else if (Scene* scene = root.scene_) {
    auto it = std::find(scene->roots_.begin(), scene->roots_.end(), &root);
    if (it != scene->roots_.end()) scene->roots_.erase(it);
  }
  std::vector<GameObject*> all;
  root.ForEachDescendant([&](GameObject& go) { all.push_back(&go); }, true);
  for (GameObject* go : all) {
    for (auto& c : go->components_)
      if (c->alive()) TearDownComponent(*c, false);
    go->MarkDead();
    auto& objects = impl_->objects;
    std::size_t index = go->storageIndex_;
    if (index < objects.size() && objects[index].get() == go) {
      impl_->deadObjects.push_back(std::move(objects[index]));
      if (index + 1 != objects.size()) {
        objects[index] = std::move(objects.back());
        objects[index]->storageIndex_ = index;
      }
      objects.pop_back();
    }
  }
}

void World::KeepAlive(GameObject* object) {
  if (!object || !object->alive()) return;
  GameObject* root = object->transform()->root()->gameObject();
  Scene& keep = scenes_->keepAliveScene();
  if (root->scene_ == &keep) return;
  if (Scene* scene = root->scene_) {
    auto it = std::find(scene->roots_.begin(), scene->roots_.end(), root);
    if (it != scene->roots_.end()) scene->roots_.erase(it);
  }
  keep.roots_.push_back(root);
  root->ForEachDescendant([&keep](GameObject& go) { go.scene_ = &keep; }, true);
  root->keepAlive_ = true;
}

// ---------------------------------------------------------------- copies

GameObject* World::Instantiate(const Template& source, GameObject* parent) {
  return BuildTemplate(source, parent, nullptr);
}

GameObject* World::Instantiate(const Template& source, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
  const Placement placement{position, rotation};
  return BuildTemplate(source, parent, &placement);
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  return CopyObject(original, parent, nullptr);
}

GameObject* World::Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, GameObject* parent) {
  const Placement placement{position, rotation};
  return CopyObject(original, parent, &placement);
}

GameObject* World::BuildTemplate(const Template& source, GameObject* parent,
                                 const Placement* placement) {
  CurrentScope current(this);
  GameObject* root = nullptr;
  BeginBuild();
  Guard(nullptr, "building template '" + source.path() + "'", [&] {
    root = source.builder() ? source.builder()(*this, parent) : nullptr;
    if (root && root->alive()) {
      if (root->parent() != parent) root->SetParent(parent, false);
      root->SetName(root->name() + "(Clone)");
      if (placement)
        root->transform()->SetPositionAndRotation(placement->position, placement->rotation);
    }
  });
  EndBuild();
  return root && root->alive() ? root : nullptr;
}

namespace {

struct CopyJob {
  World* world;
  detail::CloneContext context;
  std::unordered_map<const Object*, Object*> map;
};

}  // namespace

GameObject* World::CopyObject(const GameObject& original, GameObject* parent,
                              const Placement* placement) {
  if (!original.alive()) throw InvalidOperationException("Cannot copy a destroyed object");
  CurrentScope current(this);
  CopyJob job{this, {}, {}};
  BeginBuild();
  GameObject* copy = nullptr;
  std::function<GameObject*(const GameObject&, GameObject*)> copyTree =
      [&](const GameObject& source, GameObject* copyParent) -> GameObject* {
    std::unique_ptr<Transform> transform;
    {
      detail::CloneScope scope(job.context);
      std::unique_ptr<Component> cloned = source.transform_->Clone();
      if (auto* t = dynamic_cast<Transform*>(cloned.get())) {
        cloned.release();
        transform.reset(t);
      }
    }
    if (!transform) {
      transform = std::make_unique<Transform>();
      transform->localPosition_ = source.transform_->localPosition_;
      transform->localRotation_ = source.transform_->localRotation_;
      transform->localScale_ = source.transform_->localScale_;
    }
    GameObject* go = CreateWithTransform(source.name_, copyParent, std::move(transform));
    go->tag_ = source.tag_;
    go->layer_ = source.layer_;
    job.map[&source] = go;
    job.map[source.transform_] = go->transform_;
    for (std::size_t i = 1; i < source.components_.size(); ++i) {
      const Component& c = *source.components_[i];
      if (!c.alive()) continue;
      std::unique_ptr<Component> cloned;
      {
        detail::CloneScope scope(job.context);
        cloned = c.Clone();
      }
      if (!cloned) {
        log_.Warning("Copy of '" + source.name_ + "': " + c.typeName() +
                     " is not copyable and was left out");
        continue;
      }
      job.map[&c] = cloned.get();
      AttachComponent(*go, std::move(cloned));
    }
    for (Transform* child : source.transform_->children_)
      if (child->alive()) copyTree(*child->gameObject(), go);
    if (!source.activeSelf_) go->SetActive(false);
    return go;
  };
  copy = copyTree(original, parent);
  // Point Refs into the copied subtree at the copies.
  for (std::shared_ptr<detail::RefHandle>* slot : job.context.slots) {
    if (!*slot || !(*slot)->object) continue;
    auto it = job.map.find((*slot)->object);
    if (it != job.map.end()) *slot = detail::HandleOf(it->second);
  }
  copy->SetName(original.name_ + "(Clone)");
  if (placement) {
    copy->transform_->SetPositionAndRotation(placement->position, placement->rotation);
  } else if (!parent) {
    copy->transform_->SetPosition(original.transform_->position());
    copy->transform_->SetRotation(original.transform_->rotation());
  }
  EndBuild();
  return copy->alive() ? copy : nullptr;
}

// ---------------------------------------------------------------- lookups

void World::VisitObjects(bool includeInactive,
                         const std::function<bool(GameObject&)>& visit) const {
  for (const auto& scene : scenes_->allScenes()) {
    for (GameObject* root : scene->roots_) {
      if (root->WalkActive(includeInactive, [&](const GameObject& go) {
            return visit(const_cast<GameObject&>(go));
          }))
        return;
    }
  }
}

GameObject* World::Find(std::string_view nameOrPath) const {
  bool anchored = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (anchored) nameOrPath.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!nameOrPath.empty()) {
    std::size_t slash = nameOrPath.find('/');
    parts.push_back(nameOrPath.substr(0, slash));
    if (slash == std::string_view::npos) break;
    nameOrPath.remove_prefix(slash + 1);
  }
  if (parts.empty()) return nullptr;
  GameObject* found = nullptr;
  VisitObjects(false, [&](GameObject& go) {
    if (go.name_ != parts.back()) return false;
    const GameObject* at = &go;
    for (std::size_t i = parts.size() - 1; i-- > 0;) {
      at = at->parent();
      if (!at || at->name_ != parts[i]) return false;
    }
    if (anchored && at->parent()) return false;
    found = &go;
    return true;
  });
  return found;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  VisitObjects(false, [&](GameObject& go) {
    if (go.tag_ != tag) return false;
    found = &go;
    return true;
  });
  return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  VisitObjects(false, [&](GameObject& go) {
    if (go.tag_ == tag) out.push_back(&go);
    return false;
  });
  return out;
}

// ---------------------------------------------------------------- application

void World::SetApplicationPaused(bool paused) {
  paused_ = paused;
  CurrentScope current(this);
  const std::size_t n = impl_->lists[kAll].size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = impl_->lists[kAll][i];
    if (b && b->awoken_ && b->alive())
      Guard(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
  }
}

void World::Quit() {
  if (quitting_) return;
  quitting_ = true;
  CurrentScope current(this);
  const std::size_t n = impl_->lists[kAll].size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = impl_->lists[kAll][i];
    if (b && b->awoken_ && b->alive())
      Guard(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
  }
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour& host, Routine routine, std::string name) {
  if (!routine.valid()) return {};
  if (!host.alive() || !host.gameObject()->activeInHierarchy()) {
    log_.Error("Routine not started: '" + (host.alive() ? host.name() : std::string()) +
               "' is inactive or destroyed");
    return {};
  }
  auto state = std::make_shared<detail::RoutineState>();
  state->world = this;
  state->host = &host;
  state->hostHandle = detail::HandleOf(&host);
  if (!name.empty()) state->name = std::make_unique<const std::string>(std::move(name));
  state->top = routine.release();
  state->top.promise().state = state.get();
  state->leaf = state->top;
  state->suspendFrame = time_.frameCount_;
  impl_->routines.push_back(state);
  host.routines_.push_back(state.get());
  CurrentScope current(this);
  // Outside a frame the first step is a callback of its own: nothing is collected under it.
  ++callbackDepth_;
  ResumeRoutine(*state);
  --callbackDepth_;
  return RoutineHandle(state);
}

// Inlined into the routines phase: it runs once per routine per frame. The step's wait
// (kind, seconds, condition) is written by the awaiter it suspends on; a step that suspends
// on anything else waits for the next frame.
[[gnu::always_inline]] inline void World::ResumeRoutine(detail::RoutineState& state) {
  state.running = true;
  state.kind = detail::WaitKind::None;
  state.leaf.resume();
  state.running = false;
  if (state.top.done() || state.stopped) {
    EndStep(state);
    return;
  }
  // Waits count from the frame and time the step suspended in.
  state.suspendFrame = time_.frameCount_;
  if (state.kind == detail::WaitKind::GameTime)
    state.until += time_.time_;
  else if (state.kind == detail::WaitKind::Realtime)
    state.until += time_.realtime_;
}

void World::EndStep(detail::RoutineState& state) {
  if (state.top.done()) {
    if (std::exception_ptr error = state.top.promise().error) {
      auto* host = state.hostHandle->object ? state.host : nullptr;
      ReportCaught(host, "routine", error);
    }
  }
  FinishRoutine(state);
}

void World::FinishRoutine(detail::RoutineState& state) {
  if (state.finished) return;
  state.finished = true;
  state.stopped = true;
  impl_->routinesEnded = true;
  if (state.hostHandle->object) {
    auto& mine = state.host->routines_;
    auto it = std::find(mine.begin(), mine.end(), &state);
    if (it != mine.end()) mine.erase(it);
  }
  if (state.top) {
    Routine::Handle top = std::exchange(state.top, {});
    state.leaf = {};
    ++callbackDepth_;
    top.destroy();
    --callbackDepth_;
  }
}

void World::StopRoutinesOf(Behaviour& host, const std::string_view* name) {
  const std::vector<detail::RoutineState*> running = host.routines_;
  for (detail::RoutineState* state : running) {
    if (state->finished || (name && (!state->name || *state->name != *name))) continue;
    state->stopped = true;
    // A routine that is mid-step finishes when its step returns.
    if (!state->running) FinishRoutine(*state);
  }
}

void World::RunRoutines() {
  auto& routines = impl_->routines;
  const std::size_t n = routines.size();
  const std::int64_t frame = time_.frameCount_;
  const double gameTime = time_.time_ + kTimeSlack;
  for (std::size_t i = 0; i < n; ++i) {
    detail::RoutineState& state = *routines[i];
    if (state.finished || state.running || frame <= state.suspendFrame) continue;
    // Most routines wait on the game clock: that check comes first.
    if (state.kind == detail::WaitKind::GameTime) {
      if (gameTime >= state.until) ResumeRoutine(state);
      continue;
    }
    bool ready = false;
    switch (state.kind) {
      case detail::WaitKind::None:
      case detail::WaitKind::NextFrame:
        ready = true;
        break;
      case detail::WaitKind::GameTime:  // checked above
        break;
      case detail::WaitKind::Realtime:
        ready = time_.realtime_ + kTimeSlack >= state.until;
        break;
      case detail::WaitKind::Until: {
        auto* host = state.host;
        bool ok = Guard(host, "routine condition",
                        [&] { ready = !state.condition || (*state.condition)(); });
        if (!ok) {
          FinishRoutine(state);
          continue;
        }
        break;
      }
    }
    if (ready && !state.finished) ResumeRoutine(state);
  }
}

// ---------------------------------------------------------------- delayed calls

void Behaviour::Invoke(std::string key, float delay, std::function<void()> action) {
  World& w = world();
  DelayedCall call;
  call.host = this;
  call.hostHandle = detail::HandleOf(this);
  call.key = std::move(key);
  call.due = w.time().timeAsDouble() + (std::isfinite(delay) && delay > 0.0f ? delay : 0.0f);
  call.frame = w.time().frameCount();
  call.action = std::move(action);
  w.impl_->delayed.push_back(std::move(call));
}

void Behaviour::Invoke(const std::string& operation, float delay) {
  Invoke(operation, delay, [this, operation] {
    if (!Operations::Call(*this, operation))
      world().log().Warning("Delayed call: " + typeName() + " has no operation '" + operation +
                            "'");
  });
}

void Behaviour::CancelInvoke(const std::string& key) {
  for (auto& call : world().impl_->delayed)
    if (call.host == this && call.key == key) call.over = true;
}

void Behaviour::CancelInvoke() {
  for (auto& call : world().impl_->delayed)
    if (call.host == this) call.over = true;
}

bool Behaviour::IsInvoking(const std::string& key) const {
  for (const auto& call : world().impl_->delayed)
    if (call.host == this && !call.over && call.hostHandle->object && call.key == key) return true;
  return false;
}

}  // namespace engine
