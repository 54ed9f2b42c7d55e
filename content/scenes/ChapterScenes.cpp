/*
 * Builds the chapter screen and two tester's scenes entirely in code. Each builder makes root
 * canvases, attaches the component that does the work, and adds buttons whose presses go through
 * Call to a method of that component. The chapter screen also fills the per-difficulty arrays of
 * its ChapterSwitcher, one slot per entry. Both draft scenes share BuildDraftScene, and the second
 * then adds an agent object. Button positions follow from list order and the layout constants, so
 * reordering a list moves its buttons.
 */
#include "content/scenes/ChapterScenes.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes/LevelBuilder.h"
#include "content/scenes/UiPanels.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/story/ChapterSwitcher.h"
#include "game/story/DRAFT.h"
#include "game/windows/ButtonTestScript.h"
#include "game/windows/TestSceneAgent.h"

namespace {

using Ui = UiPanels;

// A root canvas over the screen.
engine::GameObject* RootCanvas(engine::World& world, const char* name, int sortingOrder = 0) {
  engine::GameObject* holder = world.CreateObject<engine::RectTransform>(name);
  auto* canvas = holder->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(sortingOrder);
  // The rectangle gets the canvas's size as it is at this moment, so the Canvas has to be added
  // first. Nothing here updates it if the screen changes later.
  static_cast<engine::RectTransform*>(holder->transform())->SetSizeDelta(canvas->size());
  return holder;
}

// Wraps an action on a component as a plain press handler. The handler holds a Ref rather than the
// raw pointer and looks it up at each press, so a button that outlives its target does nothing.
template <class T>
std::function<void()> Call(T* target, std::function<void(T&)> action) {
  return [ref = engine::Ref<T>(target), action = std::move(action)] {
    if (T* alive = ref.get()) action(*alive);
  };
}

// A difficulty's entry: its button, and over it the "selected" mark, the
// name, the lock and the "done" tick.
void DifficultyEntry(engine::World& world, ChapterSwitcher& switcher, engine::GameObject* block,
                     int difficulty) {
  // Difficulties count from 1 and the arrays from 0: difficulty 1 uses slot 0, centred at x =
  // -390, and difficulty 4 uses slot 3 at x = 390. The value must lie within the four entries,
  // since the indexing is unchecked and 0 would wrap to a huge index.
  const auto at = static_cast<std::size_t>(difficulty - 1);
  const engine::Vector2 size = ChapterScreenLayout::kEntrySize;
  engine::GameObject* entry = Ui::Button(
      world, "Diff" + std::to_string(difficulty), block, size, ChapterScreenLayout::kEntries[at],
      Call<ChapterSwitcher>(
          &switcher, [difficulty](ChapterSwitcher& screen) { screen.SwitchDiff(difficulty); }));
  // The mark has the entry's full size. The parts below are children of the entry too, so their
  // offsets count from its centre.
  switcher.DiffSelected[at] = Ui::Picture(world, "Selected", entry, size);
  engine::GameObject* name = Ui::Panel(world, "Name", entry, {size.x, 60.0f}, {0.0f, -60.0f});
  auto* label = name->AddComponent<engine::RichText>();
  // The name strip lies over the button, so it must not take the taps meant for the button.
  label->SetRaycastTarget(false);
  label->SetText("<b>" + std::to_string(difficulty) + "</b>");
  switcher.DiffNames[at] = name;
  switcher.DiffLocks[at] = Ui::Picture(world, "Lock", entry, {80.0f, 80.0f}, {0.0f, 30.0f});
  // The tick spans 40 to 120 across and 20 to 100 up, which puts it flush in the top right corner
  // of the 240 by 200 entry, just beside the lock.
  switcher.DiffOKs[at] = Ui::Picture(world, "OK", entry, {80.0f, 80.0f}, {80.0f, 60.0f});
}

// One operation of the tester's panel: its name and what its button does.
struct DraftButton {
  const char* name;
  std::function<void(DRAFT&)> press;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. An entry's index decides its place in the grid; inserting one in the middle shifts
// all later buttons away from where recorded input taps them.
const std::vector<DraftButton>& DraftButtons() {
  static const std::vector<DraftButton> buttons = {
      {"OpenTasksWnd", [](DRAFT& d) { d.OpenTasksWnd(); }},
      {"InvokeWaypointEvent", [](DRAFT& d) { d.InvokeWaypointEvent(); }},
      {"InvokeKillEvent", [](DRAFT& d) { d.InvokeKillEvent(); }},
      {"LoadScene", [](DRAFT& d) { d.LoadScene(); }},
      {"Test", [](DRAFT& d) { d.Test("draft panel"); }},
      {"ShowPopup", [](DRAFT& d) { d.ShowPopup(); }},
      {"ZoneEvent", [](DRAFT& d) { d.ZoneEvent(); }},
      {"HeroGetItemEvent", [](DRAFT& d) { d.HeroGetItemEvent(); }},
      {"HeroGetMoneyEvent", [](DRAFT& d) { d.HeroGetMoneyEvent(); }},
      {"HeroGetXpEvent", [](DRAFT& d) { d.HeroGetXpEvent(); }},
      {"ShowCharactersTasks", [](DRAFT& d) { d.ShowCharactersTasks(); }},
      {"TestTransition", [](DRAFT& d) { d.TestTransition(); }},
      {"GotoDraftScene", [](DRAFT& d) { d.GotoDraftScene(); }},
      {"ShowRateWindow", [](DRAFT& d) { d.ShowRateWindow(); }},
      {"ShowRaidWindow", [](DRAFT& d) { d.ShowRaidWindow(); }},
      {"ShowNoMoneyWindow", [](DRAFT& d) { d.ShowNoMoneyWindow(1); }},
      {"SendRequest", [](DRAFT& d) { d.SendRequest(); }},
      {"InitiateTutorial", [](DRAFT& d) { d.InitiateTutorial(); }},
  };
  return buttons;
}

// What both test scenes hold: the router with its windows, the HUD, the test
// button, the tester's panel and the four window buttons.
void BuildDraftScene(engine::World& world) {
  LevelBuilder level(world);
  level.Windows();
  level.Hud();
  // The button has an empty press handler, so a tap runs no action from here. It sits on a canvas
  // of its own with the default sorting order 0, below the tester's panel.
  Ui::Button(world, DRAFT::kTestButtonObject, RootCanvas(world, "TestButtonCanvas"),
             {200.0f, 100.0f}, {0.0f, -900.0f}, [] {});

  engine::GameObject* debug = RootCanvas(world, "Debug", DraftSceneLayout::kSortingOrder);
  engine::GameObject* panel = Ui::Panel(world, "DRAFT", debug, {1080.0f, 1000.0f});
  auto* draft = panel->AddComponent<DRAFT>();
  const std::vector<DraftButton>& buttons = DraftButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // Fills the grid row by row. Index 7 gives column 0 and row 2, so its centre is (0, 500); the
    // last index, 17, gives column 1 and row 5, at (360, 50).
    const float column = static_cast<float>(i % 3) - 1.0f;
    const float row = static_cast<float>(i / 3);
    Ui::Button(world, buttons[i].name, panel, DraftSceneLayout::kButtonSize,
               {column * DraftSceneLayout::kColumnStep,
                DraftSceneLayout::kFirstRowY - row * DraftSceneLayout::kRowStep},
               Call<DRAFT>(draft, buttons[i].press));
  }

