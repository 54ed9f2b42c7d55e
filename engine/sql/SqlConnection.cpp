/*
 * Runs SQL on one SQLite handle and maps result rows to records through their RecordType. Most
 * statements go through Impl::Use, which takes a prepared statement from a cache keyed by SQL text
 * and resets it when the use ends; scripts and CREATE TABLE go through sqlite3_exec instead. A use
 * binds its values, steps through the rows, and turns a failing step into a SqlException through
 * Fail. The busy and progress callbacks get the Impl pointer, so waiting and interrupting work on
 * the connection's own state.
 */
#include "engine/sql/SqlConnection.h"

#include <algorithm>
#include <map>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

namespace engine {

namespace {

// The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 0x205 and masks to
// 5, SQLITE_BUSY. Codes without a kind of their own become Error.
SqlErrorKind KindOf(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SqlErrorKind::Busy;
    case SQLITE_READONLY:
      return SqlErrorKind::ReadOnly;
    case SQLITE_FULL:
      return SqlErrorKind::Full;
    case SQLITE_CORRUPT:
      return SqlErrorKind::Corrupt;
    case SQLITE_NOTADB:
      return SqlErrorKind::NotADatabase;
    case SQLITE_CONSTRAINT:
      return SqlErrorKind::Constraint;
    case SQLITE_CANTOPEN:
      return SqlErrorKind::CannotOpen;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return SqlErrorKind::Permission;
    case SQLITE_IOERR:
      return SqlErrorKind::Io;
    case SQLITE_INTERRUPT:
      return SqlErrorKind::Interrupted;
    default:
      return SqlErrorKind::Error;
  }
}

// The handle's last error gives the detailed code and message, but it is used only when its
// primary code matches the one being reported. Otherwise the handle speaks of some other call, and
// the generic text for `code` is taken, as it is without a handle.
[[noreturn]] void Fail(sqlite3* db, int code) {
  const int extended = db ? sqlite3_extended_errcode(db) : code;
  const bool sameError = (extended & 0xff) == (code & 0xff);
  throw SqlException(KindOf(code), db && sameError ? sqlite3_errmsg(db) : sqlite3_errstr(code),
                     sameError ? extended : code);
}

int OpenFlags(SqlOpenMode mode) {
  switch (mode) {
    case SqlOpenMode::ReadOnly:
      return SQLite::OPEN_READONLY;
    case SqlOpenMode::ReadWrite:
      return SQLite::OPEN_READWRITE;
    case SqlOpenMode::ReadWriteCreate:
      return SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;
  }
  return SQLite::OPEN_READONLY;
}

// The name SQLite is given: a relative name gets "./" in front, so that it
// never reads as a URI ("file:...") or a special name (":memory:").
std::string FileName(const std::string& path) {
  // SQLite takes an empty name as a request for a temporary database, so it is refused here.
  if (path.empty()) throw SqlException(SqlErrorKind::CannotOpen, "no database file name");
  return path.front() == '/' ? path : "./" + path;
}

// A prepared statement, finalised when it goes.
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The length is passed along, so the view need not end in a zero. Only the first statement of the
// text is compiled; ExecuteScript is the way to run several.
Statement Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const int prepared =
      sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
  Statement statement(raw, sqlite3_finalize);
  if (prepared != SQLITE_OK) Fail(db, prepared);
  // SQLite reports success with a null statement when the text is empty or just a comment.
  if (!raw) throw SqlException("empty statement: " + std::string(sql));
  return statement;
}

void Bind(sqlite3* db, sqlite3_stmt* statement, int index, const SqlValue& value) {
  int bound = SQLITE_OK;
  switch (value.kind) {
    case SqlValue::Kind::Null:
      bound = sqlite3_bind_null(statement, index);
      break;
    case SqlValue::Kind::Integer:
      bound = sqlite3_bind_int64(statement, index, value.integer);
      break;
    case SqlValue::Kind::Real:
      bound = sqlite3_bind_double(statement, index, value.real);
      break;
    case SqlValue::Kind::Text:
      // SQLITE_TRANSIENT makes SQLite copy the text at once, so the viewed string may go away
      // before the statement runs.
      bound = sqlite3_bind_text(statement, index, value.text.data(),
                                static_cast<int>(value.text.size()), SQLITE_TRANSIENT);
      break;
  }
  if (bound != SQLITE_OK) Fail(db, bound);
}

