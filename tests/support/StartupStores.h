#pragma once

// A world with the start-up managers the scene loader and the daily rewards
// rely on: Global, Settings, Variables and the Dictionary and Metrics stores,
// both writable files in a temporary folder so a test can put the rows it
// needs into the dictionary.

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/sql/SqliteDatabase.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Settings.h"
#include "game/core/Variables.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsVariables.h"
#include "support/DataStoreFixtures.h"
#include "support/DataTestFiles.h"
#include "support/KernelTestWorld.h"

namespace startup_test {

inline DataManager* AddStore(engine::GameObject* go, const std::string& path,
                             const char* nameSpace) {
  auto* file = go->AddComponent<engine::SqliteDatabase>();
  file->databaseName = path;
  auto* store = go->AddComponent<DataManager>();
  store->dataTypesNamespace = nameSpace;
  store->enableDataCaching = true;
  if (std::string(nameSpace) == "MetricsTypes")
    store->dataVariablesDeclaration = MetricsVariablesDeclaration();
  return store;
}

// Builds the managers into the scene being built (call from a scene builder).
inline Global* BuildStores(engine::World& world, const testdata::TempFolder& folder) {
  auto* global = world.CreateObject("Global")->AddComponent<Global>();
  global->Settings = world.CreateObject("Settings")->AddComponent<Settings>();
  global->Variables = world.CreateObject("Variables")->AddComponent<Variables>();
  global->Dictionary =
      AddStore(world.CreateObject("Dictionary"), folder.File("dictionary.db"), "DictTypes");
  global->Metrics =
      AddStore(world.CreateObject("Metrics"), folder.File("metrics.db"), "MetricsTypes");
  return global;
}

template <class T>
std::shared_ptr<T> Row(int id = 0) {
  auto row = std::make_shared<T>();
  row->id = id;
  return row;
}

}  // namespace startup_test
