/*
 * Feeds the story small tables of scenarios, tasks, popups, zones and routes, raises game events
 * and reads back the order in which it reacts. Definitions go in first; then Ready, AddTarget or a
 * zone puts tasks in the player's metrics, and a Take throws away the events of this preparation.
 * What follows is the event under test. Completing a task, closing a popup or finishing a friendly
 * route can each switch the scenario, so one event may set off a chain of entries in the journal.
 */
#include "game/story/StoryManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/StoryWorld.h"

namespace story_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ids as the tables hold them: a kill of kZombie matches an enemy_type of "[1]" or "[1,2]" but not
// "[2]", and kPlank is an item_id.
constexpr int kZombie = 1;
constexpr int kWolf = 2;
constexpr int kPlank = 6;

class StoryManagerTest : public StoryWorld {};

// A listener that hears ZoneEvent after the story, to show that a data
// error inside the story does not take the event from later listeners.
class LateZoneListener : public engine::Behaviour {
 public:
  int heard = 0;
  void OnZone(ZoneEvent&) { ++heard; }
};

TEST_F(StoryManagerTest, AFirstStartBeginsScenarioOneInOrderAndASecondReadyOnlyAnnouncesIt) {
  // After the scenario's own id come its task, popup, friendly route and enemy route, with 0 for
  // none. The journal shows the same order, with the scenario's beginning between popup and
  // routes.
  Main(1, 1, 1, 1, 2);
  Target(1, 1);
  Popup(1, "trader", 1);
  FriendlyRoute(1, 5);
  EnemyRoute(2, 3);

  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("New 1", "Request 1", "Show 1", "Began 1",
                                           "route 1 Began", "enemy route 2 Began"));
  EXPECT_EQ(Variable("main_scenario_id"), 1);
  ASSERT_TRUE(Task(1));
  // The scenario names no sender; "trader" comes from the popup that carries the task.
  EXPECT_EQ(Task(1)->sender, "trader");

  // A later Ready repeats the announcements only. Task 1 is not handed out again and popup 1,
  // still on screen, is not requested a second time.
  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("Began 1", "route 1 Began", "enemy route 2 Began"));
  EXPECT_EQ(Tasks().size(), 1u);
  EXPECT_EQ(popups->popupsInQueue, 1);
}

TEST_F(StoryManagerTest, AfterTheGameIsOpenedAgainReadyAnnouncesTheScenariosWithoutTasksOrPopups) {
  Main(1, 1, 1, 1, 0);
  Extra(4, 2, 2, 0, 2);
  Target(1, 1);
  Target(2, 2, [](auto& t) {
    t.enemy_type = "[2]";
    t.enemy_number = 1;
  });
  Popup(1, "trader", 1);
  Popup(2, "hunter", 2);
  FriendlyRoute(1, 5);
  EnemyRoute(2, 3);
  Ready();
  // Extra scenario 4 begins here with its task and popup, so that both stories are under way when
  // the game is opened again.
  story->SwitchExtraScenario(4);
  journal->Take();

  Reopen();
  Ready();
  // The main scenario and its route come before the extra one and its route, and no "New",
  // "Request" or "Show" may appear.
  EXPECT_THAT(journal->Take(),
              ElementsAre("Began 1", "route 1 Began", "Began extra 4", "enemy route 2 Began"));
  EXPECT_EQ(Tasks().size(), 2u);
}

TEST_F(StoryManagerTest, TheSameTaskFromTheSameSenderIsHandedOutOnce) {
  Target(7, 41, [](auto& t) { t.item_id = 12; });
  // Task and sender together decide whether a task is new: 7 from "hunter" is accepted while 7
  // from "trader" is refused the second time.
  ASSERT_TRUE(story->AddTarget(7, "trader"));
  EXPECT_FALSE(story->AddTarget(7, "trader"));
  auto other = story->AddTarget(7, "hunter");
  ASSERT_TRUE(other);
  EXPECT_THAT(journal->Take(), ElementsAre("New 7", "New 7"));
  ASSERT_EQ(Tasks().size(), 2u);
  EXPECT_EQ(other->item_id, 12);
  EXPECT_EQ(other->completed, 0);

  // Completed, it is still the same task.
  auto done = std::make_shared<MetricsTypes::Targets>(*Tasks()[0]);
  // Changed on a copy and stored through UpdateRowData, so the table gets the change by its own
  // update and not through a shared row.
  done->completed = 1;
  metrics().UpdateRowData(done);
  EXPECT_FALSE(story->AddTarget(7, "trader"));
}

