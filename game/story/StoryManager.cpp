/*
 * Turns hero, waypoint, popup, zone and prize events into progress of the player's tasks and into
 * scenario switches. A listener finds the task or data row its event concerns; a finished task
 * passes through CompleteTarget, which can switch scenarios, and a switch can hand out the next
 * task through AddTarget. The dictionary store is only read here, while progress is written to the
 * metrics store. Because events run their listeners at once, a task is stored before the event
 * that announces it, so code that comes back in sees the new state.
 */
#include "game/story/StoryManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/sql/SqlException.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/events/EventsServer.h"
#include "game/events/RouteEvent.h"
#include "game/events/TargetEvent.h"
#include "game/story/CharTasksRouter.h"
#include "game/story/PopupsManager.h"

namespace {

using IntList = Utils::JSONList::Int;

// CurrentScenario, SwitchTo and CompleteScenario must agree on this pair of names. A value of 0
// stands for no current scenario of that kind.
constexpr const char* kMainVariable = "main_scenario_id";
constexpr const char* kExtraVariable = "extra_scenario_id";

// Target types.
constexpr int kReachType = 1;
// IsReachedHere treats 1, 11 and 12 alike, so a new waypoint type has to be added there as well.
constexpr int kReachTypeB = 11;
constexpr int kReachTypeC = 12;
constexpr int kKillType = 2;
constexpr int kBuildingType = 6;
constexpr int kFindType = 31;
// IsOpenFindTask accepts 31 and 34 alike; the definition's item_number is the goal for both.
constexpr int kFindTypeB = 34;
constexpr int kDeliveryType = 32;
constexpr int kEarnType = 41;
constexpr int kLevelType = 42;
constexpr int kWoodType = 51;

// A building task is done once its restoration reaches this percent.
constexpr int kBuildingDone = 100;
// The zone type of a character's zone, whose tasks window opens.
constexpr int kCharacterZone = 2;

// Any value other than kExtra counts as main, the same fallback that Switch and CurrentScenario
// use.
const char* KindName(int type) {
  return type == StoryManager::kExtra ? "extra" : "main";
}

// The cast reverses the one that made kMain and kExtra from the enum, so those two values come
// back unchanged.
ScenarioEvent::ScenarioType TypeOf(int type) {
  return static_cast<ScenarioEvent::ScenarioType>(type);
}

template <class Row>
std::shared_ptr<Row> Copy(const Row& row) {
  return std::make_shared<Row>(row);
}

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The list {4, 7} gives "4, 7", and an empty list gives "none", so the summary line never has a
// gap.
std::string JoinIds(const std::vector<int>& ids) {
  if (ids.empty()) return "none";
  std::string text;
  for (int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
  return text;
}

}  // namespace

// ---- set-up

void StoryManager::Start() {
  // The listeners use G::O->EventsServer without a check of their own. They rely on being
  // registered only when a bus exists.
  if (!G::O || !G::O->EventsServer) {
    world().log().Error("StoryManager: no event bus; the story does not run");
    return;
  }
  EventsServer& bus = *G::O->EventsServer;
  bus.AddListener(this, &StoryManager::OnHeroEvent);
  bus.AddListener(this, &StoryManager::OnWaypointEvent);
  bus.AddListener(this, &StoryManager::OnPopupEvent);
  bus.AddListener(this, &StoryManager::OnZoneEvent);
  bus.AddListener(this, &StoryManager::OnPrizeEvent);
  listening_ = true;
}

void StoryManager::OnDestroy() {
  // listening_ stays false when Start found no bus, so there is nothing to take back. A listener
  // added in Start needs its partner here, or the bus would keep a pointer to a destroyed object.
  if (!listening_ || !G::O || !G::O->EventsServer) return;
  EventsServer& bus = *G::O->EventsServer;
  bus.RemoveListener(this, &StoryManager::OnHeroEvent);
  bus.RemoveListener(this, &StoryManager::OnWaypointEvent);
  bus.RemoveListener(this, &StoryManager::OnPopupEvent);
  bus.RemoveListener(this, &StoryManager::OnZoneEvent);
  bus.RemoveListener(this, &StoryManager::OnPrizeEvent);
}

DataManager& StoryManager::Dictionary() {
  // Throws instead of returning null, so that inside a listener a missing store ends the work
  // through Contained with one log line. A caller outside Contained gets the exception itself.
  if (!G::O || !G::O->Dictionary) throw DataManagerException("No dictionary store");
  return *G::O->Dictionary;
}

DataManager& StoryManager::Metrics() {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store");
  return *G::O->Metrics;
}

// Use this where the story can't go on without the row: the exception names the table and the id.
// Where a missing row may be passed over, as in Reannounce, the code asks for the exists flag
// itself.
template <class T>
std::shared_ptr<T> StoryManager::DictRow(int rowID) {
  bool exists = false;
  auto row = Dictionary().GetRowData<T>(rowID, exists);
  if (!exists)
    throw DataManagerException("No " + engine::TypeName<T>() + " row " + std::to_string(rowID),
                               rowID);
  return row;
}

// Only the two data exceptions stop here; anything else passes on to whoever raised the event. An
// event raised inside the work that comes back to another listener gets its own Contained, so an
// error in the inner one does not end the outer one. A return inside the work leaves only that
// lambda.
template <class Work>
void StoryManager::Contained(const char* what, Work&& work) {
  try {
    work();
  } catch (const DataManagerException& error) {
    world().log().Error(std::string("StoryManager: ") + what + " stopped: " + error.what());
  } catch (const engine::SqlException& error) {
    world().log().Error(std::string("StoryManager: ") + what + " stopped: " + error.what());
  }
}

int StoryManager::CurrentScenario(int type) {
  // Variables are stored as floating-point numbers: 3.9 gives scenario 3, while a NaN or an
  // infinity gives 0, which callers read as no scenario.
  const double value =
      Metrics().GetVariable(type == kExtra ? kExtraVariable : kMainVariable).number;
  return std::isfinite(value) ? static_cast<int>(std::trunc(value)) : 0;
}

// ---- listeners

void StoryManager::OnHeroEvent(HeroEvent& ev) {
  Contained("HeroEvent", [&] {
    switch (ev.status) {
      case HeroEvent::Status::Ready:
        ReadyForLevel();
        break;
      case HeroEvent::Status::Killer:
        CheckTargetAtKill(ev.victimID);
        break;
      case HeroEvent::Status::GetMoney:
        CheckTargetAtEarn(ev.value);
        break;
      case HeroEvent::Status::GetItem:
        CheckTargetAtFind(ev.value);
        break;
      case HeroEvent::Status::GetLevel:
        CheckTargetAtExperience(ev.value);
        break;
      case HeroEvent::Status::GetWood:
        CheckTargetAtWood(ev.value);
        break;
      case HeroEvent::Status::RestoreBuilding:
        CheckTargetAtBuilding(ev.buildingID, ev.value);
        break;
      default:
        break;
    }
  });
}

void StoryManager::ReadyForLevel() {
  // Cleared before any scenario is announced, so that a friendly route started below can end again
  // in this level.
  endedRoutes_.clear();
  const int main = CurrentScenario(kMain);
  const int extra = CurrentScenario(kExtra);
  // With no main scenario the story begins at 1 through the normal switch, which raises no Ended
  // because nothing was current.
  if (main == 0) {
    SwitchMainScenario(1);
    return;
  }
  if (main == 1 && IsNewRunOfTheStory()) {
    // A new run of the story leaves scenario 1 current with no task and no
    // popup shown: it begins again as a first start does.
    Switch(kMain, 1, true);
    return;
  }
  Reannounce<DictTypes::MainScenario>(kMain, main);
  if (extra > 0) Reannounce<DictTypes::ExtraScenario>(kExtra, extra);
}

bool StoryManager::IsNewRunOfTheStory() {
  DataManager& metrics = Metrics();
  // Both tables have to be empty: one task row or one shown popup is enough to tell that the story
  // has already moved.
  return metrics.GetTableData<MetricsTypes::Targets>().empty() &&
         metrics.GetTableData<MetricsTypes::Popups>().empty();
}

template <class Scenario>
void StoryManager::Reannounce(int type, int scenarioID) {
  bool exists = false;
  auto row = Dictionary().GetRowData<Scenario>(scenarioID, exists);
  // A missing row is a warning here and not an exception, so the extra scenario still gets its
  // turn after a main one without a row.
  if (!exists) {
    world().log().Warning(std::string("StoryManager: the current ") + KindName(type) +
                          " scenario " + std::to_string(scenarioID) + " has no " +
                          engine::TypeName<Scenario>() + " row; nothing to announce");
    return;
  }
  // Popup id 0 keeps the popup from being requested at each level start. The task id only travels
  // in the Began event; no task is handed out here.
  ExecuteScenario(type, scenarioID, 0, row->targets_id, row->friendly_routes_id,
                  row->enemys_routes_id);
}

void StoryManager::OnWaypointEvent(WaypointEvent& ev) {
  if (ev.status != WaypointEvent::Status::Reached) return;
  Contained("WaypointEvent", [&] {
    // Character 0 is the player and feeds the waypoint tasks. Any other character matters only
    // through its route, and the friendly route is looked at first if both ids are set.
    if (ev.characterID == 0) {
      CheckTargetAtWaypoint(ev.waypointID);
    } else if (ev.friendlyRouteID > 0) {
      auto route = DictRow<DictTypes::FriendlyRoutes>(ev.friendlyRouteID);
      if (ev.waypointID != route->finish_zone) return;
      // A route ends once per level start: a second arrival at its finish (a
      // second character, a re-entry) would switch the story again.
      if (!endedRoutes_.insert(ev.friendlyRouteID).second) {
        print("StoryManager: friendly route already ended since the level started", route->id);
        return;
      }
      G::O->EventsServer->Invoke(RouteEvent{.phase = RouteEvent::Phase::Ended,
                                            .friendlyRouteID = ev.friendlyRouteID,
                                            .friendlyRouteData = route});
      if (route->next_main_scenario > 0) SwitchMainScenario(route->next_main_scenario);
      if (route->next_extra_scenario > 0) SwitchExtraScenario(route->next_extra_scenario);
    } else if (ev.enemiesRouteID > 0) {
      // Enemy routes aren't remembered in endedRoutes_, so each arrival at the finish raises
      // Ended, and no scenario follows from them.
      auto route = DictRow<DictTypes::EnemiesRoutes>(ev.enemiesRouteID);
      if (ev.waypointID != route->finish_zone) return;
      G::O->EventsServer->Invoke(RouteEvent{.phase = RouteEvent::Phase::Ended,
                                            .enemiesRouteID = ev.enemiesRouteID,
                                            .enemiesRouteData = route});
    }
  });
}

void StoryManager::OnPopupEvent(PopupEvent& ev) {
  if (ev.action != PopupEvent::Actions::Close) return;
  Contained("PopupEvent", [&] {
    // The row carried by the event is preferred; the id is looked up only when the event has none.
    auto popup = ev.popupData ? ev.popupData : DictRow<DictTypes::Popups>(ev.popupID);
    // Both ids are taken before the first switch, whose events may run other listeners before the
    // second one starts.
    const int nextMain = popup->next_main_scenario;
    const int nextExtra = popup->next_extra_scenario;
    if (nextMain > 0) SwitchMainScenario(nextMain);
    if (nextExtra > 0) SwitchExtraScenario(nextExtra);
  });
}

void StoryManager::OnZoneEvent(ZoneEvent& ev) {
  Contained("ZoneEvent", [&] {
    auto zone = DictRow<DictTypes::OnLevelZone>(ev.zonePointID);
    DataManager& metrics = Metrics();
    // A popup with is_repeat 1 is requested on each visit, any other only while the metrics hold
    // no row for it. For example, popup 7 with is_repeat 0 and a stored row for 7 is not
    // requested.
    if (zone->popups_id > 0) {
      const bool shown = metrics.Find<MetricsTypes::Popups>([&](const MetricsTypes::Popups& row) {
        return IsPopupShown(row, zone->popups_id);
      }) != nullptr;
      if (zone->is_repeat == 1 || !shown)
        G::O->EventsServer->Invoke(
            PopupEvent{.action = PopupEvent::Actions::Request, .popupID = zone->popups_id});
    }
    std::shared_ptr<MetricsTypes::Targets> found;
    const IntList chain(zone->target_id);
    // target_id is a JSON list of task ids in the order they are handed out. Only the first is
    // given here; OnPrizeEvent gives the later ones.
    if (!chain.empty()) {
      found = metrics.Find<MetricsTypes::Targets>(
          [&](const MetricsTypes::Targets& task) { return IsZoneFirstTarget(task, *zone); });
      if (!found) found = AddTarget(chain.front(), DefineTargetSender(*zone));
    }
    // The table is read after the hand-out above, so a delivery task just received can be
    // completed on the same visit if it finishes in this zone.
    for (const auto& task : metrics.GetTableData<MetricsTypes::Targets>()) {
      if (!IsOpenTask(*task)) continue;
      if (DictRow<DictTypes::Targets>(task->target_dict_id)->finish_zone != zone->id) continue;
      CheckTargetAtZone(task);
      // found only records that the zone has something to do with the player's tasks. It may point
      // to a task already completed, which still lets the tasks window open below.
      if (!found) found = task;
    }
    if (found && ev.zonePointType == kCharacterZone && !zone->icon.empty())
      OpenCharTasksWindow(zone->icon);
  });
}

void StoryManager::OpenCharTasksWindow(const std::string& charName) {
  if (CharTasksRouter* router = CharTasksRouter::Find(world())) {
    router->showCharTasksWindow(charName);
    return;
  }
  // By now the popup request and the task changes are done, so a missing router costs only the
  // window.
  world().log().Warning("StoryManager: no window router on \"" +
                        std::string(CharTasksRouter::kRouterObject) +
                        "\"; the characters' tasks window of '" + charName + "' is not shown");
}

void StoryManager::OnPrizeEvent(PrizeEvent& ev) {
  Contained("PrizeEvent", [&] {
    bool exists = false;
    // targetID is the id of the player's row in metrics, whereas dictTargetID below is the id of
    // the task's definition. The two are not interchangeable.
    auto stored = Metrics().GetRowData<MetricsTypes::Targets>(ev.targetID, exists);
    if (!exists)
      throw DataManagerException("No metrics Targets row " + std::to_string(ev.targetID),
                                 ev.targetID);
    auto task = Copy(*stored);
    if (ev.phase == PrizeEvent::Phase::Received) {
      task->got_prize = 1;
      Metrics().UpdateRowData(task);
      auto zone = Dictionary().Find<DictTypes::OnLevelZone>([&](const DictTypes::OnLevelZone& row) {
        return IsZoneOfChain(row, task->target_dict_id);
      });
      // A task that no zone lists, such as one given only by a scenario, ends here with just its
      // prize noted.
      if (!zone) return;
      // The chain goes on with the task after this one, from the first zone
      // that lists it.
      const IntList chain(zone->target_id);
      // The search can't miss, because the zone was chosen for holding this id. In the chain [4,
      // 5, 6], task 5 leads to 6 and task 6 to nothing. If an id is listed twice, its first place
      // decides.
      auto at = std::find(chain.begin(), chain.end(), task->target_dict_id);
      if (at + 1 != chain.end()) AddTarget(*(at + 1), DefineTargetSender(*zone));
    } else {
      // Each phase other than Received arrives here. The row is stored as completed first, as
      // CompleteTarget expects of its caller.
      task->completed = 1;
      Metrics().UpdateRowData(task);
      CompleteTarget(DictRow<DictTypes::Targets>(ev.dictTargetID));
    }
  });
}

// ---- scenarios

void StoryManager::SwitchMainScenario(int scenarioID) {
  Switch(kMain, scenarioID, false);
}

void StoryManager::SwitchExtraScenario(int scenarioID) {
  Switch(kExtra, scenarioID, false);
}

void StoryManager::Switch(int type, int scenarioID, bool restart) {
  if (type == kExtra)
    SwitchTo<DictTypes::ExtraScenario>(type, scenarioID, restart);
  else
    SwitchTo<DictTypes::MainScenario>(type, scenarioID, restart);
}

template <class Scenario>
void StoryManager::SwitchTo(int type, int scenarioID, bool restart) {
  const int current = CurrentScenario(type);
  if (current == scenarioID && !restart) {
    // A second way into the scenario (a task and a route both leading
    // there) must not end it, announce it and start its routes again.
    print(std::string("StoryManager: ") + KindName(type) + " scenario already current; no switch",
          scenarioID);
    return;
  }
  // The row first: a switch to a scenario the data lacks ends nothing.
  auto row = DictRow<Scenario>(scenarioID);
  // Ended goes out while the variable still holds the old id, so its listeners still find the old
  // scenario current. A restart skips it because the same scenario begins again.
  if (current > 0 && !restart)
    G::O->EventsServer->Invoke(ScenarioEvent{
        .phase = ScenarioEvent::Phase::Ended, .scenarioID = current, .scenarioType = TypeOf(type)});
  // Set before the task and the events below: if one of their listeners asks for this same
  // scenario, the check at the top stops it from starting twice.
  Metrics().SetVariable(type == kExtra ? kExtraVariable : kMainVariable, scenarioID);
  // The task is handed out ahead of Began, so listeners of that event already find its row. An id
  // of 0 means the scenario has no task.
  if (row->targets_id > 0) AddTarget(row->targets_id, DefineTargetSender(*row));
  ExecuteScenario(type, scenarioID, row->popups_id, row->targets_id, row->friendly_routes_id,
                  row->enemys_routes_id);
}

void StoryManager::ExecuteScenario(int snr_type, int snr_id, int popup_id, int target_id,
                                   int friendly_route_id, int enemys_route_id) {
  EventsServer& bus = *G::O->EventsServer;
  if (popup_id > 0)
    bus.Invoke(PopupEvent{.action = PopupEvent::Actions::Request, .popupID = popup_id});
  // popupID and targetID are passed on as given, so 0 tells the listeners that there is none.
  bus.Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Began,
                           .scenarioID = snr_id,
                           .scenarioType = TypeOf(snr_type),
                           .popupID = popup_id,
                           .targetID = target_id});
  // The phase is left at the event's default, which therefore has to be Began. The row is looked
  // up while the event is built, so a missing friendly route throws before the enemy route is
  // reached.
  if (friendly_route_id > 0)
    bus.Invoke(
        RouteEvent{.friendlyRouteID = friendly_route_id,
                   .friendlyRouteData = DictRow<DictTypes::FriendlyRoutes>(friendly_route_id)});
  if (enemys_route_id > 0)
    bus.Invoke(RouteEvent{.enemiesRouteID = enemys_route_id,
                          .enemiesRouteData = DictRow<DictTypes::EnemiesRoutes>(enemys_route_id)});
}

