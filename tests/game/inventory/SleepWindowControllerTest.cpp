// The sleep window on a manual device clock that moves with the frames: the
// energy it earns cell by cell, its clock and price, the notification of the
// end, waking up early, the instant restore for gold (and the lack of it), a
// sleep that goes on while the game is closed, and the focus coming back.

#include "game/inventory/SleepWindowController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/Notifications.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/HudGoldBlock.h"
#include "game/characters/LevelController.h"
#include "game/core/Settings.h"
#include "game/inventory/NoMoneyPrompt.h"
#include "game/ui/Window.h"
#include "support/InterfaceTestScene.h"
#include "support/InventoryKill.h"
#include "support/InventoryLedger.h"
#include "support/PlayerDataWorld.h"

namespace {

using inventory_test::InventoryLedger;
using Ledger = InventoryLedger;

constexpr std::int64_t kStart = 1700000000;
constexpr const char* kTemplate = "SleepWindow";

// The level controller of the tests: opens the sleep window as the game's does.
class SleepLevel : public LevelController {
 public:
  int opened = 0;
  LevelTemplates CharacterTemplates() const override { return {}; }
  void ExamineNearestBody() override {}
  void InstantiatePlayer() override {}
  void ShowSleepWindow() override {
    ++opened;
    const auto made = world().resources().LoadTemplate(kTemplate);
    engine::GameObject* gui = world().Find(SleepWindowController::kGuiLayer);
    world().Instantiate(*made, gui)->GetComponent<Window>()->Open();
  }
};

// The HUD of the tests, with its gold block.
class GoldHud : public engine::Behaviour, public HudGoldBlock {
 public:
  engine::Ref<engine::GameObject> block;
  engine::GameObject* goldBlockObject() const override { return block.get(); }
};

// The no-money window of the tests: notes the modes it is opened in.
class NotedNoMoney : public engine::Behaviour, public NoMoneyPrompt {
 public:
  std::shared_ptr<std::vector<int>> modes;
  void Open(int mode) override { modes->push_back(mode); }
};

// The window as its template lays it out: the cells under "EnergyGroup", the
// digits under "Clock", the price "Cost".
engine::GameObject* BuildSleepWindow(engine::World& w, engine::GameObject* parent) {
  engine::GameObject* root = w.CreateObject<engine::RectTransform>("SleepWindow", parent);
  root->AddComponent<engine::CanvasGroup>();
  w.CreateObject<engine::RectTransform>("Background", root)->AddComponent<engine::Image>();
  engine::GameObject* content = w.CreateObject<engine::RectTransform>("Content", root);
  content->AddComponent<engine::CanvasGroup>();
  engine::GameObject* cells = w.CreateObject<engine::RectTransform>("EnergyGroup", content);
  for (int i = 1; i <= 13; ++i)
    w.CreateObject<engine::RectTransform>("Image" + std::to_string(i), cells)
        ->AddComponent<engine::Image>();
  engine::GameObject* clock = w.CreateObject<engine::RectTransform>("Clock", content);
  for (const char* digit : {"Hours1", "Hours2", "Mins1", "Mins2", "Secs1", "Secs2"})
    w.CreateObject<engine::RectTransform>(digit, clock)->AddComponent<engine::Image>();
  auto* cost = w.CreateObject<engine::RectTransform>("Cost", content)->AddComponent<engine::Text>();
  auto* window = root->AddComponent<Window>();
  auto* sleep = root->AddComponent<SleepWindowController>();
  sleep->energyGroup = cells;
  sleep->clock = clock;
  sleep->fullEnergy = w.resources().Load<engine::Sprite>("cell-full");
  sleep->emptyEnergy = w.resources().Load<engine::Sprite>("cell-empty");
  sleep->cost = cost;
  sleep->window = window;
  return root;
}

// One run of the game: its own world and files.
struct GameRun : player_test::PlayerDataWorld {
  void TestBody() override {}
  using PlayerDataWorld::folder;
  using PlayerDataWorld::metrics;
  using PlayerDataWorld::player;
  using PlayerDataWorld::recorder;
  using PlayerDataWorld::SetUp;
  using PlayerDataWorld::SetVariable;
  using PlayerDataWorld::StartPlayer;
  using PlayerDataWorld::Text;
  using PlayerDataWorld::Variable;
  using PlayerDataWorld::world;
};

class SleepWindowControllerTest : public ::testing::Test {
 protected:
  void SetUp() override { Boot(kStart, 5); }