// Reads result column `column` as the kind of the field it fills, converting as
// SQLite converts.
SqlValue Read(sqlite3_stmt* statement, int column, ColumnKind kind) {
  // The type has to be asked first: once a sqlite3_column_* call has converted the value, SQLite
  // leaves the reported type undefined.
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return {};
  switch (kind) {
    case ColumnKind::Int32:
      return sqlite3_column_int(statement, column);
    case ColumnKind::Int64:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    case ColumnKind::Float:
    case ColumnKind::Double:
      return sqlite3_column_double(statement, column);
    case ColumnKind::Text: {
      // The byte count is asked after the text, so that it measures the UTF-8 form. The returned
      // view points into SQLite's memory and is good only until the next step or reset.
      const auto* text = sqlite3_column_text(statement, column);
      const int size = sqlite3_column_bytes(statement, column);
      return std::string_view(text ? reinterpret_cast<const char*>(text) : "",
                              static_cast<std::size_t>(size));
    }
  }
  return {};
}

// ReadLayouts and SelectAll both take their text from here, so they share one cache key and the
// statement prepared by the first serves the second.
std::string SelectAllSql(std::string_view table) {
  return "SELECT * FROM " + QuoteIdentifier(table);
}

// The names come in column order, which Insert relies on to match its marks and values.
std::string ColumnList(const RecordType& type) {
  std::string list;
  for (const auto& column : type.columns()) {
    if (!list.empty()) list += ", ";
    list += QuoteIdentifier(column.name);
  }
  return list;
}

// The pauses of a wait for a lock, as SQLite's own busy time-out makes them.
constexpr int kPauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

}  // namespace

// A quote inside the name is doubled, so a"b becomes "a""b".
std::string QuoteIdentifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

// Gives the layout CreateTable would declare, in the form ListColumns reports: "id" has 1 for NOT
// NULL and 1 for key, other columns have 0 for both, and defaults are empty.
std::vector<SqlColumnInfo> DeclaredColumns(const RecordType& type) {
  std::vector<SqlColumnInfo> columns;
  for (const auto& column : type.columns()) {
    const bool key = column.name == "id";
    columns.push_back(SqlColumnInfo{column.name, ColumnDeclaredType(column.kind), key ? 1 : 0,
                                    std::string(), key ? 1 : 0});
  }
  return columns;
}

// Lives behind a pointer so that its address stays fixed: SQLite keeps that address as the
// argument of the busy and progress callbacks.
struct SqlConnection::Impl {
  std::string path;
  SqlOpenMode mode;
  SqlConnectionOptions options;
  std::unique_ptr<SQLite::Database> database;
  sqlite3* db = nullptr;
  // Pause time spent on the current lock; OnBusy sets it back to zero on the first call for a new
  // one.
  std::chrono::milliseconds waited{0};
  std::function<bool()> interrupt;

  // Statements kept for reuse, by their SQL text. One that is running (a query
  // whose reader runs the same SQL again) is not handed out twice.
  struct Kept {
    Statement statement{nullptr, sqlite3_finalize};
    bool running = false;
  };
  // A map keeps its nodes in place, so the entry a Use points at stays valid while nested uses add
  // statements. std::less<> allows a lookup by string_view without building a string.
  std::map<std::string, Kept, std::less<>> kept;

