#pragma once

// Files for small database fixtures: a temporary folder per test, raw bytes in
// and out, files that cannot be written, and a working folder for a while.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "support/TempFolder.h"

namespace testdata {

using testing_support::TempFolder;

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Makes `file` readable by everyone and writable by no one, in a folder that
// everyone may enter but only its owner may change.
inline void MakeReadOnly(const TempFolder& folder, const std::string& file) {
  ::chmod(folder.Path().c_str(), 0755);
  ::chmod(file.c_str(), 0444);
}

// Runs `probe` in a child process that cannot write what it does not own: the
// tests may run as root, who writes any file, so the child then becomes the
// unprivileged user "nobody". Returns what `probe` returned, or the message
// of what it threw.
inline std::string AsUnprivileged(const std::function<std::string()>& probe) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "<no pipe>";
  const pid_t child = ::fork();
  if (child < 0) return "<no child>";
  if (child == 0) {
    ::close(pipe[0]);
    std::string result;
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      result = "<cannot become nobody>";
    } else {
      try {
        result = probe();
      } catch (const std::exception& error) {
        result = std::string("<threw> ") + error.what();
      }
    }
    const ssize_t written = ::write(pipe[1], result.data(), result.size());
    ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
  }
  ::close(pipe[1]);
  std::string result;
  char buffer[512];
  ssize_t got = 0;
  while ((got = ::read(pipe[0], buffer, sizeof buffer)) > 0) {
    result.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return result;
}

// Makes `folder` the working folder until the end of the scope.
class InFolder {
 public:
  explicit InFolder(const std::filesystem::path& folder)
      : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }

 private:
  std::filesystem::path previous_;
};

}  // namespace testdata
