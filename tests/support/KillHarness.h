#pragma once

// Runs a step of the game in a child process cut short at every point where
// it talks to the store's file, as a power cut or a killed app would, so a
// test can check that the file always reads as before or as after the step
// and never as something in between.
//
// The first child is cut (it ends on the spot) at the first step SQLite's
// machine makes on the file, the next at the second, and so on until a child
// runs the step to its end: every statement of the step, and every point
// inside one, is a place where some run stops. Each child writes through a
// connection of its own (the parent's is never used across the fork); after
// each child `check` reads the file, which is then put back as it was, so
// every child starts from the same file and the parent's store stays true.
//
//   std::vector<InventoryLedger::Snapshot> seen;
//   testing_support::CutAtEveryStep(metrics(), [&] { Drag(from, to); },
//                                   [&](const CutRun&) { seen.push_back(ledger.Take()); });

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/sql/SqlConnection.h"
#include "game/data/DataManager.h"
#include "support/DataStoreFixtures.h"
#include "support/DataTestFiles.h"

namespace testing_support {

struct CutRun {
  // The child was cut at this step of SQLite's machine (counted from 1).
  int cut = 0;
  // It ran the step to its end first.
  bool finished = false;
};

// Returns the number of children run. `store` must be idle (no transaction
// open) at the call.
inline int CutAtEveryStep(DataManager& store, const std::function<void()>& step,
                          const std::function<void(const CutRun&)>& check) {
  constexpr int kFinished = 1;
  constexpr int kThrew = 2;
  constexpr int kMostSteps = 100000;
  EXPECT_FALSE(store.sqlite->IsInTransaction());
  const std::string path = store.sqlite->path();
  const std::string journal = path + "-journal";
  const std::string pristine = testdata::ReadBytes(path);
  int runs = 0;
  for (int cut = 1; cut <= kMostSteps; ++cut) {
    ++runs;
    const pid_t child = ::fork();
    if (child < 0) {
      ADD_FAILURE() << "fork failed";
      return runs;
    }
    if (child == 0) {
      // The parent's connection stays open and unused in the child.
      static std::shared_ptr<engine::SqlConnection> inherited;
      inherited = store.sqlite;
      auto own = std::make_shared<engine::SqlConnection>(path, engine::SqlOpenMode::ReadWrite,
                                                         testdata::NoSleep());
      own->SetProgressHandler(1, [cut, calls = 0]() mutable {
        if (++calls >= cut) ::_exit(0);
        return false;
      });
      store.sqlite = own;
      try {
        step();
      } catch (...) {
        ::_exit(kThrew);
      }
      ::_exit(kFinished);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
      ADD_FAILURE() << "the child cut at step " << cut << " did not exit";
      return runs;
    }
    if (WEXITSTATUS(status) == kThrew) ADD_FAILURE() << "the step threw when cut at " << cut;
    const bool finished = WEXITSTATUS(status) == kFinished;
    check(CutRun{cut, finished});
    std::filesystem::remove(journal);
    testdata::WriteBytes(path, pristine);
    if (finished) return runs;
  }
  ADD_FAILURE() << "the step never ran to its end";
  return runs;
}

}  // namespace testing_support
