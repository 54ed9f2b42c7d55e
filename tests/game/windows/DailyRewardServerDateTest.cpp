// The daily rewards' server date against a loopback server: a JSON reply
// gives the server's time in the device's zone; every failure gives none,
// with "GetServerDate: ERROR", and the callback runs once either way.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/net/HTTPClient.h"
#include "game/windows/DailyRewardWindowController.h"
#include "support/NetLoopbackServer.h"
#include "support/StartupStores.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;
using Window = DailyRewardWindowController;

// 2025-12-30 22:30:00 UTC: already the 31st three hours east.
constexpr std::int64_t kServerTime = 1767133800;

// Runs the request's routine.
class Holder : public engine::Behaviour {};

// Each kind of reply has its own path on the server, so a test picks its case through the host
// alone. GoogleTest builds a new fixture for each test, so no test sees another's server or log.
class DailyRewardServerDateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder captures the fixture because the stores use its folder; it runs when the scene
    // is loaded below.
    world.scenes().Register("Globals", [this](engine::World& w, engine::Scene&) {
      Global* global = startup_test::BuildStores(w, folder);
      global->HTTPClient = w.CreateObject("HTTPClient")->AddComponent<HTTPClient>();
    });
    world.scenes().LoadScene("Globals");
    // A failed assertion here ends SetUp and skips the test body, which would otherwise
    // dereference an empty G::O in Ask.
    ASSERT_TRUE(G::O);
    // With this offset 22:30 UTC on the 30th becomes 01:30 on the 31st, so a lost conversion shows
    // in the day as well as the hour.
    world.manualClock().SetUtcOffset(3 * 3600);
    // Status and body are captured by value because the handler runs long after this call has
    // returned.
    auto answer = [](int status, std::string body) {
      return [status, body](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/json");
      };
    };
    httplib::Server& http = server.server();
    // The time is sent only for type=server_time; any other query gets an empty object and so
    // fails the success test.
    http.Get("/ok/test.php", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("type") == "server_time"
                          ? R"({"result":1,"server_time":)" + std::to_string(kServerTime) + "}"
                          : "{}",
                      "application/json");
    });
    // The body carries a valid time, so the status alone has to make this reply a failure.
    http.Get("/broken/test.php", answer(500, R"({"server_time":1767133800})"));
    http.Get("/html/test.php", answer(200, "<html>soon</html>"));
    http.Get("/untimed/test.php", answer(200, R"({"result":1})"));
    server.Hang("/silent/test.php");
    server.Start();
    holder = world.CreateObject("Holder")->AddComponent<Holder>();
  }

  struct Outcome {
    int calls = 0;
    Window::ServerDate date;
  };

  // The host must end in a slash: "ok/" leads to the handler registered for /ok/test.php.
  Outcome Ask(const std::string& host) {
    G::O->HTTPClient->host = host;
    // The callback shares ownership, so a call arriving after the wait has ended still writes to
    // live memory.
    auto outcome = std::make_shared<Outcome>();
    holder->StartRoutine(Window::GetServerDate(
        [outcome](Window::ServerDate date) {
          ++outcome->calls;
          outcome->date = date;
        },
        300ms));
    testnet::RunUntilReplied(world, 600, [&] { return outcome->calls > 0; });
    // The wait ends at the first call; these extra frames give a wrong second call time to be
    // counted.
    world.Frames(3);
    return *outcome;
  }

  // Members are destroyed in reverse order, so the world goes before the server and the folder it
  // works with.
  testing_support::TempFolder folder;
  testnet::LoopbackServer server;
  testing_support::TestWorld world;
  Holder* holder = nullptr;
};

TEST_F(DailyRewardServerDateTest, AJsonReplyGivesTheServersTimeInTheDevicesZone) {
  const Outcome outcome = Ask(server.Base() + "ok/");
  EXPECT_EQ(outcome.calls, 1);
  ASSERT_TRUE(outcome.date);
  EXPECT_EQ(outcome.date->year, 2025);
  EXPECT_EQ(outcome.date->month, 12);
  EXPECT_EQ(outcome.date->day, 31);
  EXPECT_EQ(outcome.date->hour, 1);
  EXPECT_EQ(outcome.date->minute, 30);
  EXPECT_EQ(Window::DayNumber(*outcome.date), Window::LocalDay(kServerTime));
  EXPECT_TRUE(world.log().Contains("GetServerDate: 2025-12-31 01:30:00"));
  EXPECT_FALSE(world.log().Contains("GetServerDate: ERROR"));
}

TEST_F(DailyRewardServerDateTest, EveryFailureGivesNoDateOnce) {
  struct Case {
    const char* name;
    std::string host;
  };
  // "nowhere/" has no handler, so httplib itself answers 404.
  const std::vector<Case> cases = {
      {"HTTP 500", server.Base() + "broken/"},
      {"HTTP 404", server.Base() + "nowhere/"},
      {"not JSON", server.Base() + "html/"},
      {"no server_time", server.Base() + "untimed/"},
      {"no answer within the time-out", server.Base() + "silent/"},
      {"refused", "http://127.0.0.1:" + std::to_string(testnet::ClosedLoopbackPort()) + "/"},
      {"no address", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing the log makes the count below belong to this case alone.
    world.log().Clear();
    const Outcome outcome = Ask(c.host);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.date);
    EXPECT_EQ(world.log().Count("GetServerDate: ERROR"), 1u);
  }
}

}  // namespace
