// The sleep window and the research window of "SampleScene" on the sample
// data, driven by taps at their buttons: a sleep opened by the level
// controller, paid off or cut short, and carried over a closed game; the
// pistol researched and equipped.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "content/scenes/SleepWindowTemplate.h"
#include "engine/core/World.h"
#include "engine/platform/Notifications.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/inventory/ResearchItem.h"
#include "game/inventory/SleepWindowController.h"
#include "game/levels/GameManager.h"
#include "game/windows/WindowProcessor.h"
#include "support/BundledLevel.h"
#include "support/StartupBundledData.h"
#include "support/StoryPopups.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

constexpr std::int64_t kStart = 1700000000;

class SleepAndResearchTest : public ::testing::Test {
 protected:
  void SetUp() override { startup_test::BuildBundledData(bundle); }

  // Starts the game at `now` on the test's data folder and plays until the
  // first scene's game has started, its story popups closed.
  void Arrive(std::int64_t now) {
    world.reset();
    world = std::make_unique<testing_support::TestWorld>();
    world->manualClock().Set(now);
    GameSetup& setup = world->GetService<GameSetup>();
    setup.bundledDataFolder = bundle.Path().string();
    setup.dataFolder = data.Path().string();
    RegisterGameScenes(*world);
    world->scenes().LoadScene("Globals");
    testing_support::ArriveAtFirstScene(*world);
    testing_support::CloseStoryPopups(*world);
  }

  void Tap(const std::string& path) { testing_support::TapAt(*world, path); }
  SleepWindowController* Sleep() { return world->FindObjectOfType<SleepWindowController>(); }
  double Var(const char* name) { return G::O->Metrics->GetVariable(name).number; }
  PlayerData& Player() { return *G::O->PlayerData; }

  testing_support::TempFolder bundle;
  testing_support::TempFolder data;
  std::unique_ptr<testing_support::TestWorld> world;
};

TEST_F(SleepAndResearchTest, TheBedsWindowRestoresForGoldOrLetsThePlayerWakeUp) {
  Arrive(kStart);
  ASSERT_EQ(Var("gold_rubles"), 3);
  struct Case {
    const char* button;
    int energy;
    double gold;
  };
  for (const Case& c : {Case{"WakeUpButton", 5, 3}, Case{"RestoreButton", 13, 0}}) {
    SCOPED_TRACE(c.button);
    Player().energy = 5;
    world->FindObjectOfType<GameManager>()->ShowSleepWindow();
    world->Frames(40);
    SleepWindowController* sleep = Sleep();
    ASSERT_TRUE(sleep);
    EXPECT_EQ(sleep->energyBarsToRemove, 8);
    EXPECT_EQ(sleep->cost->text(), "3");
    const auto& pending = engine::Notifications::Of(*world).headless()->pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].delaySeconds, 7200);
    Tap(std::string("GUI Layer/") + SleepWindowLayout::kTemplate + "(Clone)/Content/" + c.button);
    world->Frames(30);
    EXPECT_EQ(Sleep(), nullptr);
    EXPECT_EQ(Player().energy, c.energy);
    EXPECT_EQ(Var("gold_rubles"), c.gold);
    EXPECT_EQ(Var("is_sleeping"), 0);
  }
}

TEST_F(SleepAndResearchTest, ASleepCarriesOverAClosedGame) {
  Arrive(kStart);
  Player().energy = 5;
  G::O->Metrics->SetVariable("energy", 5);
  world->FindObjectOfType<GameManager>()->ShowSleepWindow();
  world->Frames(40);
  ASSERT_EQ(Var("sleep_end_time"), kStart + 7200);
  // An hour later the level opens the window on arrival with four cells more.
  Arrive(kStart + 3600);
  world->Frames(2);
  ASSERT_TRUE(Sleep());
  EXPECT_EQ(Player().energy, 9);
  EXPECT_EQ(Sleep()->sleepEndTime, kStart + 7200);
  // After the end time the sleep completes at once.
  Arrive(kStart + 8000);
  world->Frames(2);
  EXPECT_EQ(Player().energy, 13);
  EXPECT_EQ(Var("is_sleeping"), 0);
  world->Frames(30);
  EXPECT_EQ(Sleep(), nullptr);
}

TEST_F(SleepAndResearchTest, ThePistolIsResearchedAndEquipped) {
  Arrive(kStart);
  G::O->Metrics->SetVariable("wood_rubles", 100);
  WindowProcessor& router = *world->Find("Windows")->GetComponent<WindowProcessor>();
  router.researchWindow->SetActive(true);
  world->Frames(3);
  const std::string row = "Windows/Research/ContentView/ResearchItem(Clone)/";
  Tap(row + "BuyButton");
  EXPECT_EQ(Var("wood_rubles"), 50);
  EXPECT_TRUE(ResearchItem::IsResearched(*G::O->Metrics, 3));
  // The new game's kit fills the backpack past its cells, and the weapon worn
  // in placement 9 must go back into it: the equip is refused until there is room.
  Tap(row + "UseButton");
  EXPECT_TRUE(world->log().Contains("no room in the backpack"));
  int worn9 = 0;
  for (const auto& item : G::O->Metrics->GetTableData<MetricsTypes::Inventory>()) {
    if (item->placement == 9) worn9 = item->item_id;
    if (item->placement == 0 && Player().getPlayerEquipment().backpackSlotsFree < 1)
      G::O->Metrics->DeleteRowData(item);
  }
  Tap(row + "UseButton");
  bool worn = false;
  for (const auto& item : G::O->Metrics->GetTableData<MetricsTypes::Inventory>())
    worn = worn || (item->item_id == 3 && item->placement == 9);
  EXPECT_TRUE(worn);
  EXPECT_TRUE(world->Find(row + "UsingButton"));
  // The looted weapon it replaced is back in the backpack.
  bool unpacked = false;
  for (const auto& item : G::O->Metrics->GetTableData<MetricsTypes::Inventory>())
    unpacked = unpacked || (item->item_id == worn9 && item->placement == 0);
  EXPECT_TRUE(unpacked);
}

}  // namespace
