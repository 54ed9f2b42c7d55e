#include "game/data/DataTransaction.h"

#include <utility>

#include "engine/sql/SqlTransaction.h"

DataTransaction::DataTransaction(DataManager& store) : store_(store) {
  store.RequireWritable();
  sql_ =
      store.Guarded([&] { return std::make_unique<engine::SqlTransaction>(store.Connection()); });
  // What this scope writes is recorded apart from an enclosing scope's, so a
  // rollback here undoes only its own part in memory.
  outer_ = std::move(store.undo_);
  store.undo_.emplace();
}

DataTransaction::~DataTransaction() {
  if (done_) return;
  sql_.reset();  // rolls the file back
  const DataManager::Undo undo = std::move(*store_.undo_);
  store_.undo_ = std::move(outer_);
  store_.RollBackMemory(undo);
}

void DataTransaction::Commit() {
  if (done_) return;
  store_.Guarded([&] { sql_->Commit(); });
  done_ = true;
  DataManager::Undo& mine = *store_.undo_;
  if (outer_) {
    // Committed into the enclosing transaction: its rollback must undo this too.
    outer_->tables.insert(outer_->tables.end(), mine.tables.begin(), mine.tables.end());
    outer_->variables = outer_->variables || mine.variables;
    outer_->ids.insert(outer_->ids.end(), mine.ids.begin(), mine.ids.end());
  }
  store_.undo_ = std::move(outer_);
}