  // The panel itself carries the vertical offset, which is why its buttons below use y = 0.
  engine::GameObject* windows = Ui::Panel(world, "ButtonTestScript", debug, {1080.0f, 200.0f},
                                          {0.0f, DraftSceneLayout::kWindowButtonsY});
  auto* script = windows->AddComponent<ButtonTestScript>();
  const std::pair<const char*, std::function<void(ButtonTestScript&)>> windowButtons[] = {
      {"updateBalace", [](ButtonTestScript& s) { s.updateBalace(); }},
      {"GameOver", [](ButtonTestScript& s) { s.GameOver(); }},
      {"LevelUp", [](ButtonTestScript& s) { s.LevelUp(); }},
      {"Special", [](ButtonTestScript& s) { s.Special(); }},
  };
  // The bound must match the length of windowButtons. Subtracting 1.5 centres four buttons: the
  // centres fall at -405, -135, 135 and 405, leaving 20 units between buttons 250 wide.
  for (std::size_t i = 0; i < 4; ++i)
    Ui::Button(world, windowButtons[i].first, windows, DraftSceneLayout::kWindowButtonSize,
               {(static_cast<float>(i) - 1.5f) * DraftSceneLayout::kWindowButtonStep, 0.0f},
               Call<ButtonTestScript>(script, windowButtons[i].second));
}

}  // namespace

void BuildContinueGameScene(engine::World& world, engine::Scene& scene) {
  (void)scene;
  engine::GameObject* root = RootCanvas(world, "ChapterCanvas");
  engine::GameObject* background =
      Ui::Picture(world, "Background", root, ChapterScreenLayout::kBackgroundSize);
  // The block is a sibling of the background, not its child, so the two can be scaled
  // independently.
  engine::GameObject* block = Ui::Panel(world, "ChapterInfo", root, {1080.0f, 1920.0f});
  Ui::Label(world, "ChapterTitle", block, {900.0f, 120.0f}, {0.0f, 600.0f});
  Ui::Label(world, "ChapterText", block, {900.0f, 300.0f}, {0.0f, 420.0f});

  auto* switcher = root->AddComponent<ChapterSwitcher>();
  switcher->bgObject = background;
  switcher->ChapterInfo = block;
  switcher->colorDisabled = engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
  // kDifficulties may not exceed the four positions in kEntries, which DifficultyEntry indexes
  // with it.
  for (int difficulty = 1; difficulty <= ChapterSwitcher::kDifficulties; ++difficulty)
    DifficultyEntry(world, *switcher, block, difficulty);
  Ui::Button(world, "RestartButton", block, ChapterScreenLayout::kRestartSize,
             ChapterScreenLayout::kRestart,
             Call<ChapterSwitcher>(switcher, [](ChapterSwitcher& s) { s.RestartGame(); }));
  // The arguments run opposite to the names: the first button passes 1 and the second passes 0.
  Ui::Button(world, "FirstSocialButton", block, ChapterScreenLayout::kSocialSize,
             ChapterScreenLayout::kFirstSocial,
             Call<ChapterSwitcher>(switcher, [](ChapterSwitcher& s) { s.goSocial(1); }));
  Ui::Button(world, "SecondSocialButton", block, ChapterScreenLayout::kSocialSize,
             ChapterScreenLayout::kSecondSocial,
             Call<ChapterSwitcher>(switcher, [](ChapterSwitcher& s) { s.goSocial(0); }));
}

void BuildDraftScene1(engine::World& world, engine::Scene& scene) {
  (void)scene;
  BuildDraftScene(world);
}

void BuildDraftScene2(engine::World& world, engine::Scene& scene) {
  (void)scene;
  BuildDraftScene(world);
  engine::GameObject* agent = world.CreateObject("TestSceneAgent");
  LevelBuilder(world).Windows(agent);
  // Attached last, after Windows has been called a second time, now with the agent object.
  agent->AddComponent<TestSceneAgent>();
}
