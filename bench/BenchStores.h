#pragma once

// What the benchmarks of the game's managers share: a folder of their own for
// their files, removed when the program ends, and the start-up scene's data
// stores on files in it behind Global, with the localisation store and the
// event bus where a benchmark needs them.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/sql/SqliteDatabase.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsVariables.h"
#include "game/events/EventsServer.h"
#include "game/l10n/LocalizationManager.h"

namespace bench {

struct BenchFolder {
  explicit BenchFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("game-bench-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string File(const char* name) const { return (path / name).string(); }

  std::filesystem::path path;
};

// A caching store of `nameSpace` on the file, as the start-up scene adds it
// (the metrics store with its declared variables).
inline DataManager* AddStore(engine::GameObject* go, const std::string& path,
                             const char* nameSpace) {
  auto* file = go->AddComponent<engine::SqliteDatabase>();
  file->databaseName = path;
  auto* store = go->AddComponent<DataManager>();
  store->dataTypesNamespace = nameSpace;
  store->enableDataCaching = true;
  if (std::string(nameSpace) == "MetricsTypes")
    store->dataVariablesDeclaration = MetricsVariablesDeclaration();
  return store;
}

// Global with the Dictionary and Metrics stores on files of the folder, for a
// scene builder of "Globals".
inline Global* AddGlobalStores(engine::World& world, const BenchFolder& folder) {
  auto* global = world.CreateObject("Global")->AddComponent<Global>();
  global->Dictionary =
      AddStore(world.CreateObject("Dictionary"), folder.File("dictionary.db"), "DictTypes");
  global->Metrics =
      AddStore(world.CreateObject("Metrics"), folder.File("metrics.db"), "MetricsTypes");
  return global;
}

// The localisation store on a file of the folder and the event bus with its
// hosts, behind `global`.
inline void AddTextsAndBus(engine::World& world, const BenchFolder& folder, Global& global) {
  engine::GameObject* texts = world.CreateObject("L10n");
  AddStore(texts, folder.File("localization.db"), "L10nTypes");
  global.L10n = texts->AddComponent<LocalizationManager>();
  engine::GameObject* bus = world.CreateObject("EventsServer");
  global.EventsServer = bus->AddComponent<EventsServer>();
  EventsServer::AddHosts(*bus);
}

// The Levels row of level 1 that the player state computes its stats from.
inline std::shared_ptr<DictTypes::Levels> MakeLevel() {
  auto level = std::make_shared<DictTypes::Levels>();
  level->id = 1;
  level->level = 1;
  level->xp = 100;
  level->attack = 10;
  level->speed = 30;
  level->shoot = 10;
  level->health = 100;
  level->food = 100;
  level->sprint_speed = 50;
  return level;
}

}  // namespace bench