  // A kept statement for the length of one use: reset and unbound afterwards,
  // so that it holds no lock and no value between uses.
  class Use {
   public:
    Use(Impl& impl, std::string_view sql) : db_(impl.db) {
      auto found = impl.kept.find(sql);
      if (found == impl.kept.end()) {
        Kept fresh;
        fresh.statement = Prepare(db_, sql);  // a statement that fails is not kept
        found = impl.kept.emplace(std::string(sql), std::move(fresh)).first;
      }
      // Rebinding or resetting a statement in mid-run would break the outer reader, so this use
      // gets a private one that is finalised with it.
      if (found->second.running) {
        own_ = Prepare(db_, sql);
        statement_ = own_.get();
      } else {
        kept_ = &found->second;
        kept_->running = true;
        statement_ = kept_->statement.get();
      }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    // A private statement is still alive here, because own_ is destroyed after this body. The
    // result of the reset is not checked: it repeats the error of the last step, which has already
    // been reported.
    ~Use() {
      sqlite3_reset(statement_);
      sqlite3_clear_bindings(statement_);
      if (kept_) kept_->running = false;
    }

    sqlite3_stmt* get() const { return statement_; }

    void Bind(std::initializer_list<SqlValue> params) {
      int index = 1;
      // SQLite numbers parameters from 1. The qualified name is needed because this method hides
      // the free function.
      for (const SqlValue& value : params) engine::Bind(db_, statement_, index++, value);
    }
    // One step: true with a row, false when done.
    bool Step() {
      const int step = sqlite3_step(statement_);
      if (step == SQLITE_ROW) return true;
      if (step == SQLITE_DONE) return false;
      Fail(db_, step);
    }

   private:
    sqlite3* db_;
    Kept* kept_ = nullptr;
    Statement own_{nullptr, sqlite3_finalize};
    sqlite3_stmt* statement_ = nullptr;
  };

  // SQLite calls this when a lock is held elsewhere, with `count` the number of earlier calls for
  // the same lock. Returning 0 gives up, and 1 tries again. With a timeout of 10 ms the pauses are
  // 1, 2, 5 and then 2, cut down to what is left; the fifth call gives up.
  static int OnBusy(void* data, int count) {
    auto& impl = *static_cast<Impl*>(data);
    if (count == 0) impl.waited = std::chrono::milliseconds(0);
    const auto timeout = impl.options.busyTimeout;
    if (impl.waited >= timeout) return 0;
    // Counts past the end of the table stay on its last pause.
    const int index = std::min<int>(count, static_cast<int>(std::size(kPauses)) - 1);
    const auto pause = std::min(std::chrono::milliseconds(kPauses[index]), timeout - impl.waited);
    try {
      if (impl.options.wait) {
        impl.options.wait(pause);
      } else {
        std::this_thread::sleep_for(pause);
      }
    } catch (...) {
      // An exception must not travel through SQLite's C code, so a wait that throws counts as
      // giving up.
      return 0;
    }
    // The planned pause is added, not the time that really passed.
    impl.waited += pause;
    return 1;
  }

  // A nonzero result makes the running statement fail with SQLITE_INTERRUPT, which KindOf reports
  // as Interrupted. A callback that throws interrupts too, since its exception cannot pass through
  // C code.
  static int OnProgress(void* data) {
    auto& impl = *static_cast<Impl*>(data);
    try {
      return impl.interrupt && impl.interrupt() ? 1 : 0;
    } catch (...) {
      return 1;
    }
  }
};

SqlConnection::SqlConnection(const std::string& path, SqlOpenMode mode,
                             SqlConnectionOptions options)
    : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  impl_->mode = mode;
  impl_->options = std::move(options);
  try {
    impl_->database = std::make_unique<SQLite::Database>(FileName(path), OpenFlags(mode));
  } catch (const SQLite::Exception& error) {
    throw SqlException(KindOf(error.getErrorCode()), error.what(), error.getExtendedErrorCode());
  }
  impl_->db = impl_->database->getHandle();
  // From here on result codes carry their extended part, which is why KindOf and Fail compare only
  // the low byte.
  sqlite3_extended_result_codes(impl_->db, 1);
  sqlite3_busy_handler(impl_->db, &Impl::OnBusy, impl_.get());
  // SQLite falls back to reading a file it may not write: a writable mode says
  // so now rather than at the first write.
  if (mode != SqlOpenMode::ReadOnly && sqlite3_db_readonly(impl_->db, "main") == 1) {
    throw SqlException(SqlErrorKind::ReadOnly, "the database file is read-only", SQLITE_READONLY);
  }
}

SqlConnection::~SqlConnection() {
  // Prepared statements belong to the handle, so they are finalised before the database member
  // closes it.
  impl_->kept.clear();
}

const std::string& SqlConnection::path() const {
  return impl_->path;
}

SqlOpenMode SqlConnection::mode() const {
  return impl_->mode;
}

bool SqlConnection::IsInTransaction() const {
  // SQLite leaves autocommit mode while a transaction is open. Asking it, rather than counting
  // BEGIN and COMMIT, also notices a rollback SQLite made by itself after an error.
  return sqlite3_get_autocommit(impl_->db) == 0;
}

