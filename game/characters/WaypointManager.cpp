/*
 * Turns contacts with the trigger into level events. The player's entry runs its checks one after
 * another; spawning and the worm's bite go on as routines over later frames. The checks join
 * static dictionary rows with the player's progress in the metrics store and send most results out
 * on the event bus. The entry sets isSpawnEventActive and spawnEventID before it starts a spawn
 * routine, because the routines read them, and the exit clears both. The wave budget in isInit and
 * repeatsLeft outlives a visit. Without a bus, events are dropped.
 */
#include "game/characters/WaypointManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/EventLoot.h"
#include "game/characters/LevelController.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/JSONList.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/RouteEvent.h"
#include "game/events/ZoneEvent.h"

namespace {

constexpr std::string_view kNamePrefix = "Waypoint";
constexpr const char* kWormBossAttackTag = "WormBossAttack";
constexpr const char* kSleepingEnemyTag = "SleepingEnemy";
constexpr const char* kDeadEnemyWithLootTag = "DeadEnemyWithLoot";
// Event types of OnLevelEvents.
constexpr int kWaveEvent = 1;
// Both are compared with a row's event_type: 31 also asks for the row's item, 33 needs just an
// open task.
constexpr int kItemGatedLoot = 31;
constexpr int kTaskGatedLoot = 33;
// Zone types handled like barriers on entry.
constexpr int kBarrierLikeA = 31;
// Compared with zonePointType, so the 31 of this pair has nothing to do with the event_type 31
// above.
constexpr int kBarrierLikeB = 32;
constexpr float kBiteStep = 1.0f;

DataManager& Dictionary() {
  return *G::O->Dictionary;
}

// Whether a metrics task for `targetDictID` is complete.
bool TaskComplete(DataManager& metrics, int targetDictID) {
  // A task without a metrics row counts as not complete, just like one whose completed is not 1.
  return static_cast<bool>(metrics.Find<MetricsTypes::Targets>([&](const MetricsTypes::Targets& t) {
    return t.target_dict_id == targetDictID && t.completed == 1;
  }));
}

std::string ActiveSceneName(const engine::World& world) {
  const engine::Scene* active = world.scenes().GetActiveScene();
  return active ? active->name() : std::string();
}

// Listeners take the event by mutable reference, which cannot bind to a temporary. The forwarding
// parameter gives the temporary a name here, so callers can build the event in place. With no bus
// the event is lost silently.
void Raise(auto&& ev) {
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(ev);
}

}  // namespace

// The whole rest of the name must be one number that fits an int. "Waypoint50" gives 50;
// "Waypoint50a" parses 50 but stops before the end, so it gives 0, and so do "Waypoint" alone and
// a number too large for int.
int WaypointManager::NumberOf(std::string_view name) {
  if (!name.starts_with(kNamePrefix)) return 0;
  const std::string_view digits = name.substr(kNamePrefix.size());
  int number = 0;
  const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return failed == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// ---- creation and start

void WaypointManager::Awake() {
  // The name is read once, here, so a later rename leaves the ID as it was. With ID 0 no character
  // can arrive or leave, since both checks ask for a nonzero lastWaypointID.
  waypointID = NumberOf(name());
  isSpawnEventActive = false;
  spawnEventID = 0;
  coll = GetComponent<engine::Collider>();
}

// The controller has to be found first, as the aura's template comes from it; without a controller
// the preset zonePrefab is used, if there is one. The aura is then switched once by hand, because
// the listener reacts only to later changes of energy.
void WaypointManager::Start() {
  gameManager = LevelController::Of(world());
  if (zonePointType == kSleepingSpot) {
    if (gameManager) zonePrefab = gameManager->CharacterTemplates().zonePointAuraPrefab;
    if (zonePrefab)
      aura = world().Instantiate(*zonePrefab, transform()->position(), engine::IdentityRotation());
    UpdateSleepingAura();
    if (EventsServer* bus = character_services::Bus())
      bus->AddListener(this, &WaypointManager::OnEnergyChanged);
  }
  // A bite point under a parent with the boss tag is turned off for good, so the player's entry no
  // longer matches kBitePoint and never starts Bite.
  if (zonePointType == kBitePoint) {
    const engine::GameObject* parent = gameObject()->parent();
    if (parent && parent->CompareTag(kWormBossAttackTag)) zonePointType = kBitePointOff;
  }
}

void WaypointManager::OnEnergyChanged(UpdateStatusEvent& ev) {
  if (ev.type == "energyChanged") UpdateSleepingAura();
}

void WaypointManager::UpdateSleepingAura() {
  const PlayerData* state = character_services::Player();
  if (aura && state) aura->SetActive(state->energy != state->energyMax);
}

// ---- entries and exits

void WaypointManager::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* entering = other.gameObject();
  // The player's tag is tested first, so an object with that tag is never handled as a character
  // on a route, even if it carries a CharacterManager.
  if (entering->CompareTag(PlayerManager::kPlayerTag)) {
    PlayerEntered();
  } else if (auto* character = entering->GetComponent<CharacterManager>()) {
    CharacterEntered(*character);
  }
}

