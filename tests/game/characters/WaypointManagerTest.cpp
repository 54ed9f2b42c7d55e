// Waypoints: the player's entry and its steps (spawn routines, level events,
// zones and barriers, sleep offers, bites, sleepers) and the reports of the
// player and of route characters.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/characters/EventLoot.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/WaypointManager.h"
#include "support/RouteTestWorld.h"

namespace {

using route_test::kFrame;
using route_test::RouteLog;

// A searchable object that keeps the level event that unlocked it.
class UnlockedLoot : public engine::Behaviour, public EventLoot {
 public:
  // Stays 0 until an event unlocks the object; the test that reads it numbers its events from 40,
  // so 0 can only mean that no call came.
  int eventID = 0;
  void ActivateForEvent(int id) override { eventID = id; }
};
using route_test::RouteWorld;

const engine::Vector3 kInside{0.0f, 0.0f, 10.0f};
const engine::Vector3 kOutside{0.0f, 0.0f, -10.0f};

class WaypointManagerTest : public RouteWorld {
 public:
  // Waypoint 3 at kInside with the player standing outside it.
  void SetUp() override {
    RouteWorld::SetUp();
    Floor();
    // The player starts outside the volume, so that the first Enter() is a real crossing and no
    // arrival is logged before it.
    body = Player(kOutside);
    StartGame();
    // The routes the waypoints raise, taken by no one here.
    for (int id : {11, 12, 13, 14}) EnemyRoute(id, "[99]", 1, 3, 0);
    FriendlyRoute(21, "[99]", 1, 3, 0);
  }

  WaypointManager* Three(const std::function<void(WaypointManager&)>& tune = {}) {
    return Waypoint(3, kInside, {4.0f, 2.0f, 4.0f}, tune);
  }
  // The enemy routes raised so far.
  std::vector<int> EnemyRoutes() const {
    // Route IDs in the order they were raised, repeats included. A route event with enemiesRouteID
    // 0 is not an enemy route and is left out, so friendly routes raised beside them do not
    // disturb the comparison.
    std::vector<int> out;
    for (const RouteLog::Entry& e : log->Routes())
      if (e.route.enemiesRouteID != 0) out.push_back(e.route.enemiesRouteID);
    return out;
  }
  int FriendlyRoutes() const {
    int n = 0;
    for (const RouteLog::Entry& e : log->Routes()) n += e.route.friendlyRouteID != 0 ? 1 : 0;
    return n;
  }
  // Tests read the log straight after Enter() or Leave(), so Move has to bring the crossing about
  // before it returns.
  void Enter() { Move(*body, kInside); }
  void Leave() { Move(*body, kOutside); }
  // The added half rounds to the nearest whole frame. Without it a quotient such as 124.999 would
  // be cut to 124 and the wait would end one frame short.
  void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

