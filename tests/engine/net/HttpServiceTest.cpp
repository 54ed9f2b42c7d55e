/*
 * Tests the queueing, time-outs and cancelling of HttpService without a network or real waiting.
 * ScriptedTransport puts each request and its completion into a vector the test owns, and the test
 * replies by calling that completion. Time is a plain variable moved forward by hand. Callbacks
 * made by Record write name, status, body and error into one string, so content and order are
 * checked together.
 */
#include "engine/net/HttpService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Keeps every request and lets the test answer them when and in what order it
// likes, on the test's own thread.
struct ScriptedTransport : engine::HttpTransport {
  struct Held {
    engine::HttpRequest request;
    Completion done;
  };
  // Points outside the transport because the service owns and may destroy it; the vector must
  // outlive it, and held completions stay within the test's reach.
  std::vector<Held>* held;
  explicit ScriptedTransport(std::vector<Held>* into) : held(into) {}
  void Start(engine::HttpRequest request, Completion done) override {
    held->push_back({std::move(request), std::move(done)});
  }
};

engine::HttpResponse Reply(int status, std::string body) {
  engine::HttpResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

engine::HttpRequest Request(std::chrono::milliseconds timeout = 1000ms) {
  engine::HttpRequest r;
  r.url = "http://127.0.0.1/x";
  r.timeout = timeout;
  return r;
}

class HttpServiceTest : public ::testing::Test {
 protected:
  HttpServiceTest() {
    service.SetTransport(std::make_unique<ScriptedTransport>(&held));
    service.SetClock([this] { return now; });
  }
  // The vector and the clock value are declared ahead of the service, so what its transport and
  // clock refer to outlives it.
  std::vector<ScriptedTransport::Held> held;
  std::chrono::steady_clock::time_point now{};
  engine::HttpService service;
  std::vector<std::string> calls;
  engine::HttpService::Callback Record(std::string name) {
    return [this, name](const engine::HttpResponse& r) {
      calls.push_back(name + ":" + std::to_string(r.status) + ":" + r.body + ":" + r.error);
    };
  }
};

TEST_F(HttpServiceTest, DeliversOnlyInDeliverInTheOrderRepliesCame) {
  service.Send(Request(), Record("a"));
  service.Send(Request(), Record("b"));
  ASSERT_EQ(held.size(), 2u);
  // Answered in reverse, so the expected order can only come from the replies and not from the
  // sends.
  held[1].done(Reply(200, "B"));
  held[0].done(Reply(404, "A"));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(service.pendingCount(), 2u);

  service.Deliver();
  EXPECT_EQ(calls, (std::vector<std::string>{"b:200:B:", "a:404:A:"}));
  EXPECT_EQ(service.pendingCount(), 0u);
  service.Deliver();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(HttpServiceTest, TimeOutDeliversOnceAndDropsTheLateReply) {
  service.Send(Request(500ms), Record("slow"));
  // The limit is inclusive: at 499 ms of 500 the request is still waiting, and one more
  // millisecond makes it due. WaitForReply then returns true although the transport never
  // answered.
  now += 499ms;
  service.Deliver();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(service.WaitForReply(0ms));

  now += 1ms;
  EXPECT_TRUE(service.WaitForReply(0ms));
  service.Deliver();
  EXPECT_EQ(calls, (std::vector<std::string>{"slow:0::Request timeout"}));

  held[0].done(Reply(200, "late"));
  service.Deliver();
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(HttpServiceTest, CancelledRequestIsNeverCalledBack) {
  const auto id = service.Send(Request(), Record("x"));
  EXPECT_TRUE(service.Cancel(id));
  EXPECT_FALSE(service.Cancel(id));
  held[0].done(Reply(200, "x"));
  // Goes past the 1000 ms limit too, so neither the reply nor a time-out may bring the cancelled
  // request back.
  now += 10s;
  service.Deliver();
  EXPECT_TRUE(calls.empty());
}

TEST_F(HttpServiceTest, CallbacksMaySendAndAThrowLosesNoOtherReply) {
  service.Send(Request(), [&](const engine::HttpResponse&) {
    calls.push_back("first");
    service.Send(Request(), Record("again"));
    throw std::runtime_error("listener failed");
  });
  service.Send(Request(), Record("second"));
  held[0].done(Reply(200, ""));
  held[1].done(Reply(200, ""));

  // The exception leaves Deliver only after the second callback has run. The request sent from
  // inside the first is held as the third entry and gets its answer in the next Deliver.
  EXPECT_THROW(service.Deliver(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second:200::"}));
  ASSERT_EQ(held.size(), 3u);
  held[2].done(Reply(201, ""));
  service.Deliver();
  EXPECT_EQ(calls.back(), "again:201::");
}

TEST_F(HttpServiceTest, ReplacingTheTransportCancelsWhatItHeld) {
  service.Send(Request(), Record("x"));
  service.SetTransport(std::make_unique<ScriptedTransport>(&held));
  service.Deliver();
  // The old transport never calls its completion, so the service itself makes this reply, and it
  // still waits for Deliver.
  EXPECT_EQ(calls, (std::vector<std::string>{"x:0::Request cancelled"}));
}

TEST(HttpServiceNoTimeout, ZeroTimeOutWaitsForTheTransport) {
  std::vector<ScriptedTransport::Held> held;
  engine::HttpService service(std::make_unique<ScriptedTransport>(&held));
  auto t = std::chrono::steady_clock::time_point{};
  service.SetClock([&] { return t; });
  int called = 0;
  // A time-out of zero means no limit: a whole day passes and the request still waits for its
  // reply.
  service.Send(Request(0ms), [&](const engine::HttpResponse&) { ++called; });
  t += 24h;
  service.Deliver();
  EXPECT_EQ(called, 0);
  held[0].done(Reply(200, ""));
  service.Deliver();
  EXPECT_EQ(called, 1);
}

}  // namespace
