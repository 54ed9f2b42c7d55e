// The chapter screen "ContinueGame" on the bundled data: the four
// difficulties as the stored progress draws them, the choice, the restart
// that begins the story again as a first start does, the fitting of the
// background, and the two social pages.
#include "game/story/ChapterSwitcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/platform/SystemBrowser.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/scenes/SceneLoader.h"
#include "support/BundledGameStart.h"
#include "support/DataTestFiles.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using ::testing::ElementsAre;

// Every test gets a fresh fixture, so progress stored by one test can't reach the next. Within a
// test the world is shared: a loop over cases calls Open again, which overwrites the stored
// progress and loads the scene anew. Use the pointer from the latest Open, not an earlier one.
class ChapterScreenTest : public ::testing::Test {
 protected:
  // A failed assertion here makes gtest skip the test body, so the tests and helpers can use G::O
  // without checking it again.
  void SetUp() override {
    startup_test::StartBundledGame(world, bundle, data);
    ASSERT_TRUE(G::O);
    world.Frames(1);
  }

  DataManager& metrics() { return *G::O->Metrics; }

  // The screen opened on this stored progress, its start done.
  ChapterSwitcher* Open(double diffLevel, double maxDiffLevel, int playerDiff = 1) {
    // The progress has to be in place before the scene loads, because the screen reads it while
    // starting. The player's own difficulty is held apart from the stored one. Its default of 1
    // can't raise a stored maximum of 1 or more, so only a test that passes another value sees
    // that effect. The result is null when the loaded scene has no switcher, hence the assertions
    // in the callers.
    metrics().SetVariable("diff_level", diffLevel);
    metrics().SetVariable("max_diff_level", maxDiffLevel);
    G::O->PlayerData->diffLevel = playerDiff;
    world.scenes().LoadScene("ContinueGame");
    world.Frames(1);
    return world.FindObjectOfType<ChapterSwitcher>();
  }

  // Each entry as four marks: "S" selected, "T" the done tick, "L" the lock,
  // and "g" for a name in the locked colour ("w" otherwise); "." when off.
  static std::string Entries(const ChapterSwitcher& screen) {
    // The entries are joined by single spaces, so "S..w ...w ..Lg ..Lg" reads as the first
    // selected, the second open but not done, and the last two locked with greyed names. A name
    // counts as locked only when its colour equals colorDisabled exactly.
    std::string drawn;
    for (std::size_t i = 0; i < 4; ++i) {
      if (i > 0) drawn += ' ';
      drawn += screen.DiffSelected[i]->activeSelf() ? 'S' : '.';
      drawn += screen.DiffOKs[i]->activeSelf() ? 'T' : '.';
      drawn += screen.DiffLocks[i]->activeSelf() ? 'L' : '.';
      const auto* name = screen.DiffNames[i]->GetComponent<engine::RichText>();
      drawn += name->color() == screen.colorDisabled ? 'g' : 'w';
    }
    return drawn;
  }

  // The popup and scenario events traced so far, each up to its id.
  std::vector<std::string> StoryEvents() {
    std::vector<std::string> events;
    for (const engine::LogLine& line : world.log().lines()) {
      for (const char* kind : {"EVENT: PopupEvent\n", "EVENT: ScenarioEvent\n"}) {
        // A match at position 0 is a prefix test: lines that merely mention an event further in
        // are passed over.
        if (line.text.rfind(kind, 0) != 0) continue;
        const std::size_t id = line.text.find("ID: ");
        // The search starts behind the four characters of "ID: ", so it finds the space after the
        // number and not the one before it. If the number ends the line, the result is npos, and
        // substr then simply takes the rest.
        const std::size_t end = line.text.find(' ', id + 4);
        // Seven is the length of "EVENT: ", so a line "EVENT: PopupEvent\naction: Show   popupID:
        // 1 ..." is kept as "PopupEvent\naction: Show   popupID: 1".
        events.push_back(line.text.substr(7, end - 7));
      }
    }
    return events;
  }

  // The assertion leaves only this helper. A missing button marks the test as failed, but the
  // caller goes on with its next line.
  static void Press(engine::World& world, const std::string& button) {
    engine::GameObject* found = world.Find(button);
    ASSERT_TRUE(found) << button;
    found->GetComponent<engine::Button>()->Press();
  }

  // Members are destroyed in reverse order, so the world goes before the two folders it was
  // started on. Keep the world declared last.
  testdata::TempFolder bundle;
  testdata::TempFolder data;
  testing_support::TestWorld world;
};