// Result rows are stepped over and dropped. The count is that of the latest INSERT, UPDATE or
// DELETE on the connection, so after a statement of another sort it still speaks of an earlier
// change.
int SqlConnection::Execute(std::string_view sql, std::initializer_list<SqlValue> params) {
  Impl::Use statement(*impl_, sql);
  statement.Bind(params);
  while (statement.Step()) {
  }
  return sqlite3_changes(impl_->db);
}

// Runs the statements of the text in turn and stops at the first failure. Those already run keep
// their effect unless the caller has opened a transaction and rolls it back.
void SqlConnection::ExecuteScript(const std::string& sql) {
  char* message = nullptr;
  const int result = sqlite3_exec(impl_->db, sql.c_str(), nullptr, nullptr, &message);
  const std::string text = message ? message : "";
  sqlite3_free(message);
  if (result != SQLITE_OK) {
    throw SqlException(KindOf(result), text.empty() ? sqlite3_errstr(result) : text,
                       sqlite3_extended_errcode(impl_->db));
  }
}

// `each` may run other SQL on this connection, even the same text, since Use then prepares a
// second statement.
void SqlConnection::Query(std::string_view sql, std::initializer_list<SqlValue> params,
                          const std::function<void(const SqlRow&)>& each) {
  Impl::Use statement(*impl_, sql);
  statement.Bind(params);
  // One row object serves the whole result: it reads from wherever the statement stands, so it
  // shows the new row after each step.
  const SqlRow row(statement.get());
  while (statement.Step()) each(row);
}

std::optional<std::int64_t> SqlConnection::ScalarInt64(std::string_view sql,
                                                       std::initializer_list<SqlValue> params) {
  Impl::Use statement(*impl_, sql);
  statement.Bind(params);
  // No row and a NULL value both give an empty result. Rows after the first are not read.
  if (!statement.Step() || sqlite3_column_type(statement.get(), 0) == SQLITE_NULL) return {};
  return sqlite3_column_int64(statement.get(), 0);
}

std::optional<double> SqlConnection::ScalarReal(std::string_view sql,
                                                std::initializer_list<SqlValue> params) {
  Impl::Use statement(*impl_, sql);
  statement.Bind(params);
  if (!statement.Step() || sqlite3_column_type(statement.get(), 0) == SQLITE_NULL) return {};
  return sqlite3_column_double(statement.get(), 0);
}

std::optional<std::string> SqlConnection::ScalarText(std::string_view sql,
                                                     std::initializer_list<SqlValue> params) {
  Impl::Use statement(*impl_, sql);
  statement.Bind(params);
  if (!statement.Step() || sqlite3_column_type(statement.get(), 0) == SQLITE_NULL) return {};
  // The result string is built before `statement` is destroyed, and so before the reset that ends
  // the life of SQLite's text.
  return SqlRow(statement.get()).text(0);
}

std::vector<std::string> SqlConnection::ListTables() {
  std::vector<std::string> names;
  // SQLite's internal tables, such as sqlite_sequence, are listed too when the database has them.
  Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid", {},
        [&](const SqlRow& row) { names.push_back(row.text(0)); });
  return names;
}

std::vector<SqlTableInfo> SqlConnection::ListTableLayouts() {
  std::vector<SqlTableInfo> tables;
  // Passing true leaves each table's select statement in the cache, ready for a later SelectAll.
  ReadLayouts(true, [&](const SqlTableInfo& table) { tables.push_back(table); });
  return tables;
}

void SqlConnection::ForEachTableLayout(const std::function<void(const SqlTableInfo&)>& each) {
  // A SelectAll inside `each` still finds its statement prepared. It is dropped afterwards, so the
  // cache does not grow by one statement per table.
  ReadLayouts(false, each);
}

