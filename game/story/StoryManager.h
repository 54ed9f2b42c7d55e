#pragma once

// StoryManager: the scenario and task engine. The story is data: a chain of
// main scenarios and an independent chain of extra scenarios, each naming the
// task it hands out, the popup it shows and the friendly and enemy routes it
// starts; tasks name how they are completed and which scenarios follow. The
// current scenarios live in the metrics variables main_scenario_id and
// extra_scenario_id, the player's tasks in the metrics Targets table.
//
// Nothing calls it: it listens (from its start) to HeroEvent, WaypointEvent,
// PopupEvent, ZoneEvent and PrizeEvent, and every effect leaves it as an
// event (ScenarioEvent, TargetEvent, RouteEvent, PopupEvent Request) or as a
// row or variable written at once. Events are delivered synchronously, so a
// listener of an event raised here runs, and may come back in here, before
// the next step.
//
// Reads are snapshots of the stores' shared rows: a walk over the tasks sees
// the tasks as they were when it began, so a task handed out inside the walk
// (by a completion that switches scenarios) waits for the next event. A row
// is changed on a copy that the store then takes, so a write that fails
// leaves the cached row as it was.
//
// Its listeners contain their data errors: a row the data names but its
// table lacks (or a write the store refuses) logs one error line and ends
// that listener's work; what was written before stays, and the raiser and
// the later listeners still get their event.

#include <memory>
#include <set>
#include <string>

#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/PrizeEvent.h"
#include "game/events/ScenarioEvent.h"
#include "game/events/WaypointEvent.h"
#include "game/events/ZoneEvent.h"

class DataManager;

class StoryManager : public MegaBehavior {
 public:
  // The scenario types, as ScenarioEvent counts them.
  static constexpr int kMain = static_cast<int>(ScenarioEvent::ScenarioType::Main);
  static constexpr int kExtra = static_cast<int>(ScenarioEvent::ScenarioType::Extra);

  // Registers the five listeners.
  void Start() override;
  void OnDestroy() override;

  // ---- listeners
  // Ready (the player appeared in a level) begins or re-announces the story;
  // kills, money, items, levels, wood and building work feed the tasks.
  void OnHeroEvent(HeroEvent& ev);
  // Reached by the player: waypoint tasks; by a route character at its
  // route's finish: the route ends (a friendly route once per level start)
  // and its next scenarios follow.
  void OnWaypointEvent(WaypointEvent& ev);
  // Close: the popup's next main, then next extra scenario.
  void OnPopupEvent(PopupEvent& ev);
  // The zone's popup, its chain's first task, its delivery tasks and the
  // characters' tasks window of its character.
  void OnZoneEvent(ZoneEvent& ev);
  // Received: the prize is noted and the zone chain's next task handed out;
  // Unlocked: the task completes.
  void OnPrizeEvent(PrizeEvent& ev);

  // ---- scenarios
  // Makes the scenario current: Ended for the one it replaces, its task
  // handed out, then ExecuteScenario. Switching to the scenario that is
  // already current only logs.
  void SwitchMainScenario(int scenarioID);
  void SwitchExtraScenario(int scenarioID);
  // Requests the popup (when above 0), raises ScenarioEvent Began, then one
  // RouteEvent Began per route above 0 (friendly first).
  void ExecuteScenario(int snr_type, int snr_id, int popup_id, int target_id, int friendly_route_id,
                       int enemys_route_id);
  // Ends the current main or extra story: its variable goes to 0, then
  // ScenarioEvent Ended.
  void CompleteScenario(int scenarioType, int scenarioID);

  // ---- tasks
  // Hands out the task: a new metrics row and TargetEvent New. Returns the
  // stored row, or nothing when the same task came from the same sender
  // before (completed or not).
  std::shared_ptr<MetricsTypes::Targets> AddTarget(int dictTargetID, const std::string& sender);
  // Announces a completed task (the caller stored it completed) and follows
  // its next main scenario; then its next extra scenario, or, without one,
  // ends the current extra story.
  void CompleteTarget(const std::shared_ptr<DictTypes::Targets>& target);

