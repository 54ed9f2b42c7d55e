#pragma once

// The scene component that opens one database file for the components on its
// object (the data stores). The file is opened on first use, so the order in
// which the object's components wake up does not matter.

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/sql/SqlConnection.h"

namespace engine {

class SqliteDatabase : public Behaviour {
 public:
  // The file: an absolute path, or a name inside `folder`.
  std::string databaseName;
  // Empty: the device's folder for the game's own files.
  std::string folder;
  // When set and the file does not exist yet, this file (the copy packaged
  // with the game) is copied to it first.
  std::string packagedCopy;
  SqlOpenMode mode = SqlOpenMode::ReadWriteCreate;
  // Connection settings: how long a statement waits for another's lock.
  SqlConnectionOptions options;

  // The open database, opened now if it is not yet. Throws SqlException when
  // the file cannot be opened.
  std::shared_ptr<SqlConnection> Open();
  bool IsOpen() const { return connection_ != nullptr; }
  void Close() { connection_.reset(); }
  // Where the file is.
  std::string path() const;

  void OnDestroy() override { Close(); }

 private:
  std::shared_ptr<SqlConnection> connection_;
};

}  // namespace engine
