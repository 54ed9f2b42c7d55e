// World: owns everything of one running game: scenes and their objects, the
// clocks, the random source, the log sink, the resources, the layers, the
// device facts and the per-world services of engine modules. Step(dt) runs
// one frame:
//   input systems; fixed steps (FixedUpdate, then Fixed systems such as
//   physics with its trigger and collision reports), as many as the scaled
//   time allows; start steps of new behaviours; Update; delayed calls;
//   BeforeRoutines systems (tweens); routines; AfterRoutines systems
//   (animators); LateUpdate; end of frame
//   (pending destroys, finished loads and unloads, EndOfFrame systems such as
//   network completions).
// Every callback runs through Guard, which catches an exception, logs the
// component, the step and the message, and ends only that step or routine.
//
// World::current() is the world being constructed, stepped or most recently
// made on this thread (restored when a world is destroyed), so static game
// helpers can reach the clock, the log and the random source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

namespace detail {
class CurrentScope;
}

enum class FramePhase { Input, Fixed, BeforeRoutines, AfterRoutines, EndOfFrame };

using SystemId = std::uint64_t;

struct WorldOptions {
  std::uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;
  // Fixed steps per frame at most; the rest of a long frame is dropped.
  int maxFixedStepsPerFrame = 8;
  // Nullptr: the device's clock.
  std::shared_ptr<Clock> clock;
  bool echoLog = false;
};

