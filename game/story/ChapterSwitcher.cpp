/*
 * Keeps the chosen and the highest difficulty in memory, and redraws the four entries from these
 * two numbers after each change. They are read from the Metrics store at start, but a new choice
 * is written back only by RestartGame, so leaving the screen without a restart stores no choice.
 */
#include "game/story/ChapterSwitcher.h"

#include <cmath>
#include <string>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/characters/SceneLoading.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"

namespace {

DataManager& Metrics() {
  if (!G::O || !G::O->Metrics)
    throw DataManagerException("No metrics store for the chapter screen");
  return *G::O->Metrics;
}

int StoredInt(DataManager& metrics, const char* name) {
  // The store holds numbers as doubles; the fraction is cut off towards zero.
  return static_cast<int>(std::trunc(metrics.GetVariable(name).number));
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  // An entry the scene left unset is skipped, so UpdateSwitch need not test each one.
  if (object) object->SetActive(shown);
}

}  // namespace

void ChapterSwitcher::Start() {
  DataManager& metrics = Metrics();
  selectedDiff = StoredInt(metrics, "diff_level");
  maxDiffDone = StoredInt(metrics, "max_diff_level");
  // A player at difficulty 2 with a stored highest of 1 raises it to 2, which unlocks 3. This must
  // happen before the first UpdateSwitch, which never sets a locked name's colour back.
  if (G::O->PlayerData && maxDiffDone < G::O->PlayerData->diffLevel) {
    maxDiffDone = G::O->PlayerData->diffLevel;
    metrics.SetVariable("max_diff_level", maxDiffDone);
  }
  UpdateSwitch();
  engine::Ref<ChapterSwitcher> self(this);
  PerformWithDelay(kFitDelay, [self] {
    if (ChapterSwitcher* me = self.get()) me->setBGWidth();
  });
}

void ChapterSwitcher::UpdateSwitch() {
  for (int i = 0; i < kDifficulties; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Slots count from 0 and difficulties from 1. With maxDiffDone 2 and selectedDiff 1, entry 1
    // is marked selected, 2 has the tick, 3 is open without a tick and 4 is locked.
    const bool selected = i + 1 == selectedDiff;
    Show(DiffSelected[at], selected);
    Show(DiffOKs[at], i < maxDiffDone && !selected);
    const bool unlocked = i < maxDiffDone + 1;
    Show(DiffLocks[at], !unlocked);
    if (unlocked || !DiffNames[at]) continue;
    if (auto* name = DiffNames[at]->GetComponent<engine::RichText>()) name->SetColor(colorDisabled);
  }
}

void ChapterSwitcher::SwitchDiff(int diffNumber) {
  // With maxDiffDone 1, difficulty 2 is accepted while 3 leaves the selection as it was.
  if (diffNumber >= 1 && diffNumber <= kDifficulties && diffNumber <= maxDiffDone + 1)
    selectedDiff = diffNumber;
  world().log().Info("ChapterSwitcher: difficulty " + std::to_string(diffNumber) + " asked, " +
                     std::to_string(selectedDiff) + " selected");
  UpdateSwitch();
}

void ChapterSwitcher::RestartGame() {
  DataManager& metrics = Metrics();
  const int difficulty = selectedDiff;
  world().log().Info("ChapterSwitcher: the story begins again at difficulty " +
                     std::to_string(difficulty));
  // All or nothing: a restart cut short must not leave the story at scenario
  // 1 with the old tasks, or the tasks gone with the old scenario.
  metrics.RunInTransaction([&] {
    metrics.SetVariable("diff_level", difficulty);
    metrics.SetVariable("main_scenario_id", 1);
    metrics.SetVariable("extra_scenario_id", 0);
    metrics.DeleteTableData(metrics.GetTableData<MetricsTypes::Popups>());
    metrics.DeleteTableData(metrics.GetTableData<MetricsTypes::Targets>());
  });
  // Changed only after the transaction has gone through, so an exception in it leaves the player
  // state at the old difficulty.
  if (G::O->PlayerData) G::O->PlayerData->diffLevel = difficulty;
  SceneLoading* loader = SceneLoading::Of(world());
  // The restart is already stored at this point; without a loader only the change of scene is left
  // out.
  if (!loader) {
    world().log().Warning("ChapterSwitcher: no scene loader for the restart");
    return;
  }
  loader->Load(kStoryScene);
}

void ChapterSwitcher::goSocial(int isFB) {
  // Missing settings yield an empty address, which then goes through the same check as a
  // configured one.
  const std::string address =
      !G::O || !G::O->Settings
          ? std::string()
          : (isFB != 0 ? G::O->Settings->firstSocialPage : G::O->Settings->secondSocialPage);
  if (!engine::SystemBrowser::IsWellFormed(address)) {
    world().log().Warning("ChapterSwitcher: social page " + std::to_string(isFB != 0 ? 1 : 2) +
                          " has no usable address: '" + address + "'");
    return;
  }
  engine::SystemBrowser::Of(world()).Open(address);
}

void ChapterSwitcher::setBGWidth() {
  engine::Canvas* canvas = engine::Canvas::First(world());
  if (!canvas) {
    world().log().Warning("ChapterSwitcher: no canvas to fit the background to");
    return;
  }
  const float canvasWidth = GetSize(canvas->gameObject()).x;
  world().log().Info("canvasWidth: " + engine::ToText(canvasWidth));
  // A missing background counts as width 0, so the test below guards both the division and the use
  // of bgObject.
  const float bgWidth = bgObject ? GetSize(bgObject.get()).x : 0.0f;
  if (bgWidth <= 0.0f)
    world().log().Warning("ChapterSwitcher: the background has no width; it is not widened");
  else if (const float ratio = canvasWidth / bgWidth; ratio > 1.0f)
    bgObject->transform()->SetLocalScale({ratio, 1.0f, 1.0f});
  if (canvasWidth <= kNarrowCanvasWidth && ChapterInfo)
    ChapterInfo->transform()->SetLocalScale({kNarrowInfoScale, kNarrowInfoScale, kNarrowInfoScale});
}