void WaypointManager::OnTriggerExit(engine::Collider& other) {
  engine::GameObject* leaving = other.gameObject();
  if (leaving->CompareTag(PlayerManager::kPlayerTag)) {
    PlayerLeft();
  } else if (auto* character = leaving->GetComponent<CharacterManager>()) {
    // Unlike the entry, the exit makes no exception for waypoint 50: a character whose
    // lastWaypointID is 0 leaves without an event.
    if (character->lastWaypointID != 0 && character->lastWaypointID == waypointID)
      RaiseForCharacter(*character, WaypointEvent::Status::Leaved, waypointID);
  }
}

// The flag goes up before the spawn check because zone filling loops only while it is set. The
// Reached event comes last, so its listeners see the loot, sleepers and barriers already changed
// by this entry.
void WaypointManager::PlayerEntered() {
  isSpawnEventActive = true;
  CheckIfWaypointSpawnEnemies();
  CheckOnLevelEvents();
  CheckZombieToWakeUp();
  if (zonePointID != 0) CheckIfZoneActive();
  if (zonePointType == kSleepingSpot) {
    const PlayerData* state = character_services::Player();
    if (state && state->energy != state->energyMax)
      Raise(UpdateStatusEvent{.type = "iWantToSleep"});
  }
  if (zonePointType == kBitePoint) StartRoutine(Bite());
  Raise(WaypointEvent{.status = WaypointEvent::Status::Reached, .waypointID = waypointID});
}

// The reset of spawnEventID makes a spawn routine that starts without a newly chosen row end at
// once. The bite is not stopped, so a worm already shown finishes its time, and the wave budget
// stays as it is for the next entry.
void WaypointManager::PlayerLeft() {
  spawnEventID = 0;
  isSpawnEventActive = false;
  StopRoutine(spawnRoutine);
  spawnRoutine = {};
  Raise(WaypointEvent{.status = WaypointEvent::Status::Leaved, .waypointID = waypointID});
}

void WaypointManager::CharacterEntered(CharacterManager& character) {
  const engine::Ref<CharacterManager> entering = &character;
  // For a character with lastWaypointID 0 entering waypoint 50 this is the only report, unless a
  // listener gives it a route that leads to 50: then the second check below matches too and a
  // second Reached follows.
  if (character.lastWaypointID == 0 && waypointID == kReportingWaypoint)
    RaiseForCharacter(character, WaypointEvent::Status::Reached, kReportingWaypoint);
  // A listener of the report above may have changed the route, or ended the character.
  if (!entering) return;
  // A character without a waypoint route has arrived nowhere.
  if (entering->lastWaypointID != 0 && entering->lastWaypointID == waypointID)
    RaiseForCharacter(*entering, WaypointEvent::Status::Reached, waypointID);
}

void WaypointManager::RaiseForCharacter(const CharacterManager& character,
                                        WaypointEvent::Status status, int waypoint) {
  // Just one of the two route fields is filled: routeType 1 puts routeID in friendlyRouteID, any
  // other type puts it in enemiesRouteID. Listeners can tell the sides apart by that.
  WaypointEvent ev{.status = status, .waypointID = waypoint, .characterID = character.enemyTypeID};
  (character.routeType == 1 ? ev.friendlyRouteID : ev.enemiesRouteID) = character.routeID;
  Raise(ev);
}

