/*
 * Reads the production table on a timer and drops the result; clearing productionActive ends the
 * loop after the current wait.
 */
#include "game/base/ProductionManager.h"

#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"

engine::Routine ProductionManager::LoopFunction(float waitTime) {
  while (productionActive) {
    if (G::O && G::O->Metrics) G::O->Metrics->GetTableData<MetricsTypes::Production>();
    co_await engine::Wait(waitTime);
  }
}
