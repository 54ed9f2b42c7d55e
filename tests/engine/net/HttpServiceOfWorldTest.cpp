/*
 * Checks how a world drives its HttpService: replies wait for the frame, and a throwing callback
 * ends up in the world's list of caught exceptions. The transport answers inside Start, so a
 * delivery made too early would already show after Send.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/HttpService.h"
#include "support/TestWorld.h"

namespace {

// Answers every request inside Start, from the calling thread.
struct AnsweringTransport : engine::HttpTransport {
  void Start(engine::HttpRequest request, Completion done) override {
    engine::HttpResponse r;
    r.status = 200;
    r.body = request.url;
    done(std::move(r));
  }
};

TEST(HttpServiceOfWorld, DeliversAtTheEndOfFrameThroughTheGuard) {
  testing_support::TestWorld world;
  auto& http = world.GetService<engine::HttpService>();
  // Swapped in before the first Send, so nothing reaches the network.
  http.SetTransport(std::make_unique<AnsweringTransport>());

  std::vector<std::string> got;
  engine::HttpRequest a;
  a.url = "http://127.0.0.1/a";
  engine::HttpRequest b;
  b.url = "http://127.0.0.1/b";
  // The failing listener goes first, so the arrival of b proves that the exception did not cut the
  // delivery short.
  http.Send(a, [&](const engine::HttpResponse&) { throw std::runtime_error("listener failed"); });
  http.Send(b, [&](const engine::HttpResponse& r) { got.push_back(r.body); });
  EXPECT_TRUE(got.empty());

  world.Frames(1);
  EXPECT_EQ(got, (std::vector<std::string>{"http://127.0.0.1/b"}));
  const auto caught = world.TakeCaughtExceptions();
  ASSERT_EQ(caught.size(), 1u);
  EXPECT_NE(caught[0].find("listener failed"), std::string::npos);
  EXPECT_EQ(http.pendingCount(), 0u);
  EXPECT_EQ(&world.GetService<engine::HttpService>(), &http);
}

}  // namespace
