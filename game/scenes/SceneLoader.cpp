/*
 * Swaps scenes through a chain of callbacks: Load brings in the loading screen, its arrival
 * unloads the old scene and starts a routine, and the routine polls the next scene until the
 * completion callback ends it. Arrival then runs its steps in a fixed order, because the offer and
 * the daily reward read rows that the opening counter writes first. busy_ guards the whole chain
 * and is cleared in BackToIdle alone. Dictionary rows say what may be offered, while Metrics rows
 * keep what was counted, logged and issued.
 */
#include "game/scenes/SceneLoader.h"

#include <charconv>
#include <cmath>

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/JSONList.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/windows/DailyRewardWindowController.h"
#include "game/windows/WindowProcessor.h"

namespace {

// How long an offer lasts, counted from the date in its log row, not from the last time its window
// was shown.
constexpr std::int64_t kOfferSeconds = 24 * 60 * 60;

// The first row of the scene as the file holds it now, as a fresh record.
std::shared_ptr<MetricsTypes::SceneOpeningNumber> StoredOpening(DataManager& metrics,
                                                                const std::string& sceneName) {
  const auto* type = engine::RecordRegistry::global().Find<MetricsTypes::SceneOpeningNumber>();
  if (!type) throw DataManagerException("Unknown data type 'SceneOpeningNumber'");
  // Goes through sqlite directly, so the caller can change the returned row without touching a
  // cached one. The first match wins; no match gives null.
  for (auto& record : metrics.sqlite->SelectAll(*type)) {
    auto row = std::static_pointer_cast<MetricsTypes::SceneOpeningNumber>(record);
    if (row->scene_name == sceneName) return row;
  }
  return nullptr;
}

// The log's date is kept in 32 bits. Written as the low 32 bits of the Unix
// time, it is read back as the moment nearest to `now` with those bits, which
// holds past 2038 and for any offer younger than 68 years.
std::int32_t OfferDate(std::int64_t time) {
  // For example 4294967301, which is 2^32 + 5, is stored as 5.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(time));
}

std::int64_t OfferDate(std::int32_t stored, std::int64_t now) {
  // The unsigned subtraction wraps, and the cast turns it into a signed distance. With now at
  // 4294967401 and 5 stored, the low bits of now are 105, so the distance is 100 and the result
  // 4294967301. A stored time ahead of now gives a negative distance and so a moment after now.
  const auto behind = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) -
                                                static_cast<std::uint32_t>(stored));
  return now - behind;
}

DataManager& Store(const engine::Ref<DataManager>& store, const char* which) {
  if (!G::O || !store) throw DataManagerException(std::string("No ") + which + " data store");
  return *store;
}

DataManager& Dictionary() {
  // G::O is tested here as well as in Store, since the argument is evaluated first and would
  // otherwise dereference a null G::O before Store could throw.
  return Store(G::O ? G::O->Dictionary : engine::Ref<DataManager>(), "Dictionary");
}

DataManager& Metrics() {
  return Store(G::O ? G::O->Metrics : engine::Ref<DataManager>(), "Metrics");
}

}  // namespace

// The returned id is the only handle for taking the listener off again, so the caller has to keep
// it.
engine::ListenerId SceneLoader::AddProgressListener(ProgressAction listener) {
  return ProgressListeners.Add(std::move(listener));
}

void SceneLoader::RemoveProgressListener(engine::ListenerId id) {
  ProgressListeners.Remove(id);
}

std::int64_t SceneLoader::Now() const {
  return world().clock().now();
}

// Starts the chain and returns; the rest follows from the sceneLoaded signal. The flag is set
// before any scene call, so a Load made from inside one of them is ignored too.
void SceneLoader::Load(const std::string& sceneName) {
  if (busy_) {
    world().log().Info("SceneLoader: busy, load of '" + sceneName + "' ignored");
    return;
  }
  busy_ = true;
  loading = Loading{};
  engine::Scene* active = world().scenes().GetActiveScene();
  prevSceneName = active ? active->name() : std::string();
  nextSceneName = sceneName;
  world().log().Info("Loading started: '" + sceneName + "'");

  Unsubscribe();
  engine::Ref<SceneLoader> self(this);
  // Subscribed before the scene is requested, so that an arrival announced during the call itself
  // is also heard. The callback does not look at its arguments: the first sceneLoaded signal
  // counts as the loading screen's.
  sceneLoadedListener_ =
      world().scenes().sceneLoaded().Add([self](engine::Scene&, engine::LoadMode) {
        if (SceneLoader* loader = self.get()) loader->OnLoadingSceneLoaded();
      });
  if (!world().scenes().LoadScene(kLoadingSceneName, engine::LoadMode::Additive)) {
    // Without a loading screen there is nothing to wait for; stay where we are.
    world().log().Error("SceneLoader: no scene '" + std::string(kLoadingSceneName) +
                        "'; load of '" + sceneName + "' abandoned");
    BackToIdle();
  }
}