TEST_F(StoryManagerTest, ATaskWithoutNextExtraScenarioEndsTheExtraStory) {
  Main(1, 0, 0);
  Extra(7, 0, 0);
  Target(3, 42);
  // Main scenario 1 and extra scenario 7 are both current, so the test also shows that the main
  // one stays untouched.
  SetScenarios(1, 7);
  story->AddTarget(3, "");
  journal->Take();

  // The level event completes the type 42 task and its value is kept as the counter. With no next
  // extra scenario, the current one ends and its variable returns to 0.
  Raise({.status = HeroEvent::Status::GetLevel, .value = 2});
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 3", "Ended extra 7"));
  EXPECT_EQ(Variable("extra_scenario_id"), 0);
  EXPECT_EQ(Task(3)->item_number, 2);
}

TEST_F(StoryManagerTest, AZoneRequestsItsPopupOnceUnlessItRepeats) {
  Popup(4, "trader", 0);
  Zone(1, 4, 0, "0", "trader");
  Zone(2, 4, 1, "0", "trader");
  // The metrics say that popup 4 was shown once already. That silences zone 1, while zone 2 has
  // the repeat flag set and asks again at each entry.
  auto shown = Row<MetricsTypes::Popups>();
  shown->popup_dict_id = 4;
  shown->count = 1;
  metrics().AddRowData(shown);

  EnterZone(1, 1);
  EXPECT_THAT(journal->Take(), IsEmpty());
  for (int entry = 0; entry < 2; ++entry) {
    SCOPED_TRACE(entry);
    EnterZone(2, 1);
    EXPECT_THAT(journal->Take(), testing::Contains("Request 4"));
  }
  // The same popup may wait in the queue more than once.
  EXPECT_EQ(popups->popupsInQueue, 2);
}

TEST_F(StoryManagerTest, ADeliveryTaskTakesOneItemWhenThePlayerHasIt) {
  Target(3, 32, [](auto& t) {
    t.finish_zone = 1;
    t.item_id = kPlank;
  });
  // The zone hands out task 3 and is also where it finishes. The first entry only hands it out,
  // because the player has no plank yet.
  Zone(1, 0, 0, "[3]", "workshop");
  EnterZone(1, 1);
  EXPECT_THAT(journal->Take(), ElementsAre("New 3"));
  EXPECT_EQ(Task(3)->completed, 0);

  // Two planks, so that taking one leaves a row to read: the count is stored as text and goes from
  // "2" to "1".
  const int planks = Own(kPlank, "2");
  EnterZone(1, 1);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 3"));
  EXPECT_EQ(Task(3)->completed, 1);
  EXPECT_EQ(Task(3)->item_number, 1);
  EXPECT_EQ(metrics().GetRowData<MetricsTypes::Inventory>(planks)->count, "1");
}

TEST_F(StoryManagerTest, KillsCountForEveryOpenKillTaskListingTheVictimWhoeverKilled) {
  // The goal of 5 is out of reach of the kills below, so the tasks stay open and nothing is
  // announced.
  Target(1, 2, [](auto& t) {
    t.enemy_type = "[1,2]";
    t.enemy_number = 5;
  });
  Target(2, 2, [](auto& t) {
    t.enemy_type = "[1]";
    t.enemy_number = 5;
  });
  Target(3, 2, [](auto& t) {
    t.enemy_type = "[2]";
    t.enemy_number = 5;
  });
  for (int id : {1, 2, 3}) story->AddTarget(id, "");
  journal->Take();

  Kill(kZombie);
  // A wolf killed by someone other than the player counts like any other.
  Raise({.status = HeroEvent::Status::Killer, .victimID = kWolf, .isPlayer = false});
  Kill(kZombie);
  // A victim of 0 is in no list and changes no counter.
  Kill(0);
  EXPECT_EQ(Task(1)->enemies_id, "[1,2]");
  // The two lists go together by position: kind 1 was killed twice and kind 2 once, which makes a
  // total of 3.
  EXPECT_EQ(Task(1)->enemies_number, "[2,1]");
  EXPECT_EQ(Task(1)->enemies_total, 3);
  EXPECT_EQ(Task(2)->enemies_id, "[1]");
  EXPECT_EQ(Task(2)->enemies_total, 2);
  EXPECT_EQ(Task(3)->enemies_number, "[1]");
  EXPECT_EQ(Task(3)->enemies_total, 1);
  EXPECT_THAT(journal->Take(), IsEmpty());
}

