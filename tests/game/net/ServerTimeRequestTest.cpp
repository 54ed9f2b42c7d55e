/*
 * Tests the server clock request in two ways. Replies built by hand go straight into Read to check
 * how each one is classified, and real requests go through a loopback HTTP server while the test
 * world steps frames. The fixture's counting callback shows that a request reports once, whether
 * it succeeds, times out or has no address.
 */
#include "game/net/ServerTimeRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpService.h"
#include "support/NetLoopbackServer.h"
#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;
using Outcome = ServerTimeRequest::Outcome;

engine::HttpResponse Answer(int status, std::string body) {
  engine::HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

TEST(ServerTimeRequest, AddressIsTheTestScriptWithItsQuery) {
  EXPECT_EQ(ServerTimeRequest::Address("http://127.0.0.1:8080/Zavek/"),
            "http://127.0.0.1:8080/Zavek/test.php?type=server_time");
}

TEST(ServerTimeRequest, ReadsEachKindOfReply) {
  const engine::HttpResponse refused = engine::FailedResponse(engine::HttpFailure::Connection);
  const engine::HttpResponse tooLarge = engine::FailedResponse(engine::HttpFailure::TooLarge);
  struct Case {
    engine::HttpResponse response;
    Outcome outcome;
    std::int64_t serverTime;
  };
  // The 500 row holds a readable time and still ends as ProtocolError with server_time left at 0.
  // A time given as a quoted number is accepted, and the result field may be absent.
  const std::vector<Case> cases = {
      {Answer(200, R"({"result":1,"server_time":1767052800})"), Outcome::OK, 1767052800},
      {Answer(200, R"({"server_time":"1767052800"})"), Outcome::OK, 1767052800},
      {Answer(200, R"({"result":1})"), Outcome::BadReply, 0},
      {Answer(200, R"({"server_time":"soon"})"), Outcome::BadReply, 0},
      {Answer(200, "<html>"), Outcome::BadReply, 0},
      {Answer(200, ""), Outcome::BadReply, 0},
      {Answer(500, R"({"server_time":1767052800})"), Outcome::ProtocolError, 0},
      {Answer(302, ""), Outcome::ProtocolError, 0},
      {refused, Outcome::ConnectionError, 0},
      {tooLarge, Outcome::BadReply, 0},
  };
  for (const Case& c : cases) {
    ServerTimeRequest request;
    request.Read(c.response);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.outcome(), c.outcome) << c.response.body;
    EXPECT_EQ(request.server_time(), c.serverTime) << c.response.body;
  }
}

class ServerTimeLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.server().Get("/Zavek/test.php", [](const httplib::Request& req, httplib::Response& res) {
      if (req.get_param_value("type") == "server_time") {
        res.set_content(R"({"result":1,"server_time":1767052800})", "application/json");
      } else {
        res.status = 400;
      }
    });
    // Both routes are in place before Start, so no request can arrive ahead of its handler.
    server.Hang("/Slow/test.php");
    server.Start();
  }

  // Steps frames until the request is done, bounded by a frame count, and a
  // few frames more.
  void StepUntilDone(const std::shared_ptr<ServerTimeRequest>& request) {
    // The three extra frames after completion give a second callback the chance to show up in
    // calls.
    testnet::RunUntilReplied(world, 400, [&] { return request->isDone(); });
    world.Frames(3);
  }

  // Members are destroyed in reverse order, so the world goes before the server that its requests
  // talk to.
  testnet::LoopbackServer server;
  testing_support::TestWorld world;
  int calls = 0;
  ServerTimeRequest::Callback Count() {
    return [this](const ServerTimeRequest&) { ++calls; };
  }
};

TEST_F(ServerTimeLoopbackTest, GetsTheServerClockOnce) {
  auto request = ServerTimeRequest::Send(world, server.Base() + "Zavek/", 5s, Count());
  EXPECT_FALSE(request->isDone());
  StepUntilDone(request);
  EXPECT_EQ(request->outcome(), Outcome::OK);
  EXPECT_EQ(request->server_time(), 1767052800);
  EXPECT_EQ(request->result(), 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(ServerTimeLoopbackTest, ServerThatNeverAnswersEndsWithinItsTimeOut) {
  auto request = ServerTimeRequest::Send(world, server.Base() + "Slow/", 200ms, Count());
  StepUntilDone(request);
  // A time-out has no outcome of its own: it is reported as a connection error, like a refused
  // connection.
  EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
  EXPECT_EQ(calls, 1);
}

TEST_F(ServerTimeLoopbackTest, NoServerAddressEndsAtOnce) {
  auto request = ServerTimeRequest::Send(world, "", 5s, Count());
  // With an empty address both the outcome and the callback arrive inside Send, before any frame.
  // The frames stepped afterwards must not report it a second time.
  EXPECT_EQ(request->outcome(), Outcome::ConnectionError);
  EXPECT_EQ(calls, 1);
  StepUntilDone(request);
  EXPECT_EQ(calls, 1);
}

}  // namespace
