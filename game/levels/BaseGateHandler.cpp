/*
 * Turns the player's passage through a gate into the start and end of a raid, with the raid state
 * kept in the shared run-time Variables and not in the gate. On the Raid gate OnCollisionEnter
 * opens the shape, and OnTriggerExit then starts the raid and schedules LockGates. On the Base
 * gate the exit leads through EndRaid to RegenerateEnemies. Results go out over the event bus as
 * statuses, raid totals and enemy routes.
 */
#include "game/levels/BaseGateHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "game/characters/BaseCharacterManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/LevelManifest.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/UNIXTime.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/HeroEvent.h"
#include "game/events/RouteEvent.h"
#include "game/events/UpdateStatusEvent.h"

namespace {

constexpr const char* kSleepingEnemyTag = "SleepingEnemy";

// Fed and rested enough to leave the base. Without the player's state nobody leaves.
bool ReadyForRaid() {
  const PlayerData* state = character_services::Player();
  return state && state->energy >= 1 && state->food > 0;
}

void RaiseStatus(const char* type) {
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(UpdateStatusEvent{.type = type});
}

int MainScenario(DataManager& metrics) {
  // The variable is stored as a double. It is clamped before the cast because converting a double
  // outside the int range is undefined: 1e12 gives 2147483647, while NaN or infinity gives 0.
  const double stored = metrics.GetVariable("main_scenario_id").number;
  if (!std::isfinite(stored)) return 0;
  return static_cast<int>(std::clamp(stored, static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

engine::Collider* BaseGateHandler::Shape() {
  return GetComponent<engine::Collider>();
}

void BaseGateHandler::Awake() {
  engine::Collider* shape = Shape();
  // A player's body moved by its transform touches the gate too.
  if (shape) shape->SetReportsKinematicContacts(true);
  if (gateType != GateType::Base) return;
  if (shape) shape->SetIsTrigger(true);
  for (const char* name : {"GatewayEffect", "GatewayEffect2"})
    if (engine::GameObject* effect = GetChild(name, gameObject())) effect->SetActive(false);
}

void BaseGateHandler::OnCollisionEnter(const engine::Collision& collision) {
  if (gateType != GateType::Raid) return;
  const engine::GameObject* other = collision.gameObject();
  if (!other || !other->CompareTag(PlayerManager::kPlayerTag)) return;
  const Variables* variables = character_services::RunVariables();
  // A player already on a raid passes without the food and energy check, so one who ran out of
  // both outside can still come back in.
  if ((variables && variables->playerOnRaid) || ReadyForRaid()) {
    // As a trigger the shape stops blocking and reports the exit, which is where the rest of the
    // passage is handled.
    if (engine::Collider* shape = Shape()) shape->SetIsTrigger(true);
    return;
  }
  const PlayerData* state = character_services::Player();
  if (!state) return;
  if (state->energy <= 0) RaiseStatus("notEnoughEnergyForRaid");
  if (state->food <= 0) RaiseStatus("notEnoughFoodForRaid");
}

void BaseGateHandler::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(PlayerManager::kPlayerTag)) return;
  if (DataManager* metrics = character_services::Metrics())
    metrics->SetVariable("current_base", baseID);
  Variables* variables = character_services::RunVariables();
  if (gateType == GateType::Raid) {
    // The playerOnRaid test protects a running raid: crossing this gate again on the way back
    // keeps the first raidStartTime. Food and energy are checked again because they were last read
    // at the touch.
    if (variables && !variables->playerOnRaid && ReadyForRaid()) {
      variables->raidStartTime = static_cast<int>(Utils::UNIXTime::Now());
      variables->playerOnRaid = true;
      print("RAID STARTED", variables->raidStartTime);
      RaiseStatus("playerOnRaid");
    }
    // Started whether or not a raid began, since the gate was opened for the player in either
    // case.
    StartRoutine(LockGates());
    return;
  }
  if (!variables) return;
  // The flag is cleared only after EndRaid, so code that runs inside it still sees the raid as
  // going on.
  if (variables->playerOnRaid) EndRaid();
  variables->playerOnRaid = false;
  RaiseStatus("playerOnBase");
}

void BaseGateHandler::EndRaid() {
  // Needs the run variables to exist; OnTriggerExit has checked them before calling.
  Variables& variables = *character_services::RunVariables();
  HeroEvent ended{.status = HeroEvent::Status::RaidEnded};
  ended.money = variables.raidMoney;
  ended.exp = variables.raidExp;
  ended.wastedHP = variables.raidWastedHP;
  ended.killedEnemies = variables.raidKilledEnemies;
  ended.raidTime = static_cast<int>(Utils::UNIXTime::Now() - variables.raidStartTime);
  world().log().Info("RAID ENDED, money " + std::to_string(ended.money) + ", exp " +
                     std::to_string(ended.exp) + ", wasted hp " + std::to_string(ended.wastedHP) +
                     ", killed " + std::to_string(ended.killedEnemies) + ", time " +
                     std::to_string(ended.raidTime) + " s");
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(ended);
  // The event took its copy of the totals above, so they can be cleared here for the next raid to
  // count from zero.
  variables.raidMoney = 0;
  variables.raidExp = 0;
  variables.raidWastedHP = 0;
  variables.raidKilledEnemies = 0;
  RegenerateEnemies();
}

engine::Routine BaseGateHandler::LockGates() {
  co_await engine::Wait(kLockDelay);
  // The shape is looked up after the wait, so no pointer to it is held while the routine sleeps.
  if (engine::Collider* shape = Shape()) shape->SetIsTrigger(false);
}

void BaseGateHandler::RegenerateEnemies() {
  // The old enemies are found and destroyed before a route is raised, so the search by tag cannot
  // pick up the new ones.
  for (const char* tag : {BaseCharacterManager::kEnemyTag, kSleepingEnemyTag})
    for (engine::GameObject* enemy : world().FindGameObjectsWithTag(tag)) world().Destroy(enemy);

  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  DataManager* metrics = character_services::Metrics();
  EventsServer* bus = character_services::Bus();
  const engine::Scene* active = world().scenes().GetActiveScene();
  if (!dictionary || !metrics || !bus || !active) return;
  const int scenario = MainScenario(*metrics);
  // Rows are copied out first: a listener may read the dictionary while the routes rise.
  std::vector<std::vector<int>> routes;
  dictionary->ForEachRow<DictTypes::OnLevelManifest>([&](const DictTypes::OnLevelManifest& row) {
    // Both ends of the scenario range count: a row with 10 and 12 applies to 10, 11 and 12. Each
    // return in this callback skips one row, not the whole walk.
    if (row.scene_name != active->name() || scenario < row.main_scenario_min ||
        scenario > row.main_scenario_max)
      return;
    const std::string name = "OnLevelManifest row " + std::to_string(row.id);
    // The text "0" stands for no exceptions, and is not read as a list holding scenario 0.
    if (row.main_scenario_exceptions != "0") {
      const auto exceptions = LevelManifest::IdList(row.main_scenario_exceptions);
      if (!exceptions) {
        world().log().Error(name + ": main_scenario_exceptions '" + row.main_scenario_exceptions +
                            "' is not a list of ids; skipped");
        return;
      }
      if (std::find(exceptions->begin(), exceptions->end(), scenario) != exceptions->end()) return;
    }
    if (row.EnemiesRoutes == "0") return;
    auto ids = LevelManifest::IdList(row.EnemiesRoutes);
    if (!ids) {
      world().log().Error(name + ": EnemiesRoutes '" + row.EnemiesRoutes +
                          "' is not a list of ids; skipped");
      return;
    }
    routes.push_back(std::move(*ids));
  });
  // Ids are raised in row order and are not made unique, so a route named in two matching rows is
  // raised twice.
  for (const std::vector<int>& ids : routes)
    for (int id : ids)
      bus->Invoke(RouteEvent{.phase = RouteEvent::Phase::Began, .enemiesRouteID = id});
}
