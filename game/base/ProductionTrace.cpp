/*
 * Takes a snapshot of the table by id, reports rows that are new or differ from the previous
 * snapshot, then ids that have vanished, and keeps the new snapshot for the next call.
 */
#include "game/base/ProductionTrace.h"

#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"

std::vector<std::string> ProductionTrace::Changes(DataManager* metrics) {
  std::vector<std::string> lines;
  // Leaves rows_ untouched, so the next call with an open store still compares with the last
  // snapshot taken.
  if (!metrics || !metrics->sqlite) return lines;
  std::map<int, Row> now;
  metrics->ForEachRow<MetricsTypes::Production>([&](const MetricsTypes::Production& row) {
    now[row.id] = {row.building_id, row.recipe_id, row.date_start, row.date_end};
  });
  for (const auto& [id, row] : now) {
    const auto before = rows_.find(id);
    if (before != rows_.end() && before->second == row) continue;
    lines.push_back("production row " + std::to_string(id) + ": building " +
                    std::to_string(row.building) + ", recipe " + std::to_string(row.recipe) +
                    ", start " + std::to_string(row.start) + ", end " + std::to_string(row.end));
  }
  for (const auto& [id, row] : rows_)
    if (!now.count(id))
      lines.push_back("production row " + std::to_string(id) + ": gone (recipe " +
                      std::to_string(row.recipe) + ")");
  rows_ = std::move(now);
  return lines;
}