void StoryManager::CompleteScenario(int scenarioType, int scenarioID) {
  // Cleared before Ended is raised, unlike in SwitchTo: a listener that starts a new scenario of
  // this kind sees 0, and so no second Ended is sent for the old one.
  Metrics().SetVariable(scenarioType == kExtra ? kExtraVariable : kMainVariable, 0);
  G::O->EventsServer->Invoke(ScenarioEvent{.phase = ScenarioEvent::Phase::Ended,
                                           .scenarioID = scenarioID,
                                           .scenarioType = TypeOf(scenarioType)});
}

// ---- tasks

std::shared_ptr<MetricsTypes::Targets> StoryManager::AddTarget(int dictTargetID,
                                                               const std::string& sender) {
  // Read first, so an id without a definition throws before anything is stored.
  auto target = DictRow<DictTypes::Targets>(dictTargetID);
  DataManager& metrics = Metrics();
  // The id and the sender together identify a task. The same id from two senders makes two rows
  // with separate progress.
  if (metrics.Find<MetricsTypes::Targets>([&](const MetricsTypes::Targets& task) {
        return IsSameTask(task, dictTargetID, sender);
      }))
    return nullptr;
  auto task = std::make_shared<MetricsTypes::Targets>();
  task->target_dict_id = dictTargetID;
  task->item_id = target->item_id;
  task->sender = sender;
  metrics.AddRowData(task);
  G::O->EventsServer->Invoke(TargetEvent{
      .status = TargetEvent::Status::New, .targetID = dictTargetID, .targetData = target});
  return task;
}