  PlayerManager* body = nullptr;
};

TEST_F(WaypointManagerTest, TheFirstRowNamingTheWaypointStartsTheOnlyRoutine) {
  for (int id : {7, 9}) {
    // The row is filled through the returned reference, and StoreLevelEvents() has to follow
    // before the player enters, or the waypoint would not see these values.
    DictTypes::OnLevelEvents& row = LevelEvent(id, 0, 3);
    row.EnemiesRoutes = id == 7 ? "[11]" : "[12]";
    row.delay = 1;
    row.max_enemies_in_zone = 5;
  }
  StoreLevelEvents();
  Manifest(1, "[7,9]");
  WaypointManager* waypoint = Three();
  Enter();
  Wait(2.5f);
  // With a delay of 1, routes come at about 1 and 2 seconds, both from row 7. Route 12 never
  // appears, because a second matching row does not start a routine beside the running one.
  EXPECT_EQ(EnemyRoutes(), (std::vector<int>{11, 11}));
  EXPECT_TRUE(waypoint->spawnRoutine.running());
  // The ID moves on to the last matching row although the routine still works through row 7, so
  // spawnEventID does not tell which row is being spawned.
  EXPECT_EQ(waypoint->spawnEventID, 9);
}

TEST_F(WaypointManagerTest, ManifestRowsApplyByScenePlaceInTheStoryAndExceptions) {
  // The story place is always 3. Both ends of the range belong to it: 1 to 3 and 3 to 5 apply, 1
  // to 2 does not. The exceptions "0" and "[]" exclude nothing, "[2,3]" excludes 3 although it
  // lies in range, and text that is no list makes the row not apply.
  struct Case {
    const char* name;
    const char* scene;
    int min, max;
    const char* exceptions;
    int m;
    bool applies;
  } cases[] = {
      {"in range", "Street", 1, 5, "0", 3, true},
      {"lower end", "Street", 3, 5, "0", 3, true},
      {"upper end", "Street", 1, 3, "0", 3, true},
      {"below", "Street", 4, 5, "0", 3, false},
      {"above", "Street", 1, 2, "0", 3, false},
      {"other scene", "SampleScene", 1, 5, "0", 3, false},
      {"M excepted", "Street", 1, 5, "[2,3]", 3, false},
      {"others excepted", "Street", 1, 5, "[2,4]", 3, true},
      {"empty list", "Street", 1, 5, "[]", 3, true},
      {"no list", "Street", 1, 5, "three", 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DictTypes::OnLevelManifest row;
    row.scene_name = c.scene;
    row.main_scenario_min = c.min;
    row.main_scenario_max = c.max;
    row.main_scenario_exceptions = c.exceptions;
    EXPECT_EQ(LevelManifest::Applies(row, "Street", c.m), c.applies);
  }
}

TEST_F(WaypointManagerTest, ZoneFillingCountsBeforeTheWaitAndStopsWhenThePlayerLeaves) {
  DictTypes::OnLevelEvents& row = LevelEvent(4, 0, 3);
  row.EnemiesRoutes = "[11]";
  row.FriendlyRoutes = "[21]";
  // The routine counts the occupants, waits the delay, then raises its routes, so a decision rests
  // on a count that is one delay old.
  row.delay = 2;
  row.max_enemies_in_zone = 2;
  StoreLevelEvents();
  Manifest(1, "[4]");
  Three();
  Enter();
  // Two enemies walk in during the first wait: the count before it was 0.
  Wait(1.0f);
  // Switched off so that they stay where they are put and leave the player alone; an inactive
  // enemy still counts as an occupant.
  Enemy(kInside + engine::Vector3(1.0f, 0.0f, 0.0f))->isActive = false;
  Enemy(kInside - engine::Vector3(1.0f, 0.0f, 0.0f))->isActive = false;
  Wait(1.2f);
  // The first count found 0 occupants, so the routes are raised at 2 seconds although two enemies
  // stand there by then. The next count finds 2, which is not below the limit of 2, and raises
  // nothing.
  EXPECT_EQ(EnemyRoutes(), (std::vector<int>{11}));
  EXPECT_EQ(FriendlyRoutes(), 1);
  ASSERT_FALSE(log->Routes().empty());
  EXPECT_EQ(log->Routes().front().route.permanentPatrolZoneID, 3);
  EXPECT_NEAR(log->Routes().front().time, 2.0f, 0.1f);
  Wait(4.0f);
  EXPECT_EQ(EnemyRoutes().size(), 1u) << "two counted occupants fill a zone of 2";

  for (engine::GameObject* enemy : world.FindGameObjectsWithTag("Enemy")) world.Destroy(enemy);
  Wait(6.0f);
  // Six seconds span three delays but add only two routes, since the emptied zone has to be
  // counted first and a full wait follows that count.
  EXPECT_EQ(EnemyRoutes().size(), 3u) << "one enemy route per delay once the zone is empty";
  EXPECT_EQ(FriendlyRoutes(), 3);
  Leave();
  Wait(6.0f);
  EXPECT_EQ(EnemyRoutes().size(), 3u);
}

TEST_F(WaypointManagerTest, BodiesWithLootFillTheZone) {
  DictTypes::OnLevelEvents& row = LevelEvent(4, 0, 3);
  row.EnemiesRoutes = "[11]";
  row.delay = 1;
  row.max_enemies_in_zone = 2;
  StoreLevelEvents();
  Manifest(1, "[4]");
  WaypointManager* waypoint = Three();
  for (float x : {-1.0f, 1.0f}) {
    engine::GameObject* loot = world.CreateObject("Body");
    loot->SetTag("DeadEnemyWithLoot");
    // High above the zone: only x and z count.
    loot->transform()->SetPosition(kInside + engine::Vector3(x, 30.0f, 1.0f));
  }
  // Lootable bodies count like living enemies, and the count can be taken before anyone has
  // entered.
  EXPECT_EQ(waypoint->CountZoneOccupants(), 2);
  Enter();
  Wait(3.5f);
  // The limit of 2 is reached from the start, so three delays pass without a single route.
  EXPECT_TRUE(EnemyRoutes().empty());
}

TEST_F(WaypointManagerTest, WavesRunRepeatPlusDifficultyTimes) {
  // A wave runs repeat + difficulty times. With repeat 0, difficulty 1 gives one run of 11 and 12,
  // and difficulty 2 gives two. Three entries are made in both cases, so at least one of them has
  // to stay silent.
  struct Case {
    int difficulty;
    std::vector<int> routes;
  } cases[] = {{1, {11, 12}}, {2, {11, 12, 11, 12}}};
  // Each case gets its own waypoint and event number, because the runs still left are kept on the
  // waypoint and must not carry over.
  int waypointNumber = 30;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty);
    log->entries.clear();
    G::O->PlayerData->diffLevel = c.difficulty;
    const int event = waypointNumber;
    DictTypes::OnLevelEvents& row = LevelEvent(event, 1, waypointNumber);
    row.EnemiesRoutes = "[11,12]";
    row.delay = 1;
    row.repeat = 0;
    StoreLevelEvents();
    Manifest(event, "[" + std::to_string(event) + "]");
    Waypoint(waypointNumber, kInside);
    for (int entry = 0; entry < 3; ++entry) {
      Enter();
      // Long enough for one whole run: route 11 comes at about 1 second and route 12 at about 2.
      Wait(2.5f);
      Leave();
    }
    EXPECT_EQ(EnemyRoutes(), c.routes);
    for (const RouteLog::Entry& e : log->Routes())
      EXPECT_EQ(e.route.permanentPatrolZoneID, waypointNumber);
    world.Destroy(world.Find("Waypoint" + std::to_string(waypointNumber)));
    // Without this the first case's manifest row would still be there when the second case enters
    // its waypoint.
    dictionary().DeleteRowData<DictTypes::OnLevelManifest>(event);
    Step(1);
    ++waypointNumber;
  }
}

