// The routes of CharacterManager: taking a route from a route event or from
// the level controller, and the walking actions "moveToWaypoint" and
// "moveToCharacter".

#include <exception>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Renderer.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/JSONList.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"

namespace {

// A leg ends, and a character followed is reached, this near on the ground plane.
constexpr float kArrival = 1.0f;
// An animal rests this long between patrol legs; a zone guard from 5 to 9 s.
constexpr float kAnimalRest = 20.0f;
constexpr int kGuardRestMin = 5;
constexpr int kGuardRestMax = 9;
constexpr float kRouteFade = 0.3f;
constexpr const char* kPatrolPointTag = "PatrolPoint";
constexpr const char* kSleepingEnemyTag = "SleepingEnemy";

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  return glm::distance(engine::Vector3(a.x, 0.0f, a.z), engine::Vector3(b.x, 0.0f, b.z));
}

std::string WaypointName(int number) {
  return "Waypoint" + std::to_string(number);
}

// The columns both route tables have.
template <class Route>
void TakeCommonColumns(const Route& route, BaseEventData& row) {
  row.generation_type = route.generation_type;
  row.finish_zone = route.finish_zone;
  row.finish_zone_type = route.finish_zone_type;
  row.delay = route.delay;
  row.speed = route.speed;
  row.startZone = route.start_zone;
  row.attackType = route.attack_type;
}

}  // namespace

// ---- taking a route

void CharacterManager::OnRouteEvent(RouteEvent& ev) {
  if (ev.phase == RouteEvent::Phase::Ended) return;
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  if (!dictionary) return;
  BaseEventData row;
  try {
    if (!ReadRoute(ev, *dictionary, row)) return;
  } catch (const std::exception& failure) {
    // A route without its row is this route's fault alone: whoever raised the
    // event and the other listeners go on.
    print("OnRouteEvent", std::string("route not taken: ") + failure.what());
    return;
  }
  GetEventFromBase(row);
}

bool CharacterManager::ReadRoute(const RouteEvent& ev, DataManager& dictionary,
                                 BaseEventData& row) {
  if (ev.friendlyRouteID != 0) {
    const auto route = dictionary.GetRowData<DictTypes::FriendlyRoutes>(ev.friendlyRouteID);
    TakeCommonColumns(*route, row);
    row.is_waiting = route->is_waiting;
    row.next_main_scenario = route->next_main_scenario;
    row.next_extra_scenario = route->next_extra_scenario;
    row.routeType = 1;
    row.routeID = ev.friendlyRouteID;
    row.characterType = route->friendly_type;
    row.playerSide = 1;
    row.animation = route->animation;
    row.is_center = route->is_center;
    row.patrolCircle = "0";
    row.permanentPatrolZoneID = 0;
    return true;
  }
  if (ev.enemiesRouteID != 0) {
    const auto route = dictionary.GetRowData<DictTypes::EnemiesRoutes>(ev.enemiesRouteID);
    TakeCommonColumns(*route, row);
    row.routeType = 2;
    row.routeID = ev.enemiesRouteID;
    row.characterType = route->enemy_type;
    row.playerSide = 2;
    row.is_center = 0;
    row.animation = "0";
    row.patrolCircle = route->patrol_circle;
    row.permanentPatrolZoneID = ev.permanentPatrolZoneID;
    return true;
  }
  return false;
}

void CharacterManager::GetEventFromBase(BaseEventData& row) {
  if (row.generation_type != 1) return;
  const Utils::JSONList::Int listed(row.characterType);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (listed[i] != characterID) continue;
    if (baseAnimation != "0") CrossFade("Idle", 0.0f);
    movingToWaypoint = false;
    toWaypointCenter = row.is_center;
    routeID = row.routeID;
    routeType = row.routeType;
    playerSide = row.playerSide;
    if (agent) agent->SetSpeed(row.speed);
    isPatrolling = false;
    patrolWaypoint = 0;
    if (row.attackType == 4 || row.attackType == 2) {
      isPatrolling = true;
      patrolCircle = row.patrolCircle;
    }
    if (row.attackType == 2) patrolWaypoint = row.finish_zone;
    // The n-th listed character (from 1) waits n times the route's delay.
    if (row.delay >= 1) delay = static_cast<float>((i + 1) * static_cast<std::size_t>(row.delay));
    isWaitingForPlayer = row.is_waiting == 1;
    if (row.finish_zone_type == 2) {
      currentWaypoint = row.finish_zone;
      actionType = kMoveToCharacter;
    } else if (row.finish_zone_type == 1) {
      currentWaypoint = row.finish_zone;
      actionType = kMoveToWaypoint;
      lastWaypointID = row.finish_zone;
    }
  }
}