void StoryManager::CompleteTarget(const std::shared_ptr<DictTypes::Targets>& target) {
  G::O->EventsServer->Invoke(TargetEvent{
      .status = TargetEvent::Status::Completed, .targetID = target->id, .targetData = target});
  const int nextMain = target->next_main_scenario;
  const int nextExtra = target->next_extra_scenario;
  if (nextMain > 0) SwitchMainScenario(nextMain);
  // Read after the main switch, because the events raised so far may have changed it. With extra 4
  // current, a task with next main 3 and no next extra switches main to 3, then sets extra to 0
  // and raises Ended for 4.
  const int extra = CurrentScenario(kExtra);
  if (nextExtra > 0)
    SwitchExtraScenario(nextExtra);
  else if (extra > 0)
    CompleteScenario(kExtra, extra);
}

// The task is changed in place, so pass a copy and not the store's shared row. Storing it before
// CompleteTarget keeps events raised there from counting it as open.
void StoryManager::CompleteTask(const std::shared_ptr<MetricsTypes::Targets>& task,
                                const std::shared_ptr<DictTypes::Targets>& target) {
  task->completed = 1;
  Metrics().UpdateRowData(task);
  CompleteTarget(target);
}

void StoryManager::CheckTargetAtWaypoint(int waypointID) {
  // Without this, a definition whose finish_zone is 0 could match an arrival that names no
  // waypoint.
  if (waypointID == 0) return;
  const engine::Scene* active = world().scenes().GetActiveScene();
  const std::string scene = active ? active->name() : std::string();
  DataManager& dictionary = Dictionary();
  for (const auto& task : Metrics().FindAll<MetricsTypes::Targets>(IsOpenTask)) {
    // Find skips an open task without a matching definition, where DictRow would throw and end the
    // whole search.
    auto target = dictionary.Find<DictTypes::Targets>([&](const DictTypes::Targets& row) {
      return IsReachedHere(row, *task, waypointID, scene);
    });
    if (!target) continue;
    CompleteTask(Copy(*task), target);
    // One arrival completes at most one task. A second open task at the same waypoint waits for
    // the next arrival.
    return;
  }
}

