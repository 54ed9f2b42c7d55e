/*
 * Tests the agent of the loading scene: which picture it shows, how it dates the text, and how
 * tips and bar follow the progress. Screen and tip rows in the dictionary point through text_id to
 * localized text rows, and the stored incident_date tells a first start from a later one. Most
 * tests open the scene alone and call OnLoadingProgress by hand, and one lets the real loader
 * drive it from load to fade-out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/StartupScenes.h"

namespace {

using startup_test::Row;

class LoadingSceneAgentTest : public startup_test::StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    layout.withLoadingScreen = true;
    // The dictionary's screens name their text rows; the text rows that share
    // their ids hold other texts, so a picture keyed by its own id would show.
    Screen(1, 11);
    Screen(2, 12);
    LocalText<L10nTypes::LoaderMain>(11, "It began on %D %M %Y");
    LocalText<L10nTypes::LoaderMain>(12, "The streets");
    LocalText<L10nTypes::LoaderMain>(1, "not this text");
    LocalText<L10nTypes::LoaderMain>(2, "nor this one");
  }
  void Screen(int id, int textId) {
    auto row = Row<DictTypes::LoaderMain>(id);
    row->text_id = textId;
    dictionary().AddRowData(row);
  }
  void Tips(int count) {
    // Tip n points to text row 100 + n, so a lookup by the tip's own id would find no text.
    for (int id = 1; id <= count; ++id) {
      auto row = Row<DictTypes::LoaderMini>(id);
      row->text_id = 100 + id;
      dictionary().AddRowData(row);
      LocalText<L10nTypes::LoaderMini>(100 + id, "tip " + std::to_string(id));
    }
  }
  // Loads the loading scene alone and runs its start step.
  LoadingSceneAgent& Open() {
    // The agent belongs to the loaded scene, so a test must be done with the returned reference
    // before it unloads that scene.
    world.scenes().LoadScene("LoadingScene", engine::LoadMode::Additive);
    world.Frames(1);
    return *world.FindObjectOfType<LoadingSceneAgent>();
  }
  std::string LabelOf(const std::string& path) {
    engine::GameObject* go = world.Find(path);
    return go ? go->GetComponent<engine::TextGraphic>()->text() : std::string("<none>");
  }
  std::string StoredIncident() { return metrics().GetVariable("incident_date").text.value_or(""); }
};

TEST_F(LoadingSceneAgentTest, FirstStartShowsTheFirstPictureDatedByTheIncident) {
  // 2023-11-14 22:13:20 UTC; three days earlier is the 11th.
  LoadingSceneAgent& agent = Open();
  // With no incident stored, the start counts as the first one and shows picture 0 instead of a
  // random one.
  EXPECT_EQ(agent.currScreenIndex, 0);
  EXPECT_TRUE(world.Find("Screen0") != nullptr);
  EXPECT_EQ(LabelOf("Screen0/CommentText"), "It began on 11 November 2023");
  // Only the date moves back three days. The time of day stays, and the result is stored in UTC
  // form for later starts.
  EXPECT_EQ(StoredIncident(), "2023-11-11T22:13:20Z");
  EXPECT_EQ(LabelOf("VersionText"), "Version: 1.0.0/ru User ID:523402134");
  EXPECT_EQ(LabelOf("MadeInText"), "Made in");
}

TEST_F(LoadingSceneAgentTest, ALaterStartKeepsAnOldIncidentAndRedatesARecentOne) {
  struct Case {
    std::string stored;
    std::string expected;
  };
  // Three written forms are understood: UTC with a Z, month first with AM or PM, and day first
  // with dots. A date that is kept stays in the form it had and is not rewritten. The fourth row
  // is only about 12 hours old at the test clock's time, so it is replaced.
  const Case cases[] = {
      {"2023-11-01T10:00:00Z", "2023-11-01T10:00:00Z"},
      {"11/01/2023 10:00:00 AM", "11/01/2023 10:00:00 AM"},
      {"01.11.2023 10:00:00", "01.11.2023 10:00:00"},
      {"2023-11-14T10:00:00Z", "2023-11-11T22:13:20Z"},  // under two days old: redated
      {"yesterday-ish", "2023-11-11T22:13:20Z"},         // unreadable: redated
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    metrics().SetVariable("incident_date", c.stored);
    LoadingSceneAgent& agent = Open();
    EXPECT_EQ(StoredIncident(), c.expected);
    // From the second start on the picture is random, so only its range can be checked.
    EXPECT_GE(agent.currScreenIndex, 0);
    EXPECT_LT(agent.currScreenIndex, layout.pictures);
    // Unloading lets the next Open find its own agent and not the one from this case.
    world.scenes().UnloadScene("LoadingScene");
  }
}

TEST_F(LoadingSceneAgentTest, EveryPictureShowsTheTextItsScreenRowNames) {
  const std::string expected[] = {"It began on 1 November 2023", "The streets"};
  std::set<int> seen;
  // A stored incident old enough to keep, so each start picks a random picture.
  metrics().SetVariable("incident_date", "2023-11-01T10:00:00Z");
  // The loop ends as soon as both pictures have been seen. If both are equally likely, 40 starts
  // that all show the same one have a chance of 1 in 2^39.
  for (int start = 0; start < 40 && seen.size() < 2; ++start) {
    LoadingSceneAgent& agent = Open();
    const int picture = agent.currScreenIndex;
    seen.insert(picture);
    const std::string screen = "Screen" + std::to_string(picture);
    EXPECT_EQ(LabelOf(screen + "/CommentText"), expected[static_cast<std::size_t>(picture)])
        << screen;
    EXPECT_TRUE(world.Find(screen)->activeSelf()) << screen;
    world.scenes().UnloadScene("LoadingScene");
  }
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LoadingSceneAgentTest, AMissingTextRowIsTheDataStoresFailure) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    std::function<void()> repair;
  };
  const Case cases[] = {
      {"no screen row for the picture",
       [this] { dictionary().DeleteTableData<DictTypes::LoaderMain>(std::vector<int>{1}); },
       [this] { Screen(1, 11); }},
      {"a tip row without a text row",
       [this] {
         // Text row 1 shares the tip's id on purpose: an agent that looked texts up by the tip's
         // own id would show it instead of failing.
         auto row = Row<DictTypes::LoaderMini>(1);  // text_id 0: no text row of its own
         dictionary().AddRowData(row);
         LocalText<L10nTypes::LoaderMini>(1, "a text of another row");
       },
       [this] { dictionary().DeleteTableData<DictTypes::LoaderMini>(std::vector<int>{1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    // Picture 0 takes screen row 1, the row the first case deletes, so a random picture would make
    // that failure a matter of luck.
    metrics().SetVariable("incident_date", "");  // first start: picture 0
    Open();
    // The world catches what the start step throws, so Open returns normally and the failure is
    // read from here.
    const auto caught = world.TakeCaughtExceptions();
    ASSERT_EQ(caught.size(), 1u);
    EXPECT_NE(caught[0].find("No row with ID"), std::string::npos) << caught[0];
    EXPECT_NE(LabelOf("LoadingItem/ItemText"), "a text of another row");
    world.scenes().UnloadScene("LoadingScene");
    // Undone before the next case, so that each one fails for its own reason alone.
    c.repair();
  }
}

TEST_F(LoadingSceneAgentTest, DateTextReadsBack) {
  const std::int64_t moment = 1700000000;
  // DateText writes UTC with a Z, so the three-hour offset passed to ReadDateText must not shift
  // the result.
  EXPECT_EQ(LoadingSceneAgent::ReadDateText(LoadingSceneAgent::DateText(moment), 3 * 3600), moment);
  EXPECT_EQ(LoadingSceneAgent::ReadDateText("11/14/2023 10:13:20 PM", 0), moment);
  // Without a Z the offset counts: 1:13:20 on the 15th, three hours ahead of UTC, is 22:13:20 on
  // the 14th.
  EXPECT_EQ(LoadingSceneAgent::ReadDateText("15.11.2023 1:13:20", 3 * 3600), moment);
  // These are an empty text, a day February does not have, a month 13, and a valid date with a
  // character left over. Each must give no value, not a date rolled over or cut short.
  for (const char* bad :
       {"", "2023-02-30T00:00:00Z", "13/14/2023 10:13:20 PM", "2023-11-14T10:00:00Zx"})
    EXPECT_EQ(LoadingSceneAgent::ReadDateText(bad, 0), std::nullopt) << bad;
}

TEST_F(LoadingSceneAgentTest, HalfTheTipsAreShownInStepsWithTheProgress) {
  Tips(5);
  LoadingSceneAgent& agent = Open();
  // Half of five tips is 2.5, which is rounded up to three, and the set check shows that no tip is
  // drawn twice.
  ASSERT_EQ(agent.loadingItemsNames.size(), 3u);
  EXPECT_EQ(
      std::set<std::string>(agent.loadingItemsNames.begin(), agent.loadingItemsNames.end()).size(),
      3u);
  EXPECT_EQ(LabelOf("LoadingItem/ItemText"), agent.loadingItemsNames[0]);

  // The tip index is the rounded product of tip count and progress, less one. Here 3 * 0.25 = 0.75
  // goes to 1, which is tip 0, and at full progress 3 gives tip 2.
  agent.OnLoadingProgress("Street", 0.25f);
  EXPECT_FLOAT_EQ(world.Find("LoadingBar/BarFill")->transform()->localPosition().x, -465.0f);
  EXPECT_EQ(LabelOf("LoadingBar/BarText"), "Loading...25%");
  EXPECT_EQ(LabelOf("LoadingItem/ItemText"), agent.loadingItemsNames[0]);

  agent.OnLoadingProgress("Street", 0.5f);  // 1.5 goes to 2: tip 1
  EXPECT_EQ(LabelOf("LoadingItem/ItemText"), agent.loadingItemsNames[1]);
  agent.OnLoadingProgress("Street", 1.0f);
  EXPECT_EQ(LabelOf("LoadingItem/ItemText"), agent.loadingItemsNames[2]);
  EXPECT_EQ(LabelOf("LoadingBar/BarText"), "Loading...100%");
}

TEST_F(LoadingSceneAgentTest, ThePercentageReadsAsItsGeneralNumberForm) {
  LoadingSceneAgent& agent = Open();
  // The percentage is multiplied in float and written with seven significant digits. A third gives
  // about 33.333336 and reads 33.33334, where a product in double would read 33.33333. The same
  // seven digits hide the small excess in 0.3f * 100, so it reads 30.
  const std::pair<float, const char*> cases[] = {
      {0.3f, "30"},
      {0.6f, "60"},
      {0.9f, "90"},
      {1.0f, "100"},
      {1.0f / 3.0f, "33.33334"},
      {0.001f, "0.1"},
      {0.0f, "0"},
      {0.123456f, "12.3456"},
  };
  for (const auto& [progress, percent] : cases) {
    agent.OnLoadingProgress("Street", progress);
    EXPECT_EQ(LabelOf("LoadingBar/BarText"), std::string("Loading...") + percent + "%") << progress;
  }
}

TEST_F(LoadingSceneAgentTest, TheSameProgressTwiceChangesNothing) {
  Tips(2);
  LoadingSceneAgent& agent = Open();
  agent.OnLoadingProgress("Street", 0.9f);
  // Values the agent would not write itself are planted in the label and the bar, so any redraw
  // for the repeated 0.9 would overwrite them and be noticed.
  world.Find("LoadingBar/BarText")->GetComponent<engine::TextGraphic>()->SetText("untouched");
  world.Find("LoadingBar/BarFill")->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
  agent.OnLoadingProgress("Street", 0.9f);
  EXPECT_EQ(LabelOf("LoadingBar/BarText"), "untouched");
  EXPECT_FLOAT_EQ(world.Find("LoadingBar/BarFill")->transform()->localPosition().x, 5.0f);
}

TEST_F(LoadingSceneAgentTest, FollowsARealLoadAndFadesOut) {
  Tips(3);
  loader().Load("Street");
  // Load brings up the loading scene at once, so the agent can be found before any frame runs.
  auto* agent = world.FindObjectOfType<LoadingSceneAgent>();
  ASSERT_NE(agent, nullptr);
  engine::Ref<engine::CanvasGroup> canvas =
      world.Find("Content")->GetComponent<engine::CanvasGroup>();
  for (int i = 0; i < 10 && !loader().loading.isDone; ++i) world.Frames(1);
  EXPECT_FLOAT_EQ(agent->progress, 1.0f);
  world.Frames(25);  // the fade takes 0.7 of the 1 s delay
  // 25 frames are 0.83 s: the fade is over but the one-second delay is not, so the canvas must
  // still exist to be read.
  ASSERT_TRUE(canvas);
  EXPECT_FLOAT_EQ(canvas->alpha(), 0.0f);
  RunUntilIdle();
  world.Frames(1);
  EXPECT_FALSE(IsLoaded("LoadingScene"));
  EXPECT_EQ(loader().ProgressListeners.size(), 0u) << "the agent removes its listener";
}

}  // namespace
