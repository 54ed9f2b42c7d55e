#include "game/data/DataTransaction.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace {

constexpr const char* kSavepoint = "data_step";

DataManagerException WriteFailure(const SQLite::Exception& error) {
  switch (error.getErrorCode()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return DataManagerException("Database file is locked", error);
    default:
      return DataManagerException("Database file cannot be written", error);
  }
}

engine::SqlConnection& Writable(DataManager& store) {
  if (!store.sqlite) throw DataManagerException("Database file cannot be opened");
  if (store.isReadOnly || store.sqlite->IsReadOnly())
    throw DataManagerException("Database is readable only");
  return *store.sqlite;
}

}  // namespace

DataTransaction::DataTransaction(DataManager& store) : store_(store) {
  engine::SqlConnection& connection = Writable(store);
  outermost_ = sqlite3_get_autocommit(connection.Database().getHandle()) != 0;
  try {
    connection.Execute(outermost_ ? std::string("BEGIN IMMEDIATE")
                                  : std::string("SAVEPOINT ") + kSavepoint);
  } catch (const SQLite::Exception& error) {
    throw WriteFailure(error);
  }
  open_ = true;
}

DataTransaction::~DataTransaction() {
  if (open_) RollBack();
}

void DataTransaction::Commit() {
  if (!open_) return;
  try {
    store_.sqlite->Execute(outermost_ ? std::string("COMMIT")
                                      : std::string("RELEASE ") + kSavepoint);
  } catch (const SQLite::Exception& error) {
    RollBack();
    throw WriteFailure(error);
  }
  open_ = false;
}

void DataTransaction::RollBack() noexcept {
  open_ = false;
  try {
    if (outermost_) {
      // A failed statement may already have ended the transaction.
      if (!sqlite3_get_autocommit(store_.sqlite->Database().getHandle()))
        store_.sqlite->Execute("ROLLBACK");
    } else {
      store_.sqlite->Execute(std::string("ROLLBACK TO ") + kSavepoint);
      store_.sqlite->Execute(std::string("RELEASE ") + kSavepoint);
    }
  } catch (...) {
    // The file keeps what it had before; only the cache is left to mend.
  }
  try {
    if (store_.enableDataCaching) store_.LoadDatabaseData();
  } catch (...) {
    // A file that cannot be read again fails the next read of the store.
  }
}
