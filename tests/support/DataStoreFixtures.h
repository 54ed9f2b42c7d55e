#pragma once

// Data stores on small database files in a temporary folder, and a connection
// of its own to look into such a file or change it behind a store's back.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/SqliteDatabase.h"
#include "game/data/DataManager.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/data/MetricsVariables.h"
#include "support/DataTestFiles.h"
#include "support/TestHelpers.h"

namespace testdata {

// Connection settings whose waits for a lock only count, so that a test never
// sleeps: a lock held past the busy time-out fails at once.
inline engine::SqlConnectionOptions NoSleep() {
  engine::SqlConnectionOptions options;
  options.wait = [](std::chrono::milliseconds) {};
  return options;
}

struct StoreOptions {
  std::string nameSpace = "MetricsTypes";
  int version = 1;
  bool readOnly = false;
  bool caching = true;
  std::vector<DataVariableInitializer> variables;
  engine::SqlConnectionOptions connection = NoSleep();
};

inline std::unique_ptr<DataManager> OpenStore(const std::string& path, const StoreOptions& options,
                                              std::vector<std::string>* log = nullptr) {
  auto store = std::make_unique<DataManager>();
  store->dataTypesNamespace = options.nameSpace;
  store->dataBaseVersion = options.version;
  store->isReadOnly = options.readOnly;
  store->enableDataCaching = options.caching;
  store->dataVariablesDeclaration = options.variables;
  store->logSink = [log](const std::string& line) {
    if (log) log->push_back(line);
  };
  store->Open(std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWriteCreate,
                                                      options.connection));
  return store;
}

// The metrics store as the game builds it: the database component and the
// store on one object, whose fields are set before it wakes (and opens).
inline DataManager* AddMetricsStore(engine::World& world, const std::string& path) {
  auto* object = world.CreateObject("Metrics");
  object->SetActive(false);
  auto* database = object->AddComponent<engine::SqliteDatabase>();
  database->databaseName = path;
  database->options = NoSleep();
  auto* store = object->AddComponent<DataManager>();
  store->dataTypesNamespace = "MetricsTypes";
  store->dataBaseVersion = kMetricsDataBaseVersion;
  store->enableDataCaching = true;
  store->dataVariablesDeclaration = MetricsVariablesDeclaration();
  object->SetActive(true);
  return store;
}

// An inventory row to add.
inline std::shared_ptr<MetricsTypes::Inventory> Item(int id, int itemId, const char* count,
                                                     int placement) {
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->id = id;
  row->item_id = itemId;
  row->count = count;
  row->placement = placement;
  return row;
}

// The message of the store's failure that `action` throws.
template <class F>
std::string StoreFailureOf(F&& action) {
  return testing_support::MessageOf<DataManagerException>(std::forward<F>(action));
}

// A localisation file made by a writable store, the way a test fills it; the
// game then reads it read-only.
inline std::unique_ptr<DataManager> WriteTexts(const std::string& path) {
  StoreOptions options;
  options.nameSpace = "L10nTypes";
  return OpenStore(path, options);
}

// Adds a Generic row of that key and English and Russian texts.
inline void AddGeneric(DataManager& writer, int id, const char* key, const char* english,
                       const char* russian) {
  auto row = std::make_shared<L10nTypes::Generic>();
  row->id = id;
  row->key = key;
  row->English = english;
  row->Russian = russian;
  writer.AddRowData(row);
}

// Runs SQL on a file with a connection of its own.
inline void Exec(const std::string& path, const std::string& sql) {
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadWriteCreate, NoSleep());
  db.ExecuteScript(sql);
}

// The first column of the first row as an integer (NULL reads as 0), or -1
// when there is no row. Opens read-write so that a hot journal left by an
// interrupted write is rolled back.
inline std::int64_t Scalar(const std::string& path, const std::string& sql) {
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadWrite, NoSleep());
  std::int64_t value = -1;
  bool first = true;
  db.Query(sql, {}, [&](const engine::SqlRow& row) {
    if (first) value = row.int64(0);
    first = false;
  });
  return value;
}

inline bool HasTable(const std::string& path, const std::string& name) {
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadOnly, NoSleep());
  return db.HasTable(name);
}

}  // namespace testdata