  // A fresh start of the game at `now`, on the player's file of the last run
  // (the packaged stores are made afresh); with `energy` (0 or more) written
  // as the player's stored energy first.
  void Boot(std::int64_t now, int energy) {
    const std::string kept = saved.File("metrics.db");
    if (run)
      std::filesystem::copy_file(run->folder.File("metrics.db"), kept,
                                 std::filesystem::copy_options::overwrite_existing);
    const bool restart = run.has_value();
    run.reset();
    run.emplace();
    if (restart) std::filesystem::copy_file(kept, run->folder.File("metrics.db"));
    run->world.manualClock().Set(now);
    run->SetUp();
    for (int i = 0; i <= 9; ++i) Sprite(std::to_string(i));
    Sprite("cell-full");
    Sprite("cell-empty");
    run->Text("sleepisend_push_tittle", "Rested");
    run->Text("sleepisend_push", "Your energy is full");
    if (energy >= 0) run->SetVariable("energy", energy);
    run->world.resources().RegisterTemplate(kTemplate, BuildSleepWindow);
    modes = std::make_shared<std::vector<int>>();
    run->world.resources().RegisterTemplate(
        NoMoneyPrompt::kTemplate, [m = modes](engine::World& w, engine::GameObject* p) {
          engine::GameObject* made = w.CreateObject("NoMoney", p);
          made->AddComponent<NotedNoMoney>()->modes = m;
          return made;
        });
    engine::GameObject* gui = interface_test::MakeCanvas(world(), "GUI Layer", {2000, 1200});
    hud = gui->AddComponent<GoldHud>();
    hud->block = world().CreateObject("GoldBlock", gui);
    hud->block->SetActive(false);
    engine::GameObject* levelObject = world().CreateObject("GameManager");
    levelObject->SetTag(LevelController::kTag);
    level = levelObject->AddComponent<SleepLevel>();
    run->StartPlayer();
  }

  void Sprite(const std::string& name) {
    world().resources().Register(name, engine::Sprite::Create(name, 8, 8));
  }

  testing_support::TestWorld& world() { return run->world; }
  PlayerData& player() { return *run->player; }

  // The level opens the window, whose first step runs in the next frame.
  SleepWindowController& Open() {
    level->ShowSleepWindow();
    world().Frames(1, 1.0f / 30.0f);
    return *Window();
  }
  SleepWindowController* Window() {
    const auto windows = world().FindObjectsOfType<SleepWindowController>();
    return windows.empty() ? nullptr : windows.back();
  }
  int Windows() {
    return static_cast<int>(world().FindObjectsOfType<SleepWindowController>().size());
  }

  // Seconds of the device clock passing, a frame of a second each.
  void Pass(int seconds) {
    for (int s = 0; s < seconds; ++s) {
      world().manualClock().Advance(1);
      world().Frames(1, 1.0f);
    }
  }

  // A second of frames without the clock moving: a closing window is gone after it.
  void Settle() { world().Frames(30); }

  // The six digits of the clock and the cells shown full.
  std::string Digits(SleepWindowController& w) {
    std::string shown;
    for (const char* key : {"hours1", "hours2", "mins1", "mins2", "secs1", "secs2"})
      shown += w.clockDigits[key]->GetComponent<engine::Image>()->sprite()->name();
    return shown;
  }
  int FullCells(SleepWindowController& w) {
    int full = 0;
    for (const auto& cell : w.energyGrid)
      full += cell->GetComponent<engine::Image>()->sprite()->name() == "cell-full" ? 1 : 0;
    return full;
  }
  std::string Price(SleepWindowController& w) { return w.cost->text(); }
  double Var(const std::string& name) { return run->Variable(name); }
  const std::vector<engine::LocalNotification>& Pending() {
    return engine::Notifications::Of(world()).headless()->pending();
  }

