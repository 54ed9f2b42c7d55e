// A second start of the game (the metrics file already there): from World
// creation to the first scene active and the loading screen gone, on the
// packaged data, stepped frame after frame without waiting. The baseline in
// the same run opens the same three database files with bare sqlite3 and
// reads every row of every table. Reports wall time and peak memory of both
// and their ratios (goal: the start within 2x of the bare read), and the
// disk syncs SQLite asked for. A fresh start (no metrics file yet) is
// measured too, with its syncs: each commit costs a few of them.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "content/scenes/GameScenes.h"
#include "content/scenes/GameSetup.h"
#include "engine/core/World.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/scenes/SceneLoader.h"

// Counts the syncs SQLite asks of the disk: the default file system of SQLite
// wrapped so that every file's sync is counted before it is done.
namespace {
std::atomic<std::int64_t> syncCount{0};

struct CountedMethods {
  const sqlite3_io_methods* real = nullptr;
  sqlite3_io_methods counted{};
};
CountedMethods countedMethods[4];
sqlite3_vfs* realVfs = nullptr;
sqlite3_vfs countingVfs;

int CountedSync(sqlite3_file* file, int flags) {
  ++syncCount;
  for (const auto& entry : countedMethods)
    if (file->pMethods == &entry.counted) return entry.real->xSync(file, flags);
  return SQLITE_IOERR_FSYNC;
}

// The real file lives in the same memory; only its table of methods is
// swapped for one whose sync counts.
int CountingOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  const int opened = realVfs->xOpen(realVfs, name, file, flags, outFlags);
  if (opened != SQLITE_OK || !file->pMethods) return opened;
  for (auto& entry : countedMethods) {
    if (entry.real == nullptr) {
      entry.real = file->pMethods;
      entry.counted = *file->pMethods;
      entry.counted.xSync = CountedSync;
    }
    if (entry.real == file->pMethods) {
      file->pMethods = &entry.counted;
      break;
    }
  }
  return opened;
}

const bool kCountingSyncs = [] {
  realVfs = sqlite3_vfs_find(nullptr);
  countingVfs = *realVfs;
  countingVfs.zName = "counting-syncs";
  countingVfs.xOpen = CountingOpen;
  return sqlite3_vfs_register(&countingVfs, 1) == SQLITE_OK;
}();
}  // namespace

// Bytes held through operator new, and their peak since the last reset;
// SQLite's own allocations are counted by its high-water mark.
namespace {
std::atomic<std::int64_t> heldBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void* Take(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const auto now = heldBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p))) +
                   static_cast<std::int64_t>(malloc_usable_size(p));
  auto peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void Give(void* p) {
  if (!p) return;
  heldBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)));
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) {
  return Take(size);
}
void* operator new[](std::size_t size) {
  return Take(size);
}
void operator delete(void* p) noexcept {
  Give(p);
}
void operator delete[](void* p) noexcept {
  Give(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Give(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Give(p);
}

namespace {

using Clock = std::chrono::steady_clock;

struct Measure {
  double seconds = 0.0;
  double peakBytes = 0.0;
};

void ResetPeaks() {
  peakBytes.store(heldBytes.load());
  sqlite3_memory_highwater(1);
}

double PeakSince(std::int64_t baseHeld, sqlite3_int64 baseSqlite) {
  return static_cast<double>(peakBytes.load() - baseHeld) +
         static_cast<double>(sqlite3_memory_highwater(0) - baseSqlite);
}

// The packaged databases sit in <build>/data, next to the bench folder.
std::string BundledFolder() {
  if (const char* dir = std::getenv("GAME_DATA_DIR")) return dir;
  std::error_code ignored;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return (exe.parent_path().parent_path() / "data").string();
}

struct BenchFolder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("game-bench-startup-" + std::to_string(::getpid()));
  BenchFolder() { std::filesystem::create_directories(path); }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

// One start; false when it did not arrive.
bool StartOnce(const std::string& dataFolder) {
  engine::World world;
  GameSetup& setup = world.GetService<GameSetup>();
  setup.bundledDataFolder = BundledFolder();
  setup.dataFolder = dataFolder;
  RegisterGameScenes(world);
  world.scenes().LoadScene("Globals");
  for (int frame = 0; frame < 1000; ++frame) {
    world.Step(1.0f / 30.0f);
    if (!G::O || !G::O->SceneLoader) return false;
    const SceneLoader& loader = *G::O->SceneLoader;
    const engine::Scene* active = world.scenes().GetActiveScene();
    if (!loader.isBusy() && !loader.nextSceneName.empty() && active &&
        active->name() == loader.nextSceneName &&
        !world.scenes().GetSceneByName(SceneLoader::kLoadingSceneName))
      return true;
  }
  return false;
}

// Opens the three files and reads every column of every row of every table.
// The files stay open until all are read, as the game keeps its three open.
std::int64_t BareRead(const std::vector<std::string>& files) {
  std::int64_t cells = 0;
  std::vector<sqlite3*> open;
  for (const std::string& file : files) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      sqlite3_close(db);
      continue;
    }
    open.push_back(db);
    std::vector<std::string> tables;
    sqlite3_stmt* list = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &list, nullptr);
    while (sqlite3_step(list) == SQLITE_ROW)
      tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    for (const std::string& table : tables) {
      sqlite3_stmt* rows = nullptr;
      const std::string sql = "SELECT * FROM \"" + table + "\"";
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) != SQLITE_OK) continue;
      const int columns = sqlite3_column_count(rows);
      while (sqlite3_step(rows) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c) {
          benchmark::DoNotOptimize(sqlite3_column_text(rows, c));
          ++cells;
        }
      sqlite3_finalize(rows);
    }
  }
  for (sqlite3* db : open) sqlite3_close(db);
  return cells;
}