TEST_F(StoryManagerTest, ATaskHandedOutDuringAKillMissesThatKill) {
  Main(1, 1, 0);
  Main(2, 2, 0);
  // One kill completes task 1, which switches to scenario 2, which hands out task 2 for the same
  // enemy, all within one event.
  Target(1, 2, [](auto& t) {
    t.enemy_type = "[1]";
    t.enemy_number = 1;
    t.next_main_scenario = 2;
  });
  Target(2, 2, [](auto& t) {
    t.enemy_type = "[1]";
    t.enemy_number = 2;
  });
  Ready();
  journal->Take();

  Kill(kZombie);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 1", "Ended 1", "New 2", "Began 2"));
  // The kill that brought task 2 in must not count for it, or it would start at 1.
  EXPECT_EQ(Task(2)->enemies_total, 0);
  Kill(kZombie);
  EXPECT_EQ(Task(2)->enemies_total, 1);
}

TEST_F(StoryManagerTest, CountersGrowTowardTheirGoals) {
  Target(41, 41, [](auto& t) { t.item_number = 100; });
  Target(51, 51, [](auto& t) { t.item_number = 10; });
  Target(6, 6, [](auto& t) { t.item_id = 3; });
  Target(60, 6, [](auto& t) { t.item_id = 4; });
  Target(42, 42);
  for (int id : {41, 51, 6, 60}) story->AddTarget(id, "");
  // Starts the building at 95, so that the two repairs below reach 99 and then exactly 100. The
  // definition sets no item_number, so 100 is the fixed goal here.
  auto building = std::make_shared<MetricsTypes::Targets>(*Task(6));
  building->item_number = 95;
  metrics().UpdateRowData(building);
  journal->Take();

  struct Step {
    HeroEvent ev;
    int task;
    int counter;
    bool completed;
  };
  // The steps build on one another. Losing money is ignored, so 41 stays at 0 after -50, while
  // losing wood is subtracted: -3, then 13 more gives 10 and completes 51. Building 9 belongs to
  // no task and leaves 60 at 0.
  const std::vector<Step> steps = {
      {{.status = HeroEvent::Status::GetMoney, .value = -50}, 41, 0, false},
      {{.status = HeroEvent::Status::GetMoney, .value = 60}, 41, 60, false},
      {{.status = HeroEvent::Status::GetMoney, .value = 40}, 41, 100, true},
      {{.status = HeroEvent::Status::GetWood, .value = -3}, 51, -3, false},
      {{.status = HeroEvent::Status::GetWood, .value = 13}, 51, 10, true},
      {{.status = HeroEvent::Status::RestoreBuilding, .value = 4, .buildingID = 3}, 6, 99, false},
      {{.status = HeroEvent::Status::RestoreBuilding, .value = 1, .buildingID = 3}, 6, 100, true},
      {{.status = HeroEvent::Status::RestoreBuilding, .value = 50, .buildingID = 9}, 60, 0, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(EnumText(step.ev.status)) + " " + std::to_string(step.ev.value));
    Raise(step.ev);
    EXPECT_EQ(Task(step.task)->item_number, step.counter);
    EXPECT_EQ(Task(step.task)->completed, step.completed ? 1 : 0);
  }
  // A level task handed out now completes at the next level gained.
  story->AddTarget(42, "");
  // Task 42 was kept out of the loop above. Its counter takes the event's value, 3, instead of
  // adding up.
  Raise({.status = HeroEvent::Status::GetLevel, .value = 3});
  EXPECT_EQ(Task(42)->completed, 1);
  EXPECT_EQ(Task(42)->item_number, 3);
}

TEST_F(StoryManagerTest, AFindTaskCountsOneItemPerEventAndOnlyTheFirstOpenOne) {
  Target(31, 31, [](auto& t) {
    t.item_id = 7;
    t.item_number = 2;
  });
  Target(34, 34, [](auto& t) {
    t.item_id = 7;
    t.item_number = 1;
  });
  Target(33, 33, [](auto& t) {
    t.item_id = 7;
    t.item_number = 1;
  });
  for (int id : {33, 31, 34}) story->AddTarget(id, "");
  journal->Take();

  // Tasks were handed out in the order 33, 31, 34. The first two events fill 31 to its goal of 2,
  // and the third goes to 34, so one found item never counts for two tasks.
  for (int round = 0; round < 3; ++round) Raise({.status = HeroEvent::Status::GetItem, .value = 7});
  EXPECT_EQ(Task(31)->item_number, 2);
  EXPECT_EQ(Task(34)->item_number, 1);
  // A prize task of type 33 is not found: it completes only when unlocked.
  EXPECT_EQ(Task(33)->item_number, 0);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 31", "Completed 34"));
  Prize(PrizeEvent::Phase::Unlocked, 33);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 33"));
  EXPECT_EQ(Task(33)->completed, 1);
}

