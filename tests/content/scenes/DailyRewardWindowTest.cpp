// The daily rewards window as the level scenes build it under "Windows",
// opened by the router, asking a loopback server for its clock, and pressed
// through the pointer driver, on a device three hours east of UTC.

#include "content/scenes/RewardWindows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/Utils.h"
#include "game/events/DailyRewardEvent.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/windows/DailyRewardWindowController.h"
#include "game/windows/WindowProcessor.h"
#include "support/DataStoreFixtures.h"
#include "support/InterfaceTestScene.h"
#include "support/NetLoopbackServer.h"
#include "support/PlayerDataWorld.h"

namespace {

using player_test::Row;
using Window = DailyRewardWindowController;

// Taps and waits step the world by this length, so times in the tests turn into exact frame
// counts.
constexpr float kFrame = 1.0f / 60.0f;
// The canvas is built with this size and taps are computed from it, so both have to use the same
// value.
constexpr engine::Vector2 kCanvas{2000.0f, 1200.0f};
// Offset in seconds: 3 * 3600 = 10800. Local 11:00 is 08:00 UTC.
constexpr std::int32_t kZone = 3 * 3600;
// SetUp gives each key the text "text of " plus the key, so an expected string shows which key a
// label was filled from.
constexpr const char* kKeys[] = {
    "daily_reward_title",     "daily_reward_morning",   "daily_reward_day",
    "daily_reward_evening",   "daily_reward_take",      "daily_reward_info",
    "daily_reward_available", "daily_reward_collected", "daily_reward_missed"};

// Counts the window's closing events and notes whether it was off by then.
class RewardProbe : public engine::Behaviour {
 public:
  // Has to be set before the listener is added, because OnReward reads it without a check.
  engine::Ref<engine::GameObject> window;
  int count = 0;
  bool offAtEvent = false;
  void OnReward(DailyRewardEvent&) {
    ++count;
    offAtEvent = !window->activeSelf();
  }
};

// A test issues rows for one or more days, sets the clock and what was already taken, then calls
// Open. The order matters: IssueOn moves the clock as well, and Open draws from the rows and the
// time it finds.
class DailyRewardWindowTest : public player_test::PlayerDataWorld {
 protected:
  void SetUp() override {
    PlayerDataWorld::SetUp();
    for (const char* key : kKeys) Text(key, std::string("text of ") + key);
    for (const char* pic : {"canned_food", "bandage", "plank"})
      world.resources().Register("Equipment/" + std::string(pic),
                                 engine::Sprite::Create("Equipment/" + std::string(pic), 8, 8));
    Item(4, "canned_food", 0);
    Item(5, "bandage", 0);
    Item(6, "plank", 0);
    // The sample cycle: an item, money and experience each day.
    Rewards({{1, 2, 4}, {2, 50, 0}, {3, 30, 0}, {1, 1, 5}, {2, 80, 0}, {3, 50, 0}, {1, 2, 6}});
    // The handler runs on the server's thread while the test changes the time on its own, which is
    // why serverTime is atomic.
    server.server().Get("/Zavek/test.php", [this](const httplib::Request&, httplib::Response& res) {
      const std::int64_t time = serverTime.load();
      res.set_content(R"({"result":1,"server_time":)" + std::to_string(time) + "}",
                      "application/json");
    });
    server.Start();
    // The base address is read after Start. The path part has to match the handler registered
    // above.
    G::O->HTTPClient->host = server.Base() + "Zavek/";
    engine::GameObject* windows = interface_test::MakeCanvas(world, "Windows", kCanvas);
    router = windows->AddComponent<WindowProcessor>();
    BuildRewardWindows(*router);
    G::O->ObjectsGenerator =
        world.CreateObject("ObjectsGenerator")->AddComponent<ObjectsGenerator>();
    StartPlayer();
    // The window component exists only after BuildRewardWindows has filled the router.
    window = router->dailyRewardWindow->GetComponent<Window>();
    probe = world.CreateObject("RewardProbe")->AddComponent<RewardProbe>();
    probe->window = router->dailyRewardWindow;
    G::O->EventsServer->AddListener(probe, &RewardProbe::OnReward);
  }

