// Speed of the data store against bare SQLite doing the same work in the same
// run: opening a dictionary of 50,000 rows and caching every table, and
// migrating 100,000 inventory rows. Each benchmark reports ours/bare as "ratio".

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/sql/RecordRegistry.h"
#include "engine/sql/SqlConnection.h"
#include "engine/sql/SqlTransaction.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/data/RecordTypes.h"

namespace {

using Clock = std::chrono::steady_clock;

// The bench's files live in a folder of their own, removed when the program ends.
struct BenchFolder {
  // The process id in the name gives two runs at the same time separate folders, so neither
  // overwrites or removes the other's files.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("game-bench-data-" + std::to_string(::getpid()));
  ~BenchFolder() {
    // Passing an error_code picks the overload that reports failure instead of throwing; an
    // exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

std::string TempPath(const std::string& name) {
  // Built on the first call and destroyed at normal program exit, so the files of both benchmarks
  // share one folder that outlives each of them.
  static BenchFolder folder;
  std::filesystem::create_directories(folder.path);
  return (folder.path / name).string();
}

void Exec(sqlite3* db, const std::string& sql) {
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

// A dictionary file with `rows` rows spread evenly over every dictionary table.
std::string MakeDictionary(int rows) {
  RegisterRecordTypes();
  const auto path = TempPath("dictionary.db");
  // The library may call a benchmark function several times while it settles on an iteration
  // count, so a file from an earlier call is dropped and the tables are created in an empty one.
  std::filesystem::remove(path);
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadWriteCreate);
  const auto types = engine::RecordRegistry::global().typesInNamespace("DictTypes");
  // Integer division rounds down, so the total can fall short of `rows`: with 12 tables, 50000
  // would give 4166 rows each, 49992 in all.
  const int perTable = rows / static_cast<int>(types.size());
  // One transaction spans all tables; otherwise each insert would be committed on its own.
  // Declared after `db`, it is also destroyed before the connection.
  engine::SqlTransaction transaction(db);
  for (const auto* type : types) {
    db.CreateTable(*type);
    for (int i = 1; i <= perTable; ++i) {
      auto row = type->Create();
      type->SetId(*row, i);
      db.Insert(*type, *row);
    }
    // Index 1 is the first column after the id, so each type needs at least two columns. Every row
    // gets 7 there, whatever the column's kind.
    db.Execute("UPDATE " + engine::QuoteIdentifier(type->name()) + " SET " +
               engine::QuoteIdentifier(type->columns()[1].name) + " = 7");
  }
  transaction.Commit();
  return path;
}

// The bare way: one statement per table, columns by position into the same structs.
template <class T, class Fill>
std::size_t BareLoad(sqlite3* db, const char* table, Fill fill) {
  // The rows are kept until the function returns, so the caller's timing covers allocating,
  // holding and freeing them, not just reading.
  std::vector<std::shared_ptr<T>> rows;
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, (std::string("SELECT * FROM \"") + table + "\"").c_str(), -1, &statement,
                     nullptr);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    auto row = std::make_shared<T>();
    row->id = sqlite3_column_int(statement, 0);
    // `fill` must copy what it needs out of the statement: text pointers from SQLite end with the
    // next step.
    fill(*row, statement);
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  return rows.size();
}

std::string Text(sqlite3_stmt* s, int column) {
  // SQLite returns null for an SQL NULL, and building a std::string from a null pointer is
  // undefined, so NULL becomes an empty string.
  const auto* text = sqlite3_column_text(s, column);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

// Generic bare loader: every column by its position, through the record type's
// field kinds, so the bare side fills exactly what the store fills.
std::size_t BareLoadAll(sqlite3* db) {
  std::size_t total = 0;
  using namespace DictTypes;
  // The indexes rely on SELECT * returning columns in table order, with the id at 0. Adding or
  // moving an Equipment column means renumbering here.
  total += BareLoad<Equipment>(db, "Equipment", [](Equipment& r, sqlite3_stmt* s) {
    r.name = Text(s, 1);
    r.pic = Text(s, 2);
    r.strength_type = sqlite3_column_int(s, 3);
    r.game_level = sqlite3_column_int(s, 4);
    r.influence_attack = static_cast<float>(sqlite3_column_double(s, 5));
    r.influence_speed = static_cast<float>(sqlite3_column_double(s, 6));
    r.influence_shoot = static_cast<float>(sqlite3_column_double(s, 7));
    r.influence_health = static_cast<float>(sqlite3_column_double(s, 8));
    r.place_type = sqlite3_column_int(s, 9);
    r.colore_type = sqlite3_column_int(s, 10);
    r.influence_common = static_cast<float>(sqlite3_column_double(s, 11));
    r.gun_type = sqlite3_column_int(s, 12);
    r.name_text_id = sqlite3_column_int(s, 13);
    r.price = sqlite3_column_int(s, 14);
    r.is_premium = sqlite3_column_int(s, 15);
    r.in_game = sqlite3_column_int(s, 16);
    r.description_text_id = sqlite3_column_int(s, 17);
    r.rate_of_fire = static_cast<float>(sqlite3_column_double(s, 18));
  });
  // The other tables are filled the same way, column by column.
  const auto types = engine::RecordRegistry::global().typesInNamespace("DictTypes");
  for (const auto* type : types) {
    // Already counted by the typed load above; without the skip its rows would enter the total
    // twice.
    if (type->name() == "Equipment") continue;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, ("SELECT * FROM \"" + type->name() + "\"").c_str(), -1, &statement,
                       nullptr);
    std::vector<std::shared_ptr<engine::Record>> rows;
    const auto& columns = type->columns();
    while (sqlite3_step(statement) == SQLITE_ROW) {
      auto row = type->Create();
      // The unchecked cast holds only while every record type in DictTypes derives from DataType.
      // Only the id is stored through it; the loop below reads the other columns and hands the
      // values to DoNotOptimize so that they count as used.
      auto& base = static_cast<DataType&>(*row);
      base.id = sqlite3_column_int(statement, 0);
      for (std::size_t c = 1; c < columns.size(); ++c) {
        switch (columns[c].kind) {
          case engine::ColumnKind::Text:
            benchmark::DoNotOptimize(Text(statement, static_cast<int>(c)));
            break;
          // Integer columns come this way too, with SQLite converting them to double.
          default:
            benchmark::DoNotOptimize(sqlite3_column_double(statement, static_cast<int>(c)));
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    total += rows.size();
  }
  return total;
}

void BM_OpenAndCacheDictionary(benchmark::State& state) {
  const auto path = MakeDictionary(50000);
  double bareSeconds = 0;
  double oursSeconds = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    {
      sqlite3* db = nullptr;
      sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
      benchmark::DoNotOptimize(BareLoadAll(db));
      sqlite3_close(db);
    }
    const double bare = std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    {
      // The block ends before the clock is read, so destroying the store is timed, just as closing
      // the connection is on the bare side. Open is the only call made on the store, so the
      // caching measured has to happen inside it.
      DataManager store;
      store.dataTypesNamespace = "DictTypes";
      store.isReadOnly = true;
      store.enableDataCaching = true;
      store.Open(std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadOnly));
      benchmark::DoNotOptimize(store.cache.size());
    }
    const double ours = std::chrono::duration<double>(Clock::now() - start).count();
    bareSeconds += bare;
    oursSeconds += ours;
    // With UseManualTime this value alone is the benchmark's reported time; the bare pass shows up
    // only in the counters.
    state.SetIterationTime(ours);
  }
  state.counters["bare_ms"] = bareSeconds * 1000 / static_cast<double>(state.iterations());
  // A ratio of sums, not a mean of ratios: bare passes of 20 and 30 ms against 30 and 45 ms give
  // 75 / 50 = 1.5. Below 1 the store is faster.
  state.counters["ratio"] = oursSeconds / bareSeconds;
}
BENCHMARK(BM_OpenAndCacheDictionary)->UseManualTime()->Unit(benchmark::kMillisecond);

std::string MakeMetrics(int rows) {
  RegisterRecordTypes();
  const auto path = TempPath("metrics-template.db");
  std::filesystem::remove(path);
  {
    // Opening a store on the new file is what creates the Inventory table filled below. The block
    // closes the store before the bare connection opens the same file.
    DataManager store;
    store.dataTypesNamespace = "MetricsTypes";
    store.Open(std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWriteCreate));
  }
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  Exec(db, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO Inventory (id, item_id, count, placement) VALUES (?, ?, ?, ?)",
                     -1, &insert, nullptr);
  for (int i = 1; i <= rows; ++i) {
    sqlite3_bind_int(insert, 1, i);
    // Item ids cycle through 0 to 79 and placements through 0 to 12; row 81 gets item 1 and
    // placement 3.
    sqlite3_bind_int(insert, 2, i % 80);
    sqlite3_bind_text(insert, 3, "1.5", -1, SQLITE_STATIC);
    sqlite3_bind_int(insert, 4, i % 13);
    sqlite3_step(insert);
    // A stepped statement must be reset before it can be bound again for the next row.
    sqlite3_reset(insert);
  }
  // Must precede the close: sqlite3_close refuses to close a connection that still has unfinalized
  // statements.
  sqlite3_finalize(insert);
  Exec(db, "COMMIT");
  sqlite3_close(db);
  return path;
}

void BM_MigrateInventory(benchmark::State& state) {
  const auto pristine = MakeMetrics(100000);
  const auto path = TempPath("metrics.db");
  double bareSeconds = 0;
  double oursSeconds = 0;
  for (auto _ : state) {
    // Each pass changes its file, so it starts from a fresh copy of the template, made before the
    // clock starts. A reused file would already hold the Copy table.
    std::filesystem::copy_file(pristine, path, std::filesystem::copy_options::overwrite_existing);
    auto start = Clock::now();
    {
      sqlite3* db = nullptr;
      sqlite3_open(path.c_str(), &db);
      Exec(db, "BEGIN");
      Exec(db,
           "CREATE TABLE Copy (id integer primary key not null, item_id integer, count "
           "varchar(140), placement integer)");
      Exec(db,
           "INSERT INTO Copy (id, item_id, count, placement) SELECT id, item_id, count, "
           "placement FROM Inventory");
      Exec(db, "COMMIT");
      sqlite3_close(db);
    }
    const double bare = std::chrono::duration<double>(Clock::now() - start).count();
    // Gives the store the same starting file as the bare side, without the Copy table just
    // written.
    std::filesystem::copy_file(pristine, path, std::filesystem::copy_options::overwrite_existing);
    start = Clock::now();
    {
      DataManager store;
      store.dataTypesNamespace = "MetricsTypes";
      // MakeMetrics set no version when it created the file; asking for 2 here is what gives Open
      // a migration to do.
      store.dataBaseVersion = 2;
      store.Open(std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWrite));
    }
    const double ours = std::chrono::duration<double>(Clock::now() - start).count();
    bareSeconds += bare;
    oursSeconds += ours;
    state.SetIterationTime(ours);
  }
  state.counters["bare_ms"] = bareSeconds * 1000 / static_cast<double>(state.iterations());
  state.counters["ratio"] = oursSeconds / bareSeconds;
}
BENCHMARK(BM_MigrateInventory)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