void StoryManager::CheckTargetAtKill(int enemyID) {
  if (enemyID == 0) return;
  for (const auto& open : Metrics().FindAll<MetricsTypes::Targets>(IsOpenTask)) {
    // The definition of each open task is needed, even for other types, so a missing one ends the
    // count for this kill.
    auto target = DictRow<DictTypes::Targets>(open->target_dict_id);
    if (target->target_type != kKillType || !Contains(IntList(target->enemy_type), enemyID))
      continue;
    IntList ids(open->enemies_id);
    IntList numbers(open->enemies_number);
    // The counts run parallel to the types; a damaged row whose lists differ
    // in length keeps the counts of the types it lists, missing ones at 0.
    numbers.resize(ids.size(), 0);
    // With ids [3, 5] and counts [2, 1], a kill of 5 gives [2, 2] and a total of 4. A first kill
    // of 8, if the task lists it, appends 8 with a count of 1.
    const auto at = std::find(ids.begin(), ids.end(), enemyID);
    if (at != ids.end()) {
      ++numbers[static_cast<std::size_t>(at - ids.begin())];
    } else {
      ids.push_back(enemyID);
      numbers.push_back(1);
    }
    auto task = Copy(*open);
    task->enemies_id = ids.ToJSON();
    task->enemies_number = numbers.ToJSON();
    // Summed anew from the list, so the total always agrees with the counts stored beside it. The
    // goal applies to all listed types together, not to each.
    task->enemies_total = 0;
    for (int count : numbers) task->enemies_total += count;
    if (task->enemies_total < target->enemy_number)
      Metrics().UpdateRowData(task);
    else
      CompleteTask(task, target);
  }
}

