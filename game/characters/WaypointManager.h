#pragma once

// WaypointManager: the component on every waypoint of a level, a box trigger
// on the layer "Waypoints", on an object tagged "Waypoint" and named
// "Waypoint" followed by its number. Its arrivals drive the level:
//
// - The player (tag "Player") entering, in this order: the spawn check (the
//   first OnLevelEvents row of the applicable manifest rows that names this
//   waypoint starts a spawn routine, unless one runs already), the level
//   events of open tasks (loot unlocked, or a ZoneEvent when the item is
//   missing), the sleepers of this waypoint woken, the zone check (barriers
//   removed, ZoneEvents), the sleep offer of a sleeping spot, a sand worm's
//   bite, and last the player's WaypointEvent Reached. Leaving stops the
//   spawn routine and raises Leaved.
// - A character on a route entering or leaving the waypoint its route leads
//   to (its `lastWaypointID`) raises Reached or Leaved for it; waypoint 50
//   also reports characters that have no such waypoint.
//
// Spawn routines: routine A (event types other than 1) fills the zone, one
// enemy and one friendly route per `delay` while fewer than
// `max_enemies_in_zone` occupants (enemies and bodies with loot inside the
// trigger's bounds) were counted before the wait; routine B (type 1) sends
// the row's enemy routes as a wave, one per `delay`, at most `repeat` +
// difficulty - 1 waves for the life of this waypoint. The waypoint never
// creates characters: it raises RouteEvents, which the level controller
// answers.
//
// A missing dictionary row (an OnLevelEvents id listed by the manifest, an
// OnLevelZone id) is a data error: the store's "No row with ID" ends the
// arrival's remaining steps. A level event whose `prefab_name` names no
// object is logged and skipped; a barrier already gone is passed over.

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider.h"
#include "game/core/MegaBehavior.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/WaypointEvent.h"

class CharacterManager;
class LevelController;

namespace DictTypes {
class OnLevelEvents;
}

class WaypointManager : public MegaBehavior {
 public:
  static constexpr const char* kTag = "Waypoint";
  // Kinds of zone point (`zonePointType`, the numbers of OnLevelZone.zone_type).
  static constexpr int kBarrierZone = 3;
  static constexpr int kSleepingSpot = 5;
  static constexpr int kBitePoint = 6;
  static constexpr int kBitePointOff = -1;
  // Characters without a waypoint of their route are reported here too.
  static constexpr int kReportingWaypoint = 50;

  // The number after "Waypoint" in the object's name (0 without one).
  int waypointID = 0;
  int zonePointType = 0;
  // The waypoint's OnLevelZone row; 0: no zone.
  int zonePointID = 0;
  // The base a sleeping spot belongs to.
  int baseID = 0;
  // The player is inside.
  bool isSpawnEventActive = false;
  // The OnLevelEvents row chosen on the player's entry; 0: none.
  int spawnEventID = 0;
  // The wave budget below has been set; both last as long as this waypoint.
  bool isInit = false;
  int repeatsLeft = 0;
  // The trigger volume; its bounds are the zone whose occupants are counted.
  engine::Ref<engine::Collider> coll;
  engine::Ref<LevelController> gameManager;
  std::shared_ptr<engine::Template> zonePrefab;
  // Shown over a sleeping spot while the player's energy is not full.
  engine::Ref<engine::GameObject> aura;
  // The sand worm that bites at a bite point, and the one shown now.
  std::shared_ptr<engine::Template> giantWormPrefab;
  engine::Ref<engine::GameObject> giantWorm;
  // The spawn routine running for this waypoint.
  engine::RoutineHandle spawnRoutine;

  // The number after "Waypoint" in `name`; 0 when the rest is no whole number.
  static int NumberOf(std::string_view name);

  // Listener of sleeping spots: "energyChanged" updates the aura.
  void OnEnergyChanged(UpdateStatusEvent& ev);
  void UpdateSleepingAura();

  // The steps of the player's entry.
  void CheckIfWaypointSpawnEnemies();
  void CheckOnLevelEvents();
  void CheckZombieToWakeUp();
  void CheckIfZoneActive();
  // Removes the zone's barrier when its item is held or one of its tasks is complete.
  void CheckType3Zone();

  // Routine A, zone filling, and routine B, waves.
  engine::Routine GenerateEnemiesInZone();
  engine::Routine GenerateEnemiesInZoneNewVersionType1();
  // The sand worm shown for 2 s.
  engine::Routine Bite();

  // Enemies and bodies with loot standing inside the trigger's bounds.
  int CountZoneOccupants() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void PlayerEntered();
  void PlayerLeft();
  void CharacterEntered(CharacterManager& character);
  // A WaypointEvent for the character on its route.
  void RaiseForCharacter(const CharacterManager& character, WaypointEvent::Status status,
                         int waypoint);
  // Tags the level event's object as a body with loot and makes its handler active.
  void UnlockLoot(const DictTypes::OnLevelEvents& row);
  void RaiseZoneEvent();
  // The zone's first task is complete: its zone event is no longer raised.
  bool ZoneSuppressed();
};
