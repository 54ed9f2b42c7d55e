#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/DataStoreFixtures.h"
#include "support/StartupScenes.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using startup_test::Row;

constexpr int kCutExit = 0;
constexpr int kFinishedExit = 1;
constexpr int kFailedExit = 2;

// SQLite's machine steps between two chances of a cut: small enough that
// every statement of the start, writes and commits, is cut somewhere.
constexpr int kStepsPerCut = 4;

struct Cut {
  int after;
  int ticks = 0;
};

// The first start: from "Home" to "Street", where the opening is counted and
// the first day of daily rewards is issued.
void StartGame(const testing_support::TempFolder& folder, Cut* cut) {
  startup_test::StartupLayout layout;
  testing_support::TestWorld world;
  startup_test::RegisterStartupScenes(world, folder, layout);
  startup_test::StartAtHome(world);
  // Cuts the power at the `after`-th chance: the process ends on the spot, in
  // the middle of whatever statement runs then.
  if (cut) {
    G::O->Metrics->sqlite->SetProgressHandler(kStepsPerCut, [cut] {
      if (++cut->ticks >= cut->after) ::_exit(kCutExit);
      return false;
    });
  }
  G::O->SceneLoader->Load("Street");
  world.RunUntil(300, [] { return !G::O->SceneLoader->isBusy(); });
}

class StartupReliabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dictionary's reward cycle, and a metrics file as the store creates it.
    {
      startup_test::StartupLayout layout;
      testing_support::TestWorld world;
      startup_test::RegisterStartupScenes(world, folder, layout);
      startup_test::StartAtHome(world);
      for (int id = 1; id <= 6; ++id)
        G::O->Dictionary->AddRowData(Row<DictTypes::DailyRewards>(id));
    }
    std::filesystem::copy_file(Metrics(), folder.File("pristine.db"));
  }
  std::string Metrics() const { return folder.File("metrics.db"); }
  std::int64_t InFile(const std::string& sql) const { return testdata::Scalar(Metrics(), sql); }

  testing_support::TempFolder folder;
};

TEST_F(StartupReliabilityTest, AFirstStartCutAtAnyRowIsMadeWholeByTheNextStart) {
  int finished = 0;
  for (int after = 1; finished == 0; ++after) {
    ASSERT_LT(after, 1000) << "the cuts never reached the end of the start";
    SCOPED_TRACE("cut at chance " + std::to_string(after));
    std::filesystem::copy_file(folder.File("pristine.db"), Metrics(),
                               std::filesystem::copy_options::overwrite_existing);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Cut cut{after};
      try {
        StartGame(folder, &cut);
      } catch (...) {
        ::_exit(kFailedExit);
      }
      ::_exit(kFinishedExit);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), kFailedExit);
    if (WEXITSTATUS(status) == kFinishedExit) ++finished;
    // What the cut left is all of a step or none of it.
    const auto firstRuns =
        InFile("SELECT COUNT(*) FROM SceneOpeningNumber WHERE scene_name = 'first_run'");
    const auto streets =
        InFile("SELECT COUNT(*) FROM SceneOpeningNumber WHERE scene_name = 'Street'");
    EXPECT_EQ(firstRuns, streets);
    const auto rewards = InFile("SELECT COUNT(*) FROM DailyRewards");
    EXPECT_TRUE(rewards == 0 || rewards == 3) << rewards << " rewards";
    const bool counted = streets == 1;

    StartGame(folder, nullptr);
    EXPECT_EQ(InFile("SELECT COUNT(*) FROM SceneOpeningNumber WHERE scene_name = 'first_run'"), 1);
    EXPECT_EQ(InFile("SELECT openings FROM SceneOpeningNumber WHERE scene_name = 'Street'"),
              counted ? 2 : 1);
    EXPECT_EQ(InFile("SELECT COUNT(*) FROM DailyRewards"), 3);
    EXPECT_EQ(InFile("SELECT SUM(id) FROM DailyRewards"), 1 + 2 + 3);
  }
}

}  // namespace