void StoryManager::CheckTargetAtZone(const std::shared_ptr<MetricsTypes::Targets>& task) {
  auto target = DictRow<DictTypes::Targets>(task->target_dict_id);
  // The caller has already matched the finish zone and that the task is open; this method checks
  // only the type and the inventory.
  if (target->target_type != kDeliveryType) return;
  PlayerData* player = G::O->PlayerData.get();
  if (!player) {
    world().log().Warning("StoryManager: no player state; task " + std::to_string(target->id) +
                          " takes no delivery");
    return;
  }
  if (!(player->checkAvailableItems(target->item_id) > 0)) return;
  // One item is taken and one is enough: the definition's item_number isn't consulted for a
  // delivery.
  player->removeInventoryItem(target->item_id, 1);
  auto delivered = Copy(*task);
  delivered->item_number = 1;
  CompleteTask(delivered, target);
}

void StoryManager::CheckTargetAtFind(int itemID) {
  DataManager& dictionary = Dictionary();
  // Only the first matching task gets the item, so one find never counts for two tasks. Money and
  // wood, by contrast, go to every open task of their type.
  auto open = Metrics().Find<MetricsTypes::Targets>(
      [&](const MetricsTypes::Targets& task) { return IsOpenFindTask(task, itemID, dictionary); });
  if (!open) return;
  AddProgress(*open, 1, DictRow<DictTypes::Targets>(open->target_dict_id)->item_number);
}

