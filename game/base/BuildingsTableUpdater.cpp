/*
 * Looks up each dictionary building among the player's rows by id and stores a fresh row for those
 * not found, in a single batch. The form without arguments checks that both stores exist and hands
 * them to the static form.
 */
#include "game/base/BuildingsTableUpdater.h"

#include <memory>
#include <vector>

#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

void BuildingsTableUpdater::Start() {
  UpdateBuildingsTable();
}

void BuildingsTableUpdater::UpdateBuildingsTable() {
  if (!G::O || !G::O->Dictionary || !G::O->Metrics) {
    world().log().Warning("BuildingsTableUpdater: no stores for the building rows");
    return;
  }
  UpdateBuildingsTable(*G::O->Dictionary, *G::O->Metrics);
}

void BuildingsTableUpdater::UpdateBuildingsTable(DataManager& dictionary, DataManager& metrics) {
  std::vector<std::shared_ptr<MetricsTypes::Buildings>> missing;
  for (const auto& building : dictionary.GetTableData<DictTypes::Buildings>()) {
    bool exists = false;
    // Asked only for `exists`; the returned row is not used.
    metrics.GetRowData<MetricsTypes::Buildings>(building->id, exists);
    if (exists) continue;
    auto row = std::make_shared<MetricsTypes::Buildings>();
    row->id = building->id;
    // Building 6 gets 1, building 2 gets 0.
    row->is_built = building->id == 1 || building->id == 6 || building->id == 7 ? 1 : 0;
    row->is_production_unlocked = 0;
    missing.push_back(row);
  }
  if (!missing.empty()) metrics.AddTableData(missing);
}