  struct Reward {
    int type, number, item;
  };
  void Rewards(const std::vector<Reward>& rewards) {
    // Ids go on from the size of the table, so the sample cycle gets 1 to 7 and a second call
    // starts at 8.
    int id = static_cast<int>(dictionary().GetTableData<DictTypes::DailyRewards>().size());
    for (const Reward& reward : rewards) {
      auto row = Row<DictTypes::DailyRewards>(++id);
      row->reward_type = reward.type;
      row->reward_number = reward.number;
      row->item_id = reward.item;
      dictionary().AddRowData(row);
    }
  }

  // The device clock at a local moment of December 2026; the server's clock
  // follows it unless a test pins it.
  void LocalTime(int day, int hour, int minute) {
    // The offset is set together with the time, so the window's day and slots follow local time
    // and not UTC.
    world.manualClock().SetUtcOffset(kZone);
    world.manualClock().Set(engine::FromDateTime(2026, 12, day, hour, minute, 0, kZone));
    // Overwrites a pinned server time as well, so a test that wants the two clocks apart sets
    // serverTime after this call.
    serverTime = world.clock().now();
  }
  // Issues a day of rows at a local moment.
  void IssueOn(int day, int hour = 8) {
    LocalTime(day, hour, 0);
    // A static call that needs no open window. It adds the three rows of one day, numbered 1 to 3
    // for morning, day and evening.
    Window::Fill3NextRows();
  }
  // Marks today's row as taken in the table without granting anything, so money and experience
  // stay as they were.
  void Take(int number) {
    for (const auto& row : Window::TodayRewards())
      if (row->number == number) {
        auto taken = std::make_shared<MetricsTypes::DailyRewards>(*row);
        taken->status = 1;
        metrics().UpdateRowData(taken);
      }
  }