void StoryManager::CheckTargetAtEarn(int value) {
  // Only gains count, so a zero or negative amount can't lower the progress of an earning task.
  if (value <= 0) return;
  AddProgressOfType(kEarnType, value);
}

void StoryManager::CheckTargetAtWood(int value) {
  AddProgressOfType(kWoodType, value);
}

// Each task receives the full value, not a share of it: 25 earned adds 25 to both of two open
// tasks. The list is built before the first completion.
void StoryManager::AddProgressOfType(int targetType, int value) {
  DataManager& dictionary = Dictionary();
  for (const auto& task :
       Metrics().FindAll<MetricsTypes::Targets>([&](const MetricsTypes::Targets& row) {
         return IsOpenTaskOfType(row, targetType, dictionary);
       }))
    AddProgress(*task, value, DictRow<DictTypes::Targets>(task->target_dict_id)->item_number);
}

void StoryManager::CheckTargetAtBuilding(int buildingID, int progress) {
  DataManager& dictionary = Dictionary();
  for (const auto& task :
       Metrics().FindAll<MetricsTypes::Targets>([&](const MetricsTypes::Targets& row) {
         return IsOpenBuildingTask(row, buildingID, dictionary);
       }))
    AddProgress(*task, progress, kBuildingDone);
}

void StoryManager::AddProgress(const MetricsTypes::Targets& open, int value, int goal) {
  auto task = Copy(open);
  // The counter isn't cut off at the goal: 30 plus 25 towards 50 is stored as 55 and completes the
  // task. A goal of 0 is met by the first value that leaves the counter at 0 or more.
  task->item_number += value;
  if (task->item_number < goal)
    Metrics().UpdateRowData(task);
  else
    CompleteTask(task, DictRow<DictTypes::Targets>(task->target_dict_id));
}