  testdata::TempFolder saved;
  std::optional<GameRun> run;
  SleepLevel* level = nullptr;
  GoldHud* hud = nullptr;
  std::shared_ptr<std::vector<int>> modes;
};

TEST_F(SleepWindowControllerTest, TheEnergyComesBackACellEveryFifteenMinutes) {
  SleepWindowController& w = Open();
  EXPECT_EQ(Var("is_sleeping"), 1);
  EXPECT_EQ(Var("sleep_end_time"), kStart + 7200);
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_EQ(Pending()[0].delaySeconds, 7200);
  EXPECT_EQ(Pending()[0].title, "Rested");
  EXPECT_EQ(Pending()[0].body, "Your energy is full");
  EXPECT_EQ(Pending()[0].smallIcon, "icon_clock");
  EXPECT_EQ(Pending()[0].color, engine::Color::Black());

  const struct {
    int after;  // seconds since the sleep began
    int energy;
    int missing;
    const char* price;
    const char* digits;
  } cases[] = {
      {0, 5, 8, "3", "020000"},    {899, 5, 8, "3", "014501"},   {900, 6, 7, "3", "014500"},
      {4157, 9, 4, "2", "005043"}, {4500, 10, 3, "1", "004500"}, {6858, 12, 1, "1", "000542"},
  };
  int passed = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    Pass(c.after - passed);
    passed = c.after;
    EXPECT_EQ(player().energy, c.energy);
    EXPECT_EQ(w.energyBarsToRemove, c.missing);
    EXPECT_EQ(FullCells(w), c.energy);
    EXPECT_EQ(Price(w), c.price);
    EXPECT_EQ(Digits(w), c.digits);
  }

  // At the end time the sleep completes and the window closes.
  engine::Ref<engine::GameObject> object = w.gameObject();
  Pass(7200 - passed);
  EXPECT_EQ(player().energy, 13);
  EXPECT_EQ(Var("is_sleeping"), 0);
  EXPECT_EQ(Var("sleep_end_time"), 0);
  EXPECT_EQ(Var("energy"), 13);
  Settle();
  EXPECT_FALSE(object);
}

TEST_F(SleepWindowControllerTest, WakingUpKeepsWhatWasGainedAndTheNextSleepStartsFromIt) {
  SleepWindowController& w = Open();
  Pass(20 * 60);
  w.WakeUpNeo();
  EXPECT_EQ(player().energy, 6);
  EXPECT_EQ(Var("is_sleeping"), 0);
  EXPECT_EQ(Var("sleep_end_time"), 0);
  EXPECT_EQ(Var("energy"), 6);
  EXPECT_TRUE(Pending().empty());
  Settle();
  EXPECT_EQ(Windows(), 0);
  EXPECT_EQ(player().energy, 6);

  SleepWindowController& next = Open();
  EXPECT_EQ(Var("sleep_end_time"), kStart + 20 * 60 + 7 * 900);
  EXPECT_EQ(next.energyBarsToRemove, 7);
}

TEST_F(SleepWindowControllerTest, TheSleepGoesOnWhileTheGameIsClosed) {
  Open();
  Pass(10);
  ASSERT_EQ(Var("sleep_end_time"), kStart + 7200);
  // The game is closed (the energy never saved) and opened an hour later.
  Boot(kStart + 10 + 3600, -1);
  EXPECT_EQ(player().energy, 5);
  SleepWindowController& w = Open();
  EXPECT_EQ(player().energy, 9);
  EXPECT_EQ(FullCells(w), 9);
  EXPECT_EQ(Digits(w), "005950");
  EXPECT_EQ(w.sleepEndTime, kStart + 7200);

  // A start after the stored end completes the sleep at once.
  Boot(kStart + 8000, -1);
  engine::Ref<engine::GameObject> object = Open().gameObject();
  EXPECT_EQ(player().energy, 13);
  EXPECT_EQ(Var("is_sleeping"), 0);
  Settle();
  EXPECT_FALSE(object);
}

TEST_F(SleepWindowControllerTest, EnergyIsOnlyEverRaised) {
  SleepWindowController& w = Open();
  Pass(3600);
  ASSERT_EQ(player().energy, 9);
  player().changeEnergy(1);
  Pass(1);
  EXPECT_EQ(player().energy, 10);
  EXPECT_EQ(FullCells(w), 10);
  EXPECT_EQ(w.energyBarsToRemove, 4);
  Pass(900);
  EXPECT_EQ(player().energy, 10);
  Pass(900);
  EXPECT_EQ(player().energy, 11);
}

