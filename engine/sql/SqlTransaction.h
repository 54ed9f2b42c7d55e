#pragma once

// A transaction on one connection: every statement run while it is open is
// committed together by Commit(), or rolled back together when it ends without
// one (an exception on the way out). Opened inside another transaction of the
// same connection it becomes a savepoint of that one, so steps that each keep
// their own writes together can be grouped into a larger whole.

namespace engine {

class SqlConnection;

class SqlTransaction {
 public:
  enum class Mode {
    Immediate,  // takes the write lock at once, waiting for another writer first
    Deferred,   // takes locks as its statements need them; for reading
  };

  explicit SqlTransaction(SqlConnection& connection, Mode mode = Mode::Immediate);
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  // Rolls back unless committed; never throws.
  ~SqlTransaction();

  // Makes the writes stand (or, nested, hands them to the outer transaction).
  // A failure (the lock cannot be had, the disk is full) throws, and the
  // transaction stays open for the destructor to roll back.
  void Commit();

 private:
  SqlConnection& connection_;
  bool nested_ = false;
  bool done_ = false;
};

}  // namespace engine
