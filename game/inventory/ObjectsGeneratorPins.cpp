// The item factory's waypoint pins: which waypoint of the scene shows a task
// or a building on the HUD's minimap.

#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/characters/PinDataStore.h"
#include "game/characters/WaypointManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/UpdateOdinEvent.h"
#include "game/inventory/ObjectsGenerator.h"

namespace {

constexpr const char* kWaypointTag = "Waypoint";
// Task types whose finish zone is a waypoint (11, 12) or a zone point (33).
constexpr int kWaypointTargetA = 11;
constexpr int kWaypointTargetB = 12;
constexpr int kZonePointTarget = 33;

// The component is added at the first pin, so a waypoint that never had one may have no store; the
// clearing pass in updateTargetPins therefore has to test for it.
PinDataStore& StoreOf(engine::GameObject& waypoint) {
  if (auto* store = waypoint.GetComponent<PinDataStore>()) return *store;
  return *waypoint.AddComponent<PinDataStore>();
}

}  // namespace

void ObjectsGenerator::Start() {
  // Without an event bus nothing is registered and `listening_` stays false; the pins are then
  // drawn only when updateTargetPins is called directly.
  if (!G::O || !G::O->EventsServer) return;
  G::O->EventsServer->AddListener(this, &ObjectsGenerator::OnTargetChanged);
  listening_ = true;
}

void ObjectsGenerator::OnDestroy() {
  // G::O and its bus are tested again because they may be gone by the time this object is
  // destroyed.
  if (listening_ && G::O && G::O->EventsServer)
    G::O->EventsServer->RemoveListener(this, &ObjectsGenerator::OnTargetChanged);
}

void ObjectsGenerator::OnTargetChanged(TargetEvent&) {
  updateTargetPins();
}

void ObjectsGenerator::updateTargetPins() {
  DataManager& metrics = Metrics();
  DataManager& dictionary = Dictionary();
  // The fraction is cut off, so a scenario value of 3.9 counts as 3 and a building that needs 4
  // stays without a pin.
  const int scenario = Utils::TruncToInt(metrics.GetVariable("main_scenario_id").number);
  const engine::Scene* active = world().scenes().GetActiveScene();
  const std::string sceneName = active ? active->name() : std::string();

  std::vector<engine::GameObject*> waypoints;
  world().FindGameObjectsWithTag(kWaypointTag, waypoints);
  // Clearing comes before both drawing passes; otherwise the pin of a task completed since the
  // last draw would stay on its waypoint.
  for (engine::GameObject* waypoint : waypoints) {
    if (auto* store = waypoint->GetComponent<PinDataStore>()) {
      store->RemovePin();
      store->pinType.clear();
    }
  }

  std::map<int, std::string> buildingIcons;
  // `emplace` does not overwrite, which is what lets the first row win: two open buildings at
  // waypoint 5 leave the icon of the first in the map.
  for (const auto& building : dictionary.GetTableData<DictTypes::Buildings>())
    if (building->min_main_scenario <= scenario && building->waypoint_id > 0)
      buildingIcons.emplace(building->waypoint_id, building->icon);

  for (const auto& task : metrics.GetTableData<MetricsTypes::Targets>()) {
    if (task->completed != 0) continue;
    bool known = false;
    // The lookup reports a missing row through `known`, so one bad task costs only its own pin and
    // the loop goes on.
    const auto target = dictionary.GetRowData<DictTypes::Targets>(task->target_dict_id, known);
    if (!known) {
      world().log().Warning("updateTargetPins: no task " + std::to_string(task->target_dict_id));
      continue;
    }
    const int type = target->target_type;
    // A finish zone of 0 means no target here; let through, it would match waypoints whose id is
    // 0. The icon test holds for type 33 too, although that type then shows the task's sender.
    if ((type != kWaypointTargetA && type != kWaypointTargetB && type != kZonePointTarget) ||
        target->location_name != sceneName || target->target_icon.empty() ||
        target->finish_zone == 0)
      continue;
    const std::string& icon = type == kZonePointTarget ? task->sender : target->target_icon;
    for (engine::GameObject* waypoint : waypoints) {
      const auto* place = waypoint->GetComponent<WaypointManager>();
      if (!place) continue;
      // The two ids are compared separately: zone 7 matches `waypointID` 7 for types 11 and 12,
      // but `zonePointID` 7 for 33. The loop does not stop at a match, so several waypoints can
      // get the pin, and a later task overwrites an earlier one on the same waypoint.
      const int zone = type == kZonePointTarget ? place->zonePointID : place->waypointID;
      if (zone != target->finish_zone) continue;
      PinDataStore& store = StoreOf(*waypoint);
      store.pinType = icon;
      store.targetType = type;
    }
  }

  if (!buildingIcons.empty()) {
    for (engine::GameObject* waypoint : waypoints) {
      const auto* place = waypoint->GetComponent<WaypointManager>();
      if (!place || place->waypointID <= 0) continue;
      const auto icon = buildingIcons.find(place->waypointID);
      if (icon == buildingIcons.end()) continue;
      PinDataStore& store = StoreOf(*waypoint);
      store.pinType = icon->second;
      store.targetType = PinDataStore::kBuildingType;
    }
  }

  // Raised once, after both passes, so listeners find finished pins. It is raised even when no pin
  // was set, as the old ones have to disappear as well.
  if (G::O && G::O->EventsServer) G::O->EventsServer->Invoke(UpdateOdinEvent{.update = true});
}