TEST_F(SleepWindowControllerTest, NothingToSleepForCompletesAtOnce) {
  const struct {
    const char* name;
    int energy;
    float fillMinutes;
  } cases[] = {{"full energy", 13, 15.0f}, {"no fill time", 5, 0.0f}, {"under a minute", 5, 0.9f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(kStart, c.energy);
    G::O->Settings->energyFillTime = c.fillMinutes;
    engine::Ref<engine::GameObject> object = Open().gameObject();
    EXPECT_EQ(player().energy, 13);
    EXPECT_EQ(Var("is_sleeping"), 0);
    EXPECT_EQ(Var("sleep_end_time"), 0);
    EXPECT_TRUE(Pending().empty());
    Settle();
    EXPECT_FALSE(object);
  }
}

TEST_F(SleepWindowControllerTest, TheInstantRestoreCostsAGoldForEveryThreeCellsMissing) {
  const struct {
    int after;
    int gold;
    int price;
  } cases[] = {{0, 3, 3}, {6300, 5, 1}, {4500, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    Boot(kStart, 5);
    run->SetVariable("gold_rubles", c.gold);
    SleepWindowController& w = Open();
    Pass(c.after);
    Ledger ledger(run->folder.File("metrics.db"));
    const auto before = ledger.Take();
    w.InstantRestoreButton();
    // A second press while the window fades charges nothing.
    w.InstantRestoreButton();
    ledger.ExpectChanges(before, ledger.Take(), {{Ledger::kGold, -double(c.price)}});
    EXPECT_EQ(player().energy, 13);
    EXPECT_EQ(Var("energy"), 13);
    EXPECT_EQ(Var("is_sleeping"), 0);
    EXPECT_EQ(Var("sleep_end_time"), 0);
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(run->recorder->Count("GetGold " + std::to_string(-c.price)), 1);
    Settle();
    EXPECT_EQ(Windows(), 0);
  }
}

TEST_F(SleepWindowControllerTest, WithoutTheGoldTheNoMoneyWindowOpensAndTheSleepGoesOn) {
  run->SetVariable("gold_rubles", 0);
  SleepWindowController& w = Open();
  Ledger ledger(run->folder.File("metrics.db"));
  const auto before = ledger.Take();
  w.InstantRestoreButton();
  ledger.ExpectChanges(before, ledger.Take(), {});
  EXPECT_EQ(*modes, std::vector<int>{NoMoneyPrompt::kGold});
  EXPECT_NE(world().Find("GUI Layer/NoMoney(Clone)"), nullptr);
  EXPECT_EQ(Var("gold_unlocked"), 1);
  EXPECT_TRUE(hud->block->activeSelf());
  EXPECT_EQ(Var("is_sleeping"), 1);
  EXPECT_EQ(Pending().size(), 1u);
  Pass(900);
  EXPECT_EQ(player().energy, 6);
  EXPECT_EQ(Windows(), 1);
}

TEST_F(SleepWindowControllerTest, AFocusGainWhileAsleepOpensTheWindowAnew) {
  SleepWindowController& w = Open();
  Pass(60);
  engine::Ref<engine::GameObject> first = w.gameObject();
  engine::Application::Of(world()).SetFocus(false);
  EXPECT_EQ(level->opened, 1);
  engine::Application::Of(world()).SetFocus(true);
  EXPECT_EQ(level->opened, 2);
  world().Frames(1);
  EXPECT_FALSE(first);
  ASSERT_EQ(Windows(), 1);
  EXPECT_EQ(Window()->sleepEndTime, kStart + 7200);
  EXPECT_EQ(Pending().size(), 1u);

  // After a wake-up, a focus gain during the closing fade starts nothing.
  Window()->WakeUpNeo();
  engine::Application::Of(world()).SetFocus(false);
  engine::Application::Of(world()).SetFocus(true);
  EXPECT_EQ(level->opened, 2);
  Settle();
  EXPECT_EQ(Windows(), 0);
  EXPECT_EQ(Var("is_sleeping"), 0);
}

TEST_F(SleepWindowControllerTest, ARestoreCutAnywhereIsPaidWholeOrNotAtAll) {
  run->SetVariable("gold_rubles", 10);
  SleepWindowController& w = Open();
  // Every variable lookup scans the table: with only the restore's own
  // variables left the cut runs stay few.
  run->metrics().sqlite->Execute(
      "DELETE FROM Variables WHERE name NOT IN "
      "('gold_rubles', 'wood_rubles', 'energy', 'is_sleeping', 'sleep_end_time')");
  Ledger ledger(run->folder.File("metrics.db"));
  ledger.AddExtra("energy", [](DataManager& m) { return m.GetVariable("energy").number; });
  ledger.AddExtra("is_sleeping",
                  [](DataManager& m) { return m.GetVariable("is_sleeping").number; });
  inventory_test::ExpectWholeOrNothing(ledger, run->metrics(), [&] { w.InstantRestoreButton(); },
                                       {{Ledger::kGold, -3}, {"energy", 8}, {"is_sleeping", -1}});
}

}  // namespace