void StoryManager::CheckTargetAtExperience(int value) {
  DataManager& dictionary = Dictionary();
  for (const auto& open :
       Metrics().FindAll<MetricsTypes::Targets>([&](const MetricsTypes::Targets& row) {
         return IsOpenTaskOfType(row, kLevelType, dictionary);
       })) {
    if (open->item_number > value) continue;
    auto task = Copy(*open);
    task->item_number = value;
    CompleteTask(task, DictRow<DictTypes::Targets>(task->target_dict_id));
  }
}

std::string StoryManager::DefineTargetSender(const DictTypes::OnLevelZone& zone) {
  return zone.icon;
}

// When popups_id is set, its row must exist; a missing one throws, and the switch stops before the
// task is handed out.
std::string StoryManager::DefineTargetSender(const DictTypes::MainScenario& scenario) {
  return scenario.popups_id > 0 ? DictRow<DictTypes::Popups>(scenario.popups_id)->icon
                                : std::string();
}

std::string StoryManager::DefineTargetSender(const DictTypes::ExtraScenario& scenario) {
  return scenario.popups_id > 0 ? DictRow<DictTypes::Popups>(scenario.popups_id)->icon
                                : std::string();
}

// ---- predicates

bool StoryManager::IsSameTask(const MetricsTypes::Targets& task, int dictTargetID,
                              const std::string& sender) {
  return task.target_dict_id == dictTargetID && task.sender == sender;
}

