// `game run` as the player starts it: the built executable in a child process,
// with its own working folder, environment and user, read by its exit code,
// its output and the files it leaves.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sql/SqlConnection.h"
#include "support/DataStoreFixtures.h"
#include "support/DataTestFiles.h"
#include "support/NetLoopbackServer.h"
#include "support/TempFolder.h"

// Runs the built game as a separate process and judges it from outside. A test describes a start
// in a Launch; Start forks the child and returns at once with a Running, and Wait collects it into
// an Outcome, while Run does both in turn. Starts are numbered so that games running side by side
// write to different output files. Each test has a scratch folder of its own that holds those
// files and the data folders.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kArrived = 0;
// Refused options, data folders and metrics files all end with this code, so the tests tell them
// apart by the message on the error output.
constexpr int kBadSetup = 2;
constexpr int kNotSaved = 3;

// Set by the build, which makes the executable before this test.
std::string GameExecutable() {
  return GAME_EXECUTABLE;
}

// One test fills this by position as args, folder, env, unprivileged, so the order of the fields
// matters.
struct Launch {
  std::vector<std::string> args;
  // Runs in this folder; empty: the test's own.
  std::string folder;
  // Environment changes: a value sets the variable, none removes it.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  // Runs as the user "nobody" when the test runs as root, whom no file
  // permission stops.
  bool unprivileged = false;
};

// Leaves folder and env empty, so the game runs in the test's own folder with the test's
// environment.
Launch Args(std::vector<std::string> args, bool unprivileged = false) {
  Launch launch;
  launch.args = std::move(args);
  launch.unprivileged = unprivileged;
  return launch;
}

struct Outcome {
  // Stays -1 when the child could not be started or collected. No exit status can be mistaken for
  // it, as those run from 0 to 255.
  int code = -1;
  std::string out;
  std::string err;
};

// A game started and not yet collected.
struct Running {
  pid_t pid = -1;
  // Paths of the files that take the output, not the output itself; Wait reads them once the
  // process has ended.
  std::string out;
  std::string err;
};

class GameRunCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Stops here with the path when the executable is missing, where otherwise each run would end
    // with code 127.
    ASSERT_TRUE(fs::exists(GameExecutable())) << GameExecutable();
    // Other users must reach the folders below, for the runs without root.
    fs::permissions(scratch.Path(), fs::perms::all);
  }

  // Does not wait for the game, which lets a test have two at once. Each Running should be passed
  // to Wait once, or the ended child stays uncollected. A failed fork leaves pid at -1, which Wait
  // turns into an Outcome with code -1.
  Running Start(const Launch& launch) {
    const std::string number = std::to_string(++started_);
    Running running{-1, scratch.File("out" + number), scratch.File("err" + number)};

    std::vector<std::string> args = {GameExecutable(), "run"};
    args.insert(args.end(), launch.args.begin(), launch.args.end());
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      bool changed = false;
      // The "=" belongs to the comparison: a change to HOME drops "HOME=/root" but keeps
      // "HOMEPAGE=x". Variables to be set are dropped here too and added again below, so no name
      // stands twice in the new environment.
      for (const auto& change : launch.env) changed |= text.rfind(change.first + "=", 0) == 0;
      if (!changed) env.push_back(text);
    }
    for (const auto& [name, value] : launch.env)
      if (value) env.push_back(name + "=" + *value);
    // These point into the strings of args and env, which must not change from here on. They are
    // built before the fork because allocating memory in the child could hang on a lock that
    // another thread held at that moment. Both lists must end in a null pointer.
    std::vector<char*> argv, envp;
    for (std::string& arg : args) argv.push_back(arg.data());
    for (std::string& entry : env) envp.push_back(entry.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    // Without root there is no right to change the user, and no need: file permissions already
    // bind the test's own user.
    const bool dropRoot = launch.unprivileged && ::geteuid() == 0;

    running.pid = ::fork();
    // Parent and failed fork both leave here, with the child's id or -1. The child alone, which
    // gets 0, goes on.
    if (running.pid != 0) return running;
    // Only calls that are safe between fork and exec from here on.
    const int out = ::open(running.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open(running.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    // _exit ends the child without running the test program's exit handlers or writing out its
    // copied buffers a second time. 126 marks a failed preparation and 127 a failed exec, neither
    // of them a code the tests expect from the game.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ::_exit(126);
    // The output files are already open, so neither the new folder nor the change of user below
    // affects them. The executable is started after this, so a relative path to it would be looked
    // up in the new folder.
    if (!launch.folder.empty() && ::chdir(launch.folder.c_str()) != 0) ::_exit(126);
    // The order matters: groups first, then the group id, the user id last. Once the user is no
    // longer root, the other two calls would be refused.
    if (dropRoot && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(126);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }

  static Outcome Wait(const Running& running) {
    Outcome outcome;
    int status = 0;
    if (running.pid < 0 || ::waitpid(running.pid, &status, 0) != running.pid) return outcome;
    // A game ended by a signal gets 128 plus its number, as in a shell: signal 11 gives 139, so a
    // crash never looks like one of the game's own codes.
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.out = testdata::ReadBytes(running.out);
    outcome.err = testdata::ReadBytes(running.err);
    return outcome;
  }

  Outcome Run(const Launch& launch) { return Wait(Start(launch)); }

  std::string Folder(const std::string& name, fs::perms perms = fs::perms::all) {
    const std::string path = scratch.File(name);
    fs::create_directories(path);
    // Set explicitly because the process's umask can take rights away from a newly made folder,
    // and runs as another user need them.
    fs::permissions(path, perms);
    return path;
  }

  // A data folder after one whole start.
  std::string StartedFolder(const std::string& name) {
    const std::string folder = Folder(name);
    const Outcome first = Run(Args({"--data-dir", folder}));
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_EQ(first.code, kArrived) << first.err;
    return folder;
  }

  static std::string MetricsFile(const std::string& folder) {
    return (fs::path(folder) / "metrics.db").string();
  }

  // Empty when the part is there, otherwise a message with the whole text. So comparing with ""
  // for equality demands the part and shows the output on failure, and comparing for inequality
  // demands its absence.
  static std::string Has(const std::string& text, const std::string& part) {
    return text.find(part) == std::string::npos ? "no '" + part + "' in:\n" + text : "";
  }

  testing_support::TempFolder scratch;

 private:
  int started_ = 0;
};

TEST_F(GameRunCommandTest, TheDataFolderIsMadeAbsoluteWhereItIsChosen) {
  const std::string device = scratch.File("device.txt");
  testdata::WriteBytes(device, "data_path = on-device\n");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    std::string folder;  // under the working folder
  };
  // In the case with dots, "./a/../rel/" has to come out as "rel/": the detour is resolved and the
  // closing slash kept, and the expected log line contains that slash.
  const Case cases[] = {
      {"relative --data-dir", {"--data-dir", "rel"}, {}, "rel"},
      {"relative --data-dir with dots", {"--data-dir", "./a/../rel/"}, {}, "rel/"},
      {"relative XDG data home", {}, {{"XDG_DATA_HOME", "xdg"}}, "xdg/raidgame"},
      {"no data home", {}, {{"XDG_DATA_HOME", std::nullopt}, {"HOME", std::nullopt}}, "userdata"},
      {"relative data_path of the device", {"--device", device}, {}, "on-device"},
  };
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new working folder for each case makes its first start a real first run, and keeps files
    // of other cases out of the search at the end.
    const std::string work = Folder("work" + std::to_string(++number));
    const std::string expected = (fs::path(work) / c.folder).string();
    const Outcome first = Run({c.args, work, c.env, false});
    EXPECT_EQ(first.code, kArrived) << first.err;
    EXPECT_EQ(Has(first.out, "data folder: " + expected + " (first run)"), "");
    EXPECT_EQ(
        Has(first.out, "database opened: metrics " + (fs::path(expected) / "metrics.db").string()),
        "");
    EXPECT_TRUE(fs::is_regular_file(fs::path(expected) / "metrics.db"));
    // The player's file is found again, however often the folder is named.
    const Outcome second = Run({c.args, work, c.env, false});
    EXPECT_EQ(second.code, kArrived) << second.err;
    EXPECT_EQ(Has(second.out, "opened 2 times so far"), "");
    // Searches the whole working folder, so a second start that resolved the same name to another
    // place would show up as a second file.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(work))
      if (entry.path().filename() == "metrics.db") files.push_back(entry.path().string());
    EXPECT_EQ(files.size(), 1u) << "one metrics file only";
  }
}