class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* current();

  // Runs one frame of `dt` unscaled seconds (negative or non-finite: 0).
  void Step(float dt);
  // Runs `frames` frames of `dt`.
  void Run(int frames, float dt);

  // ---- objects
  // A new active object with a plain Transform, under `parent` or as a root
  // of the target scene (see SceneManager::TargetScene).
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // The same with a transform of kind TTransform (e.g. RectTransform).
  template <class TTransform>
  requires std::is_base_of_v<Transform, TTransform> GameObject* CreateObject(
      std::string name, GameObject* parent = nullptr) {
    return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>());
  }
  // Ends the object (and its subtree) at the end of the current frame; until
  // then it is still there. With a delay: at the end of the frame in which
  // `delay` seconds of game time have passed.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  // Ends it at once: destroy steps run now and Refs read false.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  // The object is to end at the end of this frame: a Destroy without a delay
  // (or whose delay has run out) asked for it or for one of its ancestors.
  bool IsDestroyPending(const GameObject* object) const;
  // Moves the object's root out of its scene so it survives every unload.
  void KeepAlive(GameObject* object);

  // Builds a template; the copy is named "<name>(Clone)". Creation steps run
  // at once (after the whole tree exists), start steps before its first
  // per-frame step.
  GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
  // Copies a live object with its subtree: copyable components are copied
  // and Refs into the subtree point to the copies. Named "<name>(Clone)".
  // Without a parent the copy keeps the original's world position and rotation.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Both again, placed at the world `position` and `rotation` (under `parent`
  // when given) before the creation steps run, so they see where it stands.
  GameObject* Instantiate(const Template& source, const Vector3& position,
                          const Quaternion& rotation, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const Vector3& position,
                          const Quaternion& rotation, GameObject* parent = nullptr);

  // ---- lookups: active objects only, scenes in load order then the
  // keep-alive scene, each in hierarchy pre-order.
  // By name, or by path "A/B/C" (a leading "/" anchors the path at a root).
  GameObject* Find(std::string_view nameOrPath) const;
  // By tag, from an index kept by tag (see TagIndex): in a settled world a
  // lookup costs the number of active objects with that tag.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  // The same into `out` (cleared first), so that a caller can keep one vector.
  void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& out) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    VisitObjects(includeInactive, [&](GameObject& go) {
      found = go.GetComponent<T>();
      return found != nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitObjects(includeInactive, [&](GameObject& go) {
      go.AppendComponents(out);
      return false;
    });
    return out;
  }
  // Visits objects in lookup order until `visit` returns true.
  void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
  std::size_t objectCount() const;

  // ---- services of the world
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Clock& clock() const { return *clock_; }
  void SetClock(std::shared_ptr<Clock> clock);
  Random& random() { return random_; }
  Log& log() { return log_; }
  SceneManager& scenes() { return *scenes_; }
  const SceneManager& scenes() const { return *scenes_; }
  Resources& resources() { return *resources_; }
  Layers& layers() { return layers_; }
  const Layers& layers() const { return layers_; }
  DeviceInfo& device() { return device_; }

  // Per-world service of type T (made on first use from World& or by default;
  // destroyed after every object, in reverse order of making).
  template <class T>
  T& GetService() {
    if (T* existing = FindService<T>()) return *existing;
    std::shared_ptr<T> made;
    if constexpr (std::is_constructible_v<T, World&>)
      made = std::make_shared<T>(*this);
    else
      made = std::make_shared<T>();
    T& ref = *made;
    services_.push_back({std::type_index(typeid(T)), std::move(made)});
    return ref;
  }
  template <class T>
  T* FindService() const {
    for (const auto& s : services_)
      if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.value.get());
    return nullptr;
  }

  // ---- frame hooks of engine modules
  SystemId AddSystem(FramePhase phase, std::function<void(World&)> system);
  bool RemoveSystem(SystemId id);

  // ---- guard
  // Runs `fn`; an exception is caught, logged with the component (may be
  // nullptr), the step name and its message, and counted. Returns whether
  // `fn` completed.
  template <class F>
  bool Guard(const Component* source, std::string_view step, F&& fn) {
    ++callbackDepth_;
    try {
      std::forward<F>(fn)();
      --callbackDepth_;
      return true;
    } catch (...) {
      --callbackDepth_;
      ReportCaught(source, step, std::current_exception());
      return false;
    }
  }
  // Logs and counts an exception caught elsewhere.
  void ReportCaught(const Component* source, std::string_view step, std::exception_ptr error);
  std::size_t caughtExceptionCount() const { return caught_.size(); }
  // The logged texts of the caught exceptions, in order.
  const std::vector<std::string>& caughtExceptions() const { return caught_; }
  void ClearCaughtExceptions() { caught_.clear(); }

  // ---- application notices
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }
  // Sends OnApplicationQuit to every behaviour (once).
  void Quit();
  bool quitting() const { return quitting_; }

  // ---- used by the engine's own classes
  // Marks the start and end of a build (scene or template): creation steps
  // of components added meanwhile wait for the end of the outermost build.
  void BeginBuild();
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  friend class SceneManager;
  friend class Resources;
  friend class RoutineScheduler;
  friend class detail::CurrentScope;
  struct Impl;
  // Makes `world` current and returns the previous one (for scoped switches).
  static World* SwapCurrent(World* world);

  struct Placement {
    Vector3 position;
    Quaternion rotation;
  };
  GameObject* BuildTemplate(const Template& source, GameObject* parent, const Placement* placement);
  GameObject* CopyObject(const GameObject& original, GameObject* parent,
                         const Placement* placement);
  GameObject* CreateWithTransform(std::string name, GameObject* parent,
                                  std::unique_ptr<Transform> transform);
  GameObject* NewObject(std::string name, Scene& scene);
  void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
  void ComponentAttached(Component& component);
  void RunAwake(Component& component);
  void Activate(GameObject& root);
  void Deactivate(GameObject& root);
  void UpdateActiveState(GameObject& object);
  void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
  // OnEnable (once per enabling), then the start step queued when it is due.
  void NotifyEnabled(Behaviour& behaviour);
  void RefreshStepFlags(Behaviour& behaviour);
  void TearDown(GameObject& object);
  void TearDownComponent(Component& component, bool removeFromObject);
  void CollectGarbage();
  void RunFixed();
  template <std::size_t List, class Call>
  void RunList(std::string_view step, Call call);
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  void RunEndOfFrame();
  void RunSystems(FramePhase phase);

  WorldOptions options_;
  World* previousCurrent_;
  Time time_;
  std::shared_ptr<Clock> clock_;
  Random random_;
  Log log_;
  Layers layers_;
  DeviceInfo device_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<Impl> impl_;
  struct Service {
    std::type_index type;
    std::shared_ptr<void> value;
  };
  std::vector<Service> services_;
  std::vector<std::string> caught_;
  int callbackDepth_ = 0;
  int buildDepth_ = 0;
  bool stepping_ = false;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace engine