TEST_F(WaypointManagerTest, LeavingMidWaveStopsItAndTheWaveStillCounts) {
  DictTypes::OnLevelEvents& row = LevelEvent(5, 1, 3);
  row.EnemiesRoutes = "[11,12,13]";
  row.delay = 1;
  StoreLevelEvents();
  Manifest(1, "[5]");
  WaypointManager* waypoint = Three();
  Enter();
  Wait(1.5f);
  // Route 11 came at 1 second and route 12 is due at 2. Leaving in between ends the routine at
  // once and clears the event ID, so 12 and 13 are never raised.
  Leave();
  EXPECT_FALSE(waypoint->spawnRoutine.running());
  EXPECT_EQ(waypoint->spawnEventID, 0);
  Wait(3.0f);
  EXPECT_EQ(EnemyRoutes(), (std::vector<int>{11}));
  Enter();
  Wait(4.0f);
  EXPECT_EQ(EnemyRoutes(), (std::vector<int>{11}));
  // The broken-off wave has used up its run, and -1 marks a wave with none left. Entering again
  // neither resumes at route 12 nor starts over.
  EXPECT_EQ(waypoint->repeatsLeft, -1);
}

TEST_F(WaypointManagerTest, ASpentWaveDoesNotHoldBackTheNextRow) {
  LevelEvent(5, 1, 3).EnemiesRoutes = "[11]";
  DictTypes::OnLevelEvents& fill = LevelEvent(6, 0, 3);
  fill.EnemiesRoutes = "[14]";
  fill.delay = 1;
  fill.max_enemies_in_zone = 3;
  StoreLevelEvents();
  Manifest(1, "[5,6]");
  WaypointManager* waypoint = Three();
  // Puts the waypoint in the state a finished wave leaves. isInit has to be set as well, so that
  // the entry takes repeatsLeft as it stands and does not count the runs afresh.
  waypoint->isInit = true;
  waypoint->repeatsLeft = -1;
  Enter();
  Wait(1.5f);
  // Only the first row that still has something to do takes the routine. Row 5 is spent, so row 6
  // gets its turn and raises 14 after its delay of 1.
  EXPECT_EQ(EnemyRoutes(), (std::vector<int>{14}));
}

