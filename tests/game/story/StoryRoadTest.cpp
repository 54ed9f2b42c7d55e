// The bundled story played on its own data, driven by the events the levels
// raise: the player's arrival, the popups' buttons, waypoints, a friendly
// character's arrival, zones, prizes, an item found and kills.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Json.h"
#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These are ids in the bundled data, and the journals expected below depend on them. Several are 1
// but number different things: an enemy, a zone, a waypoint and a route, so they can't stand in
// for one another.
constexpr int kZombie = 1;
constexpr int kNails = 7;
constexpr int kPlank = 6;
constexpr int kWorkshopZone = 1;
constexpr int kTraderZone = 2;
constexpr int kGate = 1;
constexpr int kTraderRoute = 1;
constexpr int kBuildingZoneType = 1;
constexpr int kCharacterZoneType = 2;

// Grants the prizes of a received task as the HUD does: items into the
// backpack with HeroEvent GetItem, money with GetMoney.
class PrizeGranter : public engine::Behaviour {
 public:
  // Prizes are granted on Received only; an Unlocked event changes nothing here. A prize that is
  // neither an item nor money is passed over.
  void OnPrize(PrizeEvent& ev) {
    if (ev.phase != PrizeEvent::Phase::Received) return;
    for (const Prize& prize : ev.prizes) {
      if (prize.prizeType == Prize::PrizeType::Eqp) {
        auto row = std::make_shared<MetricsTypes::Inventory>();
        row->item_id = prize.prizeID;
        row->count = std::to_string(prize.prizeNumber);
        // The row is stored before GetItem is raised, so a listener that looks into the backpack
        // already finds the item there.
        G::O->Metrics->AddRowData(row);
        G::O->EventsServer->Invoke(
            HeroEvent{.status = HeroEvent::Status::GetItem, .value = prize.prizeID});
      } else if (prize.prizeType == Prize::PrizeType::Money) {
        G::O->EventsServer->Invoke(
            HeroEvent{.status = HeroEvent::Status::GetMoney, .value = prize.prizeNumber});
      }
    }
  }
};

// The steps shared by the tests below. They run on the bundled data instead of rows written for
// one case, so a change to that data can change the expected journals.
class StoryRoadTest : public StoryWorld {
 protected:
  Layout InitialLayout() const override { return {.bundled = true}; }

  // Closes the popup on screen, which must be `popupID`.
  void Tap(int popupID) {
    // A requested popup may appear some frames later, so the world runs until one is on screen. A
    // failed ASSERT leaves only this helper, and the calling test goes on with its next line.
    world->RunUntil(30, [&] { return Shown() != nullptr; });
    ASSERT_TRUE(Shown());
    ASSERT_EQ(Shown()->popupID(), popupID);
    Close(*Shown());
  }
  // The first steps of the road: the intro, the gate, the trader's arrival.
  void ToTheGate() {
    // The order matters: popup 3 is requested by the player's arrival at the gate, which has to
    // come after popup 2 is closed. The last Take empties the journal, so a test that starts here
    // sees only its own entries.
    Ready();
    Tap(1);
    Tap(2);
    PlayerAt(kGate);
    Tap(3);
    journal->Take();
  }
  // The prizes of a task as its row lists them.
  std::vector<::Prize> PrizesOf(int dictID) {
    // Each element of prize_id is a pair whose second number is the prize type. With type 1 the
    // first number is an item id and the amount is one: [7,1] gives item 7, number 1. With another
    // type the first number is the amount and the id is 0: [50,2] gives number 50.
    std::vector<::Prize> prizes;
    const auto parsed =
        engine::ParseJson(dictionary().GetRowData<DictTypes::Targets>(dictID)->prize_id);
    for (const auto& pair : engine::JsonView(parsed).Elements())
      prizes.push_back({.prizeType = static_cast<Prize::PrizeType>(pair[1].AsInt()),
                        .prizeID = pair[1].AsInt() == 1 ? pair[0].AsInt() : 0,
                        .prizeNumber = pair[1].AsInt() == 1 ? 1 : pair[0].AsInt()});
    return prizes;
  }
  using TaskRow = std::tuple<int, int, int, int, std::string>;
  // The task row's own id is left out, so rows of two separate games can be compared by dictionary
  // id, progress, prize flag and sender. The order of Tasks() is kept and counts in the
  // comparison.
  std::vector<TaskRow> TaskRows() {
    std::vector<TaskRow> rows;
    for (const auto& task : Tasks())
      rows.emplace_back(task->target_dict_id, task->completed, task->item_number, task->got_prize,
                        task->sender);
    return rows;
  }
  // A new game on the same bundled data.
  void NewGame() {
    // The world is destroyed before metrics.db is removed, so nothing in it still uses the file,
    // and Start then begins without the earlier progress.
    world.reset();
    std::filesystem::remove(folder.File("metrics.db"));
    Start(layout);
  }
};

