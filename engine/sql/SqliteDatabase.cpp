/*
 * Turns the component's settings into a file path and opens one shared connection on it at the
 * first Open, putting the packaged copy in place beforehand when the file is missing. Later calls
 * return that same connection, so changed settings count only after Close.
 */
#include "engine/sql/SqliteDatabase.h"

#include <filesystem>

#include "engine/core/World.h"

namespace engine {

std::string SqliteDatabase::path() const {
  const std::filesystem::path name(databaseName);
  if (name.is_absolute()) return name.string();
  std::string base = folder;
  if (base.empty()) base = gameObject() ? world().device().persistentDataPath : ".";
  return (std::filesystem::path(base) / name).string();
}

std::shared_ptr<SqlConnection> SqliteDatabase::Open() {
  if (connection_) return connection_;
  const std::string file = path();
  std::error_code ignored;
  const bool copyPackaged = !packagedCopy.empty() && !std::filesystem::exists(file, ignored) &&
                            std::filesystem::exists(packagedCopy, ignored);
  // The packaged copy needs its folder in every mode, not just the creating one.
  if (mode == SqlOpenMode::ReadWriteCreate || copyPackaged) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
  }
  if (copyPackaged) {
    // Copied beside the file and renamed into place, so an interrupted copy never stands
    // as the database; when it fails, opening reports the missing file.
    const std::string partial = file + ".partial";
    std::error_code failed;
    std::filesystem::copy_file(packagedCopy, partial,
                               std::filesystem::copy_options::overwrite_existing, failed);
    if (!failed) std::filesystem::rename(partial, file, failed);
    if (failed) std::filesystem::remove(partial, ignored);
  }
  // If the constructor throws, connection_ stays empty and the next Open runs all the steps again.
  connection_ = std::make_shared<SqlConnection>(file, mode, options);
  return connection_;
}

}  // namespace engine
