#pragma once

// One transaction of a writable data store: the writes made through the store
// between its start and Commit() reach the file together, or none of them does
// (an exception, a killed process, a power cut). A step that writes several
// rows (the first run's two openings, a day of daily rewards) runs in one, so
// that the next start never finds half of it.
//
// The outermost transaction takes the file's write lock at its start (BEGIN
// IMMEDIATE): what the step reads from the file inside cannot be changed by
// another program on the same folder before the step writes, and a lock held
// elsewhere is waited for as long as the store's connection waits. A
// transaction started inside another is a savepoint of it.
//
// Ended without Commit(), the writes are rolled back and the store's cached
// rows are read again from the file, so that no reader is handed a row the
// file does not hold. Inside a transaction use the store's single-row writes:
// AddTableData opens a transaction of its own.

#include "game/data/DataManager.h"

class DataTransaction {
 public:
  // Throws DataManagerException when the file cannot be locked for writing.
  explicit DataTransaction(DataManager& store);
  DataTransaction(const DataTransaction&) = delete;
  DataTransaction& operator=(const DataTransaction&) = delete;
  ~DataTransaction();

  // Makes the writes last (for a savepoint: part of the outer transaction).
  // Throws DataManagerException when the file refuses them; they are then
  // rolled back.
  void Commit();

 private:
  void RollBack() noexcept;

  DataManager& store_;
  bool outermost_ = false;
  bool open_ = false;
};
