// SceneManager: the world's scenes. Builders are registered by name; a load
// either replaces every loaded scene (Single) or adds one (Additive). While a
// builder runs, new root objects go to the scene being built and creation
// steps wait until the whole scene exists (then run in builder order); start
// steps follow in the next start phase. Unknown names are reported failures
// (error logged, nullptr returned), never a hang.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

namespace engine {

class World;

enum class LoadMode { Single, Additive };

using SceneBuilder = std::function<void(World&, Scene&)>;

// A load or unload that completes at the end of a later frame.
//
// A load's progress counts frames, so the loading screen can show it
// advancing and tests can rely on it whatever the frame time or time scale:
// it starts at 0 and rises by a fixed share (kLoadProgressStep, 0.3) at each
// end of frame while pending, including the frame it was started in, until
// it reaches 0.9 (0.3, 0.6, 0.9 after three ends of frame). It holds at 0.9
// while allowSceneActivation is false. At the first end of frame that finds
// it already at 0.9 with activation allowed, the scene is built, progress
// becomes 1 and isDone true; so 0.9 is always seen for at least one frame and
// a load left allowed completes at the fourth end of frame.
// An unload completes at the end of the frame it was started in (progress 1).
// A failed operation is done at once with failed().
class AsyncOperation {
 public:
  // Progress a pending load gains at each end of frame, and where it holds.
  static constexpr float kLoadProgressStep = 0.3f;
  static constexpr float kLoadProgressHeld = 0.9f;
  static constexpr int kLoadFramesToHeld = 3;

  float progress() const { return progress_; }
  bool IsDone() const { return done_; }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  bool allowSceneActivation = true;
  // The scene it loaded, once done (nullptr for unloads and failures).
  Scene* scene() const { return scene_; }
  // Called once when it is done (at once when it already is).
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

 private:
  friend class SceneManager;
  std::string sceneName_;
  LoadMode mode_ = LoadMode::Single;
  bool unload_ = false;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
  std::string error_;
  Scene* scene_ = nullptr;
  std::int64_t startFrame_ = 0;
  int framesPending_ = 0;  // ends of frame a load has waited through
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

class SceneManager {
 public:
  explicit SceneManager(World& world);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;

  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(std::string_view name) const;

  // Builds the scene now. Single first unloads every loaded scene (kept-alive
  // objects stay) and makes the new scene active; Additive leaves the active
  // scene as it is. Returns nullptr (error logged) for an unknown name.
  Scene* LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
  // Starts a load that finishes at the end of a later frame (see AsyncOperation).
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                 LoadMode mode = LoadMode::Single);
  // Unloads now: destroys the scene's objects (destroy steps run). False when
  // no loaded scene has that name.
  bool UnloadScene(std::string_view name);
  bool UnloadScene(Scene* scene);
  // Unloads at the end of the current frame.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  // First loaded scene of that name (the keep-alive scene is not counted).
  Scene* GetSceneByName(std::string_view name) const;
  // Loaded scenes in load order, without the keep-alive scene.
  std::size_t sceneCount() const;
  Scene* GetSceneAt(std::size_t index) const;
  // The scene of kept-alive objects (made on first use).
  Scene& keepAliveScene();

  // Called after a scene was loaded and its creation steps ran.
  Signal<Scene&, LoadMode>& sceneLoaded() { return sceneLoaded_; }
  // Called after a scene was unloaded, with its name.
  Signal<const std::string&>& sceneUnloaded() { return sceneUnloaded_; }
  // Called when the active scene changes (old may be nullptr).
  Signal<Scene*, Scene*>& activeSceneChanged() { return activeSceneChanged_; }

  // Every scene in lookup order: loaded scenes in load order, then the keep-alive scene.
  const std::vector<std::unique_ptr<Scene>>& allScenes() const { return scenes_; }

  // The scene new root objects go to: the one being built, else the active
  // one (a scene "Untitled" is made when none is loaded).
  Scene& TargetScene();

 private:
  friend class World;
  void RunEndOfFrame();
  void DestroyAll();
  void DestroyRoots(Scene& scene);
  Scene* Build(const std::string& name, LoadMode mode);
  void RemoveScene(Scene* scene);
  Scene* NewScene(std::string name);

  World& world_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;  // keep-alive scene always last
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  Scene* keepAlive_ = nullptr;
  int nextHandle_ = 1;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  std::vector<std::unique_ptr<Scene>> retired_;  // unloaded, freed at the end of the frame
  Signal<Scene&, LoadMode> sceneLoaded_;
  Signal<const std::string&> sceneUnloaded_;
  Signal<Scene*, Scene*> activeSceneChanged_;
};

}  // namespace engine