TEST_F(WaypointManagerTest, TheBarrierGoesWithItsItemAndItsZoneEventWithItsFirstTask) {
  // Zone 3 of type 3 has the object "Barrier", the task list "[2]" and the item 6. The log is not
  // cleared between the visits below, so the zone events add up: one, then two, then still two.
  Zone(3, 3, "Barrier", "[2]", 6);
  Manifest(1, "0", "[3]");
  Three([](WaypointManager& w) {
    w.zonePointID = 3;
    w.zonePointType = 3;
  });
  world.CreateObject("Barrier");
  Enter();
  EXPECT_TRUE(world.Find("Barrier")) << "no plank yet";
  ASSERT_EQ(log->Zones().size(), 1u);
  Leave();

  // Now the item is in hand and task 2 exists but is open: the barrier goes, while the zone event
  // is still raised.
  Hold(6);
  Task(2, false);
  Enter();
  // The barrier is looked for only after a frame, which gives its removal time to take effect.
  Step(1);
  EXPECT_FALSE(world.Find("Barrier"));
  ASSERT_EQ(log->Zones().size(), 2u) << "the zone's first task is open";
  EXPECT_EQ(log->Zones().back().zonePointID, 3);
  EXPECT_EQ(log->Zones().back().zonePointType, 3);
  Leave();

  auto task = metrics().Find<MetricsTypes::Targets>(
      [](const MetricsTypes::Targets& t) { return t.target_dict_id == 2; });
  task->completed = 1;
  // Find hands out a row to edit, and the change counts for the waypoint only once it is written
  // back.
  metrics().UpdateRowData(task);
  Enter();
  EXPECT_EQ(log->Zones().size(), 2u) << "suppressed once the first task is complete";
  ASSERT_FALSE(log->Waypoints().empty());
  EXPECT_EQ(log->Waypoints().back().status, WaypointEvent::Status::Reached);
}

TEST_F(WaypointManagerTest, TheZoneEventComesBeforeThePlayersReached) {
  Zone(3, 2, "0", "[2]", 0);
  Manifest(1, "0", "[3]");
  // Zone 3 is listed by both manifest rows and is not merged into one event. The 4 in this row
  // adds nothing, as it is not this waypoint's zone.
  Manifest(2, "0", "[3,4]");
  Three([](WaypointManager& w) {
    w.zonePointID = 3;
    w.zonePointType = 2;
  });
  Enter();
  EXPECT_EQ(log->Kinds(), (std::vector<std::string>{"zone", "zone", "waypoint"}))
      << "a zone listed by two rows raises two events";
}

