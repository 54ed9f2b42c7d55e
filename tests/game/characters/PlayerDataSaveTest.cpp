// What the player state hands on: the vitals to the metrics store every
// minute and when the game pauses or quits, the summary to the game server,
// and local notifications to the device.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/HttpService.h"
#include "engine/platform/Notifications.h"
#include "support/NetLoopbackServer.h"
#include "support/PlayerDataWorld.h"

namespace {

using player_test::PlayerDataWorld;

// These tests run the player state in a simulated world and compare what leaves it with literal
// values. The vitals tests change fields in memory, drive frames or an application event, and read
// the metrics store back through Saved, whose order of names matches kChanged. The stats tests let
// the start send its request, one to a loopback server and one with no address set. The
// notification test sends through the player and inspects the headless device's list of pending
// entries.
class PlayerDataSaveTest : public PlayerDataWorld {
 protected:
  // Changes every saved value in memory only.
  void ChangeVitals(PlayerData& p) {
    p.health = 41.5f;
    p.food = 42;
    p.oxygen = 43;
    p.energy = 4;
    p.valueAmmo1 = 45;
    p.valueAmmo2 = 46;
    p.valueAmmo3 = 47;
  }
  std::vector<double> Saved() {
    std::vector<double> values;
    for (const char* name : {"health", "food", "oxygen", "energy", "ammo1", "ammo2", "ammo3"})
      values.push_back(Variable(name));
    return values;
  }
  const std::vector<double> kChanged = {41.5, 42, 43, 4, 45, 46, 47};
};

// Frames of 2 s make the sums easy: 29 of them give 58 s, which stays under the minute even with
// the start's frame, and the 30th passes 60 s.
TEST_F(PlayerDataSaveTest, TheVitalsAreSavedEveryMinuteOfFrameTime) {
  PlayerData& p = StartPlayer();
  ChangeVitals(p);
  // Taken after ChangeVitals, so the comparison below shows that neither the changed fields nor 58
  // s of frames touch the store.
  const std::vector<double> before = Saved();
  world.Frames(29, 2.0f);  // 58 s and the start's frame
  EXPECT_EQ(Saved(), before);
  EXPECT_FALSE(Logged("CHECK GIVE ENERGY"));
  world.Frames(1, 2.0f);
  EXPECT_EQ(Saved(), kChanged);
  EXPECT_EQ(world.log().Count("CHECK GIVE ENERGY"), 1u);
  // The timer has to restart near zero: with less than 1 s left over, the next 29 frames end below
  // 59 s and must not save.
  EXPECT_LT(p.minuteTimer, 1.0f);

  p.health = 90;
  world.Frames(29, 2.0f);
  EXPECT_EQ(Variable("health"), 41.5);
  world.Frames(1, 2.0f);
  EXPECT_EQ(Variable("health"), 90);
}

TEST_F(PlayerDataSaveTest, PausingAndQuittingSaveTheSameValues) {
  struct Case {
    const char* how;
    std::function<void(engine::World&)> act;
    bool saves;
  };
  const Case cases[] = {
      {"resume", [](engine::World& w) { w.SetApplicationPaused(false); }, false},
      {"pause", [](engine::World& w) { w.SetApplicationPaused(true); }, true},
      {"quit", [](engine::World& w) { w.Quit(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    PlayerData& p = StartPlayer();
    // Every variable is set to 1, a value that kChanged does not hold, so a save of any single
    // vital shows. This comes after StartPlayer, which loads the values left by the case before.
    for (const char* name : {"health", "food", "oxygen", "energy", "ammo1", "ammo2", "ammo3"})
      SetVariable(name, 1);
    ChangeVitals(p);
    c.act(world);
    EXPECT_EQ(Saved(), c.saves ? kChanged : std::vector<double>(7, 1.0));
  }
}

TEST_F(PlayerDataSaveTest, TheStatsCarryExactlyTheFiveFieldsOfTheSummary) {
  testnet::LoopbackServer server;
  std::mutex lock;
  // A multimap keeps a field that is sent twice, which a plain map would hide from the comparison
  // at the end.
  std::vector<std::multimap<std::string, std::string>> received;
  server.server().Post("/Zavek/stats.php",
                       [&](const httplib::Request& req, httplib::Response& res) {
                         // The handler runs on a thread of the server, so received is touched only
                         // under the lock, here and in the checks below.
                         std::lock_guard<std::mutex> guard(lock);
                         received.emplace_back(req.params.begin(), req.params.end());
                         res.set_content(R"({"result":1,"data":"ok"})", "application/json");
                       });
  server.Start();
  // The address must be in place before StartPlayer, because the start itself sends the stats. The
  // request's name, stats.php, is added to this host and so meets the route above.
  G::O->HTTPClient->host = server.Base() + "Zavek/";
  world.device().uniqueIdentifier = "device-7";
  world.device().appVersion = "2.5.1";
  SetVariable("wood_rubles", 250.5);
  SetVariable("main_scenario_id", 3);

  StartPlayer();
  auto& http = world.GetService<engine::HttpService>();
  // The reply arrives on real time but is handled in a frame, so each pass waits and then runs
  // one. 400 passes of 25 ms bound the wait at about 10 s.
  for (int i = 0; i < 400 && !Logged("REQUEST RESPONSE: "); ++i) {
    http.WaitForReply(std::chrono::milliseconds(25));
    world.Frames(1);
  }
  EXPECT_TRUE(Logged("REQUEST RESPONSE: 200"));
  EXPECT_TRUE(Logged("STATS SENT: OK"));
  std::lock_guard<std::mutex> guard(lock);
  ASSERT_EQ(received.size(), 1u);
  const std::multimap<std::string, std::string> expected = {{"UID", "device-7"},
                                                            {"money", "250.5"},
                                                            {"scenario", "3"},
                                                            {"game_version", "2.5.1"},
                                                            {"game_platform", "Linux"}};
  EXPECT_EQ(received[0], expected);
}

// Without a host no reply is awaited: the request is logged, refused and reported as NoConnection
// before StartPlayer returns, so no further frames are run.
TEST_F(PlayerDataSaveTest, WithoutAServerAddressTheStatsEndAtOnce) {
  StartPlayer();
  EXPECT_TRUE(Logged("REQUEST: stats.php"));
  EXPECT_TRUE(Logged("No server address"));
  EXPECT_TRUE(Logged("STATS SENT: NoConnection"));
}

TEST_F(PlayerDataSaveTest, NotificationsReachTheDevice) {
  PlayerData& p = StartPlayer();
  engine::HeadlessNotificationBackend* device = engine::Notifications::Of(world).headless();
  ASSERT_NE(device, nullptr);
  struct Case {
    NotificationIcon icon;
    const char* name;
  };
  const Case cases[] = {
      {NotificationIcon::Bell, "icon_bell"},       {NotificationIcon::Clock, "icon_clock"},
      {NotificationIcon::Event, "icon_event"},     {NotificationIcon::Heart, "icon_heart"},
      {NotificationIcon::Message, "icon_message"}, {NotificationIcon::Star, "icon_star"}};
  for (const Case& c : cases)
    p.NotificationSend(600, "Good morning", "You have slept well", engine::Color::Green(), c.icon);
  // An assertion that ends the test, because the loop below indexes six entries. They are expected
  // in the order of sending.
  ASSERT_EQ(device->pending().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(cases[i].name);
    const engine::LocalNotification& n = device->pending()[i];
    EXPECT_EQ(n.smallIcon, cases[i].name);
    EXPECT_EQ(n.delaySeconds, 600);
    EXPECT_EQ(n.title, "Good morning");
    EXPECT_EQ(n.body, "You have slept well");
    EXPECT_EQ(n.color, engine::Color::Green());
  }
  p.NotificationCancelAll();
  EXPECT_TRUE(device->pending().empty());
  // One call clears all six entries, and the start has made no such call of its own.
  EXPECT_EQ(device->cancelAllCalls(), 1);
}

}  // namespace
