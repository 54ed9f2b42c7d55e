/*
 * Watches the Inventory table and the two balances by comparing snapshots. Changes() reads the
 * current state, reports how it differs from the members kept by the previous call, then replaces
 * them. Summary() keeps nothing and totals the table afresh.
 */
#include "game/inventory/InventoryTrace.h"

#include "engine/core/TextForm.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"
#include "game/data/MetricsTypes.h"

namespace {

constexpr const char* kMoney = "wood_rubles";
constexpr const char* kGold = "gold_rubles";

double Balance(DataManager& metrics, const char* name) {
  // A balance the store answers with a DataManagerException counts as 0, so the trace goes on
  // without it.
  try {
    return metrics.GetVariable(name).number;
  } catch (const DataManagerException&) {
    return 0;
  }
}

std::string Number(double value) {
  return engine::ToText(value);
}

// Counts are single floats: their shortest form is the one the rows hold.
std::string Number(float value) {
  return engine::ToText(value);
}

}  // namespace

std::vector<std::string> InventoryTrace::Changes(DataManager* metrics) {
  std::vector<std::string> lines;
  // Returning before started_ is set means that the first call with an open store still gives the
  // full listing.
  if (!metrics || !metrics->sqlite) return lines;
  std::map<int, Row> now;
  for (const auto& row : metrics->GetTableData<MetricsTypes::Inventory>())
    now[row->id] = {row->item_id, row->count, row->placement};
  for (const auto& [id, row] : now) {
    const auto before = rows_.find(id);
    // A row is skipped only when item, count and placement are all unchanged; a new id or any
    // differing field prints the row's current state.
    if (started_ && before != rows_.end() && before->second == row) continue;
    lines.push_back("inventory row " + std::to_string(id) + ": item " + std::to_string(row.item) +
                    ", count " + row.count + ", placement " + std::to_string(row.placement));
  }
  // rows_ still holds the previous snapshot here, which is what supplies the item of a row that
  // has vanished.
  for (const auto& [id, row] : rows_)
    if (!now.count(id))
      lines.push_back("inventory row " + std::to_string(id) + ": gone (item " +
                      std::to_string(row.item) + ")");
  const double money = Balance(*metrics, kMoney);
  const double gold = Balance(*metrics, kGold);
  // The first call has no earlier balance and prints "money: 100"; a later change prints "money:
  // 100 -> 91".
  if (!started_ || money != money_)
    lines.push_back("money: " + (started_ ? Number(money_) + " -> " : "") + Number(money));
  if (!started_ || gold != gold_)
    lines.push_back("gold: " + (started_ ? Number(gold_) + " -> " : "") + Number(gold));
  // The snapshot is replaced only after every comparison above has read the old one.
  rows_ = std::move(now);
  money_ = money;
  gold_ = gold;
  started_ = true;
  return lines;
}

std::string InventoryTrace::Summary(DataManager& metrics) {
  std::map<int, float> values;
  std::map<int, int> placements;
  for (const auto& row : metrics.GetTableData<MetricsTypes::Inventory>()) {
    // A missing item starts at 0, so two rows of one item with counts "1" and "2.5" add up to 3.5.
    values[row->item_id] += CountFromText(row->count);
    ++placements[row->placement];
  }
  std::string line = "inventory: items";
  for (const auto& [item, value] : values) line += " " + std::to_string(item) + "=" + Number(value);
  line += "; rows by placement";
  for (const auto& [placement, rows] : placements)
    line += " " + std::to_string(placement) + "=" + std::to_string(rows);
  return line + "; money " + Number(Balance(metrics, kMoney)) + "; gold " +
         Number(Balance(metrics, kGold));
}
