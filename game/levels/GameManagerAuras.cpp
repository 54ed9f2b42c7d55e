// The level controller's waypoint auras: the markers on the waypoints that
// the open zones, targets and level events point to, rebuilt at set-up and on
// every target event, with the two other effects of story progress that the
// rebuild applies (barriers of completed zones go, friends of a route named
// by an open target's level event turn hostile).

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/WaypointManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/levels/GameManager.h"

namespace {

// The zone constants are compared with OnLevelZone.zone_type.
constexpr int kBarrierZone = 3;
constexpr int kNoAuraZone1 = 31;
constexpr int kNoAuraZone2 = 32;
// The event constants are compared with OnLevelEvents.event_type. kLootEvent1 has the same number
// as kNoAuraZone1, but the two belong to different columns and must not be merged.
constexpr int kHostileEvent = 2;
constexpr int kLootEvent1 = 31;
constexpr int kLootEvent2 = 33;
constexpr int kEnemySide = 2;
constexpr const char* kWaypointPrefix = "Waypoint";

// `marked` lives for one rebuild and holds the numbers of the waypoints that already have an aura.
// Callers test it before placing one, so zones, targets and events that point at the same waypoint
// leave a single marker.
bool Marked(const std::vector<int>& marked, int waypointID) {
  return std::find(marked.begin(), marked.end(), waypointID) != marked.end();
}

// "0" stands for no targets, and text that IdList cannot read counts as an empty list, so such a
// row matches nothing.
bool Lists(const std::string& ids, int id) {
  if (ids == "0") return false;
  const std::vector<int> list = LevelManifest::IdList(ids).value_or(std::vector<int>{});
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Whether a target of the dictionary id `dictID` is completed.
bool Completed(DataManager& metrics, int dictID) {
  // One completed row is enough, even if another row for the same target is still open.
  for (const auto& row : metrics.GetTableData<MetricsTypes::Targets>())
    if (row->completed == 1 && row->target_dict_id == dictID) return true;
  return false;
}

}  // namespace

// The event's content is not read: the rebuild takes the whole state from the tables instead of
// patching single markers.
void GameManager::OnTargetEvent(TargetEvent&) {
  UpdateWaypointAuras();
}

engine::Routine GameManager::GenerateRandomAura() {
  for (;;) {
    co_await engine::Wait(9.0f);
    UpdateWaypointAuras();
  }
}

// Makes no checks of its own: the caller has made sure that `prefab` is set and that `waypointID`
// is not yet marked. The reference kept in waypointAuras lets the next rebuild destroy this aura,
// and the name added to auraNames_ feeds the change test there.
void GameManager::PlaceAura(const std::shared_ptr<engine::Template>& prefab,
                            engine::GameObject& waypoint, int waypointID,
                            std::vector<int>& marked) {
  marked.push_back(waypointID);
  engine::GameObject* aura =
      world().Instantiate(*prefab, waypoint.transform()->position(), engine::IdentityRotation());
  waypointAuras.push_back(aura);
  if (!auraNames_.empty()) auraNames_ += ' ';
  auraNames_ += waypoint.name();
}

// Zones are applied before open targets, so a waypoint wanted by both gets the zone's prefab.
// Without a dictionary or metrics the old auras still go and nothing replaces them.
void GameManager::UpdateWaypointAuras() {
  for (const engine::Ref<engine::GameObject>& aura : waypointAuras)
    if (aura) world().Destroy(aura.get());
  waypointAuras.clear();
  const std::string before = std::move(auraNames_);
  // A moved-from string has an unspecified value, so it is emptied before PlaceAura appends to it.
  auraNames_.clear();
  std::vector<int> marked;

  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  DataManager* metrics = character_services::Metrics();
  if (dictionary && metrics) {
    const std::string scene = SceneName();
    for (const DictTypes::OnLevelManifest& row :
         LevelManifest::Rows(*dictionary, scene, LevelManifest::StoredMainScenario(*metrics))) {
      if (row.OnLevelZones == "0") continue;
      const auto zones = LevelManifest::IdList(row.OnLevelZones);
      if (!zones) {
        world().log().Error("OnLevelManifest row " + std::to_string(row.id) + ": OnLevelZones '" +
                            row.OnLevelZones + "' is not a list; skipped");
        continue;
      }
      for (int zone : *zones) ApplyZone(zone, marked);
    }
    // Copied first: turning friends hostile or placing auras may touch the table.
    std::vector<MetricsTypes::Targets> open;
    for (const auto& target : metrics->GetTableData<MetricsTypes::Targets>())
      if (target->completed != 1) open.push_back(*target);
    for (const MetricsTypes::Targets& target : open) ApplyOpenTarget(target, marked);

    std::vector<engine::GameObject*> particles;
    world().VisitObjects(true, [&](engine::GameObject& object) {
      if (object.name() == kParticles && object.alive()) particles.push_back(&object);
      return false;
    });
    // Switched after the walk, so SetActive does not run inside VisitObjects. It works both ways:
    // the first object found is shown if the target is completed and hidden if not.
    if (!particles.empty()) particles.front()->SetActive(Completed(*metrics, kParticlesTarget));
  }

  // Compared with the previous rebuild, so that repeated target events which change no marker add
  // no log line.
  if (auraNames_ != before)
    world().log().Info("auras: " + (auraNames_.empty() ? std::string("none") : auraNames_));
}

// Dereferences the dictionary and the metrics directly, which relies on UpdateWaypointAuras having
// found both.
void GameManager::ApplyZone(int zoneID, std::vector<int>& marked) {
  DataManager& dictionary = *G::O->Dictionary;
  bool exists = false;
  const auto zone = dictionary.GetRowData<DictTypes::OnLevelZone>(zoneID, exists);
  if (!exists) {
    world().log().Error("GameManager: no OnLevelZone row " + std::to_string(zoneID) +
                        " for the auras; skipped");
    return;
  }
  if (zone->zone_type == kBarrierZone) {
    const std::vector<int> targets =
        zone->target_id == "0"
            ? std::vector<int>{}
            : LevelManifest::IdList(zone->target_id).value_or(std::vector<int>{});
    DataManager& metrics = *character_services::Metrics();
    // One completed target of the list is enough: with targets 4 and 9 and only 9 completed,
    // `done` is true. An empty list gives false, so the barrier stays.
    const bool done = std::any_of(targets.begin(), targets.end(),
                                  [&](int target) { return Completed(metrics, target); });
    if (done) {
      // The null test covers rebuilds after the barrier has gone. A completed barrier zone also
      // gets no aura, while one still closed goes on below and may get one.
      if (engine::GameObject* barrier = world().Find(zone->collider_id)) world().Destroy(barrier);
      return;
    }
  }
  if (zone->zone_type == kNoAuraZone1 || zone->zone_type == kNoAuraZone2) return;
  engine::GameObject* found = nullptr;
  int foundID = 0;
  world().FindGameObjectsWithTag(WaypointManager::kTag, tagged_);
  // There is no break, so if several waypoints carry this zone the last one in the list gets the
  // aura.
  for (engine::GameObject* object : tagged_) {
    const auto* waypoint = object->GetComponent<WaypointManager>();
    if (!waypoint || waypoint->zonePointID != zoneID) continue;
    found = object;
    foundID = waypoint->waypointID;
  }
  if (!found || !zonePointAuraPrefab || Marked(marked, foundID)) return;
  PlaceAura(zonePointAuraPrefab, *found, foundID, marked);
}

void GameManager::ApplyOpenTarget(const MetricsTypes::Targets& open, std::vector<int>& marked) {
  DataManager& dictionary = *G::O->Dictionary;
  const std::string scene = SceneName();
  bool exists = false;
  const auto target = dictionary.GetRowData<DictTypes::Targets>(open.target_dict_id, exists);
  if (!exists) {
    world().log().Error("GameManager: no Targets row " + std::to_string(open.target_dict_id) +
                        " of an open target; skipped");
    return;
  }
  // Looks the waypoint up by name, 12 being "Waypoint12", and passes over a missing one. It does
  // not test `marked`; both uses below do that first.
  auto placeAt = [&](int number) {
    engine::GameObject* waypoint = world().Find(kWaypointPrefix + std::to_string(number));
    if (waypoint && waypointAuraPrefab) PlaceAura(waypointAuraPrefab, *waypoint, number, marked);
  };
  const int type = target->target_type;
  if ((type == 1 || type == 11 || type == 12) && target->location_name == scene &&
      !Marked(marked, target->finish_zone))
    placeAt(target->finish_zone);

  // Copied first: a hostile turn or an aura must not run inside the table's walk.
  std::vector<DictTypes::OnLevelEvents> events;
  dictionary.ForEachRow<DictTypes::OnLevelEvents>([&](const DictTypes::OnLevelEvents& row) {
    if (row.location_name == scene && Lists(row.targets_id, open.target_dict_id))
      events.push_back(row);
  });
  for (const DictTypes::OnLevelEvents& row : events) {
    if (row.event_type == kHostileEvent) {
      if (row.FriendlyRoutes == "0") continue;
      for (int route : LevelManifest::IdList(row.FriendlyRoutes).value_or(std::vector<int>{})) {
        // Gathered again for each route, since friends turned by an earlier route no longer have
        // this tag. The loop walks the filled vector, so changing a tag does not disturb it.
        world().FindGameObjectsWithTag(BaseCharacterManager::kCharacterTag, tagged_);
        for (engine::GameObject* object : tagged_) {
          auto* friendly = object->GetComponent<CharacterManager>();
          if (!friendly || friendly->routeID != route) continue;
          // Tag and side change together, matching what SpawnOne gives an enemy.
          object->SetTag(BaseCharacterManager::kEnemyTag);
          friendly->playerSide = kEnemySide;
        }
      }
    } else if ((row.event_type == kLootEvent1 || row.event_type == kLootEvent2) &&
               !Marked(marked, row.waypoint_id)) {
      world().log().Info("Waypoint: " + std::to_string(row.waypoint_id));
      placeAt(row.waypoint_id);
    }
  }
}