TEST_F(GameRunCommandTest, OptionsThatCannotBeUsedAreRefusedBeforeAnythingIsWritten) {
  const std::string data = Folder("data");
  const std::string folder = Folder("a-folder");
  const std::string empty = Folder("no-packaged-data");
  const std::string bigScript = scratch.File("big.rec");
  const std::string bigDevice = scratch.File("big.txt");
  // Both files start with a proper first line and are then stretched to one byte above the limit,
  // 67108865 and 65537 bytes, so their size is what gets them refused.
  testdata::WriteBytes(bigScript, "input-recording 1\n");
  testdata::WriteBytes(bigDevice, "language = Russian\n");
  fs::resize_file(bigScript, (64u << 20) + 1);  // sparse: no disk is spent on it
  fs::resize_file(bigDevice, (64u << 10) + 1);
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--data-dir", ""}, "--data-dir is empty"},
      {{"--seconds", "nan"},
       "--seconds nan is out of range: it must be a number of seconds above 0"},
      {{"--seconds", "inf"}, "--seconds inf is out of range"},
      {{"--seconds", "0"}, "--seconds 0 is out of range"},
      {{"--seconds", "-2"}, "--seconds -2 is out of range"},
      {{"--seconds", "soon"}, "--seconds"},
      {{"--clock", "soon"}, "--clock"},
      {{"--clock", "1.5"}, "--clock"},
      {{"--script", "/dev/zero"}, "--script /dev/zero: not a regular file"},
      {{"--script", folder}, "--script " + folder + ": not a regular file"},
      {{"--script", bigScript}, "larger than 64 MB"},
      {{"--script", scratch.File("missing.rec")}, "missing.rec: no such file"},
      {{"--device", folder}, "--device " + folder + ": not a regular file"},
      {{"--device", "/dev/zero"}, "--device /dev/zero: not a regular file"},
      {{"--device", bigDevice}, "larger than 64 KB"},
      {{"--bundled-data", empty}, "the packaged database " + empty + "/dictionary.db is missing"},
      {{"--first-scene", "Nowhere"}, "--first-scene Nowhere: no scene of that name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    std::vector<std::string> args = c.args;
    // Gives the case a usable data folder unless the folder is what it tests. All cases share this
    // one, and it must still hold no metrics file after each of them.
    if (args[0] != "--data-dir") args.insert(args.end(), {"--data-dir", data});
    const Outcome outcome = Run(Args(args));
    EXPECT_EQ(outcome.code, kBadSetup);
    EXPECT_EQ(Has(outcome.err, c.message), "");
    EXPECT_FALSE(fs::exists(fs::path(data) / "metrics.db"));
  }
}

