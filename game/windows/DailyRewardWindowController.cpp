/*
 * Issues daily rewards as metrics rows and queries them by local day. A row carries the dictionary
 * id of its reward, so the stored rows themselves record how far the cycle has come, and no
 * separate counter is kept. The operations that write open a transaction and commit at their end;
 * those built from others wrap them in one of their own. GetServerDate stands apart: it is a
 * routine that waits for the server's clock and hands it to a callback.
 */
#include "game/windows/DailyRewardWindowController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/UNIXTime.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/net/HTTPClient.h"

namespace {

constexpr std::int64_t kDaySeconds = 86400;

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

// The rows of the local day `offset` days from today, by block number.
DailyRewardWindowController::Rows RowsOfDay(std::int64_t offset) {
  using Window = DailyRewardWindowController;
  const std::int64_t day = Window::LocalDay(Utils::UNIXTime::Now()) + offset;
  Window::Rows rows;
  for (auto& row : Window::AllRewards())
    if (Window::LocalDay(row->date) == day) rows.push_back(std::move(row));
  // Rows with the same block number keep their table order.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->number < b->number; });
  return rows;
}

}  // namespace

std::int64_t DailyRewardWindowController::DayNumber(const engine::DateTimeParts& date) {
  // Whole days make dates easy to subtract: 1970-01-03 gives 2, whatever the hour was.
  return engine::FromDateTime(date.year, date.month, date.day) / kDaySeconds;
}

std::int64_t DailyRewardWindowController::LocalDay(std::int64_t unixSeconds) {
  return DayNumber(Utils::UNIXTime(unixSeconds).dateTime);
}

DailyRewardWindowController::Rows DailyRewardWindowController::AllRewards() {
  return Metrics().GetTableData<MetricsTypes::DailyRewards>();
}

std::vector<std::shared_ptr<DictTypes::DailyRewards>> DailyRewardWindowController::AllRewardsDic() {
  return Dictionary().GetTableData<DictTypes::DailyRewards>();
}

DailyRewardWindowController::Rows DailyRewardWindowController::TodayRewards() {
  return RowsOfDay(0);
}

DailyRewardWindowController::Rows DailyRewardWindowController::TomorrowRewards() {
  return RowsOfDay(1);
}

DailyRewardWindowController::Row DailyRewardWindowController::LastReward() {
  auto rows = AllRewards();
  return rows.empty() ? nullptr : rows.back();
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
  // The highest stored id marks the place in the cycle; with an empty table it is 0. With rewards
  // 1 to 10 and rows up to 6, the next are 7, 8 and 9. After those only 10 is left, so the cycle
  // restarts with 1, 2 and 3.
  int maxId = 0;
  for (const auto& row : AllRewards()) maxId = std::max(maxId, row->id);

  auto cycle = AllRewardsDic();
  std::sort(cycle.begin(), cycle.end(), [](const auto& a, const auto& b) { return a->id < b->id; });

  std::vector<int> next;
  for (const auto& reward : cycle) {
    if (reward->id > maxId) next.push_back(reward->id);
    if (next.size() == kBlocks) break;
  }
  if (next.size() < kBlocks) {
    // The cycle is used up: start it again. A cycle of fewer than three
    // rewards gives what it has rather than trying again for ever.
    ClearAll();
    next.clear();
    for (const auto& reward : cycle) {
      next.push_back(reward->id);
      if (next.size() == kBlocks) break;
    }
  }

  DataManager& metrics = Metrics();
  const std::int64_t now = Utils::UNIXTime::Now();
  for (std::size_t k = 0; k < next.size(); ++k) {
    auto row = std::make_shared<MetricsTypes::DailyRewards>();
    row->id = next[k];
    row->date = now;
    // Blocks count from 1, in the same numbering that CurrentTimeSlot returns.
    row->number = static_cast<std::int32_t>(k + 1);
    row->status = 0;
    metrics.AddRowData(row);
  }
  transaction.Commit();
  return next;
}

void DailyRewardWindowController::ClearMetricsAndFill3NextRows() {
  // Encloses the transactions that ClearAll and Fill3NextRows open themselves, so that the
  // clearing and the new issue belong together.
  DataTransaction transaction(Metrics());
  ClearAll();
  Fill3NextRows();
  transaction.Commit();
}

std::vector<int> DailyRewardWindowController::Fill3NextRowsForTomorrow() {
  DataManager& metrics = Metrics();
  // Fill3NextRows dates its rows now, and the loop below moves them a day on. The outer
  // transaction covers both, so that rows still dated today are not left behind if the second part
  // fails.
  DataTransaction transaction(metrics);
  const std::vector<int> ids = Fill3NextRows();
  const std::int64_t tomorrow = Utils::UNIXTime::Now() + kDaySeconds;
  for (const int id : ids) {
    bool exists = false;
    auto stored = metrics.GetRowData<MetricsTypes::DailyRewards>(id, exists);
    if (!exists) continue;
    // The date is changed on a copy and goes to the store through UpdateRowData; the row object
    // that the store handed out is not altered.
    auto moved = std::make_shared<MetricsTypes::DailyRewards>(*stored);
    moved->date = tomorrow;
    metrics.UpdateRowData(moved);
  }
  transaction.Commit();
  return ids;
}

int DailyRewardWindowController::CurrentTimeSlot() {
  const int hour = Utils::UNIXTime::Today().hour();
  if (hour < 10) return 1;
  if (hour < 15) return 2;
  return 3;
}

engine::Routine DailyRewardWindowController::GetServerDate(std::function<void(ServerDate)> callback,
                                                           std::chrono::milliseconds timeout) {
  engine::World* world = engine::World::current();
  // Stays empty unless the request succeeds, so the callback learns of a failure by getting no
  // date. Without a current world there is no request, and the callback is called without any
  // wait.
  ServerDate date;
  // The request holds its own state, so a window switched off meanwhile
  // leaves nothing behind that its answer could reach. It is kept at the
  // routine's own level, outside any block that holds a wait.
  std::shared_ptr<ServerTimeRequest> request;
  if (world) {
    const std::string host = G::O && G::O->HTTPClient ? G::O->HTTPClient->host : std::string();
    request = ServerTimeRequest::Send(*world, host, timeout);
  }
  // Checks once a frame, so the game keeps running while the answer is pending.
  while (request && !request->isDone()) {
    co_await engine::NextFrame();
  }
  if (request && request->ok()) {
    GetServerDateResponse response;
    response.result = request->result();
    response.server_time = request->server_time();
    // A request exists only if there was a world, so `world` is not null in this branch or the
    // next.
    date = world->clock().ToLocal(response.server_time);
    world->log().Info("GetServerDate: " + Utils::UNIXTime(response.server_time).ToString());
  } else if (request) {
    world->log().Info("GetServerDate: ERROR");
    if (!request->error().empty()) world->log().Info("GetServerDate: " + request->error());
  }
  if (callback) callback(date);
}
