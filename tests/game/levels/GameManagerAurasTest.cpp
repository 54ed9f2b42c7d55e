/*
 * Builds a small level out of dictionary rows, waypoints and two aura templates, then checks which
 * waypoints are marked after each rebuild. A test adds or completes targets and level events,
 * raises a target event, and reads the level's aura list back as sorted text. Zones, open targets
 * and level events are three separate sources of marks, and a waypoint named by several of them
 * still gets one aura. The set-up itself ends with a first rebuild, so the auras of zones 1 and 3
 * already stand when a test body starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/characters/WaypointManager.h"
#include "game/events/TargetEvent.h"
#include "game/levels/GameManager.h"
#include "support/CharacterTestWorld.h"

namespace {

using character_test::Row;

// A level whose manifest names zones 1 (type 11 on Waypoint1), 3 (a barrier
// of target 5, type 3 on Waypoint3), 31 and 32 (no aura) and 9 (on no
// waypoint), with waypoints 1 to 6, the two aura templates and a rebuild at
// every target event.
class AurasWorld : public character_test::CharacterWorld {
 public:
  void SetUp() override {
    CharacterWorld::SetUp();
    scene = world.scenes().GetActiveScene()->name();
    // The templates make bare objects, since only name and position are read back. Instances carry
    // the suffix "(Clone)", which the expected lists and LiveAuras rely on.
    for (const char* name : {"Aura", "ZoneAura"})
      world.resources().RegisterTemplate(
          std::string("Test/") + name,
          [name](engine::World& w, engine::GameObject* p) { return w.CreateObject(name, p); });
    auto manifest = Row<DictTypes::OnLevelManifest>(1);
    manifest->scene_name = scene;
    manifest->main_scenario_min = 0;
    manifest->main_scenario_max = 100;
    manifest->main_scenario_exceptions = "0";
    manifest->OnLevelZones = "[1,3,31,32,9]";
    manifest->OnLevelItems = manifest->OnLevelAnimals = manifest->FriendlyRoutes =
        manifest->EnemiesRoutes = manifest->OnLevelEvents = "0";
    dictionary().AddRowData(manifest);
    Zone(1, 11, "0", "0");
    Zone(3, 3, "Barrier", "[5]");
    Zone(31, 31, "0", "0");
    Zone(32, 32, "0", "0");
    Zone(9, 1, "0", "0");
    for (int number = 1; number <= 6; ++number)
      Build([&] {
        engine::GameObject* point = world.CreateObject("Waypoint" + std::to_string(number));
        point->SetTag(WaypointManager::kTag);
        point->transform()->SetPosition({static_cast<float>(number) * 10, 0, 0});
        // Waypoint 4 holds zone 31, which gives no aura, so a mark there has to come from
        // somewhere else. Waypoints 2, 5 and 6 hold no zone at all and are free for targets and
        // events.
        point->AddComponent<WaypointManager>()->zonePointID = number == 1   ? 1
                                                              : number == 3 ? 3
                                                              : number == 4 ? 31
                                                                            : 0;
        return point;
      });
    world.CreateObject("Barrier");
    level = Build([&] {
      auto* made = world.CreateObject("Level")->AddComponent<GameManager>();
      made->waypointAuraPrefab = world.resources().LoadTemplate("Test/Aura");
      made->zonePointAuraPrefab = world.resources().LoadTemplate("Test/ZoneAura");
      return made;
    });
    world.Frames(1);
  }

  DataManager& dictionary() { return *G::O->Dictionary; }
  void Zone(int id, int type, const std::string& collider, const std::string& targets) {
    auto zone = Row<DictTypes::OnLevelZone>(id);
    zone->zone_type = type;
    zone->collider_id = collider;
    zone->target_id = targets;
    dictionary().AddRowData(zone);
  }
  // A dictionary target finishing at `waypoint` in `location`, and its open metrics row.
  void Target(int id, int type, int waypoint, const std::string& location = {}) {
    auto target = Row<DictTypes::Targets>(id);
    target->target_type = type;
    target->finish_zone = waypoint;
    target->location_name = location.empty() ? scene : location;
    dictionary().AddRowData(target);
    Open(id);
  }
  // Adds only the metrics row, left uncompleted. Called on its own it makes an open target that
  // the dictionary does not know, as the test of missing rows needs.
  void Open(int dictID) {
    auto row = Row<MetricsTypes::Targets>();
    row->target_dict_id = dictID;
    metrics().AddRowData(row);
  }
  void Complete(int dictID) {
    // Goes on after a match, so a target opened more than once has all of its rows closed.
    for (const auto& row : metrics().GetTableData<MetricsTypes::Targets>())
      if (row->target_dict_id == dictID) {
        row->completed = 1;
        metrics().UpdateRowData(row);
      }
  }
  void LevelEvent(int id, int type, int waypoint, const std::string& targets,
                  const std::string& friendlyRoutes = "0") {
    // The event belongs to this scene and has no enemy routes, so what a test sees comes from the
    // type, the waypoint, the targets and the friendly routes.
    auto row = Row<DictTypes::OnLevelEvents>(id);
    row->event_type = type;
    row->waypoint_id = waypoint;
    row->targets_id = targets;
    row->FriendlyRoutes = friendlyRoutes;
    row->EnemiesRoutes = "0";
    row->location_name = scene;
    dictionary().AddRowData(row);
  }
  void TargetEvent() {
    G::O->EventsServer->Invoke(::TargetEvent{.status = ::TargetEvent::Status::Completed});
  }
  // The waypoints that hold an aura, by the aura's x (ten per waypoint number).
  std::vector<std::string> Auras() {
    std::vector<std::string> out;
    // Follows the level's own list and skips references whose aura is gone. An aura at x = 30
    // reads as waypoint 3. The result is sorted, so the tests do not depend on the order of
    // placing.
    for (const engine::Ref<engine::GameObject>& aura : level->waypointAuras) {
      if (!aura) continue;
      const auto number = static_cast<int>(aura->transform()->position().x / 10);
      out.push_back(aura->name() + " " + std::to_string(number));
    }
    std::sort(out.begin(), out.end());
    return out;
  }
  // Counts the objects in the world instead of the list's entries: an aura dropped from the list
  // but left standing would make the two differ.
  std::size_t LiveAuras() { return Named("Aura(Clone)").size() + Named("ZoneAura(Clone)").size(); }

  std::string scene;
  GameManager* level = nullptr;
};

// Zones 31 and 32 give no aura and zone 9 has no waypoint to stand on. Target 5 has no metrics row
// yet, and that must not count as done: the barrier stays.
TEST_F(AurasWorld, TheSetUpMarksTheZonesAndAnOpenBarrierKeepsItsCollider) {
  EXPECT_EQ(Auras(), (std::vector<std::string>{"ZoneAura(Clone) 1", "ZoneAura(Clone) 3"}));
  EXPECT_TRUE(world.Find("Barrier"));
  EXPECT_TRUE(world.log().Contains("auras: Waypoint1 Waypoint3"));
}

// Targets 10 and 11 share waypoint 2 and give one aura. Target 13 belongs to another scene and
// target 14 is of type 4, so waypoint 6 stays bare although both name it.
TEST_F(AurasWorld, EachRebuildMarksEveryWaypointOnceForTheOpenTargetsOfThisScene) {
  Target(10, 11, 2);
  Target(11, 11, 2);
  Target(12, 1, 5);
  Target(13, 12, 6, "Street");
  Target(14, 4, 6);
  Target(15, 11, 1);  // zone 1 has marked it already
  Target(5, 3, 0);
  TargetEvent();
  EXPECT_EQ(Auras(), (std::vector<std::string>{"Aura(Clone) 2", "Aura(Clone) 5",
                                               "ZoneAura(Clone) 1", "ZoneAura(Clone) 3"}));

  // The barrier's target done: the collider goes and its waypoint has no aura.
  Complete(5);
  Complete(12);
  TargetEvent();
  // The frame lets the destruction of the collider and of the replaced auras take effect before
  // they are looked for.
  world.Frames(1);
  EXPECT_FALSE(world.Find("Barrier"));
  EXPECT_EQ(Auras(), (std::vector<std::string>{"Aura(Clone) 2", "ZoneAura(Clone) 1"}));
  // The list holds exactly the last rebuild's auras, and the older ones are gone.
  EXPECT_EQ(LiveAuras(), 2u);
  EXPECT_TRUE(world.log().Contains("auras: Waypoint1 Waypoint2"));
}

// Event 1 gives waypoint 4 its aura, while event 3 gives waypoint 6 none because target 21 is not
// open. Event 4 has no waypoint and acts through its route list: the friend on route 7 changes tag
// and side, the one on route 8 keeps both.
TEST_F(AurasWorld, LevelEventsOfAnOpenTargetMarkTheirWaypointsAndTurnTheRoutesFriendsHostile) {
  Target(20, 4, 0);
  LevelEvent(1, 31, 4, "[20]");
  LevelEvent(2, 33, 1, "[20]");  // marked by its zone
  LevelEvent(3, 33, 6, "[21]");  // another target's
  LevelEvent(4, 2, 0, "[20]", "[7]");
  auto friendOf = [&](int route) {
    return Creature("Friend", BaseCharacterManager::kCharacterTag, {0, 0, 0},
                    [route](CharacterManager& c) {
                      c.playerSide = 1;
                      c.routeID = route;
                    });
  };
  CharacterManager* turned = friendOf(7);
  CharacterManager* stays = friendOf(8);
  TargetEvent();
  EXPECT_EQ(Auras(),
            (std::vector<std::string>{"Aura(Clone) 4", "ZoneAura(Clone) 1", "ZoneAura(Clone) 3"}));
  EXPECT_TRUE(world.log().Contains("Waypoint: 4"));
  EXPECT_TRUE(turned->CompareTag(BaseCharacterManager::kEnemyTag));
  EXPECT_EQ(turned->playerSide, 2);
  EXPECT_TRUE(stays->CompareTag(BaseCharacterManager::kCharacterTag));
  EXPECT_EQ(stays->playerSide, 1);
}

// The first rebuild hides the object while target 26 is open, so the second has to find it
// although it is inactive. The pointer is kept from the start for the same reason.
TEST_F(AurasWorld, TheParticlesFollowTarget26EvenWhenHidden) {
  engine::GameObject* particles = world.CreateObject(GameManager::kParticles);
  Target(26, 4, 0);
  TargetEvent();
  EXPECT_FALSE(particles->activeSelf());
  Complete(26);
  TargetEvent();
  EXPECT_TRUE(particles->activeSelf());
}

// Zone 40 stands between two good zones and target 77 is opened before target 10, so stopping at
// the first missing row would lose an aura. Each gap must give exactly one error line.
TEST_F(AurasWorld, RowsThatAreMissingAreLoggedAndTheRebuildGoesOn) {
  auto manifest = dictionary().GetRowData<DictTypes::OnLevelManifest>(1);
  manifest->OnLevelZones = "[1,40,3]";
  dictionary().UpdateRowData(manifest);
  Open(77);
  Target(10, 11, 2);
  TargetEvent();
  EXPECT_EQ(world.TakeErrorLines("no OnLevelZone row 40").size(), 1u);
  EXPECT_EQ(world.TakeErrorLines("no Targets row 77").size(), 1u);
  EXPECT_EQ(Auras(),
            (std::vector<std::string>{"Aura(Clone) 2", "ZoneAura(Clone) 1", "ZoneAura(Clone) 3"}));
}

// The set-up has already placed two auras with the templates present. The rebuild must still
// remove those, leaving both the list and the world empty.
TEST_F(AurasWorld, WithoutTemplatesNoAuraIsPlaced) {
  level->waypointAuraPrefab = nullptr;
  level->zonePointAuraPrefab = nullptr;
  Target(10, 11, 2);
  TargetEvent();
  world.Frames(1);
  EXPECT_TRUE(level->waypointAuras.empty());
  EXPECT_EQ(LiveAuras(), 0u);
  EXPECT_TRUE(world.log().Contains("auras: none"));
}

}  // namespace