void SqlConnection::ReadLayouts(bool keep, const std::function<void(const SqlTableInfo&)>& each) {
  // Each table's columns come from the statement that selects all of it, kept
  // for reuse: reading every row of the table next (what a data store does)
  // costs no second preparation. The declared type, NOT NULL and key come from
  // the schema SQLite has already read; defaults are not read.
  for (auto& name : ListTables()) {
    SqlTableInfo table{std::move(name), {}};
    const std::string sql = SelectAllSql(table.name);
    {
      // The inner block ends this use before `each` is called. The statement is then free, and a
      // SelectAll in `each` takes it instead of preparing a private one.
      const Impl::Use statement(*impl_, sql);
      const int count = sqlite3_column_count(statement.get());
      for (int i = 0; i < count; ++i) {
        SqlColumnInfo column;
        const char* columnName = sqlite3_column_name(statement.get(), i);
        column.name = columnName ? columnName : "";
        const char* type = nullptr;
        int notnull = 0;
        int pk = 0;
        const int found = sqlite3_table_column_metadata(impl_->db, "main", table.name.c_str(),
                                                        column.name.c_str(), &type, nullptr,
                                                        &notnull, &pk, nullptr);
        if (found != SQLITE_OK) Fail(impl_->db, found);
        column.type = type ? type : "";
        column.notnull = notnull;
        column.pk = pk;
        table.columns.push_back(std::move(column));
      }
    }
    each(table);
    if (!keep) Forget(sql);
  }
}

bool SqlConnection::HasTable(std::string_view name) {
  // Selecting a constant makes the test simple: a table that exists gives a value, and a missing
  // one gives no row.
  return QueryScalar<std::int64_t>("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?",
                                   {name})
      .has_value();
}

std::vector<SqlColumnInfo> SqlConnection::ListColumns(std::string_view table) {
  std::vector<SqlColumnInfo> columns;
  Query("SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid",
        {table}, [&](const SqlRow& row) {
          columns.push_back(SqlColumnInfo{row.text(0), row.text(1), static_cast<int>(row.int64(2)),
                                          row.text(3), static_cast<int>(row.int64(4))});
        });
  return columns;
}

// An empty `table` means the type's own name. A type Item with an Int32 "id" and a Text "name"
// gives: CREATE TABLE "Item" ("id" integer primary key not null, "name" varchar(140)).
void SqlConnection::CreateTable(const RecordType& type, std::string_view table) {
  std::string sql = "CREATE TABLE " + QuoteIdentifier(table.empty() ? type.name() : table) + " (";
  bool first = true;
  for (const auto& column : type.columns()) {
    if (!first) sql += ", ";
    first = false;
    sql += QuoteIdentifier(column.name);
    sql += ' ';
    sql += ColumnDeclaredType(column.kind);
    if (column.name == "id") sql += " primary key not null";
  }
  sql += ")";
  ExecuteScript(sql);
}

std::vector<std::shared_ptr<Record>> SqlConnection::Select(const RecordType& type,
                                                           std::string_view sql,
                                                           std::initializer_list<SqlValue> params) {
  // The path that fills the caches: columns are mapped to fields once per
  // statement, and each row is handed to its record in one call.
  Impl::Use statement(*impl_, sql);
  statement.Bind(params);
  std::vector<int> columns;
  std::vector<std::size_t> fields;
  std::vector<ColumnKind> kinds;
  const int count = sqlite3_column_count(statement.get());
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(statement.get(), i);
    const int field = name ? type.FindColumn(name) : -1;
    // Result columns without a matching field are skipped, so a table may hold more than the class
    // knows. Fields absent from the result keep the value Create gave them.
    if (field < 0) continue;
    columns.push_back(i);
    fields.push_back(static_cast<std::size_t>(field));
    kinds.push_back(type.columns()[static_cast<std::size_t>(field)].kind);
  }
  // One buffer is refilled for every row. Its texts view SQLite's memory, so SetFields has to copy
  // them into the record before the next step.
  std::vector<SqlValue> values(columns.size());
  std::vector<std::shared_ptr<Record>> rows;
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      values[i] = Read(statement.get(), columns[i], kinds[i]);
    }
    auto row = type.Create();
    type.SetFields(*row, fields, values);
    rows.push_back(std::move(row));
  }
  // The loop ends on anything but a row. Only SQLITE_DONE means a complete result; after a failure
  // partway the rows read so far are dropped with the exception.
  if (step != SQLITE_DONE) Fail(impl_->db, step);
  return rows;
}

std::vector<std::shared_ptr<Record>> SqlConnection::SelectAll(const RecordType& type) {
  return Select(type, SelectAllSql(type.name()));
}