template <class F>
Measure Run(F&& work) {
  const std::int64_t baseHeld = heldBytes.load();
  ResetPeaks();
  const sqlite3_int64 baseSqlite = sqlite3_memory_used();
  const auto started = Clock::now();
  work();
  Measure m;
  m.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  m.peakBytes = PeakSince(baseHeld, baseSqlite);
  return m;
}

void BM_SecondStart(benchmark::State& state) {
  static BenchFolder folder;
  const std::string data = folder.path.string();
  if (!kCountingSyncs || !StartOnce(data)) {  // the first start, which makes the metrics file
    state.SkipWithError("the game did not reach its first scene");
    return;
  }
  const std::vector<std::string> files = {BundledFolder() + "/" + GameSetup::kDictionaryFile,
                                          BundledFolder() + "/" + GameSetup::kLocalizationFile,
                                          data + "/" + GameSetup::kMetricsFile};
  Measure ours, bare;
  std::int64_t runs = 0;
  std::int64_t syncs = 0;
  for (auto _ : state) {
    Measure b = Run([&] { benchmark::DoNotOptimize(BareRead(files)); });
    const std::int64_t syncsBefore = syncCount.load();
    Measure o = Run([&] { benchmark::DoNotOptimize(StartOnce(data)); });
    syncs += syncCount.load() - syncsBefore;
    bare.seconds += b.seconds;
    ours.seconds += o.seconds;
    bare.peakBytes = std::max(bare.peakBytes, b.peakBytes);
    ours.peakBytes = std::max(ours.peakBytes, o.peakBytes);
    ++runs;
  }
  if (runs == 0) return;
  state.counters["start_ms"] = ours.seconds / static_cast<double>(runs) * 1000.0;
  state.counters["bare_sqlite_ms"] = bare.seconds / static_cast<double>(runs) * 1000.0;
  state.counters["ratio"] = bare.seconds > 0.0 ? ours.seconds / bare.seconds : 0.0;
  state.counters["start_peak_kb"] = ours.peakBytes / 1024.0;
  state.counters["bare_peak_kb"] = bare.peakBytes / 1024.0;
  state.counters["memory_ratio"] = bare.peakBytes > 0.0 ? ours.peakBytes / bare.peakBytes : 0.0;
  state.counters["syncs"] = static_cast<double>(syncs) / static_cast<double>(runs);
}
BENCHMARK(BM_SecondStart)->Unit(benchmark::kMillisecond);

// The first start on an empty data folder: the metrics file is made and
// filled. Reports its time and the disk syncs it asked for.
void BM_FreshStart(benchmark::State& state) {
  static BenchFolder folder;
  static int made = 0;  // every start gets a folder of its own, across runs of the benchmark
  std::int64_t runs = 0;
  std::int64_t syncs = 0;
  double seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto data = folder.path / ("fresh-" + std::to_string(made++));
    state.ResumeTiming();
    const std::int64_t syncsBefore = syncCount.load();
    const auto started = Clock::now();
    if (!StartOnce(data.string())) {
      state.SkipWithError("the game did not reach its first scene");
      return;
    }
    seconds += std::chrono::duration<double>(Clock::now() - started).count();
    syncs += syncCount.load() - syncsBefore;
    ++runs;
  }
  if (runs == 0) return;
  state.counters["start_ms"] = seconds / static_cast<double>(runs) * 1000.0;
  state.counters["syncs"] = static_cast<double>(syncs) / static_cast<double>(runs);
}
BENCHMARK(BM_FreshStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