// ---- the player's entry

void WaypointManager::CheckIfWaypointSpawnEnemies() {
  for (const auto& manifest : LevelManifest::ApplicableRows(world())) {
    world().log().Info("info.OnLevelEvents: " + manifest->OnLevelEvents);
    // The text "0" in this column means no list at all, so it is skipped before it is parsed.
    if (manifest->OnLevelEvents == "0") continue;
    const Utils::JSONList::Int events(manifest->OnLevelEvents);
    world().log().Info("OnLevelEvents: " + events.ToJSON());
    for (int id : events) {
      const auto row = Dictionary().GetRowData<DictTypes::OnLevelEvents>(id);
      if (row->waypoint_id != waypointID) continue;
      // Must be set before the routine is started: both routines read it to find their row and end
      // at once when it is 0.
      spawnEventID = row->id;
      // One spawn routine at a time: one that was started and has not ended.
      if (spawnRoutine.running()) return;
      // Every type but 1 gets zone filling, so a row of type 31 or 33 that the manifest lists
      // starts it as well, besides its part in CheckOnLevelEvents.
      spawnRoutine =
          StartRoutine(row->event_type == kWaveEvent ? GenerateEnemiesInZoneNewVersionType1()
                                                     : GenerateEnemiesInZone());
    }
  }
}

// Works from the whole dictionary table, not from the manifest's list, which is why each row is
// matched against the active scene by location_name.
void WaypointManager::CheckOnLevelEvents() {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  const std::string scene = ActiveSceneName(world());
  // Rows are copied out first: the effects below raise events whose listeners read the store.
  const auto rows =
      Dictionary().FindAll<DictTypes::OnLevelEvents>([&](const DictTypes::OnLevelEvents& row) {
        return row.waypoint_id == waypointID && row.targets_id != "0";
      });
  for (const auto& row : rows) {
    for (int task : Utils::JSONList::Int(row->targets_id)) {
      const auto open =
          metrics->FindAll<MetricsTypes::Targets>([&](const MetricsTypes::Targets& t) {
            return t.target_dict_id == task && t.completed == 0;
          });
      // The open tasks were collected before any effect ran, so a task that a listener completes
      // meanwhile is still handled in this pass. Two open metrics rows for the same task run the
      // effect twice.
      for (std::size_t i = 0; i < open.size(); ++i) {
        if (scene != row->location_name) continue;
        if (row->event_type == kItemGatedLoot) {
          PlayerData* state = character_services::Player();
          if (state && state->checkAvailableItems(row->item_id) >= 1)
            UnlockLoot(*row);
          else
            RaiseZoneEvent();
        } else if (row->event_type == kTaskGatedLoot) {
          UnlockLoot(*row);
        }
      }
    }
  }
}

void WaypointManager::UnlockLoot(const DictTypes::OnLevelEvents& row) {
  engine::GameObject* loot = world().Find(row.prefab_name);
  if (!loot) {
    world().log().Error("OnLevelEvents row " + std::to_string(row.id) + ": prefab_name '" +
                        row.prefab_name + "' names no object; skipped");
    return;
  }
  // The tag is set before the handler is looked up, so an object without a handler is still
  // tagged. From then on CountZoneOccupants counts it when it stands in the zone, and it takes up
  // one place of max_enemies_in_zone.
  loot->SetTag(kDeadEnemyWithLootTag);
  auto* handler = loot->GetComponent<EventLoot>();
  if (!handler) {
    world().log().Error("OnLevelEvents row " + std::to_string(row.id) + ": '" + row.prefab_name +
                        "' has no resource handler");
    return;
  }
  handler->ActivateForEvent(row.id);
}