std::shared_ptr<Record> SqlConnection::SelectById(const RecordType& type, std::int64_t id) {
  auto rows =
      Select(type, "SELECT * FROM " + QuoteIdentifier(type.name()) + " WHERE id = ? LIMIT 1", {id});
  // An id that is not in the table gives a null pointer, not an error.
  return rows.empty() ? nullptr : rows.front();
}

// The SQL depends on the type alone, so inserting many rows of one type prepares a single
// statement. Two columns give the marks "?, ?".
void SqlConnection::Insert(const RecordType& type, const Record& row) {
  std::string marks;
  for (std::size_t i = 0; i < type.columns().size(); ++i) marks += i == 0 ? "?" : ", ?";
  Impl::Use statement(*impl_, "INSERT INTO " + QuoteIdentifier(type.name()) + " (" +
                                  ColumnList(type) + ") VALUES (" + marks + ")");
  for (std::size_t i = 0; i < type.columns().size(); ++i) {
    // Field i goes to parameter i + 1, in the order ColumnList wrote the names.
    Bind(impl_->db, statement.get(), static_cast<int>(i) + 1, type.GetField(row, i));
  }
  while (statement.Step()) {
  }
}

// Sets every column, the id included, from the row itself. With three columns, parameters 1 to 3
// are the new values and 4 is the id to look for. The result is 0 when no row has that id.
int SqlConnection::Update(const RecordType& type, const Record& row) {
  if (type.idColumn() < 0) throw SqlException("Record type has no id column");
  std::string sets;
  for (const auto& column : type.columns()) {
    if (!sets.empty()) sets += ", ";
    sets += QuoteIdentifier(column.name) + " = ?";
  }
  Impl::Use statement(*impl_,
                      "UPDATE " + QuoteIdentifier(type.name()) + " SET " + sets + " WHERE id = ?");
  const auto columns = type.columns().size();
  for (std::size_t i = 0; i < columns; ++i) {
    Bind(impl_->db, statement.get(), static_cast<int>(i) + 1, type.GetField(row, i));
  }
  Bind(impl_->db, statement.get(), static_cast<int>(columns) + 1, type.GetId(row));
  while (statement.Step()) {
  }
  return sqlite3_changes(impl_->db);
}

// The id is bound rather than written into the text, so one kept statement serves every delete of
// the type.
int SqlConnection::Delete(const RecordType& type, std::int64_t id) {
  return Execute("DELETE FROM " + QuoteIdentifier(type.name()) + " WHERE id = ?", {id});
}

// Gives the greatest id in the table, which need not be the one inserted last; an empty table
// gives 0.
std::int64_t SqlConnection::SelectLastId(const RecordType& type) {
  return QueryScalar<std::int64_t>("SELECT id FROM " + QuoteIdentifier(type.name()) +
                                   " ORDER BY id DESC LIMIT 1")
      .value_or(0);
}

std::int64_t SqlConnection::CountRows(std::string_view table) {
  return QueryScalar<std::int64_t>("SELECT count(*) FROM " + QuoteIdentifier(table)).value_or(0);
}

void SqlConnection::Forget(const std::string& sql) {
  const auto kept = impl_->kept.find(sql);
  // A running statement stays, because a Use still points at its entry and will write to it when
  // it ends.
  if (kept != impl_->kept.end() && !kept->second.running) impl_->kept.erase(kept);
}

void SqlConnection::ForgetStatements() {
  for (auto kept = impl_->kept.begin(); kept != impl_->kept.end();) {
    // erase returns the entry after the removed one, so the loop never advances from an iterator
    // that is gone.
    kept = kept->second.running ? std::next(kept) : impl_->kept.erase(kept);
  }
}

// `steps` is roughly the number of SQLite virtual machine instructions between two calls of
// `interrupt`: a smaller number reacts sooner and costs more. An empty function takes the handler
// away.
void SqlConnection::SetProgressHandler(int steps, std::function<bool()> interrupt) {
  impl_->interrupt = std::move(interrupt);
  if (impl_->interrupt) {
    sqlite3_progress_handler(impl_->db, steps, &Impl::OnProgress, impl_.get());
  } else {
    sqlite3_progress_handler(impl_->db, 0, nullptr, nullptr);
  }
}

}  // namespace engine