  // Progress and completion per target type.
  void CheckTargetAtWaypoint(int waypointID);
  void CheckTargetAtKill(int enemyID);
  void CheckTargetAtZone(const std::shared_ptr<MetricsTypes::Targets>& task);
  void CheckTargetAtFind(int itemID);
  void CheckTargetAtEarn(int value);
  void CheckTargetAtExperience(int value);
  void CheckTargetAtWood(int value);
  void CheckTargetAtBuilding(int buildingID, int progress);

  // The sender of a task: the zone's icon; for a scenario the icon of its
  // popup when it has one, else none ("").
  std::string DefineTargetSender(const DictTypes::OnLevelZone& zone);
  std::string DefineTargetSender(const DictTypes::MainScenario& scenario);
  std::string DefineTargetSender(const DictTypes::ExtraScenario& scenario);

  // ---- the searches' row predicates, in table order of their owners above
  // AddTarget: the same task handed out before by the same sender.
  static bool IsSameTask(const MetricsTypes::Targets& task, int dictTargetID,
                         const std::string& sender);
  // CheckTargetAtWaypoint, CheckTargetAtKill: a task not yet completed.
  static bool IsOpenTask(const MetricsTypes::Targets& task);
  // CheckTargetAtWaypoint, for each open task: the task's definition, when
  // the task is reached at this waypoint of this scene.
  static bool IsReachedHere(const DictTypes::Targets& target, const MetricsTypes::Targets& task,
                            int waypointID, const std::string& sceneName);
  // CheckTargetAtFind: the open find task (types 31, 34) of that item, by
  // the item its row copied when it was handed out.
  static bool IsOpenFindTask(const MetricsTypes::Targets& task, int itemID,
                             DataManager& dictionary);
  // CheckTargetAtEarn (41), CheckTargetAtExperience (42), CheckTargetAtWood
  // (51): an open task of that type.
  static bool IsOpenTaskOfType(const MetricsTypes::Targets& task, int targetType,
                               DataManager& dictionary);
  // CheckTargetAtBuilding: an open building task (type 6) on that building.
  static bool IsOpenBuildingTask(const MetricsTypes::Targets& task, int buildingID,
                                 DataManager& dictionary);
  // OnZoneEvent: the zone's popup, shown before.
  static bool IsPopupShown(const MetricsTypes::Popups& shown, int popupsID);
  // OnZoneEvent: the zone's first task, handed out before.
  static bool IsZoneFirstTarget(const MetricsTypes::Targets& task,
                                const DictTypes::OnLevelZone& zone);
  // OnPrizeEvent: a zone whose task chain holds the task.
  static bool IsZoneOfChain(const DictTypes::OnLevelZone& zone, int dictTargetID);

  // One line of where the story stands, for the game's run summary:
  // "story: main 3, extra 0 | tasks 1 done, 5 open | popups shown 1, 2, 3 | queue 0".
  std::string Summary();

 private:
  template <class T>
  std::shared_ptr<T> DictRow(int rowID);
  DataManager& Dictionary();
  DataManager& Metrics();
  int CurrentScenario(int type);
  // The switch of both kinds. `restart` begins the scenario even when it is
  // current, without Ended (a new run of the story left at scenario 1).
  void Switch(int type, int scenarioID, bool restart);
  template <class Scenario>
  void SwitchTo(int type, int scenarioID, bool restart);
  void ReadyForLevel();
  // Re-announces the current scenario of a kind without its popup.
  template <class Scenario>
  void Reannounce(int type, int scenarioID);
  bool IsNewRunOfTheStory();
  void CompleteTask(const std::shared_ptr<MetricsTypes::Targets>& task,
                    const std::shared_ptr<DictTypes::Targets>& target);
  // Adds `value` to the task's item counter: stored below `goal`, completed
  // from it on.
  void AddProgress(const MetricsTypes::Targets& task, int value, int goal);
  // AddProgress for every open task of the type, towards its definition's
  // item_number.
  void AddProgressOfType(int targetType, int value);
  void OpenCharTasksWindow(const std::string& charName);
  // Runs one listener's work; a data error ends it with one error line.
  template <class Work>
  void Contained(const char* what, Work&& work);

  // Friendly routes that ended since the last level start.
  std::set<int> endedRoutes_;
  bool listening_ = false;
};
