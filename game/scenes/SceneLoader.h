#pragma once

// SceneLoader: moves the game from one scene to the next behind the additive
// "LoadingScene". The next scene is loaded in the background with its
// activation held back until its progress reaches 0.9; on arrival the loader
// counts the scene's openings, makes it the active scene, may show a timed
// special offer, checks the daily reward, and after a short delay unloads
// the loading screen. It is busy from the call of Load until the loading
// screen is gone, and ignores every Load meanwhile.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Signal.h"
#include "game/characters/SceneLoading.h"
#include "game/core/MegaBehavior.h"

class WindowProcessor;

class SceneLoader : public MegaBehavior, public SceneLoading {
 public:
  // Told (scene name, progress 0..1) while a scene loads.
  using ProgressAction = std::function<void(const std::string&, float)>;

  // The load in progress.
  struct Loading {
    std::shared_ptr<engine::AsyncOperation> op;
    float progress = 0.0f;
    bool isDone = false;
  };

  static constexpr const char* kLoadingSceneName = "LoadingScene";

  // Not read: the loading scene is always "LoadingScene".
  std::string loadingSceneName;
  // Seconds between the arrival and the unloading of the loading scene.
  float delayBeforHideLoadingScene = 0.0f;
  // False: the loading scene stays (and the loader stays busy).
  bool unloadLoadingScene = true;
  // Listeners are told in the order they were added.
  engine::Signal<const std::string&, float> ProgressListeners;
  Loading loading;
  std::string prevSceneName;
  std::string nextSceneName;
  // The steps of the last arrival that failed, as "step: message", e.g.
  // "SceneLoadingCounter: Database file is locked"; empty when all went through.
  std::vector<std::string> arrivalErrors;

  // Asks for a change to `sceneName`; ignored while busy.
  void Load(const std::string& sceneName) override;
  bool isBusy() const { return busy_; }

  engine::ListenerId AddProgressListener(ProgressAction listener);
  void RemoveProgressListener(engine::ListenerId id);

  // The steps on arrival, in their order; public so tools and tests can
  // reach them one by one.
  void OnSceneLoaded();
  void SceneLoadingCounter(const std::string& sceneName);
  void ShowSpecialOffer(const std::string& sceneName);
  void ShowDailyReward();

  // The window router on the root object "Windows" of the active scene.
  WindowProcessor* ActiveWindowProcessor() const;
  // A price text read as a decimal number the same way in every locale.
  static std::optional<double> ParsePrice(const std::string& text);

  void OnDestroy() override;

 private:
  void OnLoadingSceneLoaded();
  void ArrivalStep(const char* step, const std::function<void()>& action);
  engine::Routine LoadingRoutine();
  void OnAsyncOperationCompleted(engine::AsyncOperation& op);
  void TellProgress(float progress);
  void HideLoadingScene();
  void BackToIdle();
  void Unsubscribe();
  std::int64_t Now() const;

  bool busy_ = false;
  std::optional<engine::ListenerId> sceneLoadedListener_;
};