TEST_F(WaypointManagerTest, LevelEventsUnlockTheLootOfOpenTasks) {
  // Type 31 unlocks the loot only if the row's item is held, and otherwise raises the waypoint's
  // zone event. Type 33 does not ask for the item. No manifest row is stored, so these events do
  // not depend on one.
  struct Case {
    const char* name;
    int type;
    bool held;
    bool unlocked;
    bool zoneEvent;
  } cases[] = {
      {"31, item held", 31, true, true, false},
      {"31, item missing", 31, false, false, true},
      {"33", 33, false, true, false},
  };
  int number = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->entries.clear();
    // A different item for each case: the 140 held in the first case must not open the crate of
    // the second, which asks for 141.
    const int item = 100 + number;
    const std::string crate = "Crate" + std::to_string(number);
    DictTypes::OnLevelEvents& row = LevelEvent(number, c.type, number);
    row.targets_id = "[" + std::to_string(number) + "]";
    row.item_id = item;
    row.prefab_name = crate;
    StoreLevelEvents();
    Task(number, false);
    if (c.held) Hold(item);
    engine::GameObject* loot = world.CreateObject(crate);
    auto* handler = loot->AddComponent<UnlockedLoot>();
    Waypoint(number, kInside, {4.0f, 2.0f, 4.0f}, [](WaypointManager& w) { w.zonePointID = 9; });
    Enter();
    // Unlocking shows in two ways: the object gets the tag of a lootable body, and its EventLoot
    // component is told the ID of the event.
    EXPECT_EQ(loot->CompareTag("DeadEnemyWithLoot"), c.unlocked);
    EXPECT_EQ(handler->eventID, c.unlocked ? number : 0);
    EXPECT_EQ(log->Zones().size(), c.zoneEvent ? 1u : 0u);
    if (c.zoneEvent) {
      EXPECT_EQ(log->Zones().front().zonePointID, 9);
    }
    Leave();
    world.Destroy(world.Find("Waypoint" + std::to_string(number)));
    Step(1);
    ++number;
  }
}

TEST_F(WaypointManagerTest, ALevelEventOfADoneTaskOrAnotherSceneDoesNothing) {
  // Both rows would unlock the crate on their own. This one is stopped by its finished task, the
  // other, whose task is open, by its location name.
  DictTypes::OnLevelEvents& done = LevelEvent(1, 33, 3);
  done.targets_id = "[7]";
  done.prefab_name = "Crate";
  DictTypes::OnLevelEvents& elsewhere = LevelEvent(2, 33, 3);
  elsewhere.targets_id = "[8]";
  elsewhere.prefab_name = "Crate";
  elsewhere.location_name = "Elsewhere";
  StoreLevelEvents();
  Task(7, true);
  Task(8, false);
  engine::GameObject* loot = world.CreateObject("Crate");
  Three();
  Enter();
  EXPECT_FALSE(loot->CompareTag("DeadEnemyWithLoot"));
}

TEST_F(WaypointManagerTest, AMissingLootObjectIsLoggedAndTheArrivalGoesOn) {
  DictTypes::OnLevelEvents& row = LevelEvent(2, 33, 3);
  row.targets_id = "[4]";
  row.prefab_name = "NoSuchCrate";
  StoreLevelEvents();
  Task(4, false);
  Three();
  Enter();
  // The failed lookup must name the missing object in exactly one error line and must not cut the
  // entry short, so the player's arrival is still reported.
  EXPECT_EQ(world.TakeErrorLines("NoSuchCrate").size(), 1u);
  ASSERT_EQ(log->Waypoints().size(), 1u);
  EXPECT_EQ(log->Waypoints().front().status, WaypointEvent::Status::Reached);
}

TEST_F(WaypointManagerTest, ASleepingSpotOffersSleepAndShowsItsAuraWhileEnergyIsNotFull) {
  world.resources().RegisterTemplate("Test/Aura", [](engine::World& w, engine::GameObject* p) {
    return w.CreateObject("Aura", p);
  });
  // The template has to be in place before the waypoint is made, because the waypoint creates its
  // aura when it starts.
  level->templates.zonePointAuraPrefab = world.resources().LoadTemplate("Test/Aura");
  PlayerData& state = *G::O->PlayerData;
  state.energy = state.energyMax;
  WaypointManager* spot = Three([](WaypointManager& w) { w.zonePointType = 5; });
  Step(1);
  ASSERT_TRUE(spot->aura);
  EXPECT_FALSE(spot->aura->activeSelf());
  Enter();
  EXPECT_EQ(log->Statuses("iWantToSleep"), 0);
  Leave();

  // The offer reads the energy at the moment of entry, while the aura changes only on an
  // "energyChanged" notice. Between a change and its notice the two can therefore disagree.
  state.energy = state.energyMax - 3;
  EXPECT_FALSE(spot->aura->activeSelf()) << "the aura waits for the notice";
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "energyChanged"});
  EXPECT_TRUE(spot->aura->activeSelf());
  Enter();
  EXPECT_EQ(log->Statuses("iWantToSleep"), 1);
  state.energy = state.energyMax;
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "Profile"});
  EXPECT_TRUE(spot->aura->activeSelf()) << "other notices leave it";
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = "energyChanged"});
  EXPECT_FALSE(spot->aura->activeSelf());
}

