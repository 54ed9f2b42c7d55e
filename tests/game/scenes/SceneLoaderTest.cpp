/*
 * Tests the scene loader from the request to the idle state after it, and the steps it runs on
 * arrival. A load shows the loading scene, swaps the previous scene for the new one, counts the
 * opening, makes the scene active, offers a special deal, checks the daily reward and tells its
 * listeners the progress. Those steps share rows in the metrics store, so some tests read the
 * database file directly to compare it with the cached rows. Other tests call single steps by hand
 * and move the manual clock to reach later days.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/DataStoreFixtures.h"
#include "support/StartupScenes.h"

namespace {

using startup_test::Row;

class SceneLoaderTest : public startup_test::StartupTest {
 protected:
  // Prices and items are passed as text, the way the row holds them, so tests can also offer
  // malformed ones. The transfer number is the scene opening on which the offer first shows.
  void Offer(int id, const std::string& items, const std::string& oldPrice,
             const std::string& newPrice, int transfer, const std::string& scene = "Street") {
    auto row = Row<DictTypes::Special_offers>(id);
    row->type = 1;
    row->items = items;
    row->old_price = oldPrice;
    row->new_price = newPrice;
    row->scene_name = scene;
    row->transfer_number = transfer;
    dictionary().AddRowData(row);
  }
  void Rewards(int count) {
    for (int id = 1; id <= count; ++id) dictionary().AddRowData(Row<DictTypes::DailyRewards>(id));
  }
  std::vector<std::shared_ptr<MetricsTypes::SceneOpeningNumber>> Openings() {
    return metrics().GetTableData<MetricsTypes::SceneOpeningNumber>();
  }
  template <class T>
  void ClearRows() {
    // The ids are collected first and the rows deleted through the store, so its cached rows go
    // along with those in the file.
    std::vector<int> ids;
    for (const auto& row : metrics().GetTableData<T>()) ids.push_back(row->id);
    metrics().DeleteTableData<T>(ids);
  }
  // Asks the database file itself, past the store's cache, to show what was really written.
  std::int64_t InFile(const std::string& sql) {
    return testdata::Scalar(folder.File("metrics.db"), sql);
  }
  // Arrives in "Street" the way the loader does, without the frames between.
  void ArriveInStreet() {
    // The scene is loaded only on the first call, so later arrivals find the same router with the
    // offers it has gathered.
    if (!IsLoaded("Street")) world.scenes().LoadScene("Street", engine::LoadMode::Additive);
    // Counting has to come before the offer, because the offer is decided by the opening number
    // just counted.
    loader().SceneLoadingCounter("Street");
    world.scenes().SetActiveScene(world.scenes().GetSceneByName("Street"));
    loader().ShowSpecialOffer("Street");
  }
};

TEST_F(SceneLoaderTest, LoadGoesBehindTheLoadingScreenAndBackToIdle) {
  std::vector<std::pair<std::string, float>> told;
  loader().AddProgressListener(
      [&](const std::string& scene, float progress) { told.emplace_back(scene, progress); });

  loader().Load("Street");
  EXPECT_TRUE(loader().isBusy());
  EXPECT_EQ(loader().prevSceneName, "Home");
  EXPECT_EQ(loader().nextSceneName, "Street");
  EXPECT_TRUE(IsLoaded("LoadingScene"));

  world.Frames(1);
  EXPECT_FALSE(IsLoaded("Home")) << "the previous scene goes in the background";

  // Progress holds at 0.9 until activation is allowed, then the scene comes.
  for (int i = 0; i < 10 && !loader().loading.isDone; ++i) world.Frames(1);
  ASSERT_TRUE(loader().loading.isDone);
  EXPECT_EQ(ActiveName(), "Street");
  // Each new value is told once, rising; however many steps the engine takes,
  // the last two are the held 0.9 and the arrival.
  ASSERT_GE(told.size(), 2u);
  for (std::size_t i = 0; i < told.size(); ++i) {
    EXPECT_EQ(told[i].first, "Street");
    if (i > 0) {
      // Strictly less, so a value told twice in a row fails as well as one that falls.
      EXPECT_LT(told[i - 1].second, told[i].second) << "at " << i;
    }
  }
  EXPECT_FLOAT_EQ(told[told.size() - 2].second, 0.9f);
  EXPECT_FLOAT_EQ(told.back().second, 1.0f);
  EXPECT_TRUE(loader().isBusy()) << "busy until the loading screen is gone";
  EXPECT_TRUE(IsLoaded("LoadingScene"));

  world.Frames(20);  // 0.67 s of the 1 s delay
  EXPECT_TRUE(IsLoaded("LoadingScene"));
  RunUntilIdle();
  world.Frames(1);
  EXPECT_FALSE(loader().isBusy());
  EXPECT_FALSE(IsLoaded("LoadingScene"));
  EXPECT_EQ(ActiveName(), "Street");
  EXPECT_EQ(loader().loading.op, nullptr);
}

TEST_F(SceneLoaderTest, ASecondLoadIsIgnoredUntilTheLoaderIsIdle) {
  loader().Load("Street");
  // The two refused calls hit different phases: here only the loading screen is up, and later the
  // target scene has its own load operation.
  loader().Load("Empty");  // during the loading-screen phase
  world.Frames(2);
  ASSERT_NE(loader().loading.op, nullptr);
  loader().Load("Empty");  // while the target scene loads
  RunUntilIdle();
  world.Frames(1);
  EXPECT_EQ(ActiveName(), "Street");
  // A refused request is dropped and not queued, so "Empty" must not follow once the first load
  // ends.
  EXPECT_FALSE(IsLoaded("Empty"));

  loader().Load("Empty");
  RunUntilIdle();
  world.Frames(1);
  EXPECT_EQ(ActiveName(), "Empty");
  EXPECT_FALSE(IsLoaded("Street"));
}

TEST_F(SceneLoaderTest, LoadingTheCurrentSceneAgainReplacesIt) {
  loader().Load("Street");
  RunUntilIdle();
  loader().SceneLoadingCounter("Empty");  // a row of its own, untouched by the reload
  loader().Load("Street");
  RunUntilIdle();
  world.Frames(1);
  EXPECT_EQ(ActiveName(), "Street");
  // One scene left means that both the old copy of "Street" and the loading scene are gone.
  EXPECT_EQ(world.scenes().sceneCount(), 1u);
  auto row = metrics().Find<MetricsTypes::SceneOpeningNumber>(
      [](const auto& r) { return r.scene_name == "Street"; });
  ASSERT_TRUE(row);
  // A reload counts as an opening: one for the first load and one for the second.
  EXPECT_EQ(row->openings, 2);
}

TEST_F(SceneLoaderTest, AKeptLoadingScreenKeepsTheLoaderBusy) {
  loader().unloadLoadingScene = false;
  loader().Load("Street");
  // 120 frames are 4 s, well past the one-second delay, so the loading scene is still there
  // because of the flag and not for lack of time.
  world.Frames(120);
  EXPECT_EQ(ActiveName(), "Street");
  EXPECT_TRUE(loader().loading.isDone);
  EXPECT_TRUE(IsLoaded("LoadingScene"));
  // The loader stays busy for as long as its loading scene is kept, so the next Load is refused
  // even though "Street" has fully arrived.
  EXPECT_TRUE(loader().isBusy());
  loader().Load("Empty");
  world.Frames(120);
  EXPECT_EQ(ActiveName(), "Street");
  EXPECT_FALSE(IsLoaded("Empty"));
}

TEST_F(SceneLoaderTest, AnUnknownSceneLeavesThePlayerWhereTheyWereAndTheLoaderIdle) {
  loader().Load("Nowhere");
  RunUntilIdle(10);
  world.Frames(1);
  EXPECT_FALSE(loader().isBusy());
  EXPECT_FALSE(IsLoaded("LoadingScene"));
  EXPECT_EQ(ActiveName(), "Home");
  EXPECT_EQ(world.TakeErrorLines("no scene 'Nowhere'").size(), 1u);

  // A load that works after the failed one shows that the failure left no state behind that would
  // block the loader.
  loader().Load("Street");
  RunUntilIdle();
  EXPECT_EQ(ActiveName(), "Street");
}

TEST_F(SceneLoaderTest, ArrivalStepsRunInOrder) {
  Offer(1, "[3,8,9]", "4.99", "1.99", 1);
  Rewards(3);
  std::vector<std::string> steps;
  // The router comes with "Street", so its hook can only be set once that scene has loaded, and
  // still before the loader gets to the offer.
  world.scenes().sceneLoaded().Add([&](engine::Scene& scene, engine::LoadMode) {
    if (scene.name() != "Street") return;
    Router()->onOffer = [&] {
      auto row = metrics().Find<MetricsTypes::SceneOpeningNumber>(
          [](const auto& r) { return r.scene_name == "Street"; });
      steps.push_back(std::string("offer: counted=") + (row ? "yes" : "no") +
                      " active=" + ActiveName());
    };
  });
  world.scenes().activeSceneChanged().Add([&](engine::Scene*, engine::Scene* now) {
    if (!now || now->name() != "Street") return;
    auto row = metrics().Find<MetricsTypes::SceneOpeningNumber>(
        [](const auto& r) { return r.scene_name == "Street"; });
    steps.push_back(std::string("active: counted=") + (row ? "yes" : "no"));
  });
  loader().AddProgressListener([&](const std::string&, float progress) {
    if (progress < 1.0f) return;
    // The number of daily rows at the moment 1 is told shows whether the reward step has already
    // run.
    steps.push_back("told 1: daily rows=" +
                    std::to_string(metrics().GetTableData<MetricsTypes::DailyRewards>().size()));
  });

  loader().Load("Street");
  RunUntilIdle();

  // The opening is counted before the scene turns active, the offer comes after that, and the
  // reward rows exist before listeners hear of the arrival. A listener that acts on 1 can
  // therefore rely on all of these steps.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"active: counted=yes", "offer: counted=yes active=Street",
                                      "told 1: daily rows=3"}));
}

TEST_F(SceneLoaderTest, OpeningsAreCountedPerScene) {
  loader().SceneLoadingCounter("Street");
  auto rows = Openings();
  // The first count in an empty table adds a "first_run" row ahead of the scene's own, so one call
  // gives two rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->scene_name, "first_run");
  EXPECT_EQ(rows[0]->openings, 1);
  EXPECT_EQ(rows[1]->scene_name, "Street");
  EXPECT_EQ(rows[1]->openings, 1);
  EXPECT_EQ(rows[1]->date, world.clock().now());

  // The clock moves so that the second count must also renew the date, and not only raise the
  // number.
  world.manualClock().Advance(60);
  loader().SceneLoadingCounter("Street");
  rows = Openings();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->openings, 2);
  EXPECT_EQ(rows[1]->date, world.clock().now());
  EXPECT_EQ(testdata::Scalar(folder.File("metrics.db"),
                             "SELECT openings FROM SceneOpeningNumber WHERE scene_name='Street'"),
            2);
}

TEST_F(SceneLoaderTest, OpeningsBuildOnWhatTheFileHoldsNow) {
  loader().SceneLoadingCounter("Street");
  // Meanwhile a second game on the same folder counts "Street" twice and opens
  // "Empty" for the first time; this game's cache knows nothing of it.
  testdata::Exec(folder.File("metrics.db"),
                 "UPDATE SceneOpeningNumber SET openings = openings + 2 WHERE scene_name = "
                 "'Street'; INSERT INTO SceneOpeningNumber (id, scene_name, openings, date) "
                 "VALUES (3, 'first_run', 1, 5), (4, 'Empty', 1, 5)");
  // Counted from the file, "Street" goes 1, then 3 through the other game, then 4. Counted from
  // the cache it would be written back as 2, and the other game's openings would be lost.
  loader().SceneLoadingCounter("Street");
  loader().SceneLoadingCounter("Empty");

  EXPECT_EQ(InFile("SELECT openings FROM SceneOpeningNumber WHERE scene_name = 'Street'"), 4);
  EXPECT_EQ(InFile("SELECT openings FROM SceneOpeningNumber WHERE scene_name = 'Empty'"), 2);
  // One "first_run" row is this game's and the other was inserted above. Opening "Empty" must not
  // add a third.
  EXPECT_EQ(InFile("SELECT COUNT(*) FROM SceneOpeningNumber WHERE scene_name = 'first_run'"), 2);
  for (const char* scene : {"Street", "Empty"}) {
    // The cached rows must have caught up with the file too, or the next reader would see old
    // numbers.
    auto row = metrics().Find<MetricsTypes::SceneOpeningNumber>(
        [&](const auto& r) { return r.scene_name == scene; });
    ASSERT_TRUE(row) << scene;
    EXPECT_EQ(row->openings, scene == std::string("Street") ? 4 : 2) << scene;
  }
}

TEST_F(SceneLoaderTest, AStepThatFailsHalfWayWritesNothingAndIsNotedWhileThePlayerArrives) {
  // The counter step inserts "first_run" before "Street", and the reward step inserts three rows,
  // of which id 2 is refused. In SQLite, RAISE(ABORT) undoes only the failing statement, so the
  // row before it goes away only if the whole step runs in one transaction.
  Rewards(3);
  // The file refuses the second row of each step, as a full disk would.
  testdata::Exec(folder.File("metrics.db"),
                 "CREATE TRIGGER refuse_scene AFTER INSERT ON SceneOpeningNumber WHEN "
                 "NEW.scene_name = 'Street' BEGIN SELECT RAISE(ABORT, 'disk is full'); END; "
                 "CREATE TRIGGER refuse_reward AFTER INSERT ON DailyRewards WHEN NEW.id = 2 "
                 "BEGIN SELECT RAISE(ABORT, 'disk is full'); END");
  loader().Load("Street");
  RunUntilIdle();

  EXPECT_EQ(ActiveName(), "Street");
  // Two entries show that a failed step does not stop the later ones: the reward step still runs
  // after the counter has failed, and the player still arrives.
  ASSERT_EQ(loader().arrivalErrors.size(), 2u);
  EXPECT_EQ(loader().arrivalErrors[0].rfind("SceneLoadingCounter: ", 0), 0u)
      << loader().arrivalErrors[0];
  EXPECT_EQ(loader().arrivalErrors[1].rfind("ShowDailyReward: ", 0), 0u)
      << loader().arrivalErrors[1];
  EXPECT_EQ(world.TakeCaughtExceptions().size(), 2u);
  EXPECT_EQ(InFile("SELECT COUNT(*) FROM SceneOpeningNumber"), 0);
  EXPECT_EQ(InFile("SELECT COUNT(*) FROM DailyRewards"), 0);
  EXPECT_TRUE(Openings().empty()) << "the cache holds no row the file lost";
  EXPECT_TRUE(metrics().GetTableData<MetricsTypes::DailyRewards>().empty());

  testdata::Exec(folder.File("metrics.db"),
                 "DROP TRIGGER refuse_scene; DROP TRIGGER refuse_reward");
  loader().Load("Empty");
  RunUntilIdle();
  // The list holds the errors of the latest arrival only, so a load without failures leaves it
  // empty.
  EXPECT_TRUE(loader().arrivalErrors.empty());
  EXPECT_EQ(InFile("SELECT COUNT(*) FROM DailyRewards"), 3);
}

TEST_F(SceneLoaderTest, OfferShowsOnItsTransferOpeningAndThenOnMultiplesOfThree) {
  Offer(7, "[3,8,9]", "4.99", "1.99", 2);
  std::vector<int> shownAt;
  for (int opening = 1; opening <= 10; ++opening) {
    // There is no router until the first arrival has loaded "Street".
    const std::size_t before = Router() ? Router()->offers.size() : 0;
    ArriveInStreet();
    world.manualClock().Advance(600);
    if (Router()->offers.size() > before) shownAt.push_back(opening);
  }
  // Opening 2 is the transfer number, and 3, 6 and 9 are the multiples of three. Ten openings ten
  // minutes apart stay well within the offer's day, so none is missing because it ran out.
  EXPECT_EQ(shownAt, (std::vector<int>{2, 3, 6, 9}));
  const auto& first = Router()->offers.front();
  EXPECT_EQ(std::vector<int>({first.obj1, first.obj2, first.obj3}), (std::vector<int>{3, 8, 9}));
  EXPECT_DOUBLE_EQ(first.oldPrice, 4.99);
  EXPECT_DOUBLE_EQ(first.newPrice, 1.99);
  EXPECT_EQ(first.id, 7);
  // The day is counted from opening 1, not from the first showing. Opening 2 comes 600 s later, so
  // that much is already used up.
  EXPECT_EQ(first.timeLeft, std::chrono::seconds(24 * 3600 - 600));
}

TEST_F(SceneLoaderTest, AnOfferRunsOutAfterADay) {
  Offer(1, "[3,8,9]", "4.99", "1.99", 1);
  ArriveInStreet();  // opening 1: shown, log dated now
  ASSERT_EQ(Router()->offers.size(), 1u);
  world.manualClock().Advance(25 * 3600);
  // Opening 3 would also be a turn to show, but the 25 hours have passed before opening 2, so
  // neither 3 nor 6 adds an offer.
  for (int i = 0; i < 5; ++i) ArriveInStreet();  // openings 2..6, 6 a multiple of 3
  EXPECT_EQ(Router()->offers.size(), 1u);
  auto log = metrics().GetTableData<MetricsTypes::SpecialOfferLog>();
  ASSERT_EQ(log.size(), 1u);
  // An offer that ran out keeps its log row, marked as finished.
  EXPECT_EQ(log[0]->is_finished, 1);
}

TEST_F(SceneLoaderTest, AnOfferLastsADayOnEitherSideOfThe32BitEndOfTime) {
  Offer(1, "[3,8,9]", "4.99", "1.99", 1);
  // The second start lets the offer's day run across the largest signed 32-bit second, and the
  // later ones begin beyond it. Time arithmetic cut to 32 bits would give a wrong remainder or end
  // the offer early.
  const std::int64_t starts[] = {
      1700000000,
      2147483647 - 5 * 3600,  // shown five hours before 2038-01-19 03:14:07
      2147483648LL + 60,
      5000000000LL,  // past the end of 32 unsigned bits too
  };
  for (const std::int64_t start : starts) {
    SCOPED_TRACE(start);
    // Each start needs an empty log and a count that begins at opening 1 again. "Street" stays
    // loaded between rounds, so the router's list has to be emptied as well.
    ClearRows<MetricsTypes::SpecialOfferLog>();
    ClearRows<MetricsTypes::SceneOpeningNumber>();
    if (Router()) Router()->offers.clear();
    world.manualClock().Set(start);
    ArriveInStreet();  // opening 1: shown, a whole day left
    world.manualClock().Advance(10 * 3600);
    ArriveInStreet();
    ArriveInStreet();  // opening 3: shown, 14 hours left
    world.manualClock().Advance(15 * 3600);
    for (int opening = 4; opening <= 6; ++opening) ArriveInStreet();  // 6: the day is over

    std::vector<std::int64_t> left;
    for (const auto& offer : Router()->offers) left.push_back(offer.timeLeft.count());
    // Opening 1 has the full 24 hours, and opening 3 comes ten hours later with 14 left. Opening 2
    // is neither the transfer number nor a multiple of three, and by opening 6 the clock is 25
    // hours on.
    EXPECT_EQ(left, (std::vector<std::int64_t>{24 * 3600, 14 * 3600}));
    auto log = metrics().GetTableData<MetricsTypes::SpecialOfferLog>();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]->is_finished, 1);
  }
}

TEST_F(SceneLoaderTest, AMalformedOfferIsSkippedForTheNextOne) {
  // Each of the first three offers has one defect: two items instead of three, a decimal comma,
  // and a word for a price. All four are due on opening 1, so the loader must pass over three rows
  // to reach the fourth.
  Offer(1, "[3,8]", "4.99", "1.99", 1);
  Offer(2, "[3,8,9]", "4,99", "1.99", 1);
  Offer(3, "[3,8,9]", "4.99", "free", 1);
  Offer(4, "[5,6,7]", "9.5", "3", 1);
  ArriveInStreet();
  ASSERT_EQ(Router()->offers.size(), 1u);
  EXPECT_EQ(Router()->offers[0].id, 4);
  EXPECT_DOUBLE_EQ(Router()->offers[0].newPrice, 3.0);
}

TEST_F(SceneLoaderTest, PricesReadTheSameInEveryLocale) {
  // A point is the only decimal mark, and spaces around the number are ignored. Signs and
  // exponents are refused, so "1e3" gives no price, neither 1 nor 1000.
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"4.99", 4.99},     {" 1.5 ", 1.5},        {"3", 3.0},           {"1,99", std::nullopt},
      {"", std::nullopt}, {"abc", std::nullopt}, {"-1", std::nullopt}, {"1e3", std::nullopt},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(SceneLoader::ParsePrice(text), expected) << text;
}

TEST_F(SceneLoaderTest, DailyRewardCheck) {
  Rewards(6);
  // The router lives in "Street", and the loader looks for it in the active scene, so the scene is
  // set up by hand here.
  world.scenes().LoadScene("Street", engine::LoadMode::Additive);
  world.scenes().SetActiveScene(world.scenes().GetSceneByName("Street"));

  // No rows yet: the first day is issued and no window is asked for.
  loader().ShowDailyReward();
  // Rows are issued three at a time, so three of the six rewards are still to come.
  EXPECT_EQ(metrics().GetTableData<MetricsTypes::DailyRewards>().size(), 3u);
  EXPECT_EQ(Router()->dailyRewardCalls, 0);

  // On the calendar day of the first start nothing reaches the router.
  loader().SceneLoadingCounter("Street");
  loader().ShowDailyReward();
  EXPECT_EQ(Router()->dailyRewardCalls, 0);

  // A later day with nothing taken today: the router is asked.
  world.manualClock().Advance(2 * 86400);
  loader().ShowDailyReward();
  EXPECT_EQ(Router()->dailyRewardCalls, 1);

  // A reward of today already taken: not asked.
  DailyRewardWindowController::Fill3NextRows();
  // The last row is one that Fill3NextRows has just added for the new day.
  auto today = metrics().GetTableData<MetricsTypes::DailyRewards>().back();
  // The status is changed on a copy that goes to UpdateRowData, so the row handed out by the store
  // is not altered directly.
  auto taken = std::make_shared<MetricsTypes::DailyRewards>(*today);
  taken->status = 1;
  metrics().UpdateRowData(taken);
  loader().ShowDailyReward();
  EXPECT_EQ(Router()->dailyRewardCalls, 1);
}

TEST_F(SceneLoaderTest, WithoutAWindowsRootNothingIsShown) {
  Offer(1, "[3,8,9]", "4.99", "1.99", 1);
  Rewards(3);
  world.scenes().LoadScene("Empty", engine::LoadMode::Additive);
  world.scenes().SetActiveScene(world.scenes().GetSceneByName("Empty"));
  // One counted opening makes the offer due, and two days later the reward is due as well, so what
  // keeps both from showing is that "Empty" has no windows root.
  loader().SceneLoadingCounter("Street");
  loader().ShowSpecialOffer("Street");
  world.manualClock().Advance(2 * 86400);
  loader().ShowDailyReward();
  // The first call only issues rows, so it takes the second to get as far as looking for the
  // router.
  loader().ShowDailyReward();
  EXPECT_EQ(loader().ActiveWindowProcessor(), nullptr);
}

}  // namespace