// Take returns the entries since the last Take and empties the journal, and ElementsAre checks
// their order too. The steps build on one another, so moving one changes what the later ones
// produce.
TEST_F(StoryRoadTest, TheBundledStoryRunsFromTheIntroToTheChaptersEnd) {
  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("Request 1", "Show 1", "Began 1"));

  // Closing popup 1 ends scenario 1, and scenario 2 begins in the same step. Popup 2 is only
  // requested here; its "Show 2" appears after the next Tap has let the world run.
  Tap(1);
  EXPECT_THAT(journal->Take(),
              ElementsAre("Close 1", "Ended 1", "New 1", "Request 2", "Began 2", "route 1 Began"));
  EXPECT_EQ(Task(1)->sender, "trader");
  Tap(2);
  EXPECT_THAT(journal->Take(), ElementsAre("Show 2", "Close 2"));

  // One arrival completes task 1, ends scenario 2 and begins scenario 3, which brings task 5 and
  // popup 3.
  PlayerAt(kGate);
  EXPECT_THAT(journal->Take(),
              ElementsAre("Completed 1", "Ended 2", "New 5", "Request 3", "Show 3", "Began 3"));
  Tap(3);
  journal->Take();
  EXPECT_EQ(story->Summary(),
            "story: main 3, extra 0 | tasks 1 done, 5 open | popups shown 1, 2, 3 | queue 0");

  // The trader arrives at the gate after the player: the route ends, and the
  // story, already at its next scenario, does not switch.
  FriendlyAt(kGate, kTraderRoute);
  EXPECT_THAT(journal->Take(), ElementsAre("route 1 Ended"));
  // The repeated arrival must leave the journal empty: the route has ended once and may not end or
  // switch anything again.
  FriendlyAt(kGate, kTraderRoute);
  EXPECT_THAT(journal->Take(), IsEmpty());

  EnterZone(kTraderZone, kCharacterZoneType);
  EXPECT_THAT(journal->Take(), ElementsAre("Request 5", "Show 5", "New 16", "panel trader"));
  Tap(5);
  journal->Take();

  // The plank is owned before the workshop is entered, so task 3 is added and completed in a
  // single visit and task 4 follows at once.
  Own(kPlank, "1");
  EnterZone(kWorkshopZone, kBuildingZoneType);
  EXPECT_THAT(journal->Take(),
              ElementsAre("New 3", "Completed 3", "New 4", "Request 4", "Show 4", "Began extra 1"));
  EXPECT_EQ(Task(3)->sender, "workshop");
  EXPECT_EQ(Task(4)->sender, "trader");
  Tap(4);
  journal->Take();

  // The two phases do different work: Unlocked completes task 16 and ends the extra scenario,
  // while Received brings the follow-up task 17.
  Prize(PrizeEvent::Phase::Unlocked, 16);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 16", "Ended extra 1"));
  Prize(PrizeEvent::Phase::Received, 16);
  EXPECT_THAT(journal->Take(), ElementsAre("New 17"));
  Raise({.status = HeroEvent::Status::GetItem, .value = kNails});
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 17"));

  // Task 5 needs two kills. The first leaves no entry; the second completes the task, ends
  // scenario 3 and begins scenario 4.
  Kill(kZombie);
  EXPECT_THAT(journal->Take(), IsEmpty());
  Kill(kZombie);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 5", "Ended 3", "Began 4"));
  EXPECT_EQ(Variable("main_scenario_id"), 4);
  EXPECT_EQ(Variable("extra_scenario_id"), 0);

  // A new run of the story, as the chapter screen leaves it.
  SetScenarios(1, 0);
  // The rows of shown popups and tasks go along with the scenario ids, and the next Ready must
  // give the same three entries as the first start. The backpack is left as it is.
  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Popups>());
  metrics().DeleteTableData(metrics().GetTableData<MetricsTypes::Targets>());
  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("Request 1", "Show 1", "Began 1"));
}

TEST_F(StoryRoadTest, TheNextStartAnnouncesWhereTheStoryStood) {
  ToTheGate();
  // Scenario 3 is announced again, but popup 3 was closed before the reopening and must be neither
  // requested nor queued a second time.
  Reopen();
  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("Began 3"));
  EXPECT_EQ(popups->popupsInQueue, 0);
}