  // Switches the window on through the router and waits until it is set up.
  void Open() {
    // Waits for one more log line with this prefix than before, not for the first one, so repeated
    // openings in a test work. The line also comes when the server cannot be reached.
    const std::size_t before = world.log().Count("DailyRewardWindow: ");
    router->showDailyRewardWindow();
    // A failed assertion here leaves Open but not the test that called it.
    ASSERT_TRUE(testnet::RunUntilReplied(
        world, 600, [&] { return world.log().Count("DailyRewardWindow: ") > before; }));
    world.Frames(1);
  }
  void Tap(engine::Vector2 at) { interface_test::TapFromCentre(world, kCanvas, at, kFrame); }
  // Rounds to the nearest frame: 1.8 seconds is 108 frames and 0.3 is 18. Without the half, a
  // quotient just under a whole number would lose a frame.
  void Wait(float seconds) { world.Run(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }

  bool Shown(const std::string& part) { return window->GetChild(part)->activeSelf(); }
  std::string SpriteOf(const std::string& part) {
    const auto& sprite = window->GetChild<engine::Image>(part)->sprite();
    return sprite ? sprite->name() : "";
  }
  std::string TextOf(const std::string& part) {
    return window->GetChild<engine::TextGraphic>(part)->text();
  }
  // One hidden part is enough for false.
  bool ContentShown() {
    for (const char* part :
         {"DaysHorizontalLayout", "AwardHorizontalLayout", "ButtonTake1", "ButtonTake2", "Info"})
      if (!Shown(part)) return false;
    return true;
  }
  // A block as drawn: its status picture, slot, text and whether the timer shows.
  std::string Block(int n) {
    // Joins what the player sees of a block into one string, so a single comparison covers the
    // picture, the slot, the text and the timer.
    const std::string id = std::to_string(n);
    return SpriteOf("Status" + id) + " " + SpriteOf("AwardSlot" + id) + " " +
           TextOf("AwardText" + id) + (Shown("AwardTimer" + id) ? " timer" : "");
  }
  // Which reward part a block shows.
  std::string Part(int n) {
    // The names of the shown parts are joined, so two parts shown together would read
    // "ItemMoneyItem" and fail, and a block showing none gives an empty string.
    const std::string id = std::to_string(n);
    std::string shown;
    for (const char* part : {"Item", "MoneyItem", "XPItem"})
      if (Shown(part + id)) shown += part;
    return shown;
  }
  std::string Buttons() {
    // The words follow in a fixed order: picture, faded, x2, pressable. The last one needs both
    // buttons interactable.
    auto* take1 = window->GetChild<engine::Button>("ButtonTake1");
    auto* take2 = window->GetChild<engine::Button>("ButtonTake2");
    const float alpha = window->GetChild<engine::Image>("ButtonTake2")->color().a;
    return SpriteOf("ButtonTake2") + (alpha < 1.0f ? " faded" : "") +
           (Shown("ButtonTake1x2") ? " x2" : "") +
           (take1->interactable() && take2->interactable() ? " pressable" : "");
  }
  // The rows as the file holds them: their count, ids, blocks, statuses and dates.
  std::vector<std::int64_t> RowsInFile() {
    // Reads the database file and not the tables in memory, so a change that was never saved, or
    // was saved by mistake, shows up. In the second sum a row with id 4, number 1 and status 1
    // adds 4011.
    std::vector<std::int64_t> sums;
    for (const char* sum : {"COUNT(*)", "SUM(id * 1000 + number * 10 + status)", "SUM(date)"})
      sums.push_back(testdata::Scalar(folder.File("metrics.db"),
                                      std::string("SELECT ") + sum + " FROM DailyRewards"));
    return sums;
  }
  float PopupAlpha() { return window->GetChild<engine::CanvasGroup>("Popup")->alpha(); }

  testnet::LoopbackServer server;
  std::atomic<std::int64_t> serverTime{0};
  WindowProcessor* router = nullptr;
  Window* window = nullptr;
  RewardProbe* probe = nullptr;
};

const std::string kAvailable = "status-empty slot3 text of daily_reward_available";
const std::string kCollected = "status-ok slot2 text of daily_reward_collected";
const std::string kMissed = "status-skip slot1 text of daily_reward_missed";
// A block whose slot is still to come shows the slot's starting time and the timer. The slots
// begin at midnight, 10:00 and 15:00, and n is the block's number.
std::string Later(int n) {
  const char* starts[] = {"", "00:00:00", "10:00:00", "15:00:00"};
  return std::string("status-empty slot1 ") + starts[n] + " timer";
}

// A block is collected if taken, missed if its slot has passed untaken, available in its slot, and
// otherwise waiting with a timer. The doubled button appears in the evening when both earlier
// blocks were taken.
TEST_F(DailyRewardWindowTest, BlocksAndButtonsFollowTheSlotAndWhatWasTaken) {
  struct Case {
    const char* name;
    int hour;
    std::vector<int> taken;
    std::vector<std::string> blocks;
    std::string buttons;
  };
  const Case cases[] = {
      {"11:00, nothing taken", 11, {}, {kMissed, kAvailable, Later(3)}, "get-btn2 pressable"},
      {"16:00, morning and day taken",
       16,
       {1, 2},
       {kCollected, kCollected, kAvailable},
       "get-btn3 x2 pressable"},
      {"16:00, the morning taken",
       16,
       {1},
       {kCollected, kMissed, kAvailable},
       "get-btn2 pressable"},
      {"08:00, the morning taken", 8, {1}, {kCollected, Later(2), Later(3)}, "get-btn2 faded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window::ClearAll();
    // Issued at midnight, so the day's rows are there before any of the tested hours.
    IssueOn(30, 0);
    for (int number : c.taken) Take(number);
    // Comes after the takes, because IssueOn left the clock at midnight.
    LocalTime(30, c.hour, 0);
    Open();
    ASSERT_TRUE(ContentShown());
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(Block(n), c.blocks[n - 1]) << "block " << n;
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(Part(1), "Item");
    EXPECT_EQ(Part(2), "MoneyItem");
    EXPECT_EQ(Part(3), "XPItem");
    EXPECT_EQ(SpriteOf("Item1"), "Equipment/canned_food");
    EXPECT_EQ(TextOf("Label1"), "2");
    EXPECT_EQ(TextOf("MoneyItem2Num"), "50");
    EXPECT_EQ(TextOf("XPItem3Num"), "30");
    EXPECT_EQ(TextOf("DailyTitle1"), "text of daily_reward_title");
    EXPECT_EQ(TextOf("StatusText3"), "text of daily_reward_evening");
    // The same borders as the window: 8 gives slot 1, 11 gives slot 2 and 16 gives slot 3.
    const int slot = c.hour < 10 ? 1 : c.hour < 15 ? 2 : 3;
    // The current slot's title is bright while there is something to take and grey once its reward
    // is gone, so it goes along with the faded button.
    EXPECT_EQ(
        window->GetChild<engine::TextGraphic>("StatusText" + std::to_string(slot))->color(),
        Utils::ColorHexToRGB(c.buttons.find("faded") == std::string::npos ? "#FFDCA8" : "#827b70"));
    EXPECT_TRUE(router->CheckOpened());
    // Closed before the next case, so that each opening sets the window up anew.
    window->CloseButtonHandler();
  }
}

TEST_F(DailyRewardWindowTest, TheEveningAfterTheMorningAndTheDayGivesTwice) {
  IssueOn(30, 0);
  Take(1);
  Take(2);
  LocalTime(30, 16, 0);
  Open();
  // Read before the tap. The evening row gives 30 experience, and the doubling makes it 60.
  const int exp = player->exp;
  Tap(RewardWindowButtons::kTake1);
  EXPECT_EQ(player->exp, exp + 60);
}

TEST_F(DailyRewardWindowTest, ATakeGrantsOnceMarksTheRowAndClosesAfterTwoSeconds) {
  IssueOn(30, 0);
  // One minute before the border between morning and day.
  LocalTime(30, 9, 59);
  Open();
  const double money = Variable("wood_rubles");
  // Opened in the morning, pressed in the day: the day's reward.
  world.manualClock().Advance(60);
  // Three presses over both buttons must add 50 once. The first one makes the buttons unpressable.
  Tap(RewardWindowButtons::kTake1);
  Tap(RewardWindowButtons::kTake1);
  Tap(RewardWindowButtons::kTake2);
  EXPECT_EQ(Variable("wood_rubles"), money + 50);
  // Each block has its own bit: block 1 adds 1, block 2 adds 2 and block 3 adds 4. A result of 2
  // means that the second row was marked and the others were not.
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                             "SELECT SUM(status << (number - 1)) FROM DailyRewards"),
            2);
  EXPECT_EQ(Buttons(), "get-btn2 faded");
  EXPECT_TRUE(window->buttonAnimator1->GetCurrentAnimatorStateInfo(0).IsName("ButtonTap"));