void CharacterManager::SetEvent(EventData& row) {
  if (row.generation_type == 2) {
    routeID = row.routeID;
    routeType = row.routeType;
    patrolCircle = row.patrolCircle;
    toWaypointCenter = row.is_center;
    if (agent) agent->SetSpeed(row.speed);
    if (row.is_waiting == 1) isWaitingForPlayer = true;
    if (row.finish_zone_type == 2) {
      currentWaypoint = row.finish_zone;
      actionType = kMoveToCharacter;
    } else if (row.finish_zone_type == 1) {
      currentWaypoint = row.finish_zone;
      lastWaypointID = row.finish_zone;
      actionType = kMoveToWaypoint;
    }
    if (row.animation != "0") CrossFade(row.animation.c_str(), kRouteFade);
  } else if (row.generation_type == 3) {
    // Asleep on the floor until the player enters its waypoint.
    const std::string lying = "Lying" + std::to_string(world().random().Range(1, 4));
    CrossFade(lying.c_str(), 0.0f);
    isActive = false;
    gameObject()->SetTag(kSleepingEnemyTag);
    isPatrolling = false;
    currentWaypoint = row.finish_zone;
    if (agent) agent->SetSpeed(row.speed);
    if (coll) coll->SetEnabled(false);
  }
}

void CharacterManager::OnWaypointLeaved(WaypointEvent& ev) {
  if (permanentPatrolZoneID == 0 || playerSide == 1 || ev.characterID != 0 ||
      ev.waypointID != permanentPatrolZoneID || entityType == EntityType::BossMutant)
    return;
  isPatrolling = true;
  currentWaypoint = 0;
  actionType = kMoveToWaypoint;
  patrolWaypoint = permanentPatrolZoneID;
}

// ---- walking to a waypoint

engine::GameObject* CharacterManager::LegTarget() {
  if (currentWaypoint != 0) return world().Find(WaypointName(currentWaypoint));
  if (patrolWaypoint != 0) return world().Find(WaypointName(patrolWaypoint));
  if (patrolCircle != "0") {
    engine::GameObject* circle = world().Find(patrolCircle);
    if (!circle) return nullptr;
    const auto& points = circle->transform()->children();
    if (points.empty()) return nullptr;
    return points[world().random().Index(points.size())]->gameObject();
  }
  const std::vector<engine::GameObject*> points = world().FindGameObjectsWithTag(kPatrolPointTag);
  if (points.empty()) return nullptr;
  if (isAnimal)
    if (auto* clips = GetComponent<engine::Animation>()) clips->Play("Arm_cock|Walk_fast");
  return points[world().random().Index(points.size())];
}

engine::Vector3 CharacterManager::LegDestination(const engine::GameObject& target) {
  const engine::Vector3 center = target.transform()->position();
  if (toWaypointCenter == 1) return center;
  // A target without a renderer is an area of size zero.
  const auto* area = target.GetComponent<engine::Renderer>();
  if (!area) return center;
  const engine::Vector3 half = area->bounds().extents;
  engine::Random& random = world().random();
  return {center.x + random.Range(-half.x, half.x), center.y,
          center.z + random.Range(-half.z, half.z)};
}