void WaypointManager::CheckZombieToWakeUp() {
  for (engine::GameObject* object : world().FindGameObjectsWithTag(kSleepingEnemyTag)) {
    auto* sleeper = object->GetComponent<CharacterManager>();
    // Passes over sleepers of other waypoints, those already active and those without health.
    // Writing the test as !(hp > 0) also rejects a value that is not a number.
    if (!sleeper || sleeper->currentWaypoint != waypointID || sleeper->isActive ||
        !(sleeper->hp > 0))
      continue;
    character_services::PlaySound("zombie" + std::to_string(world().random().Range(1, 5)));
    // The stand-up state's end makes it an active enemy.
    if (sleeper->animator) sleeper->animator->SetBool("StandingUp", true);
  }
}

// A zone listed by two applicable manifest rows is handled twice and raises its event twice. For
// barrier types the removal comes before the suppression test, so a barrier opened by a completed
// first task still goes although no event follows.
void WaypointManager::CheckIfZoneActive() {
  for (const auto& manifest : LevelManifest::ApplicableRows(world())) {
    if (manifest->OnLevelZones == "0") continue;
    for (int zone : Utils::JSONList::Int(manifest->OnLevelZones)) {
      if (zone != zonePointID) continue;
      if (zonePointType == kBarrierZone || zonePointType == kBarrierLikeA ||
          zonePointType == kBarrierLikeB) {
        CheckType3Zone();
        if (ZoneSuppressed()) continue;
      }
      RaiseZoneEvent();
    }
  }
}

// One match is enough: any inventory row with the zone's item, whatever its amount, or any one
// completed task. With items missing and tasks 4 and 7 listed, completing 7 alone opens the
// barrier. Without a metrics store it stays.
void WaypointManager::CheckType3Zone() {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  const auto zone = Dictionary().GetRowData<DictTypes::OnLevelZone>(zonePointID);
  const int item = zone->item_id;
  bool open = static_cast<bool>(metrics->Find<MetricsTypes::Inventory>(
      [&](const MetricsTypes::Inventory& row) { return row.item_id == item; }));
  for (int task : Utils::JSONList::Int(zone->target_id))
    open = open || TaskComplete(*metrics, task);
  if (!open) return;
  // A barrier removed on an earlier entry is gone already.
  if (engine::GameObject* barrier = world().Find(zone->collider_id)) world().Destroy(barrier);
}

// Looks at the first task only, while CheckType3Zone accepts any. With tasks 4 and 7, completing 7
// removes the barrier but the zone event is still raised; completing 4 silences it. An empty list
// never suppresses.
bool WaypointManager::ZoneSuppressed() {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return false;
  const auto zone = Dictionary().GetRowData<DictTypes::OnLevelZone>(zonePointID);
  const Utils::JSONList::Int tasks(zone->target_id);
  return !tasks.empty() && TaskComplete(*metrics, tasks.front());
}

void WaypointManager::RaiseZoneEvent() {
  Raise(ZoneEvent{.status = ZoneEvent::Status::Reached,
                  .zonePointType = zonePointType,
                  .zonePointID = zonePointID});
}

// ---- spawn routines

int WaypointManager::CountZoneOccupants() const {
  // Without a collider the zone counts as empty, so zone filling is never held back by the limit.
  if (!coll) return 0;
  const engine::PhysicsBounds box = coll->bounds();
  const float height = transform()->position().y;
  int count = 0;
  for (const char* tag : {BaseCharacterManager::kEnemyTag, kDeadEnemyWithLootTag}) {
    for (const engine::GameObject* object : world().FindGameObjectsWithTag(tag)) {
      const engine::Vector3 at = object->transform()->position();
      // The object's height is replaced by the waypoint's own, so only x and z decide: a body on a
      // slope or a roof above the zone counts as inside. Points exactly on the edge count too.
      const engine::Vector3 point(at.x, height, at.z);
      if (glm::all(glm::greaterThanEqual(point, box.min)) &&
          glm::all(glm::lessThanEqual(point, box.max)))
        ++count;
    }
  }
  return count;
}