// The worm's lifetime counts from the bite that made it. A second entry while it is out neither
// adds a worm nor restarts the two seconds, and once it is gone the next entry bites again.
TEST_F(WaypointManagerTest, ABiteShowsTheWormForTwoSecondsAndASecondBiteMeanwhileDoesNothing) {
  world.resources().RegisterTemplate("Test/Worm", [](engine::World& w, engine::GameObject* p) {
    return w.CreateObject("Worm", p);
  });
  WaypointManager* point = Three([&](WaypointManager& w) {
    w.zonePointType = 6;
    w.giantWormPrefab = world.resources().LoadTemplate("Test/Worm");
  });
  Enter();
  ASSERT_TRUE(point->giantWorm);
  EXPECT_EQ(Named("Worm(Clone)").size(), 1u);
  Leave();
  Enter();
  EXPECT_EQ(Named("Worm(Clone)").size(), 1u);
  Wait(1.8f);
  EXPECT_TRUE(point->giantWorm);
  Wait(0.2f);
  // The reference reads as empty once the worm is destroyed, which is what lets a later entry bite
  // again.
  EXPECT_FALSE(point->giantWorm) << "gone 2 s after the first bite";
  EXPECT_TRUE(Named("Worm(Clone)").empty());
  Leave();
  Enter();
  EXPECT_EQ(Named("Worm(Clone)").size(), 1u) << "the next bite";
}

TEST_F(WaypointManagerTest, ABitePointOfTheWormBossIsSwitchedOff) {
  engine::GameObject* boss = world.CreateObject("Boss");
  boss->SetTag("WormBossAttack");
  // Built by hand because the waypoint has to hang below the tagged boss. The tag is set before
  // the waypoint starts, since the start is when its type turns from 6 to -1.
  WaypointManager* point = Build([&] {
    engine::GameObject* volume = world.CreateObject("Waypoint8", boss);
    auto* w = volume->AddComponent<WaypointManager>();
    w->zonePointType = 6;
    return w;
  });
  Step(1);
  EXPECT_EQ(point->zonePointType, -1);
}