void CharacterManager::MoveToWaypoint() {
  if (!movingToWaypoint && (currentWaypoint != 0 || isPatrolling)) {
    engine::GameObject* target = LegTarget();
    // A leg without a target leaves the character where it is; the next frame looks again.
    if (!target) return;
    waypoint = target;
    movingToWaypoint = true;
    HoldAgent(false);
    SetAnimatorBool("isAttacking", false);
    waypointPosition = LegDestination(*target);
    SendAgent(waypointPosition);
    navMeshAgentHasBeenRotated = false;
  }

  if (agent && !navMeshAgentHasBeenRotated && !agent->pathPending() &&
      entityType != EntityType::Arachnid) {
    // The turn toward the leg's end comes first; it lets the agent go when it is done.
    navMeshAgentHasBeenRotated = true;
    HoldAgent(true);
    SetAnimatorSpeed(0.0f);
    StartRoutine(RotateToThePoint(agent->destination()));
  }

  if (FlatDistance(waypointPosition, transform()->position()) > kArrival) {
    SetAnimatorSpeed(AgentVelocity());
    if (agent && !agent->pathPending() && !agent->hasPath()) {
      if (currentWaypoint != 0) {
        // The leg goes on. The agent may have walked elsewhere meanwhile (a chase given
        // up leaves it at the chase's end), so it is sent to the leg's end again.
        waypoint = world().Find(WaypointName(currentWaypoint));
        SendAgent(waypointPosition);
      } else {
        movingToWaypoint = false;
      }
    }
    return;
  }
  ArriveAtWaypoint();
}

void CharacterManager::ArriveAtWaypoint() {
  if (AgentMoving()) HoldAgent(true);
  SetAnimatorSpeed(0.0f);
  if (isPatrolling) {
    waypoint = nullptr;
    currentWaypoint = 0;
    movingToWaypoint = false;
    delay = static_cast<float>(patrolDelay);
    if (isAnimal) {
      if (auto* clips = GetComponent<engine::Animation>()) clips->Play("Arm_cock|eat");
      delay = kAnimalRest;
    } else if (permanentPatrolZoneID != 0) {
      // A zone guard walks on to another point of its zone.
      currentWaypoint = permanentPatrolZoneID;
      delay = static_cast<float>(world().random().Range(kGuardRestMin, kGuardRestMax));
    }
    return;
  }
  movingToWaypoint = false;
  if (attackPlayer) {
    actionType = kAttackEnemy;
    if (agent) agent->SetSpeed(characterAttackSpeed);
  } else {
    currentWaypoint = 0;
    waypoint = nullptr;
    actionType = kIdle;
  }
}

// ---- walking to a character

void CharacterManager::MoveToCharacter() {
  if (!movingToWaypoint) {
    if (engine::GameObject* target = findCharacterByID(world(), currentWaypoint)) {
      waypoint = target;
      waypointPosition = target->transform()->position();
      movingToWaypoint = true;
      HoldAgent(false);
      SetAnimatorBool("isAttacking", false);
    }
  }
  if (!waypoint) {
    // Not found, or gone on the way: the look-up is tried again next frame.
    movingToWaypoint = false;
    return;
  }
  const engine::Vector3 at = waypoint->transform()->position();
  SendAgent(at);
  if (FlatDistance(at, transform()->position()) <= kArrival) ArriveAtCharacter();
}

void CharacterManager::ArriveAtCharacter() {
  WaypointEvent reached{
      .status = WaypointEvent::Status::Reached, .waypointID = 0, .characterID = enemyTypeID};
  (routeType == 1 ? reached.friendlyRouteID : reached.enemiesRouteID) = routeID;
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(reached);
  if (AgentMoving()) HoldAgent(true);
  SetAnimatorSpeed(0.0f);
  waypoint = nullptr;
  movingToWaypoint = false;
  currentWaypoint = 0;
  actionType = kIdle;
  if (isPatrolling) {
    actionType = kMoveToWaypoint;
    delay = static_cast<float>(patrolDelay);
  } else if (attackPlayer) {
    actionType = kAttackEnemy;
    if (agent) agent->SetSpeed(characterAttackSpeed);
  } else if (baseAnimation != "0") {
    CrossFade(baseAnimation.c_str(), kRouteFade);
  }
}
