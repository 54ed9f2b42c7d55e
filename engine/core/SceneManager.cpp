/*
 * Loads, unloads and switches the world's scenes, at once or through operations queued for the end
 * of a frame. A load goes through Build, which makes the new scene the target for new roots, runs
 * its registered builder and then tells the listeners. An unload destroys the roots, takes the
 * scene off the list and holds it in retired_ until the frame ends. Async requests wait in
 * pending_, where RunEndOfFrame advances them and at last calls the same Build or UnloadScene.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (done_)
    callback(*this);
  else
    callbacks_.push_back(std::move(callback));
}

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

Scene* SceneManager::NewScene(std::string name) {
  auto scene = std::unique_ptr<Scene>(new Scene(std::move(name), nextHandle_++));
  Scene* raw = scene.get();
  // The keep-alive scene stays last so lookups see it after the loaded scenes.
  auto at = scenes_.end();
  if (keepAlive_) at = scenes_.end() - 1;
  scenes_.insert(at, std::move(scene));
  return raw;
}

Scene& SceneManager::keepAliveScene() {
  if (!keepAlive_) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad", nextHandle_++)));
    keepAlive_ = scenes_.back().get();
    keepAlive_->loaded_ = true;
    keepAlive_->keepAlive_ = true;
  }
  return *keepAlive_;
}

Scene& SceneManager::TargetScene() {
  if (building_) return *building_;
  if (active_) return *active_;
  Scene* scene = NewScene("Untitled");
  // Must come before SetActiveScene, which refuses a scene that is not loaded.
  scene->loaded_ = true;
  SetActiveScene(scene);
  return *scene;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene->keepAlive_) return false;
  if (scene == active_) return true;
  Scene* old = active_;
  // Switched before the listeners run, so one that asks for the active scene gets the new one.
  // Choosing the scene that is already active returned true above without telling anyone.
  active_ = scene;
  activeSceneChanged_.ForEach([&](auto& listener) {
    world_.Guard(nullptr, "activeSceneChanged", [&] { listener(old, scene); });
  });
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& scene : scenes_)
    if (!scene->keepAlive_ && scene->loaded_ && scene->name_ == name) return scene.get();
  return nullptr;
}

std::size_t SceneManager::sceneCount() const {
  return scenes_.size() - (keepAlive_ ? 1 : 0);
}

Scene* SceneManager::GetSceneAt(std::size_t index) const {
  // The keep-alive scene sits last, so an index below sceneCount() cannot reach it.
  return index < sceneCount() ? scenes_[index].get() : nullptr;
}

Scene* SceneManager::LoadScene(std::string_view name, LoadMode mode) {
  if (!IsRegistered(name)) {
    world_.log().Error("Scene '" + std::string(name) + "' is not registered");
    return nullptr;
  }
  return Build(std::string(name), mode);
}

Scene* SceneManager::Build(const std::string& name, LoadMode mode) {
  // Builders and creation steps see this world as the current one.
  World* previous = World::SwapCurrent(&world_);
  // Puts the previous world back on every way out. It is destroyed when Build returns, so the
  // sceneLoaded listeners also run with this world as the current one.
  struct Restore {
    World* world;
    ~Restore() { World::SwapCurrent(world); }
  } restore{previous};
  if (mode == LoadMode::Single) {
    // Collected first, because UnloadScene erases from scenes_ and would upset a loop over it.
    std::vector<Scene*> old;
    for (const auto& scene : scenes_)
      if (!scene->keepAlive_) old.push_back(scene.get());
    for (Scene* scene : old) UnloadScene(scene);
  }
  Scene* scene = NewScene(name);
  // A scene that becomes active is marked loaded before its builder runs, as SetActiveScene
  // demands it. One added beside an active scene stays unloaded until it is built, so
  // GetSceneByName does not find it while its builder runs.
  if (mode == LoadMode::Single || !active_) {
    scene->loaded_ = true;
    SetActiveScene(scene);
  }
  // Copied, so a builder that registers the same name again does not replace the function that is
  // running.
  SceneBuilder builder = builders_.find(name)->second;
  // Kept for nested loads: when a builder loads another scene, its own scene becomes the target
  // for new roots again afterwards.
  Scene* outer = building_;
  building_ = scene;
  world_.BeginBuild();
  world_.Guard(nullptr, "building scene '" + name + "'", [&] {
    if (builder) builder(world_, *scene);
  });
  building_ = outer;
  scene->loaded_ = true;
  world_.EndBuild();
  sceneLoaded_.ForEach([&](auto& listener) {
    world_.Guard(nullptr, "sceneLoaded", [&] { listener(*scene, mode); });
  });
  return scene;
}

bool SceneManager::UnloadScene(std::string_view name) {
  return UnloadScene(GetSceneByName(name));
}

bool SceneManager::UnloadScene(Scene* scene) {
  if (!scene || scene->keepAlive_) return false;
  auto owned = std::find_if(scenes_.begin(), scenes_.end(),
                            [scene](const auto& s) { return s.get() == scene; });
  if (owned == scenes_.end() || !scene->loaded_) return false;
  // Cleared before anything is destroyed: a destroy step that unloads the same scene again gets
  // false, and lookups by name no longer find it.
  scene->loaded_ = false;
  // Nothing is freed before the unload ends, so the roots read as dead once destroyed.
  ++world_.callbackDepth_;
  // A copy is walked because roots leave the scene's own list as they are destroyed. One root's
  // destroy step may also destroy a later root, hence the alive() check.
  const std::vector<GameObject*> roots(scene->roots().begin(), scene->roots().end());
  for (GameObject* go : roots)
    if (go->alive()) world_.DestroyImmediate(go);
  // Objects made under it while it unloaded go with it too.
  DestroyRoots(*scene);
  --world_.callbackDepth_;
  world_.CollectGarbage();
  std::string name = scene->name_;
  RemoveScene(scene);
  sceneUnloaded_.ForEach(
      [&](auto& listener) { world_.Guard(nullptr, "sceneUnloaded", [&] { listener(name); }); });
  return true;
}

// The scene must be in scenes_, which UnloadScene checks before it calls this.
void SceneManager::RemoveScene(Scene* scene) {
  if (building_ == scene) building_ = nullptr;
  bool wasActive = active_ == scene;
  auto it = std::find_if(scenes_.begin(), scenes_.end(),
                         [scene](const auto& s) { return s.get() == scene; });
  // Keep the Scene object alive until the end of this call: callers may hold it.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (wasActive) {
    // Cleared first, so listeners get nullptr as the old scene and not the one being removed. If
    // no loaded scene is left, active_ stays null and no listener is called.
    active_ = nullptr;
    for (const auto& s : scenes_)
      if (!s->keepAlive_ && s->loaded_) {
        // Listeners may load or unload scenes and so change scenes_; the loop must end right after
        // this call and not step on.
        SetActiveScene(s.get());
        break;
      }
  }
  retired_.push_back(std::move(owned));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  op->mode_ = mode;
  op->startFrame_ = world_.time().frameCount();
  // A failed operation is returned already done and is not queued, so a callback given to
  // OnCompleted later runs at once.
  if (!IsRegistered(name)) {
    world_.log().Error("Scene '" + std::string(name) + "' is not registered");
    op->failed_ = true;
    op->error_ = "Scene '" + std::string(name) + "' is not registered";
    op->done_ = true;
    return op;
  }
  pending_.push_back(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = std::string(name);
  op->unload_ = true;
  op->startFrame_ = world_.time().frameCount();
  if (!GetSceneByName(name)) {
    op->failed_ = true;
    op->error_ = "Scene '" + std::string(name) + "' is not loaded";
    op->done_ = true;
    return op;
  }
  pending_.push_back(op);
  return op;
}

void SceneManager::RunEndOfFrame() {
  if (!pending_.empty()) {
    // Taken out as a whole, so an operation started by a builder or callback during this pass
    // lands in pending_ and is first looked at in the next one.
    auto work = std::move(pending_);
    pending_.clear();
    for (auto& op : work) {
      bool complete = false;
      if (op->unload_) {
        UnloadScene(op->sceneName_);
        op->progress_ = 1.0f;
        complete = true;
      } else if (op->framesPending_ < AsyncOperation::kLoadFramesToHeld) {
        ++op->framesPending_;
        // Counted in whole frames so the steps land exactly on 0.3, 0.6, 0.9.
        op->progress_ =
            op->framesPending_ >= AsyncOperation::kLoadFramesToHeld
                ? AsyncOperation::kLoadProgressHeld
                : AsyncOperation::kLoadProgressStep * static_cast<float>(op->framesPending_);
      } else if (!op->allowSceneActivation) {
        op->progress_ = AsyncOperation::kLoadProgressHeld;
      } else {
        op->scene_ = Build(op->sceneName_, op->mode_);
        op->progress_ = 1.0f;
        complete = true;
      }
      if (!complete) {
        pending_.push_back(op);
        continue;
      }
      op->done_ = true;
      // Moved out after done_ is set: a callback that calls OnCompleted again is then served at
      // once and does not grow the list being walked.
      auto callbacks = std::move(op->callbacks_);
      for (auto& callback : callbacks)
        world_.Guard(nullptr, "scene operation completed", [&] { callback(*op); });
    }
  }
  // Done even when nothing was pending, because direct UnloadScene calls retire scenes too.
  retired_.clear();
}

void SceneManager::DestroyRoots(Scene& scene) {
  // The front is read afresh on each pass, since destroy steps may add or remove roots. The
  // removal below keeps the loop from meeting the same front again and again.
  while (scene.rootCount() > 0) {
    GameObject* go = scene.roots().front();
    world_.DestroyImmediate(go);
    // An object already on its way out leaves the list here.
    if (scene.rootCount() > 0 && scene.roots().front() == go) scene.RemoveRoot(go);
  }
}

// Empties every scene, the keep-alive one included, but leaves the Scene objects in scenes_.
// Queued operations are dropped without being completed, so their callbacks do not run.
void SceneManager::DestroyAll() {
  pending_.clear();
  std::vector<Scene*> all;
  for (const auto& scene : scenes_) all.push_back(scene.get());
  ++world_.callbackDepth_;  // freed together at the end
  for (Scene* scene : all) DestroyRoots(*scene);
  --world_.callbackDepth_;
  world_.CollectGarbage();
}

}  // namespace engine