TEST_F(StoryManagerTest, AWaypointCompletesTheFirstMatchingTaskByItsDefinition) {
  Target(9, 41);
  Target(1, 1, [](auto& t) { t.finish_zone = 4; });
  Target(2, 11, [](auto& t) { t.finish_zone = 4; });
  Target(3, 12, [](auto& t) {
    t.finish_zone = 4;
    t.location_name = "Street";
  });
  // Rows 1 and 2 of the table hold other definitions than tasks 1 and 2.
  for (int id : {9, 2, 1, 3}) story->AddTarget(id, "");
  journal->Take();

  // Waypoint 0 and waypoint 5 are the finish of no task here; task 9, whose finish_zone is unset,
  // must not be taken for a match with 0.
  PlayerAt(0);
  PlayerAt(5);
  EXPECT_THAT(journal->Take(), IsEmpty());
  // One arrival completes one task. Task 2 was handed out before task 1, so it goes first and 1
  // needs a second arrival.
  PlayerAt(4);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 2"));
  PlayerAt(4);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 1"));
  // Task 3 is of another scene.
  PlayerAt(4);
  EXPECT_THAT(journal->Take(), IsEmpty());
  EXPECT_EQ(Task(3)->completed, 0);
}

TEST_F(StoryManagerTest, AFriendlyRouteEndsOncePerLevelStartAtItsFinishOnly) {
  Main(1, 0, 0, 1, 0);
  Main(2, 0, 0);
  // The route ends at waypoint 5 and leads on to main scenario 2.
  FriendlyRoute(1, 5, 2);
  Ready();
  journal->Take();

  FriendlyAt(4, 1);
  EXPECT_THAT(journal->Take(), IsEmpty());
  FriendlyAt(5, 1);
  EXPECT_THAT(journal->Take(), ElementsAre("route 1 Ended", "Ended 1", "Began 2"));
  // Another character arriving on the same route at the same finish ends nothing: the route has
  // ended for this level start.
  FriendlyAt(5, 1, 7);
  EXPECT_THAT(journal->Take(), IsEmpty());

  // At the next level start the route may end again; the story is already
  // at its next scenario, so nothing switches.
  Ready();
  journal->Take();
  FriendlyAt(5, 1);
  EXPECT_THAT(journal->Take(), ElementsAre("route 1 Ended"));
  EXPECT_EQ(Variable("main_scenario_id"), 2);
}

TEST_F(StoryManagerTest, AnEnemyRouteEndsAtEveryArrivalAtItsFinishAndSwitchesNothing) {
  EnemyRoute(2, 3);
  // Unlike a friendly route, an enemy route keeps no note of having ended, so both arrivals are
  // announced without a Ready between them.
  for (int arrival = 0; arrival < 2; ++arrival) {
    bus().Invoke(WaypointEvent{.status = WaypointEvent::Status::Reached,
                               .waypointID = 3,
                               .characterID = 9,
                               .enemiesRouteID = 2});
    EXPECT_THAT(journal->Take(), ElementsAre("enemy route 2 Ended"));
  }
  // Leaving the finish waypoint is not an arrival.
  bus().Invoke(WaypointEvent{.status = WaypointEvent::Status::Leaved,
                             .waypointID = 3,
                             .characterID = 9,
                             .enemiesRouteID = 2});
  EXPECT_THAT(journal->Take(), IsEmpty());
}

TEST_F(StoryManagerTest, ASwitchToTheCurrentScenarioOnlyLogs) {
  Main(1, 0, 1, 1, 0);
  // Both the popup and the route name scenario 1 as the next one while it is current, so each of
  // them asks for a switch that must change nothing.
  Popup(1, "trader", 0, 1, 0);
  FriendlyRoute(1, 5, 1);
  Ready();
  CloseAll();
  EXPECT_THAT(journal->Take(),
              ElementsAre("Request 1", "Show 1", "Began 1", "route 1 Began", "Close 1"));
  FriendlyAt(5, 1);
  EXPECT_THAT(journal->Take(), ElementsAre("route 1 Ended"));
  EXPECT_TRUE(world->log().Contains("main scenario already current; no switch"));
}