TEST_F(WaypointManagerTest, ThePlayerAndRouteCharactersReportTheirArrivals) {
  Three();
  // Stands well away from waypoint 3 and from the walkers' starting place at x -10, so a walker
  // touches one waypoint at a time.
  Waypoint(50, {10.0f, 0.0f, 0.0f});
  Enter();
  Leave();
  auto reports = log->Waypoints();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].status, WaypointEvent::Status::Reached);
  EXPECT_EQ(reports[1].status, WaypointEvent::Status::Leaved);
  for (const WaypointEvent& ev : reports) {
    EXPECT_EQ(ev.waypointID, 3);
    // The player reports as character 0; route characters below report their enemyTypeID, here 6.
    EXPECT_EQ(ev.characterID, 0);
  }

  // A route character reports at the waypoint its route ends at, and at waypoint 50 whatever its
  // route. routeType decides which field carries route 4: 1 fills friendlyRouteID, 2 fills
  // enemiesRouteID, and the other stays 0.
  struct Case {
    const char* name;
    int routeType;
    int last;
    engine::Vector3 to;
    int waypoint;
  } cases[] = {
      {"friendly at its waypoint", 1, 3, kInside, 3},
      {"enemy at its waypoint", 2, 3, kInside, 3},
      {"enemy through 50", 2, 0, {10.0f, 0.0f, 0.0f}, 50},
      {"friendly through 50", 1, 0, {10.0f, 0.0f, 0.0f}, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log->entries.clear();
    CharacterManager* walker = Enemy({-10.0f, 0.0f, 0.0f}, [&](CharacterManager& w) {
      w.enemyTypeID = 6;
      w.routeID = 4;
      w.routeType = c.routeType;
      w.lastWaypointID = c.last;
    });
    walker->transform()->SetPosition(c.to);
    Step(2);
    reports = log->Waypoints();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, WaypointEvent::Status::Reached);
    EXPECT_EQ(reports[0].waypointID, c.waypoint);
    EXPECT_EQ(reports[0].characterID, 6);
    EXPECT_EQ(reports[0].friendlyRouteID, c.routeType == 1 ? 4 : 0);
    EXPECT_EQ(reports[0].enemiesRouteID, c.routeType == 2 ? 4 : 0);
    walker->transform()->SetPosition({-10.0f, 0.0f, 0.0f});
    Step(2);
    // A walker passing through 50 with last waypoint 0 adds nothing when it leaves, so its count
    // stays at 1.
    EXPECT_EQ(log->Waypoints().size(), c.last != 0 ? 2u : 1u) << "Leaved at its own waypoint only";
    world.Destroy(walker->gameObject());
    Step(1);
  }
}

TEST_F(WaypointManagerTest, ACharacterElsewhereOnItsRouteOrWithoutOneReportsNothing) {
  Three();
  // 0 stands for a character without a route and 5 for one bound for another waypoint; neither
  // belongs to waypoint 3.
  for (int last : {0, 5}) {
    CharacterManager* walker =
        Enemy({-10.0f, 0.0f, 0.0f}, [&](CharacterManager& w) { w.lastWaypointID = last; });
    walker->transform()->SetPosition(kInside);
    Step(2);
    world.Destroy(walker->gameObject());
    Step(1);
  }
  EXPECT_TRUE(log->Waypoints().empty());
}

// Sets the character's last waypoint when waypoint 50 reports it, as a story step might.
class RouteChanger : public engine::Behaviour {
 public:
  // A Ref, so the check in OnWaypoint also holds if the character is destroyed while the listener
  // lives on.
  engine::Ref<CharacterManager> character;
  int to = 0;
  void OnWaypoint(WaypointEvent& ev) {
    if (character && ev.waypointID == WaypointManager::kReportingWaypoint)
      character->lastWaypointID = to;
  }
};

TEST_F(WaypointManagerTest, WaypointFiftyReportsFirstAndTheRouteIsReadAgainAfterIt) {
  Waypoint(50, kInside);
  CharacterManager* walker = Enemy({-10.0f, 0.0f, 0.0f}, [](CharacterManager& w) {
    w.enemyTypeID = 6;
    w.routeID = 4;
    w.routeType = 2;
  });
  auto* changer = world.CreateObject("Changer")->AddComponent<RouteChanger>();
  changer->character = walker;
  changer->to = 50;
  // The listener runs inside the first report, before the waypoint goes on. There it turns
  // lastWaypointID from 0 to 50.
  G::O->EventsServer->AddListener(changer, &RouteChanger::OnWaypoint);
  walker->transform()->SetPosition(kInside);
  Step(2);
  const auto reports = log->Waypoints();
  // Had the waypoint kept the 0 it could read before reporting, the second event would be missing.
  // The listener also hears that second event and sets 50 again, which changes nothing.
  ASSERT_EQ(reports.size(), 2u) << "the report, then the arrival at the route's new waypoint";
  for (const WaypointEvent& ev : reports) {
    EXPECT_EQ(ev.waypointID, 50);
    EXPECT_EQ(ev.enemiesRouteID, 4);
  }
}