  // After 108 frames the window is still there, and after 18 more, 2.1 seconds in total, it is
  // closed. The two checks hold the closing close to two seconds.
  Wait(1.8f);
  EXPECT_TRUE(router->dailyRewardWindow->activeSelf());
  EXPECT_EQ(probe->count, 0);
  Wait(0.3f);
  EXPECT_FALSE(router->dailyRewardWindow->activeSelf());
  EXPECT_EQ(probe->count, 1);
  // Listeners may count on the window being off already when the event reaches them.
  EXPECT_TRUE(probe->offAtEvent);
  EXPECT_FALSE(router->CheckOpened());
  // Closing puts the popup and the background back to transparent, so the next opening fades in
  // from the start.
  EXPECT_EQ(PopupAlpha(), 0.0f);
  EXPECT_EQ(window->GetChild<engine::Image>("BackgroundImage")->color(),
            engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(Variable("wood_rubles"), money + 50);

  // Opened again the same slot: the block is collected and nothing is pressable.
  Open();
  EXPECT_EQ(Block(2), kCollected);
  EXPECT_EQ(Buttons(), "get-btn2 faded");
  Wait(0.3f);
  EXPECT_EQ(PopupAlpha(), 1.0f);
  Tap(RewardWindowButtons::kTake1);
  // Longer than the two seconds of a real take, so a closing started by the dead button would be
  // seen.
  Wait(2.5f);
  EXPECT_EQ(Variable("wood_rubles"), money + 50);
  EXPECT_EQ(probe->count, 1);
}

TEST_F(DailyRewardWindowTest, APressThatFindsNothingToTakeGrantsNothing) {
  struct Case {
    const char* name;
    int openHour, openMinute;
    std::int64_t moveBy;  // seconds between the opening and the press
    std::vector<int> takenMeanwhile;
  };
  // In the first case 23:59 plus 120 seconds is 00:01 of a day that has no rows. In the second,
  // 15:00 minus 1800 seconds is 14:30, back in the day slot, whose row was marked as taken after
  // the opening.
  const Case cases[] = {
      {"past local midnight", 23, 59, 120, {}},
      {"the clock moved back into a taken slot", 15, 0, -1800, {2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window::ClearAll();
    IssueOn(30, 0);
    LocalTime(30, c.openHour, c.openMinute);
    Open();
    for (int number : c.takenMeanwhile) Take(number);
    // Taken after the marks above, so the later comparison covers the press alone.
    const auto rows = RowsInFile();
    const double money = Variable("wood_rubles");
    const int exp = player->exp;
    world.manualClock().Advance(c.moveBy);
    Tap(RewardWindowButtons::kTake1);
    Wait(2.5f);
    // The press past midnight must not issue the new day's rows either; that is left to an
    // opening.
    EXPECT_EQ(RowsInFile(), rows);
    EXPECT_EQ(Variable("wood_rubles"), money);
    EXPECT_EQ(player->exp, exp);
    EXPECT_EQ(probe->count, 0);
    EXPECT_TRUE(router->dailyRewardWindow->activeSelf());
    // The buttons were pressable at the opening. A press that finds nothing fades them but does
    // not close the window.
    EXPECT_EQ(Buttons(), "get-btn2 faded");
    window->CloseButtonHandler();
  }
}

TEST_F(DailyRewardWindowTest, TheDayStripCountsTheDaysBehind) {
  // Adds eight rewards to the seven of the sample, 15 in total. The longest case issues five days
  // of three rows, so it also needs 15.
  Rewards({{2, 1, 0}, {2, 2, 0}, {2, 3, 0}, {2, 4, 0}, {2, 5, 0}, {2, 6, 0}, {2, 7, 0}, {2, 8, 0}});
  struct Case {
    int daysBehind;
    std::string texts, acts;
  };
  // Each string has one sign for each of the five places. Up to the third day the strip stays at
  // 12345 and more places light up. On the fifth day it has moved to 34567, which keeps the
  // current day in the middle.
  for (const Case& c : {Case{0, "12345", "Adddd"}, Case{1, "12345", "AAddd"},
                        Case{2, "12345", "AAAdd"}, Case{4, "34567", "AAAdd"}}) {
    SCOPED_TRACE(c.daysBehind);
    Window::ClearAll();
    for (int d = 0; d < c.daysBehind; ++d) IssueOn(20 + d);
    // The first day's rows come with the first start, not with the window.
    if (c.daysBehind == 0) IssueOn(25);
    // The earlier days begin at the 20th and the window opens on the 25th, so the gap between them
    // varies. The strip counts issued days and not calendar days: with one day behind, the 25th is
    // day 2.
    LocalTime(25, 12, 0);
    Open();
    // With days behind, the opening adds today's three rows itself: 4 behind gives 3 * 5 = 15.
    EXPECT_EQ(Window::AllRewards().size(), static_cast<std::size_t>(3 * (c.daysBehind + 1)));
    std::string texts, acts, arrows;
    for (int i = 1; i <= 5; ++i) {
      const std::string id = std::to_string(i);
      texts += TextOf("Text" + id);
      acts += SpriteOf("Act" + id) == "day-act" ? "A" : "d";
      // Both the arrow and its group have to be on to count, so the string can be compared
      // directly with the one for the day pictures.
      arrows += Shown("Arrows" + id) && Shown("Arrow" + id) ? "A" : "d";
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(acts, c.acts);
    EXPECT_EQ(arrows, acts);
    window->CloseButtonHandler();
  }
}

TEST_F(DailyRewardWindowTest, TheNewestRowMoreThanTwoWholeDaysAfterTheServerRestartsTheCycle) {
  struct Case {
    const char* name;
    int serverDay, serverHour, serverMinute;
    bool restarts;
  };
  // The 28th at 00:01 and the 27th at 23:59 are two minutes apart. In UTC both fall on the 27th,
  // at 21:01 and 20:59, so the border has to be found by local dates.
  const Case cases[] = {
      {"two days behind", 28, 0, 1, false},
      {"three days behind", 27, 23, 59, true},
      {"a day ahead", 31, 12, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window::ClearAll();
    IssueOn(29);
    IssueOn(30, 23);
    // Set after IssueOn, which would otherwise bring the server back in line with the device.
    serverTime =
        engine::FromDateTime(2026, 12, c.serverDay, c.serverHour, c.serverMinute, 0, kZone);
    Open();
    // A restart leaves the content hidden for this opening, although new rows are already there.
    EXPECT_EQ(ContentShown(), !c.restarts);
    std::vector<int> ids;
    for (const auto& row : Window::AllRewards()) ids.push_back(row->id);
    // After a restart the ids begin at 1 again. Otherwise both issued days stay, and a server one
    // day ahead adds nothing.
    EXPECT_EQ(ids, (c.restarts ? std::vector<int>{1, 2, 3} : std::vector<int>{1, 2, 3, 4, 5, 6}));
    window->CloseButtonHandler();
  }
}

TEST_F(DailyRewardWindowTest, WithoutTheServersDateTheContentHidesAndTheRowsStay) {
  // Rows exist for the 29th but not for the 30th, so an opening that issued rows without the
  // server's date would change the file.
  IssueOn(29);
  LocalTime(30, 12, 0);
  const auto rows = RowsInFile();
  // Nothing listens on this port, so the request fails instead of waiting for an answer.
  G::O->HTTPClient->host =
      "http://127.0.0.1:" + std::to_string(testnet::ClosedLoopbackPort()) + "/";
  Open();
  EXPECT_TRUE(router->dailyRewardWindow->activeSelf());
  // The window still counts as open for the router, so it has to be closed before it is opened
  // again.
  EXPECT_TRUE(router->CheckOpened());
  EXPECT_FALSE(ContentShown());
  EXPECT_EQ(world.log().Count("GetServerDate: ERROR"), 1u);
  EXPECT_EQ(RowsInFile(), rows);

  // Reachable again, the same day goes on from the stored rows.
  window->CloseButtonHandler();
  G::O->HTTPClient->host = server.Base() + "Zavek/";
  Open();
  EXPECT_TRUE(ContentShown());
  std::vector<int> ids;
  for (const auto& row : Window::TodayRewards()) ids.push_back(row->id);
  // The first successful opening adds the 30th as the second day, after ids 1 to 3 of the 29th.
  EXPECT_EQ(ids, (std::vector<int>{4, 5, 6}));
}

TEST_F(DailyRewardWindowTest, CloseChangesNoRowAndRaisesNothing) {
  IssueOn(30, 0);
  LocalTime(30, 12, 0);
  Open();
  const auto rows = RowsInFile();
  // The popup is fully faded in by now, so the zero after closing is a real reset and not the
  // starting value.
  Wait(0.3f);
  EXPECT_EQ(PopupAlpha(), 1.0f);
  Tap(RewardWindowButtons::kClose);
  EXPECT_FALSE(router->dailyRewardWindow->activeSelf());
  EXPECT_EQ(PopupAlpha(), 0.0f);
  EXPECT_EQ(window->GetChild<engine::Image>("BackgroundImage")->color(),
            engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
  // A closing event delayed like the one of a take would have come within this time.
  Wait(2.5f);
  EXPECT_EQ(RowsInFile(), rows);
  EXPECT_EQ(probe->count, 0);
}

TEST_F(DailyRewardWindowTest, ABlockWithoutItsDictionaryRowIsHiddenAndTheOthersDraw) {
  IssueOn(30, 0);
  // Removed after the rows were issued, so the player's row still points to a reward that the
  // dictionary no longer has.
  dictionary().DeleteTableData<DictTypes::DailyRewards>(std::vector<int>{2});
  LocalTime(30, 12, 0);
  Open();
  EXPECT_EQ(Part(1), "Item");
  EXPECT_EQ(Part(2), "");
  // The block after the broken one still draws, so the missing reward does not stop the loop over
  // the blocks.
  EXPECT_EQ(Part(3), "XPItem");
  EXPECT_TRUE(world.log().Contains("no DailyRewards row 2 for block 2"));
  // Its take logs and grants nothing; the window stays open.
  const double money = Variable("wood_rubles");
  // At 12:00 the current slot is the second, so the press hits exactly the block without a reward.
  Tap(RewardWindowButtons::kTake1);
  EXPECT_EQ(world.TakeErrorLines("ежедневную награду id = 2").size(), 1u);
  Wait(2.5f);
  EXPECT_EQ(Variable("wood_rubles"), money);
  EXPECT_TRUE(router->dailyRewardWindow->activeSelf());
  // The row is not marked as taken either, so a failed grant does not use up the reward.
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"), "SELECT SUM(status) FROM DailyRewards"), 0);
}

}  // namespace