// The granter raises GetItem from inside the prize event. Placed first, it delivers the item
// before the story has handled the receipt; placed second, after it. Both orders must end with
// equal task and backpack rows.
TEST_F(StoryRoadTest, BothOrdersOfThePrizeListenersLeaveTheSameRows) {
  std::vector<std::vector<TaskRow>> tasks;
  std::vector<std::vector<std::pair<int, std::string>>> items;
  for (bool storyFirst : {true, false}) {
    SCOPED_TRACE(storyFirst ? "story first" : "granter first");
    NewGame();
    ToTheGate();
    EnterZone(kTraderZone, kCharacterZoneType);
    CloseAll();
    // Task 16 is completed first, as receiving its prize follows unlocking it.
    Prize(PrizeEvent::Phase::Unlocked, 16);
    auto* granter = world->CreateObject("Granter")->AddComponent<PrizeGranter>();
    // To put the granter first, the story is taken off the bus, the granter added and the story
    // added again behind it.
    if (!storyFirst) bus().RemoveListener(story, &StoryManager::OnPrizeEvent);
    bus().AddListener(granter, &PrizeGranter::OnPrize);
    if (!storyFirst) bus().AddListener(story, &StoryManager::OnPrizeEvent);
    // The event carries both ids of the task: targetID is the id of its saved row, dictTargetID
    // the id of its definition.
    bus().Invoke(PrizeEvent{.phase = PrizeEvent::Phase::Received,
                            .targetID = Task(16)->id,
                            .dictTargetID = 16,
                            .prizes = PrizesOf(16)});
    tasks.push_back(TaskRows());
    items.emplace_back();
    for (const auto& row : metrics().GetTableData<MetricsTypes::Inventory>())
      items.back().emplace_back(row->item_id, row->count);
  }
  EXPECT_EQ(tasks[0], tasks[1]);
  EXPECT_EQ(items[0], items[1]);
  // Two empty backpacks would also be equal, so this makes sure that a prize was really granted.
  EXPECT_FALSE(items[0].empty());
}

TEST_F(StoryRoadTest, EveryIdTheBundledStoryNamesExists) {
  // The table's type is passed as an empty type_identity value, from which the lambda deduces T.
  // The lookup reports a missing row through exists.
  auto has = [&]<class T>(std::type_identity<T>, int id) {
    bool exists = false;
    dictionary().GetRowData<T>(id, exists);
    return exists;
  };
  using Main = std::type_identity<DictTypes::MainScenario>;
  using Extra = std::type_identity<DictTypes::ExtraScenario>;
  using Task = std::type_identity<DictTypes::Targets>;
  using Popup = std::type_identity<DictTypes::Popups>;
  // An id of 0 means no reference and passes; any other must have a row. The lambda is generic
  // because main and extra scenarios are different types with the same field names.
  auto scenarios = [&](const auto& rows, const std::string& kind) {
    for (const auto& row : rows) {
      const std::string where = kind + " " + std::to_string(row->id);
      EXPECT_TRUE(!row->targets_id || has(Task{}, row->targets_id)) << where;
      EXPECT_TRUE(!row->popups_id || has(Popup{}, row->popups_id)) << where;
      EXPECT_TRUE(!row->friendly_routes_id ||
                  has(std::type_identity<DictTypes::FriendlyRoutes>{}, row->friendly_routes_id))
          << where;
      EXPECT_TRUE(!row->enemys_routes_id ||
                  has(std::type_identity<DictTypes::EnemiesRoutes>{}, row->enemys_routes_id))
          << where;
    }
  };
  scenarios(dictionary().GetTableData<DictTypes::MainScenario>(), "main scenario");
  scenarios(dictionary().GetTableData<DictTypes::ExtraScenario>(), "extra scenario");
  // Tasks, routes and popups can each lead on to a main and an extra scenario, so one check serves
  // all three.
  auto follows = [&](const auto& row, const std::string& where) {
    EXPECT_TRUE(!row.next_main_scenario || has(Main{}, row.next_main_scenario)) << where;
    EXPECT_TRUE(!row.next_extra_scenario || has(Extra{}, row.next_extra_scenario)) << where;
  };
  for (const auto& task : dictionary().GetTableData<DictTypes::Targets>())
    follows(*task, "task " + std::to_string(task->id));
  for (const auto& route : dictionary().GetTableData<DictTypes::FriendlyRoutes>())
    follows(*route, "friendly route " + std::to_string(route->id));
  for (const auto& popup : dictionary().GetTableData<DictTypes::Popups>()) {
    const std::string where = "popup " + std::to_string(popup->id);
    follows(*popup, where);
    EXPECT_TRUE(!popup->target_id || has(Task{}, popup->target_id)) << where;
    bool exists = false;
    auto text = texts().GetRowData<L10nTypes::Popups>(popup->main_text_id, exists);
    // ASSERT stops the test here, because the lines below read the text row that was looked up.
    ASSERT_TRUE(exists) << where;
    EXPECT_FALSE(text->English.empty()) << where;
    EXPECT_FALSE(text->Russian.empty()) << where;
  }
  for (const auto& task : dictionary().GetTableData<DictTypes::Targets>()) {
    bool exists = false;
    auto text = texts().GetRowData<L10nTypes::Targets>(task->target_text_id, exists);
    ASSERT_TRUE(exists) << "task " << task->id;
    EXPECT_FALSE(text->English.empty()) << "task " << task->id;
    EXPECT_FALSE(text->Russian.empty()) << "task " << task->id;
  }
  for (const auto& zone : dictionary().GetTableData<DictTypes::OnLevelZone>())
    EXPECT_TRUE(!zone->popups_id || has(Popup{}, zone->popups_id)) << "zone " << zone->id;
  // The chapter's last scenario, where the story hands over to "ContinueGame".
  EXPECT_TRUE(has(Main{}, 4));
}

}  // namespace
}  // namespace story_test