TEST_F(ChapterScreenTest, TheEntriesShowWhatIsSelectedPlayedAndLocked) {
  struct Case {
    double maxDiff;
    double selected;
    std::string entries;
  };
  // A difficulty up to the stored maximum is done, the next one is open without a tick, and those
  // beyond are locked. With a maximum of 1 and 2 selected, entry 1 is ticked, 2 is selected, and 3
  // and 4 are locked. The last case shows that fractions are cut off: 4.9 selects the fourth
  // entry.
  const Case cases[] = {
      {1, 1, "S..w ...w ..Lg ..Lg"},
      {1, 2, ".T.w S..w ..Lg ..Lg"},
      // The selected difficulty shows no tick, even when played through.
      {2, 1, "S..w .T.w ...w ..Lg"},
      {3, 2, ".T.w S..w .T.w ...w"},
      {4, 3, ".T.w .T.w S..w .T.w"},
      {4.9, 4.9, ".T.w .T.w .T.w S..w"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxDiff) + " " + std::to_string(c.selected));
    ChapterSwitcher* screen = Open(c.selected, c.maxDiff);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Entries(*screen), c.entries);
  }
}

TEST_F(ChapterScreenTest, OnlyAnUnlockedDifficultyFromOneToFourIsSelected) {
  struct Case {
    double maxDiff;
    int asked;
    int selected;
  };
  // The limit is one above the maximum done, and 4 at most. With a maximum of 1, asking for 2
  // succeeds and 3 is refused; with 4, asking for 5 is refused although it is only one above. A
  // refused request is expected to leave 1, the difficulty the screen was opened on.
  const Case cases[] = {
      {1, 2, 2}, {1, 3, 1}, {1, 0, 1}, {1, -1, 1}, {4, 4, 4}, {4, 5, 1}, {2, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxDiff) + " asks " + std::to_string(c.asked));
    ChapterSwitcher* screen = Open(1, c.maxDiff);
    ASSERT_TRUE(screen);
    screen->SwitchDiff(c.asked);
    EXPECT_EQ(screen->selectedDiff, c.selected);
    EXPECT_TRUE(screen->DiffSelected[static_cast<std::size_t>(c.selected - 1)]->activeSelf());
  }
}

TEST_F(ChapterScreenTest, TheHighestDifficultyRisesToThePlayersAtStart) {
  // The stored maximum is 2 while the player is on 3. Had the maximum stayed at 2, the fourth
  // entry would be locked; raised to 3, it leaves that entry open.
  ChapterSwitcher* screen = Open(3, 2, 3);
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->maxDiffDone, 3);
  EXPECT_EQ(metrics().GetVariable("max_diff_level").number, 3);
  EXPECT_EQ(Entries(*screen), ".T.w .T.w S..w ...w");

  // The other direction: a player on 2 doesn't pull a stored maximum of 3 down.
  screen = Open(1, 3, 2);
  EXPECT_EQ(screen->maxDiffDone, 3);
  EXPECT_EQ(metrics().GetVariable("max_diff_level").number, 3);
}

TEST_F(ChapterScreenTest, TheRestartForgetsTheTasksAndPopupsAndBeginsTheStoryAgain) {
  // The player at the chapter's end: the story's last scenario, tasks and popups behind.
  metrics().SetVariable("main_scenario_id", 4);
  metrics().SetVariable("extra_scenario_id", 2);
  for (int popup : {1, 2, 3}) {
    auto shown = std::make_shared<MetricsTypes::Popups>();
    shown->popup_dict_id = popup;
    shown->count = 1;
    metrics().AddRowData(shown);
  }
  auto task = std::make_shared<MetricsTypes::Targets>();
  task->target_dict_id = 1;
  task->completed = 1;
  metrics().AddRowData(task);
  // Read before the restart, to show that the money survives it while tasks, popups and scenario
  // ids are reset.
  const double money = metrics().GetVariable("wood_rubles").number;

  // A maximum of 2 keeps the second difficulty unlocked, so the press on "Diff2" below is
  // accepted. The stored choice starts at 1, which makes the 2 expected afterwards the result of
  // that press.
  ChapterSwitcher* screen = Open(1, 2);
  ASSERT_TRUE(screen);
  // The bus's trace has the events in the order they were raised.
  G::O->EventsServer->debugTrace = true;
  // Cleared after the screen has opened, so that StoryEvents sees only what the presses and the
  // level start raise.
  world.log().Clear();
  Press(world, "Diff2");
  Press(world, "RestartButton");

  EXPECT_TRUE(metrics().GetTableData<MetricsTypes::Popups>().empty());
  EXPECT_TRUE(metrics().GetTableData<MetricsTypes::Targets>().empty());
  EXPECT_EQ(metrics().GetVariable("main_scenario_id").number, 1);
  EXPECT_EQ(metrics().GetVariable("extra_scenario_id").number, 0);
  EXPECT_EQ(metrics().GetVariable("diff_level").number, 2);
  EXPECT_EQ(G::O->PlayerData->diffLevel, 2);
  EXPECT_EQ(metrics().GetVariable("wood_rubles").number, money);
  SceneLoader& loader = *G::O->SceneLoader;
  // No frame has run since the press, so the loader is still at work and only the name of the
  // coming scene can be checked.
  EXPECT_TRUE(loader.isBusy());
  EXPECT_EQ(loader.nextSceneName, "SampleScene");

  // The level start that follows begins the story as a first start does.
  ASSERT_TRUE(world.RunUntil(600, [&] { return StoryEvents().size() >= 3; }));
  EXPECT_THAT(StoryEvents(), ElementsAre("PopupEvent\naction: Request   popupID: 1",
                                         "PopupEvent\naction: Show   popupID: 1",
                                         "ScenarioEvent\nphase: Began   scenarioID: 1"));
  EXPECT_EQ(world.scenes().GetActiveScene()->name(), "SampleScene");
}

