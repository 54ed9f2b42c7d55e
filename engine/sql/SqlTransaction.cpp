#include "engine/sql/SqlTransaction.h"

#include "engine/sql/SqlConnection.h"

namespace engine {

namespace {

constexpr const char* kSavepoint = "SAVEPOINT nested";
constexpr const char* kRelease = "RELEASE nested";
constexpr const char* kRollbackSavepoint = "ROLLBACK TO nested";

}  // namespace

SqlTransaction::SqlTransaction(SqlConnection& connection, Mode mode)
    : connection_(connection), nested_(connection.IsInTransaction()) {
  if (nested_) {
    connection_.Execute(kSavepoint);
  } else {
    connection_.Execute(mode == Mode::Immediate ? "BEGIN IMMEDIATE" : "BEGIN");
  }
}

SqlTransaction::~SqlTransaction() {
  if (done_) return;
  try {
    // A failed statement may already have ended the whole transaction
    // (SQLite rolls back by itself after some errors).
    if (!connection_.IsInTransaction()) return;
    if (nested_) {
      connection_.Execute(kRollbackSavepoint);
      connection_.Execute(kRelease);
    } else {
      connection_.Execute("ROLLBACK");
    }
  } catch (const SqlException&) {
    // Nothing more can be done here; SQLite rolls back a transaction left open
    // when the connection closes.
  }
}

void SqlTransaction::Commit() {
  if (done_) return;
  connection_.Execute(nested_ ? kRelease : "COMMIT");
  done_ = true;
}

}  // namespace engine
