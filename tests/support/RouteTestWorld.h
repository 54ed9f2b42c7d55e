#pragma once

// The NPC test level (NpcTestWorld.h) made ready for waypoints and routes: a
// recorder of the waypoint, zone, route and status events, waypoint volumes
// with their areas, patrol points, the dictionary rows of routes, level
// events, zones and the manifest (for the scene the test runs in), the
// metrics rows of tasks and inventory, and a walk of the player's body into
// and out of a volume.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/characters/WaypointManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/RouteEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/WaypointEvent.h"
#include "game/events/ZoneEvent.h"
#include "support/NpcTestWorld.h"

namespace route_test {

using npc_test::kFrame;
using startup_test::Row;

// Everything the waypoints and the routes raise, in order, with the time it came.
class RouteLog : public engine::Behaviour {
 public:
  struct Entry {
    float time = 0;
    std::string kind;
    WaypointEvent waypoint;
    ZoneEvent zone;
    RouteEvent route;
    UpdateStatusEvent status;
  };
  std::vector<Entry> entries;

  void Listen(EventsServer& bus) {
    bus.AddListener(this, &RouteLog::OnWaypoint);
    bus.AddListener(this, &RouteLog::OnZone);
    bus.AddListener(this, &RouteLog::OnRoute);
    bus.AddListener(this, &RouteLog::OnStatus);
  }
  std::vector<WaypointEvent> Waypoints() const {
    std::vector<WaypointEvent> out;
    for (const Entry& e : entries)
      if (e.kind == "waypoint") out.push_back(e.waypoint);
    return out;
  }
  std::vector<ZoneEvent> Zones() const {
    std::vector<ZoneEvent> out;
    for (const Entry& e : entries)
      if (e.kind == "zone") out.push_back(e.zone);
    return out;
  }
  std::vector<Entry> Routes() const {
    std::vector<Entry> out;
    for (const Entry& e : entries)
      if (e.kind == "route") out.push_back(e);
    return out;
  }
  int Statuses(const std::string& type) const {
    int n = 0;
    for (const Entry& e : entries) n += e.kind == "status" && e.status.type == type ? 1 : 0;
    return n;
  }
  // The kinds in order, for the tests of the order of the steps.
  std::vector<std::string> Kinds() const {
    std::vector<std::string> out;
    for (const Entry& e : entries)
      if (e.kind != "status") out.push_back(e.kind);
    return out;
  }

  void OnWaypoint(WaypointEvent& ev) { entries.push_back({Now(), "waypoint", ev, {}, {}, {}}); }
  void OnZone(ZoneEvent& ev) { entries.push_back({Now(), "zone", {}, ev, {}, {}}); }
  void OnRoute(RouteEvent& ev) { entries.push_back({Now(), "route", {}, {}, ev, {}}); }
  void OnStatus(UpdateStatusEvent& ev) { entries.push_back({Now(), "status", {}, {}, {}, ev}); }

 private:
  float Now() const { return world().time().time(); }
};

class RouteWorld : public npc_test::NpcWorld {
 public:
  void SetUp() override {
    NpcWorld::SetUp();
    log = world.CreateObject("RouteLog")->AddComponent<RouteLog>();
    log->Listen(*G::O->EventsServer);
    scene = world.scenes().GetActiveScene()->name();
  }

  // "Waypoint<number>": tag "Waypoint", layer "Waypoints", a box trigger of `size` and a
  // renderer whose area matches it.
  WaypointManager* Waypoint(int number, const engine::Vector3& center,
                            const engine::Vector3& size = {4.0f, 2.0f, 4.0f},
                            const std::function<void(WaypointManager&)>& tune = {}) {
    return Build([&] {
      engine::GameObject* volume = world.CreateObject("Waypoint" + std::to_string(number));
      volume->SetTag(WaypointManager::kTag);
      volume->SetLayer(GameLayers::kWaypoints);
      volume->transform()->SetPosition(center);
      auto* box = volume->AddComponent<engine::BoxCollider>();
      box->SetSize(size);
      box->SetIsTrigger(true);
      volume->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
          engine::Bounds({0.0f, 0.0f, 0.0f}, size));
      auto* waypoint = volume->AddComponent<WaypointManager>();
      if (tune) tune(*waypoint);
      return waypoint;
    });
  }

