#include "engine/sql/SqliteDatabase.h"

#include <filesystem>

#include "engine/core/World.h"

namespace engine {

std::string SqliteDatabase::Path() const {
  const std::filesystem::path name(databaseName);
  if (name.is_absolute()) return name.string();
  std::string base = folder;
  if (base.empty()) base = gameObject() ? world().device().persistentDataPath : ".";
  return (std::filesystem::path(base) / name).string();
}

std::shared_ptr<SqlConnection> SqliteDatabase::Connection() {
  if (connection_) return connection_;
  const std::string path = Path();
  std::error_code ignored;
  if (mode == SqlOpenMode::ReadWriteCreate) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  }
  if (!packagedCopy.empty() && !std::filesystem::exists(path, ignored) &&
      std::filesystem::exists(packagedCopy, ignored)) {
    std::filesystem::copy_file(packagedCopy, path, ignored);
  }
  connection_ = std::make_shared<SqlConnection>(path, mode);
  return connection_;
}

}  // namespace engine