// Resetting the id makes repeated calls harmless, which matters because several paths end here,
// BackToIdle and OnDestroy among them.
void SceneLoader::Unsubscribe() {
  if (sceneLoadedListener_) {
    world().scenes().sceneLoaded().Remove(*sceneLoadedListener_);
    sceneLoadedListener_.reset();
  }
}

void SceneLoader::OnLoadingSceneLoaded() {
  if (!sceneLoadedListener_) return;
  // Must come before the next scene is loaded, or that scene's own sceneLoaded signal would run
  // this step a second time.
  Unsubscribe();
  if (!world().scenes().IsRegistered(nextSceneName)) {
    // An unknown name must not leave the player on a loading screen for
    // ever, nor take away the scene they are in.
    world().log().Error("SceneLoader: no scene '" + nextSceneName + "'; staying in '" +
                        prevSceneName + "'");
    HideLoadingScene();
    return;
  }
  // The old scene goes only once the loading screen is there to cover the change. With no active
  // scene at the start the name is empty and there is nothing to unload; the loading screen itself
  // must stay.
  if (!prevSceneName.empty() && prevSceneName != kLoadingSceneName)
    world().scenes().UnloadSceneAsync(prevSceneName);
  StartRoutine(LoadingRoutine());
}

engine::Routine SceneLoader::LoadingRoutine() {
  co_await engine::NextFrame();
  auto op = world().scenes().LoadSceneAsync(nextSceneName, engine::LoadMode::Additive);
  // Holds the scene back until the loop below releases it, so it does not become active while
  // listeners are still being told of early progress.
  op->allowSceneActivation = false;
  loading.op = op;
  engine::Ref<SceneLoader> self(this);
  op->OnCompleted([self](engine::AsyncOperation& done) {
    if (SceneLoader* loader = self.get()) loader->OnAsyncOperationCompleted(done);
  });
  // Ends in one of two ways, both set from the completion callback: isDone after a success, or a
  // cleared loading.op after a failure. The local op keeps the operation alive for the rest of the
  // pass even when loading.op has been reset.
  while (!loading.isDone && loading.op) {
    const float progress = op->progress();
    // Listeners hear of changes only, so a load that stands at 0.5 for many frames is reported
    // once.
    if (progress != loading.progress) {
      loading.progress = progress;
      TellProgress(progress);
    }
    if (loading.progress >= 0.9f) op->allowSceneActivation = true;
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

void SceneLoader::OnAsyncOperationCompleted(engine::AsyncOperation& op) {
  // A failed load skips all arrival steps. Hiding the loading screen also clears loading.op, which
  // lets LoadingRoutine leave its loop.
  if (op.failed()) {
    world().log().Error("SceneLoader: loading '" + nextSceneName + "' failed: " + op.error());
    HideLoadingScene();
    return;
  }
  loading.isDone = true;
  loading.progress = 1.0f;
  OnSceneLoaded();
}

void SceneLoader::TellProgress(float progress) {
  world().log().Info("Loading '" + nextSceneName + "': " + engine::ToText(progress));
  // The name is copied so that every listener gets the same one, even if nextSceneName changes
  // meanwhile. Each listener has its own Guard, so an exception in one does not keep the others
  // from being told.
  const std::string scene = nextSceneName;
  ProgressListeners.ForEach([&](const ProgressAction& listener) {
    world().Guard(this, "ProgressListeners", [&] { listener(scene, progress); });
  });
}

void SceneLoader::OnSceneLoaded() {
  const std::string scene = nextSceneName;
  // Each step stands alone: a failure in one (a damaged row, a file that
  // refuses a write) must not keep the player behind the loading screen.
  arrivalErrors.clear();
  // Comes first: the offer compares the new number of openings, and the daily reward looks for the
  // "first_run" row written here.
  ArrivalStep("SceneLoadingCounter", [&] { SceneLoadingCounter(scene); });
  // The scene must be active before the next two steps, which look for the window router among the
  // active scene's roots.
  if (engine::Scene* arrived = world().scenes().GetSceneByName(scene))
    world().scenes().SetActiveScene(arrived);
  ArrivalStep("ShowSpecialOffer", [&] { ShowSpecialOffer(scene); });
  ArrivalStep("ShowDailyReward", [&] { ShowDailyReward(); });
  world().log().Info("Loading completed: '" + scene + "'");
  TellProgress(1.0f);
  if (!unloadLoadingScene) return;
  engine::Ref<SceneLoader> self(this);
  PerformWithDelay(delayBeforHideLoadingScene, [self] {
    if (SceneLoader* loader = self.get()) loader->HideLoadingScene();
  });
}

void SceneLoader::ArrivalStep(const char* step, const std::function<void()>& action) {
  // This text stays when something not derived from std::exception is thrown. Otherwise the
  // message is noted and the exception passed on, so that Guard still sees the failure and returns
  // false.
  std::string failure = "unknown exception";
  const bool done = world().Guard(this, step, [&] {
    try {
      action();
    } catch (const std::exception& error) {
      failure = error.what();
      throw;
    }
  });
  if (!done) arrivalErrors.push_back(std::string(step) + ": " + failure);
}

void SceneLoader::HideLoadingScene() {
  // The screen may be absent, so it is looked up first; the loader becomes idle either way.
  if (world().scenes().GetSceneByName(kLoadingSceneName))
    world().scenes().UnloadSceneAsync(kLoadingSceneName);
  BackToIdle();
}

void SceneLoader::BackToIdle() {
  Unsubscribe();
  // Only the operation is dropped; progress and isDone keep their last values until the next Load
  // replaces the whole record.
  loading.op.reset();
  busy_ = false;
}

void SceneLoader::SceneLoadingCounter(const std::string& sceneName) {
  DataManager& metrics = Metrics();
  const std::int64_t now = Now();
  // The count is read from the file, not from the cache, inside a transaction
  // that holds the write lock from before that read: a second game on the same
  // folder cannot count in between and lose an opening, and a cut leaves both
  // rows of a first opening or neither.
  DataTransaction transaction(metrics);
  auto stored = StoredOpening(metrics, sceneName);
  // A known scene has its count raised, say from 4 to 5, and its date moved to now. Only a scene
  // without a row goes on to the inserts below.
  if (stored) {
    stored->openings += 1;
    stored->date = now;
    metrics.UpdateRowData(stored);
    transaction.Commit();
    world().log().Info("Scene '" + sceneName + "' opened " + std::to_string(stored->openings) +
                       " times");
    return;
  }
  auto firstRun = std::make_shared<MetricsTypes::SceneOpeningNumber>();
  firstRun->scene_name = "first_run";
  firstRun->openings = 1;
  firstRun->date = now;
  metrics.AddRowData(firstRun);
  auto first = std::make_shared<MetricsTypes::SceneOpeningNumber>();
  first->scene_name = sceneName;
  first->openings = 1;
  first->date = now;
  metrics.AddRowData(first);
  transaction.Commit();
  world().log().Info("Scene '" + sceneName + "' opened for the first time");
}

std::optional<double> SceneLoader::ParsePrice(const std::string& text) {
  std::size_t begin = text.find_first_not_of(" \t");
  std::size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return std::nullopt;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over by hand.
  if (*first == '+') ++first;
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
  // The whole text must be used up: " 4.99 " gives 4.99, but "4,99" stops at the comma and "1e3"
  // at the letter, so both give none. "inf" and "nan" do parse, hence the finite test.
  if (ec != std::errc() || ptr != last || !std::isfinite(value) || value < 0.0) return std::nullopt;
  return value;
}

// Shows at most one offer per arrival: the first in table order that is unfinished, due and
// readable. A row that fails one of these tests passes the turn to the next.
void SceneLoader::ShowSpecialOffer(const std::string& sceneName) {
  DataManager& dictionary = Dictionary();
  DataManager& metrics = Metrics();
  auto offers = dictionary.FindAll<DictTypes::Special_offers>(
      [&](const DictTypes::Special_offers& o) { return o.type == 1 && o.scene_name == sceneName; });
  for (const auto& offer : offers) {
    auto log = metrics.Find<MetricsTypes::SpecialOfferLog>(
        [&](const MetricsTypes::SpecialOfferLog& l) { return l.window_id == offer->id; });
    // The offer's time starts when it is first considered here, even if its window is not due at
    // this opening.
    if (!log) {
      log = std::make_shared<MetricsTypes::SpecialOfferLog>();
      log->window_id = offer->id;
      log->date = OfferDate(Now());
      log->is_finished = 0;
      const int id = metrics.AddRowData(log);
      if (log->id == 0) log->id = id;
    }
    if (log->is_finished) continue;
    const std::int64_t now = Now();
    const std::int64_t shown = OfferDate(log->date, now);
    // An offer logged at 1000 still runs at 87399 and is over at 87400. The finished mark goes
    // onto a copy, so the found record is not changed ahead of the update.
    if (now - shown >= kOfferSeconds) {
      auto finished = std::make_shared<MetricsTypes::SpecialOfferLog>(*log);
      finished->is_finished = 1;
      metrics.UpdateRowData(finished);
      world().log().Info("Special offer " + std::to_string(offer->id) + " has run out");
      continue;
    }
    auto opening = metrics.Find<MetricsTypes::SceneOpeningNumber>(
        [&](const MetricsTypes::SceneOpeningNumber& r) { return r.scene_name == sceneName; });
    const int openings = opening ? opening->openings : 0;
    const int transfer = offer->transfer_number;
    // Due at the transfer number itself, then at every later multiple of three. With a transfer
    // number of 4 that means openings 4, 6, 9, 12, but not 5.
    if (!(openings == transfer || (openings > transfer && openings % 3 == 0))) continue;

    Utils::JSONList::Int items(offer->items);
    auto oldPrice = ParsePrice(offer->old_price);
    auto newPrice = ParsePrice(offer->new_price);
    if (items.size() < 3 || !oldPrice || !newPrice) {
      world().log().Warning("Special offer " + std::to_string(offer->id) +
                            " skipped: it needs three items and two prices");
      continue;
    }
    // The remainder of the offer's day: one logged 3600 seconds ago has 82800 left.
    const std::chrono::seconds timeLeft(shown + kOfferSeconds - now);
    world().log().Info("Special offer " + std::to_string(offer->id) + " for '" + sceneName +
                       "' at opening " + std::to_string(openings));
    if (WindowProcessor* router = ActiveWindowProcessor())
      router->ShowSpecialWindow(items[0], items[1], items[2], timeLeft, *oldPrice, *newPrice,
                                offer->id);
    // Returns even when no router was found, so later offers are not considered and get no log row
    // at this arrival.
    return;
  }
}

void SceneLoader::ShowDailyReward() {
  DataManager& metrics = Metrics();
  // An empty table means nothing was ever issued: the first rows are written and the window waits
  // for a later arrival.
  if (metrics.GetTableData<MetricsTypes::DailyRewards>().empty()) {
    DailyRewardWindowController::ClearMetricsAndFill3NextRows();
    world().log().Info("Daily rewards: the first three rewards issued");
    return;
  }
  const engine::Clock& clock = world().clock();
  const std::int64_t now = clock.now();
  auto firstRun = metrics.Find<MetricsTypes::SceneOpeningNumber>(
      [](const MetricsTypes::SceneOpeningNumber& r) { return r.scene_name == "first_run"; });
  if (firstRun) {
    const auto started = clock.ToLocal(firstRun->date);
    const auto today = clock.ToLocal(now);
    // No window on the local calendar day of the first run. The year is compared too, since day 5
    // comes round every year.
    if (started.year == today.year && started.dayOfYear == today.dayOfYear) return;
  }
  // Issue dates are compared by UTC day, unlike the first-run test above, which uses the local
  // day. One row issued today with a nonzero status is enough to keep the window closed.
  const auto todayUtc = engine::ToDateTime(now, 0);
  bool noneTaken = true;
  for (const auto& row : metrics.GetTableData<MetricsTypes::DailyRewards>()) {
    const auto issued = engine::ToDateTime(row->date, 0);
    if (issued.year == todayUtc.year && issued.dayOfYear == todayUtc.dayOfYear && row->status != 0)
      noneTaken = false;
  }
  if (!noneTaken) return;
  if (WindowProcessor* router = ActiveWindowProcessor()) router->showDailyRewardWindow();
}

WindowProcessor* SceneLoader::ActiveWindowProcessor() const {
  engine::Scene* active = world().scenes().GetActiveScene();
  if (!active) return nullptr;
  for (engine::GameObject* root : active->roots())
    if (root && root->name() == "Windows") return root->GetComponent<WindowProcessor>();
  return nullptr;
}

void SceneLoader::OnDestroy() {
  Unsubscribe();
}
