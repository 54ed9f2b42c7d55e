#pragma once

// Data stores on small database files in a temporary folder.

#include <memory>
#include <string>
#include <vector>

#include "engine/sql/SqlConnection.h"
#include "game/data/DataManager.h"
#include "support/DataTestFiles.h"

namespace testdata {

struct StoreOptions {
  std::string nameSpace = "MetricsTypes";
  int version = 1;
  bool readOnly = false;
  bool caching = true;
  std::vector<DataVariableInitializer> variables;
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
  store->Open(std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWriteCreate));
  return store;
}

// Runs SQL on a file with a connection of its own.
inline void Exec(const std::string& path, const std::string& sql) {
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadWriteCreate);
  db.Execute(sql);
}

// Opens read-write so that a hot journal left by an interrupted write is rolled back.
inline std::int64_t Scalar(const std::string& path, const std::string& sql) {
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadWrite);
  SQLite::Statement query(db.Database(), sql);
  return query.executeStep() ? query.getColumn(0).getInt64() : -1;
}

}  // namespace testdata