TEST_F(StoryManagerTest, APopupClosedSwitchesToItsNextMainThenItsNextExtraScenario) {
  Main(1, 0, 1);
  Main(2, 0, 0);
  Extra(3, 0, 0);
  // The popup names main scenario 2 and extra scenario 3. No extra scenario was current, so the
  // journal has no ending for one.
  Popup(1, "trader", 0, 2, 3);
  Ready();
  CloseAll();
  EXPECT_THAT(journal->Take(), ElementsAre("Request 1", "Show 1", "Began 1", "Close 1", "Ended 1",
                                           "Began 2", "Began extra 3"));
}

TEST_F(StoryManagerTest, ANewRunOfTheStoryBeginsAgainWhereARestartLeftIt) {
  Main(1, 1, 1);
  Target(1, 1);
  Popup(1, "trader", 1);
  // Scenario 1 is current but the metrics hold no task and no shown popup, which is how a restart
  // leaves the story. Ready must then begin it in full, not only announce it.
  SetScenarios(1, 0);
  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("New 1", "Request 1", "Show 1", "Began 1"));

  // With a task or a popup shown, scenario 1 is a saved game's.
  Ready();
  EXPECT_THAT(journal->Take(), ElementsAre("Began 1"));
}

TEST_F(StoryManagerTest, ADataErrorEndsTheListenersWorkButNotTheEvent) {
  // Added after the story's own listeners, so it hears the event only if the story's error did not
  // stop it.
  auto* late = world->CreateObject("Late")->AddComponent<LateZoneListener>();
  bus().AddListener(late, &LateZoneListener::OnZone);
  Target(3, 32, [](auto& t) { t.finish_zone = 1; });
  Zone(1, 0, 0, "[3]", "workshop");
  // A task whose definition the dictionary lacks, met in the zone's walk.
  auto orphan = Row<MetricsTypes::Targets>();
  // The dictionary has no Target 99, so the walk over the tasks fails when it comes to this row.
  orphan->target_dict_id = 99;
  metrics().AddRowData(orphan);

  // Zone 1 hands out task 3 and then runs into the error; zone 8, which has no row, ends in one
  // too. Hence two error lines and two events heard.
  EnterZone(1, 1);
  EnterZone(8, 1);
  EXPECT_EQ(late->heard, 2);
  EXPECT_EQ(world->TakeErrorLines("StoryManager: ZoneEvent stopped").size(), 2u);
  // What was written before the error stays.
  EXPECT_TRUE(Task(3));
  EXPECT_THAT(journal->Take(), ElementsAre("New 3"));
}

TEST_F(StoryManagerTest, ACurrentScenarioWithoutARowIsAWarning) {
  // Only the variable is set; no MainScenario row 9 exists, so there is nothing to begin and a log
  // line is all that may come.
  SetScenarios(9, 0);
  Ready();
  EXPECT_THAT(journal->Take(), IsEmpty());
  EXPECT_TRUE(world->log().Contains("the current main scenario 9 has no MainScenario row"));
}

TEST_F(StoryManagerTest, ASwitchToAScenarioTheDataLacksEndsNothing) {
  Main(1, 0, 0);
  Target(1, 1, [](auto& t) {
    t.finish_zone = 2;
    // Scenario 5 is in no table. The task is completed before the switch is tried, so it stays
    // completed, while scenario 1 remains current and no "Ended 1" is announced.
    t.next_main_scenario = 5;
  });
  Ready();
  story->AddTarget(1, "");
  journal->Take();
  PlayerAt(2);
  EXPECT_THAT(journal->Take(), ElementsAre("Completed 1"));
  EXPECT_EQ(world->TakeErrorLines("No MainScenario row 5").size(), 1u);
  EXPECT_EQ(Variable("main_scenario_id"), 1);
  EXPECT_EQ(Task(1)->completed, 1);
}

