#include "game/windows/DailyRewardWindowController.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"

namespace {

DataManager& Store(const engine::Ref<DataManager>& store, const char* which) {
  if (!store) throw DataManagerException(std::string("No ") + which + " data store");
  return *store;
}

DataManager& Dictionary() {
  if (!G::O) throw DataManagerException("No Dictionary data store");
  return Store(G::O->Dictionary, "Dictionary");
}

DataManager& Metrics() {
  if (!G::O) throw DataManagerException("No Metrics data store");
  return Store(G::O->Metrics, "Metrics");
}

std::int64_t NowSeconds() {
  engine::World* world = engine::World::current();
  return world ? world->clock().now() : engine::SystemClock().now();
}

}  // namespace

std::vector<std::shared_ptr<MetricsTypes::DailyRewards>> DailyRewardWindowController::AllRewards() {
  return Metrics().GetTableData<MetricsTypes::DailyRewards>();
}

std::vector<std::shared_ptr<DictTypes::DailyRewards>> DailyRewardWindowController::AllRewardsDic() {
  return Dictionary().GetTableData<DictTypes::DailyRewards>();
}

void DailyRewardWindowController::ClearAll() {
  auto rows = AllRewards();
  if (rows.empty()) return;
  std::vector<int> ids;
  ids.reserve(rows.size());
  for (const auto& row : rows) ids.push_back(row->id);
  DataTransaction transaction(Metrics());
  Metrics().DeleteTableData<MetricsTypes::DailyRewards>(ids);
  transaction.Commit();
}

std::vector<int> DailyRewardWindowController::Fill3NextRows() {
  // A day is issued whole or not at all: a start cut in the middle would
  // otherwise leave one or two rewards, and a table that is not empty is
  // never filled again.
  DataTransaction transaction(Metrics());
  int maxId = 0;
  for (const auto& row : AllRewards()) maxId = std::max(maxId, row->id);

  auto cycle = AllRewardsDic();
  std::sort(cycle.begin(), cycle.end(), [](const auto& a, const auto& b) { return a->id < b->id; });

  std::vector<int> next;
  for (const auto& reward : cycle) {
    if (reward->id > maxId) next.push_back(reward->id);
    if (next.size() == 3) break;
  }
  if (next.size() < 3) {
    // The cycle is used up: start it again. A cycle of fewer than three
    // rewards gives what it has rather than trying again for ever.
    ClearAll();
    next.clear();
    for (const auto& reward : cycle) {
      next.push_back(reward->id);
      if (next.size() == 3) break;
    }
  }

  DataManager& metrics = Metrics();
  const std::int64_t now = NowSeconds();
  for (std::size_t k = 0; k < next.size(); ++k) {
    auto row = std::make_shared<MetricsTypes::DailyRewards>();
    row->id = next[k];
    row->date = now;
    row->number = static_cast<std::int32_t>(k + 1);
    row->status = 0;
    metrics.AddRowData(row);
  }
  transaction.Commit();
  return next;
}

void DailyRewardWindowController::ClearMetricsAndFill3NextRows() {
  DataTransaction transaction(Metrics());
  ClearAll();
  Fill3NextRows();
  transaction.Commit();
}