bool StoryManager::IsOpenTask(const MetricsTypes::Targets& task) {
  return task.completed == 0;
}

bool StoryManager::IsReachedHere(const DictTypes::Targets& target,
                                 const MetricsTypes::Targets& task, int waypointID,
                                 const std::string& sceneName) {
  // The scene name is part of the match, so the same waypoint id in another scene doesn't complete
  // the task.
  const int type = target.target_type;
  return target.id == task.target_dict_id &&
         (type == kReachType || type == kReachTypeB || type == kReachTypeC) &&
         target.finish_zone == waypointID && target.location_name == sceneName;
}

bool StoryManager::IsOpenFindTask(const MetricsTypes::Targets& task, int itemID,
                                  DataManager& dictionary) {
  // The task's own fields are tested first, so the definition is read only for open tasks with
  // this item.
  if (task.item_id != itemID || task.completed != 0) return false;
  const int type = dictionary.GetRowData<DictTypes::Targets>(task.target_dict_id)->target_type;
  return type == kFindType || type == kFindTypeB;
}

bool StoryManager::IsOpenTaskOfType(const MetricsTypes::Targets& task, int targetType,
                                    DataManager& dictionary) {
  return task.completed == 0 &&
         dictionary.GetRowData<DictTypes::Targets>(task.target_dict_id)->target_type == targetType;
}

bool StoryManager::IsOpenBuildingTask(const MetricsTypes::Targets& task, int buildingID,
                                      DataManager& dictionary) {
  if (task.completed != 0) return false;
  auto target = dictionary.GetRowData<DictTypes::Targets>(task.target_dict_id);
  // For building tasks the definition's item_id holds the building's id, not an item's.
  return target->target_type == kBuildingType && target->item_id == buildingID;
}

bool StoryManager::IsPopupShown(const MetricsTypes::Popups& shown, int popupsID) {
  return shown.popup_dict_id == popupsID;
}

bool StoryManager::IsZoneFirstTarget(const MetricsTypes::Targets& task,
                                     const DictTypes::OnLevelZone& zone) {
  const IntList chain(zone.target_id);
  // Neither the sender nor completion is compared, so a zone doesn't offer its first task again
  // once it is done. The empty check has to come before front().
  return !chain.empty() && task.target_dict_id == chain.front();
}

bool StoryManager::IsZoneOfChain(const DictTypes::OnLevelZone& zone, int dictTargetID) {
  return Contains(IntList(zone.target_id), dictTargetID);
}

// ---- summary

std::string StoryManager::Summary() {
  // This runs outside Contained, so a missing metrics store throws to the caller.
  std::vector<int> done;
  std::vector<int> open;
  std::string shown;
  Metrics().ForEachRow<MetricsTypes::Targets>([&](const MetricsTypes::Targets& task) {
    (task.completed != 0 ? done : open).push_back(task.target_dict_id);
  });
  Metrics().ForEachRow<MetricsTypes::Popups>([&](const MetricsTypes::Popups& row) {
    shown += (shown.empty() ? "" : ", ") + std::to_string(row.popup_dict_id);
    // The count is shown only above 1: popup 2 shown three times reads "2 x3".
    if (row.count > 1) shown += " x" + std::to_string(row.count);
  });
  const PopupsManager* popups = G::O ? G::O->PopupsManager.get() : nullptr;
  return "story: main " + std::to_string(CurrentScenario(kMain)) + ", extra " +
         std::to_string(CurrentScenario(kExtra)) + " | tasks " + JoinIds(done) + " done, " +
         JoinIds(open) + " open | popups shown " + (shown.empty() ? "none" : shown) + " | queue " +
         (popups ? std::to_string(popups->popupsInQueue) : "none");
}