TEST_F(StoryManagerTest, ACharactersZoneAsksForItsTasksWindowWhenItHasATask) {
  Target(16, 33, [](auto& t) { t.finish_zone = 2; });
  Target(20, 41, [](auto& t) { t.finish_zone = 2; });
  // Row 2 says a building zone; the event's type is what counts.
  Zone(2, 0, 0, "[16]", "trader");
  Zone(5, 0, 0, "0", "hunter");
  // Zone 5 lists no task and none that finishes there was handed out, so no window is asked for.
  // Task 20 is only defined and never handed out, so it plays no part.
  EnterZone(5, 2);
  EXPECT_THAT(journal->Take(), IsEmpty());
  // Entered as type 1, the zone hands out its task but asks for no window; the same zone entered
  // as type 2 does.
  EnterZone(2, 1);
  EXPECT_THAT(journal->Take(), ElementsAre("New 16"));
  EnterZone(2, 2);
  EXPECT_THAT(journal->Take(), ElementsAre("panel trader"));

  // A task of another zone that finishes here is found too.
  Zone(6, 0, 0, "0", "hunter");
  Target(21, 41, [](auto& t) { t.finish_zone = 6; });
  // Zone 6 lists nothing, but this task finishes there. The window asked for is that of the zone's
  // character, "hunter", although the task came from "trader".
  story->AddTarget(21, "trader");
  journal->Take();
  EnterZone(6, 2);
  EXPECT_THAT(journal->Take(), ElementsAre("panel hunter"));
}

class StoryWithoutWindowsTest : public StoryWorld {
 protected:
  // Without the windows there is no router to show a character's tasks, yet popups can still be
  // shown.
  Layout InitialLayout() const override { return {.windows = false}; }
};

TEST_F(StoryWithoutWindowsTest, WithoutARouterTheZoneDoesTheRestAndLogs) {
  Popup(5, "trader", 0);
  Target(16, 33, [](auto& t) { t.finish_zone = 2; });
  Zone(2, 5, 0, "[16]", "trader");
  EnterZone(2, 2);
  // The zone's popup comes before its task, and the window that cannot be shown holds up neither.
  EXPECT_THAT(journal->Take(), ElementsAre("Request 5", "Show 5", "New 16"));
  EXPECT_TRUE(world->log().Contains("the characters' tasks window of 'trader' is not shown"));
}

TEST_F(StoryManagerTest, TakingAPrizeHandsOutTheNextTaskOfTheFirstZoneListingIt) {
  for (int id : {5, 7, 9, 11}) Target(id, 33);
  Zone(1, 0, 0, "[5,7,9]", "trader");
  Zone(2, 0, 0, "[7,11]", "hunter");
  // Task 11 is handed out from "trader", not from its zone's "hunter". If the second zone went on
  // as well, 11 from "hunter" would count as a new task and show up in the journal.
  story->AddTarget(7, "trader");
  story->AddTarget(11, "trader");
  journal->Take();

  // The first zone goes on with 9; the second zone's 11 (from its hunter) does not follow.
  Prize(PrizeEvent::Phase::Received, 7);
  EXPECT_EQ(Task(7)->got_prize, 1);
  // Zone 1 is the first to list 7, and 9 follows 7 in "[5,7,9]". Its sender is the character of
  // that zone.
  EXPECT_THAT(journal->Take(), ElementsAre("New 9"));
  EXPECT_EQ(Task(9)->sender, "trader");
  // 9 ends the chain, and 11, whose zone lists it last, ends its own.
  Prize(PrizeEvent::Phase::Received, 9);
  EXPECT_THAT(journal->Take(), IsEmpty());
  Prize(PrizeEvent::Phase::Received, 11);
  EXPECT_THAT(journal->Take(), IsEmpty());
  // A task no zone lists is noted and hands out nothing.
  Target(12, 33);
  story->AddTarget(12, "trader");
  journal->Take();
  Prize(PrizeEvent::Phase::Received, 12);
  EXPECT_EQ(Task(12)->got_prize, 1);
  EXPECT_THAT(journal->Take(), IsEmpty());
  // Tasks 7, 11, 9 and 12: no step above added a row beyond these.
  EXPECT_EQ(Tasks().size(), 4u);

  Target(13, 33);
  // Task 5 also opens the list of zone 1, but here it follows 13, so it comes from "smith".
  Zone(3, 0, 0, "[13,5]", "smith");
  story->AddTarget(13, "smith");
  journal->Take();
  Prize(PrizeEvent::Phase::Received, 13);
  EXPECT_THAT(journal->Take(), ElementsAre("New 5"));
  EXPECT_EQ(Task(5)->sender, "smith");

  // The player was never given a task 99, so there is no row to note the prize in, and the event
  // ends with one error line.
  bus().Invoke(PrizeEvent{.phase = PrizeEvent::Phase::Received, .targetID = 99});
  EXPECT_EQ(world->TakeErrorLines("No metrics Targets row 99").size(), 1u);
}

}  // namespace
}  // namespace story_test
