#pragma once

// What the player owns, as the metrics file holds it, and how it changed:
// per item the total of its count values and its rows by placement, the two
// currencies, counts that are not numbers, and any further figure a test adds
// (loot records, production rows). A table of expected changes says which
// figures move and by how much; every other figure must stay as it was.
//
//   InventoryLedger ledger(folder.File("metrics.db"));
//   const auto before = ledger.Take();
//   ... eat a piece of item 4 ...
//   ledger.ExpectChanges(before, ledger.Take(), {{InventoryLedger::CountOf(4), -1}});

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "support/DataStoreFixtures.h"

namespace inventory_test {

class InventoryLedger {
 public:
  using Snapshot = std::map<std::string, double>;
  struct Change {
    std::string figure;
    double by;
  };
  using Extra = std::function<double(DataManager& metrics)>;

  // Counts are compared within this much; every other figure exactly.
  static constexpr double kCountTolerance = 1e-4;

  explicit InventoryLedger(std::string metricsPath) : path_(std::move(metricsPath)) {}

  static std::string CountOf(int item) { return "count of item " + std::to_string(item); }
  static std::string RowsOf(int item, int placement) {
    return "rows of item " + std::to_string(item) + " at " + std::to_string(placement);
  }
  static constexpr const char* kWood = "wood_rubles";
  static constexpr const char* kGold = "gold_rubles";
  static constexpr const char* kUnreadable = "counts that are no number";

  // A further figure, read with every snapshot.
  void AddExtra(std::string figure, Extra read) {
    extras_.emplace_back(std::move(figure), std::move(read));
  }

  // The figures as the file holds them now (read through a store of its own).
  Snapshot Take() const {
    auto metrics = testdata::OpenStore(path_, {});
    Snapshot figures;
    figures[kUnreadable] = 0;
    for (const auto& row : metrics->GetTableData<MetricsTypes::Inventory>()) {
      bool readable = false;
      const float count = CountFromText(row->count, &readable);
      figures[CountOf(row->item_id)] += count;
      figures[RowsOf(row->item_id, row->placement)] += 1;
      if (!readable) figures[kUnreadable] += 1;
    }
    figures[kWood] = Variable(*metrics, kWood);
    figures[kGold] = Variable(*metrics, kGold);
    for (const auto& [figure, read] : extras_) figures[figure] = read(*metrics);
    return figures;
  }

  // Fails the test for every figure that did not change as the table says
  // (a figure missing on one side counts as 0 there).
  static void ExpectChanges(const Snapshot& before, const Snapshot& after,
                            const std::vector<Change>& expected) {
    for (const auto& [figure, difference] : Differences(before, after, expected))
      ADD_FAILURE() << figure << " changed by " << difference << " beyond the table";
  }

  // Whether the two snapshots hold the same figures.
  static bool Same(const Snapshot& a, const Snapshot& b) { return Differences(a, b, {}).empty(); }

 private:
  static double Variable(DataManager& metrics, const char* name) {
    try {
      return metrics.GetVariable(name).number;
    } catch (const DataManagerException&) {
      return 0;
    }
  }

  static std::map<std::string, double> Differences(const Snapshot& before, const Snapshot& after,
                                                   const std::vector<Change>& expected) {
    std::map<std::string, double> left;
    for (const auto& [figure, value] : after) left[figure] += value;
    for (const auto& [figure, value] : before) left[figure] -= value;
    for (const Change& change : expected) left[change.figure] -= change.by;
    std::map<std::string, double> beyond;
    for (const auto& [figure, difference] : left) {
      const bool isCount = figure.rfind("count of", 0) == 0;
      if (std::fabs(difference) > (isCount ? kCountTolerance : 0.0)) beyond[figure] = difference;
    }
    return beyond;
  }

  std::string path_;
  std::vector<std::pair<std::string, Extra>> extras_;
};

}  // namespace inventory_test