  // A patrol point: a bare object tagged "PatrolPoint", or a child of `parent`.
  engine::GameObject* PatrolPoint(const engine::Vector3& at, engine::GameObject* parent = nullptr) {
    engine::GameObject* point = world.CreateObject("Point", parent);
    if (!parent) point->SetTag("PatrolPoint");
    point->transform()->SetPosition(at);
    return point;
  }

  // The manifest row that applies in this test's scene, listing `events` and `zones`.
  void Manifest(int id, const std::string& eventIDs, const std::string& zones = "0") {
    auto row = Row<DictTypes::OnLevelManifest>(id);
    row->scene_name = scene;
    row->main_scenario_min = 0;
    row->main_scenario_max = 100;
    row->main_scenario_exceptions = "0";
    row->OnLevelEvents = eventIDs;
    row->OnLevelZones = zones;
    dictionary().AddRowData(row);
  }
  DictTypes::OnLevelEvents& LevelEvent(int id, int type, int waypoint) {
    auto row = Row<DictTypes::OnLevelEvents>(id);
    row->event_type = type;
    row->waypoint_id = waypoint;
    row->EnemiesRoutes = "0";
    row->FriendlyRoutes = "0";
    row->targets_id = "0";
    row->location_name = scene;
    row->prefab_name = "0";
    events_.push_back(row);
    return *row;
  }
  // Stores the level events made so far.
  void StoreLevelEvents() {
    for (auto& row : events_) dictionary().AddRowData(row);
    events_.clear();
  }
  void Zone(int id, int type, const std::string& barrier, const std::string& tasks, int item) {
    auto row = Row<DictTypes::OnLevelZone>(id);
    row->zone_type = type;
    row->collider_id = barrier;
    row->target_id = tasks;
    row->item_id = item;
    row->location_name = scene;
    dictionary().AddRowData(row);
  }
  void Task(int targetDictID, bool completed) {
    auto row = Row<MetricsTypes::Targets>();
    row->target_dict_id = targetDictID;
    row->completed = completed ? 1 : 0;
    metrics().AddRowData(row);
  }
  void Hold(int item) {
    auto row = Row<MetricsTypes::Inventory>();
    row->item_id = item;
    row->count = "1";
    metrics().AddRowData(row);
  }
  void EnemyRoute(int id, const std::string& listed, int finishType, int finish, int delay,
                  int attack = 0, const std::string& circle = "0", int generation = 1) {
    auto row = Row<DictTypes::EnemiesRoutes>(id);
    row->enemy_type = listed;
    row->finish_zone_type = finishType;
    row->finish_zone = finish;
    row->delay = delay;
    row->generation_type = generation;
    row->speed = 3.5f;
    row->attack_type = attack;
    row->patrol_circle = circle;
    dictionary().AddRowData(row);
  }
  void FriendlyRoute(int id, const std::string& listed, int finishType, int finish, int delay,
                     int waiting = 0, int center = 0) {
    auto row = Row<DictTypes::FriendlyRoutes>(id);
    row->friendly_type = listed;
    row->finish_zone_type = finishType;
    row->finish_zone = finish;
    row->delay = delay;
    row->generation_type = 1;
    row->speed = 3.5f;
    row->is_waiting = waiting;
    row->animation = "0";
    row->is_center = center;
    dictionary().AddRowData(row);
  }
  void SendEnemyRoute(int id, int zone = 0) {
    G::O->EventsServer->Invoke(RouteEvent{
        .phase = RouteEvent::Phase::Began, .enemiesRouteID = id, .permanentPatrolZoneID = zone});
  }
  void SendFriendlyRoute(int id) {
    G::O->EventsServer->Invoke(
        RouteEvent{.phase = RouteEvent::Phase::Began, .friendlyRouteID = id});
  }

  // Puts the player's body at `at`; the trigger reports come with the next fixed step.
  void Move(PlayerManager& body, const engine::Vector3& at) {
    body.transform()->SetPosition(at);
    Step(2);
  }

  DataManager& dictionary() { return *G::O->Dictionary; }

  RouteLog* log = nullptr;
  std::string scene;

 private:
  std::vector<std::shared_ptr<DictTypes::OnLevelEvents>> events_;
};

}  // namespace route_test