// Each pass adds at most one enemy and one friendly route. With a limit of 5 and a delay of 10, a
// count of 4 raises the routes 10 seconds later; a count of 5 lets those 10 seconds pass without
// any.
engine::Routine WaypointManager::GenerateEnemiesInZone() {
  if (spawnEventID == 0) co_return;
  const auto row = Dictionary().GetRowData<DictTypes::OnLevelEvents>(spawnEventID);
  while (isSpawnEventActive) {
    // The count is taken before the wait: what arrives meanwhile counts next time.
    const int occupants = CountZoneOccupants();
    co_await engine::Wait(static_cast<float>(row->delay));
    // The wait lies before this test, so a full zone still suspends the routine on each pass and
    // does not spin.
    if (occupants >= row->max_enemies_in_zone) continue;
    if (row->EnemiesRoutes != "0") {
      // One route is drawn at random from the list. The empty check comes first because there
      // would be no index to draw.
      const Utils::JSONList::Int routes(row->EnemiesRoutes);
      if (!routes.empty())
        Raise(RouteEvent{.phase = RouteEvent::Phase::Began,
                         .enemiesRouteID = routes[world().random().Index(routes.size())],
                         .permanentPatrolZoneID = row->waypoint_id});
    }
    // Friendly routes share the occupant limit above, though friendlies are not among the tags
    // counted. They get no patrol zone.
    if (row->FriendlyRoutes != "0") {
      const Utils::JSONList::Int routes(row->FriendlyRoutes);
      if (!routes.empty())
        Raise(RouteEvent{.phase = RouteEvent::Phase::Began,
                         .friendlyRouteID = routes[world().random().Index(routes.size())]});
    }
  }
  co_await engine::NextFrame();
}

engine::Routine WaypointManager::GenerateEnemiesInZoneNewVersionType1() {
  world().log().Info("GenerateEnemiesInZoneNewVersionType1");
  world().log().Info("spawnEventID: " + std::to_string(spawnEventID));
  if (spawnEventID == 0) co_return;
  const auto row = Dictionary().GetRowData<DictTypes::OnLevelEvents>(spawnEventID);
  // Done on the first wave only, so a later change of difficulty does not alter the budget. Repeat
  // 2 at difficulty 3 starts the counter at 4; without player data the difficulty counts as 1.
  if (!isInit) {
    isInit = true;
    const PlayerData* state = character_services::Player();
    repeatsLeft = row->repeat + (state ? state->diffLevel : 1) - 1;
  }
  // The test comes before the decrement, so a counter of 0 still lets a wave through and leaves
  // -1, which blocks the later ones.
  if (repeatsLeft < 0) co_return;
  // Paid before the first wait: a wave cut short by the player's exit is used up, and the next
  // entry begins again at the first route.
  --repeatsLeft;
  if (row->EnemiesRoutes == "0" || row->event_type != kWaveEvent) co_return;
  const Utils::JSONList::Int routes(row->EnemiesRoutes);
  // Sends every route in list order. Three routes with a delay of 5 go out 5, 10 and 15 seconds
  // after the start.
  for (std::size_t i = 0; i < routes.size(); ++i) {
    co_await engine::Wait(static_cast<float>(row->delay));
    Raise(RouteEvent{.phase = RouteEvent::Phase::Began,
                     .enemiesRouteID = routes[i],
                     .permanentPatrolZoneID = row->waypoint_id});
    world().log().Info("RouteEvent: " + std::to_string(i));
  }
}

// giantWorm doubles as the lock: while a worm is shown, a new entry ends here and no second one
// appears. Clearing it at the end allows the next bite.
engine::Routine WaypointManager::Bite() {
  if (!giantWormPrefab || giantWorm) co_return;
  giantWorm =
      world().Instantiate(*giantWormPrefab, transform()->position(), engine::IdentityRotation());
  if (giantWorm) {
    if (auto* animator = giantWorm->GetComponentInChildren<engine::Animator>())
      animator->CrossFade("Underground Bite", 0.0f);
  }
  character_services::PlaySound("monster_roar_1");
  co_await engine::Wait(kBiteStep);
  co_await engine::Wait(kBiteStep);
  // Tested again because the worm may have been destroyed elsewhere during the waits.
  if (giantWorm) world().Destroy(giantWorm.get());
  giantWorm = nullptr;
}