TEST_F(WaypointManagerTest, AnEventRowMissingFromTheDictionaryIsADataError) {
  Manifest(1, "[77]");
  Three();
  Enter();
  const auto caught = world.TakeCaughtExceptions();
  // The world catches the exception thrown during the entry, so it has to be taken from there and
  // does not end the test by itself.
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_NE(caught.front().find("No row with ID 77"), std::string::npos);
}

// The sleeping zombie's controller: lying until "StandingUp", then the stand-up state that
// carries the hook, then idle.
std::shared_ptr<const engine::AnimatorController> SleeperController() {
  // Works on a copy, so the ordinary NPC controller stays free of the sleeping states. "Idle",
  // where the stand-up leads, comes from that copy.
  auto made =
      std::make_shared<engine::AnimatorController>(*npc_test::NpcController(npc_test::Rig::Melee));
  made->parameters.push_back({"StandingUp", engine::AnimatorParameterType::Bool, 0, 0, false});
  engine::AnimatorLayer& layer = made->layers.front();
  auto hook = std::make_shared<HitAnimatorStateMachineBehaviour>();
  // Four lying poses with the same way out: whichever one the sleeper is in, setting "StandingUp"
  // takes it to the single stand-up state.
  for (int i = 1; i <= 4; ++i) {
    engine::AnimatorState lying;
    lying.name = lying.clip.name = "Lying" + std::to_string(i);
    lying.clip.length = 1.0f;
    lying.clip.loop = true;
    layer.states.push_back(lying);
    layer.transitions.push_back({lying.name,
                                 "Standing Up1",
                                 {{engine::AnimatorConditionMode::If, "StandingUp", 0}},
                                 false,
                                 1.0f,
                                 0.1f});
  }
  engine::AnimatorState up;
  up.name = up.clip.name = "Standing Up1";
  up.clip.length = 1.0f;
  up.behaviours.push_back(hook);
  layer.states.push_back(up);
  // No condition here: the stand-up clip plays to its end and then passes to "Idle" by itself.
  layer.transitions.push_back({"Standing Up1", "Idle", {}, true, 1.0f, 0.1f});
  return made;
}

TEST_F(WaypointManagerTest, ASleeperLiesInactiveUntilThePlayerEntersItsWaypointThenAttacks) {
  // Enough to outlast the attacks: at 5 a hit the player would need 200 of them to die before the
  // test is over.
  body->hp = 1000;
  Three();
  CharacterManager* sleeper = Enemy(kInside + engine::Vector3(1.0f, 0.0f, 0.0f));
  sleeper->animator->SetController(SleeperController());
  sleeper->attackDamage = 5;
  HeroEvent ready{.status = HeroEvent::Status::Ready};
  sleeper->OnGameStarted(ready);
  Step(1);
  EventData route;
  // Generation type 3 makes the character a sleeper, and finish_zone names the waypoint whose
  // entry wakes it.
  route.generation_type = 3;
  route.finish_zone = 3;
  route.speed = 2.0f;
  sleeper->SetEvent(route);
  // Time in which nothing may happen: the player is still outside, so the sleeper has to remain
  // untouchable, with its collider off and a tag that searches for "Enemy" do not match.
  Step(30);
  EXPECT_FALSE(sleeper->isActive);
  EXPECT_TRUE(sleeper->gameObject()->CompareTag("SleepingEnemy"));
  EXPECT_FALSE(sleeper->coll->enabled());
  EXPECT_EQ(sleeper->currentWaypoint, 3);
  EXPECT_TRUE(sleeper->animator->CurrentStateName(0).starts_with("Lying"));

  Enter();
  ASSERT_TRUE(StepUntil(180, [&] { return sleeper->isActive; }));
  EXPECT_TRUE(sleeper->gameObject()->CompareTag("Enemy"));
  EXPECT_TRUE(sleeper->coll->enabled());
  EXPECT_GE(Growls(), 1u);
  // Read only after the waking, so that the drop awaited next can come only from the enemy now
  // active.
  const float before = body->hp;
  EXPECT_TRUE(StepUntil(600, [&] { return body->hp < before; })) << "the woken enemy attacks";
}

}  // namespace
