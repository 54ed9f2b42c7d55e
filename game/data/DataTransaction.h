#pragma once

// One transaction of a writable data store, as a scope: the writes made
// through the store between its start and Commit() reach the file together,
// or none of them does (an exception, a killed process, a power cut). A step
// that writes several rows (the first run's two openings, a day of daily
// rewards, a swap of two items) runs in one, so that the next start never
// finds half of it. DataManager::RunInTransaction is the same for a function.
//
// The outermost transaction takes the file's write lock at its start:
// what the step reads from the file inside cannot be changed by another
// program on the same folder before the step writes, and a lock held
// elsewhere is waited for as long as the store's connection waits. A
// transaction started inside another is a savepoint of it.
//
// Ended without Commit(), the writes are rolled back, the cache of every
// table written inside is read again from the file, and rows given ids inside
// get their old ids back, so that no reader is handed a row the file does not
// hold. Scopes must end in the reverse order of their starts.

#include <memory>
#include <optional>

#include "game/data/DataManager.h"

namespace engine {
class SqlTransaction;
}

class DataTransaction {
 public:
  // Throws DataManagerException when the store cannot write or the file
  // cannot be locked for writing.
  explicit DataTransaction(DataManager& store);
  DataTransaction(const DataTransaction&) = delete;
  DataTransaction& operator=(const DataTransaction&) = delete;
  ~DataTransaction();

  // Makes the writes last (for a savepoint: part of the outer transaction).
  // Throws DataManagerException when the file refuses them; they are then
  // rolled back when the scope ends.
  void Commit();

 private:
  DataManager& store_;
  std::optional<DataManager::Undo> outer_;
  std::unique_ptr<engine::SqlTransaction> sql_;
  bool done_ = false;
};