TEST_F(ChapterScreenTest, TheBackgroundIsFittedToTheCanvasWidth) {
  struct Case {
    float screenWidth;
    float backgroundWidth;
    float backgroundScale;
    float infoScale;
  };
  // The background is stretched to canvas width over its own width, but never shrunk: 3000 / 1500
  // gives 2, 1080 / 900 gives 1.2, and 1080 / 1200 would give 0.9 and stays 1. The chapter info
  // depends on the canvas alone: 0.9 at 2730 and full size at 3000.
  const Case cases[] = {
      {3000, 1500, 2.0f, 1.0f},
      {2730, 2730, 1.0f, 0.9f},
      {1080, 900, 1.2f, 0.9f},
      {1080, 1200, 1.0f, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + " " + std::to_string(c.backgroundWidth));
    world.device().screenWidth = static_cast<int>(c.screenWidth);
    ChapterSwitcher* screen = Open(1, 1);
    ASSERT_TRUE(screen);
    auto* background = static_cast<engine::RectTransform*>(screen->bgObject->transform());
    // The width is set after Open, since loading the scene brings its own background, and before
    // the frames below, in which the fitting runs once.
    background->SetSizeDelta({c.backgroundWidth, 1920.0f});
    world.log().Clear();
    world.Frames(4);  // 0.1 s
    EXPECT_EQ(world.log().Count("canvasWidth: "), 1u);
    EXPECT_TRUE(world.log().Contains("canvasWidth: " + engine::ToText(c.screenWidth)));
    EXPECT_NEAR(background->localScale().x, c.backgroundScale, 1e-5f);
    EXPECT_EQ(background->localScale().y, 1.0f);
    const engine::Vector3 info = screen->ChapterInfo->transform()->localScale();
    EXPECT_NEAR(info.x, c.infoScale, 1e-6f);
    EXPECT_NEAR(info.z, c.infoScale, 1e-6f);
  }
}

TEST_F(ChapterScreenTest, ABackgroundOfNoWidthOrNoCanvasScalesNothing) {
  ChapterSwitcher* screen = Open(1, 1);
  ASSERT_TRUE(screen);
  // The width is the divisor of the scale, so zero has to be caught before the division; the scale
  // stays at 1 and a message is logged.
  static_cast<engine::RectTransform*>(screen->bgObject->transform())->SetSizeDelta({0.0f, 0.0f});
  screen->setBGWidth();
  EXPECT_EQ(screen->bgObject->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(world.log().Count("the background has no width"), 1u);

  // The screen's own canvas switched off: no canvas is left to measure.
  const engine::Vector3 info = screen->ChapterInfo->transform()->localScale();
  // A usable width again, so that the missing canvas is the only reason left for scaling nothing.
  static_cast<engine::RectTransform*>(screen->bgObject->transform())
      ->SetSizeDelta({900.0f, 1920.0f});
  screen->gameObject()->SetActive(false);
  world.log().Clear();
  screen->setBGWidth();
  EXPECT_EQ(world.log().Count("no canvas"), 1u);
  EXPECT_FALSE(world.log().Contains("canvasWidth: "));
  EXPECT_EQ(screen->bgObject->transform()->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(screen->ChapterInfo->transform()->localScale(), info);
}

TEST_F(ChapterScreenTest, TheSocialButtonsOpenTheTwoPagesAndRefuseABadAddress) {
  ASSERT_TRUE(Open(1, 1));
  engine::SystemBrowser& browser = engine::SystemBrowser::Of(world);
  Press(world, "FirstSocialButton");
  Press(world, "SecondSocialButton");
  EXPECT_THAT(browser.headless()->opened(),
              ElementsAre(G::O->Settings->firstSocialPage, G::O->Settings->secondSocialPage));

  // The setting is changed without reopening the screen, so the address is read at the press. The
  // last one fails on its scheme, which may not begin with a digit.
  for (const char* address : {"", "not an address", "1http://raidgame.example"}) {
    SCOPED_TRACE(address);
    G::O->Settings->firstSocialPage = address;
    world.log().Clear();
    Press(world, "FirstSocialButton");
    // The headless browser's list keeps growing over the test: the two pages opened above are
    // still in it, and a refused address adds none.
    EXPECT_EQ(browser.headless()->opened().size(), 2u);
    EXPECT_EQ(world.log().Count("social page 1 has no usable address"), 1u);
  }
}

}  // namespace