TEST_F(GameRunCommandTest, DataFoldersTheGameCannotUseAreRefused) {
  const std::string plain = scratch.File("plain");
  testdata::WriteBytes(plain, "not a folder");
  const std::string unreadable = Folder("unreadable", fs::perms::none);
  struct Case {
    std::string folder;
    std::string message;
  };
  const Case cases[] = {
      {Folder("read-only", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec),
       "is read-only"},
      {unreadable, "the data folder " + unreadable + " cannot be read"},
      {unreadable + "/inner", "the data folder " + unreadable + "/inner cannot be made"},
      {plain, "the data folder " + plain + " is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // Run without root, since root could read and write in these folders whatever their
    // permissions say.
    const Outcome outcome = Run(Args({"--data-dir", c.folder}, true));
    EXPECT_EQ(outcome.code, kBadSetup);
    EXPECT_EQ(Has(outcome.err, c.message), "");
    // One line break means the player gets one line of explanation and nothing after it.
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
  }
  // The rights are given back so that the test can look inside the folder, and so that it can be
  // removed afterwards.
  fs::permissions(unreadable, fs::perms::owner_all);
  EXPECT_TRUE(fs::is_empty(unreadable));
}

// The store takes its file for writing when it opens it, so a file the game
// cannot write is refused there, before the first scene, and left as it was.
TEST_F(GameRunCommandTest, AFileTheGameCannotWriteIsRefusedAtOpeningAndChangesNothing) {
  const std::string readOnlyFile = StartedFolder("read-only-file");
  fs::permissions(fs::path(readOnlyFile) / "metrics.db",
                  fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string locked = StartedFolder("locked");
  struct Case {
    std::string folder;
    bool unprivileged;
    std::string why;
    std::string before = {};
  };
  // Not const, because the loop below fills in each file's bytes.
  Case cases[] = {
      {readOnlyFile, true, "Database file is read-only"},
      // Held for longer than the game waits for it.
      {locked, false, "Database file is locked"},
  };
  // Read before the lock is taken: closing any other handle on the file would
  // drop this process's lock on it.
  for (Case& c : cases) c.before = testdata::ReadBytes(MetricsFile(c.folder));
  engine::SqlConnection otherGame(MetricsFile(locked), engine::SqlOpenMode::ReadWrite);
  // Takes the write lock at once without changing a byte, so the comparison at the end still holds
  // for this file.
  otherGame.Execute("BEGIN IMMEDIATE");

  std::vector<Outcome> outcomes;
  for (const Case& c : cases)
    outcomes.push_back(Run(Args({"--data-dir", c.folder}, c.unprivileged)));
  // The lock has to last until both games have ended. The files are compared after this point,
  // because reading one here would drop the lock.
  otherGame.Execute("ROLLBACK");

  for (std::size_t k = 0; k < outcomes.size(); ++k) {
    const Case& c = cases[k];
    const Outcome& outcome = outcomes[k];
    SCOPED_TRACE(c.folder);
    EXPECT_EQ(outcome.code, kBadSetup);
    // The arrival line must be missing: the game has to stop before its first scene.
    EXPECT_NE(Has(outcome.out, "arrived: 'SampleScene'"), "");
    EXPECT_EQ(Has(outcome.err, "game run: the metrics database " + MetricsFile(c.folder) +
                                   " cannot be opened: " + c.why),
              "");
    // Compared inside EXPECT_TRUE so that a failure does not print the whole binary file.
    EXPECT_TRUE(testdata::ReadBytes(MetricsFile(c.folder)) == c.before) << "the file was changed";
  }
}

TEST_F(GameRunCommandTest, AFileTheStoreRefusesIsLeftAsItWas) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string message;
  };
  // A metrics file from a later version of the game, and another program's database.
  const std::string newer = StartedFolder("newer");
  // The connection is a temporary that closes at the end of the statement, so the change is in the
  // file before its bytes are read below. The 9 comes back in the expected message as "version 9".
  engine::SqlConnection(MetricsFile(newer), engine::SqlOpenMode::ReadWrite)
      .Execute("UPDATE _db_info SET number = 9 WHERE name = 'db_version'");
  const std::string foreign = Folder("foreign-source");
  engine::SqlConnection(MetricsFile(foreign), engine::SqlOpenMode::ReadWriteCreate)
      .Execute("CREATE TABLE users (id INTEGER PRIMARY KEY, name TEXT)");
  const Case cases[] = {
      {"not a database", "a saved game of some other program\n" + std::string(3000, 'x'),
       "Database file is not a database or is damaged"},
      {"newer version", testdata::ReadBytes(MetricsFile(newer)),
       "Database file was written by a newer version of the game (version 9)"},
      {"foreign schema", testdata::ReadBytes(MetricsFile(foreign)),
       "Database file holds none of the tables of MetricsTypes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Folder(c.name);
    const std::string file = (fs::path(folder) / "metrics.db").string();
    // The prepared bytes go into a folder where no game has run, so the file is all the game finds
    // there.
    testdata::WriteBytes(file, c.bytes);
    const Outcome outcome = Run(Args({"--data-dir", folder}));
    EXPECT_EQ(outcome.code, kBadSetup);
    EXPECT_EQ(Has(outcome.err,
                  "game run: the metrics database " + file + " cannot be opened: " + c.message),
              "");
    EXPECT_TRUE(testdata::ReadBytes(file) == c.bytes) << "the file was changed";
  }
}

TEST_F(GameRunCommandTest, TwoGamesOnOneFolderAtOnceCountEveryOpening) {
  const std::string folder = StartedFolder("shared");
  constexpr int kPairs = 20;
  for (int pair = 0; pair < kPairs; ++pair) {
    // Both games are started before either is waited for, so their openings of the one file can
    // overlap.
    const Running one = Start(Args({"--data-dir", folder}));
    const Running two = Start(Args({"--data-dir", folder, "--seed", "2"}));
    for (const Running& running : {one, two}) {
      const Outcome outcome = Wait(running);
      EXPECT_EQ(outcome.code, kArrived) << "pair " << pair << "\n" << outcome.out << outcome.err;
    }
  }
  const std::string file = (fs::path(folder) / "metrics.db").string();
  EXPECT_EQ(testdata::Scalar(file,
                             "SELECT openings FROM SceneOpeningNumber WHERE scene_name = "
                             "'SampleScene'"),
            1 + 2 * kPairs);
  EXPECT_EQ(testdata::Scalar(file,
                             "SELECT COUNT(*) FROM SceneOpeningNumber WHERE scene_name = "
                             "'first_run'"),
            1);
  // Still the three rows of a first day: games that start together must not each add their own.
  EXPECT_EQ(testdata::Scalar(file, "SELECT COUNT(*) FROM DailyRewards"), 3);
}

TEST_F(GameRunCommandTest, TheStoryPointChosenOnTheCommandLineStartsTheStreetWithItsRoutes) {
  const std::string folder = Folder("street");
  const Outcome outcome =
      Run(Args({"--data-dir", folder, "--main-scenario", "3", "--seconds", "12"}));
  EXPECT_EQ(outcome.code, kArrived) << outcome.err;
  for (const char* part : {"main scenario: 3", "active scene: Street",
                           "player placed at StreetStart (StartZones row 2)",
                           "route began: enemy 1 at Waypoint2", "spawn: zombie_"})
    EXPECT_EQ(Has(outcome.out, part), "");
}

TEST_F(GameRunCommandTest, TheFirstSceneNamedOnTheCommandLineComesInPlaceOfTheChosenOne) {
  const std::string folder = Folder("named");
  const Outcome outcome = Run(Args({"--data-dir", folder, "--first-scene", "ContinueGame"}));
  EXPECT_EQ(outcome.code, kArrived) << outcome.err;
  for (const char* part :
       {"first scene 'ContinueGame': named by the runner", "arrived: 'ContinueGame' is active"})
    EXPECT_EQ(Has(outcome.out, part), "");
}

TEST_F(GameRunCommandTest, TheNextDaysRewardIsTakenOnTheServersClock) {
  testnet::LoopbackServer server;
  server.server().Get("/Zavek/test.php", [](const httplib::Request&, httplib::Response& res) {
    // This is 1700000000 + 86400, exactly one day after the clock of the first start below.
    res.set_content(R"({"result":1,"server_time":1700086400})", "application/json");
  });
  server.Start();
  // The input script lies in the source tree, so the test needs this variable and stops without
  // it.
  const char* source = std::getenv("GAME_SOURCE_DIR");
  ASSERT_TRUE(source);
  const std::string folder = Folder("rewards");
  ASSERT_EQ(Run(Args({"--data-dir", folder, "--clock", "1700000000"})).code, kArrived);
  const std::string metrics = MetricsFile(folder);
  // The first day brings rewards 1, 2 and 3, which add up to 6.
  EXPECT_EQ(testdata::Scalar(metrics, "SELECT SUM(id) FROM DailyRewards"), 1 + 2 + 3);

  // The next day at 22:13 UTC: the evening block of the second day's rewards.
  const Outcome next = Run(Args(
      {"--data-dir", folder, "--clock", "1700086400", "--server", server.Base() + "Zavek",
       "--script", std::string(source) + "/content/scripts/daily_take.input", "--seconds", "12"}));
  EXPECT_EQ(next.code, kArrived) << next.err;
  for (const char* part :
       {"the daily rewards window switched on", "GetServerDate: 2023-11-15 22:13:20",
        "DailyRewardWindow: blocks drawn, today's rewards 4, 5, 6, slot 3, "
        "buttons Normal",
        "DailyRewardWindow: took reward 6 of block 3: type 3 amount 50",
        "DailyRewardWindow: off after the take", "EVENT: DailyRewardEvent"})
    EXPECT_EQ(Has(next.out, part), "");
  // The window must be off before the event goes out. A missing window line would give npos, the
  // largest value, and fail here as well.
  EXPECT_LT(next.out.find("DailyRewardWindow: off after the take"),
            next.out.find("EVENT: DailyRewardEvent"));
  EXPECT_EQ(testdata::Scalar(metrics, "SELECT COUNT(*) FROM DailyRewards"), 6);
  // Reward 6 with status 1 gives 1 * 6 while the others add 0. The sum alone would also fit
  // rewards 1, 2 and 3 taken together; the log line for reward 6 above rules that reading out.
  EXPECT_EQ(testdata::Scalar(metrics, "SELECT SUM(status * id) FROM DailyRewards"), 6);
}

}  // namespace
