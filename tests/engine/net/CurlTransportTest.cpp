/*
 * Runs a real CurlTransport against an HTTP server on the loopback interface. The fixture's
 * handlers answer with what they received, so a test reads its own request back out of the
 * response body. Get builds a request, a test alters it where needed, and Exchange sends it
 * through the service and returns the response. Two tests stay clear of the fixture's service: one
 * owns a bare transport to watch its destructor, the other builds a service of its own to count
 * threads.
 */
#include "engine/net/CurlTransport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/HttpService.h"
#include "support/NetLoopbackServer.h"

namespace {

using namespace std::chrono_literals;

class CurlTransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.server();
    s.Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The parameters arrive here already decoded, and the bar between them keeps a value holding
      // & or = readable in the answer.
      res.set_content(req.method + " " + req.get_param_value("a") + "|" + req.get_param_value("b"),
                      "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // A form body is parsed into parameters as well, so the answer shows the raw body followed
      // by the decoded values.
      res.set_content(req.get_header_value("Content-Type") + " " + req.body + " " +
                          req.get_param_value("a") + "|" + req.get_param_value("b"),
                      "text/plain");
    });
    s.Post("/size", [](const httplib::Request& req, httplib::Response& res) {
      // A missing Expect header reads as an empty string, so nothing follows the colon when the
      // client did not send one.
      res.set_content(std::to_string(req.body.size()) + " expect:" + req.get_header_value("Expect"),
                      "text/plain");
    });
    s.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
      res.status = std::stoi(req.matches[1]);
      res.set_content("code", "text/plain");
    });
    s.Get("/moved",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/target"); });
    s.Get("/target", [this](const httplib::Request&, httplib::Response& res) {
      ++targetHits;
      res.set_content("followed", "text/plain");
    });
    server.Hang("/hang");
    // Routes are registered before the server starts, so no request can arrive ahead of its
    // handler.
    server.Start();
  }

  engine::HttpResponse Exchange(engine::HttpRequest request) {
    return testnet::Exchange(service, std::move(request));
  }

  engine::HttpRequest Get(const std::string& path, std::chrono::milliseconds timeout = 5s) {
    engine::HttpRequest r;
    // Callers pass paths without a leading slash, as in "echo" for the route "/echo"; the base
    // supplies it.
    r.url = server.Base() + path;
    r.timeout = timeout;
    return r;
  }

  testnet::LoopbackServer server;
  // Atomic because the handler counts on a server thread while the test reads on its own.
  std::atomic<int> targetHits{0};
  // Declared last, so the service and its transport are destroyed first, while the server they
  // talk to still exists.
  engine::HttpService service{std::make_unique<engine::CurlTransport>()};
};

TEST_F(CurlTransportTest, GetSendsTheEscapedQuery) {
  // The query must go out as written: the server decodes %26, %3D, + and %23 once into &, =, a
  // space and #. Escaping it a second time would bring back a literal %26.
  const auto r = Exchange(Get("echo?a=x%26y%3Dz&b=p+q%23"));
  EXPECT_EQ(r.failure, engine::HttpFailure::None);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "GET x&y=z|p q#");
}

TEST_F(CurlTransportTest, PostSendsTheBodyWithItsContentType) {
  auto request = Get("echo");
  request.method = engine::HttpMethod::Post;
  request.body = "a=1%262&b=c+d";
  request.contentType = "application/x-www-form-urlencoded";
  const auto r = Exchange(request);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.body, "application/x-www-form-urlencoded a=1%262&b=c+d 1&2|c d");
}

TEST_F(CurlTransportTest, LargePostGoesOutWithoutTheContinueHandshake) {
  auto request = Get("size");
  request.method = engine::HttpMethod::Post;
  request.body.assign(2 * 1024 * 1024, 'x');
  request.contentType = "application/octet-stream";
  const auto r = Exchange(request);
  EXPECT_EQ(r.status, 200);
  // 2 * 1024 * 1024 bytes is 2097152. For a large body libcurl may add "Expect: 100-continue" on
  // its own and hold the body back; the empty tail shows that the header was not sent.
  EXPECT_EQ(r.body, "2097152 expect:");
}

TEST_F(CurlTransportTest, ErrorCodesAndRedirectsComeBackAsAnswers) {
  for (int code : {400, 404, 500}) {
    const auto r = Exchange(Get("status/" + std::to_string(code)));
    EXPECT_EQ(r.failure, engine::HttpFailure::None);
    EXPECT_EQ(r.status, code);
  }
  const auto moved = Exchange(Get("moved"));
  EXPECT_EQ(moved.status, 302);
  // The 302 alone would not prove that the redirect was left alone; the untouched counter does.
  EXPECT_EQ(targetHits.load(), 0);
}

TEST_F(CurlTransportTest, ServerThatNeverAnswersTimesOut) {
  const auto r = Exchange(Get("hang", 200ms));
  EXPECT_EQ(r.failure, engine::HttpFailure::TimedOut);
  EXPECT_EQ(r.status, 0);
}

TEST_F(CurlTransportTest, RefusedConnectionAndBadAddressFail) {
  engine::HttpRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(testnet::ClosedLoopbackPort()) + "/x";
  EXPECT_EQ(Exchange(refused).failure, engine::HttpFailure::Connection);

  engine::HttpRequest bad;
  // With no scheme the address counts as invalid, a kind of failure kept apart from a connection
  // that was refused.
  bad.url = "127.0.0.1/x";
  const auto r = Exchange(bad);
  EXPECT_EQ(r.failure, engine::HttpFailure::InvalidAddress);
  EXPECT_EQ(r.error, "Invalid address");
}

TEST_F(CurlTransportTest, HttpsAddressSpeaksTls) {
  // The loopback server speaks plain HTTP, so the secure handshake must fail:
  // an https address is never sent in the clear.
  engine::HttpRequest secure;
  secure.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/echo";
  secure.timeout = 5s;
  const auto r = Exchange(secure);
  // Something does listen on this port, so Tls rather than Connection shows that the exchange got
  // as far as the handshake.
  EXPECT_EQ(r.failure, engine::HttpFailure::Tls);
  EXPECT_EQ(r.status, 0);
}

TEST_F(CurlTransportTest, DestroyingTheTransportCancelsWhatIsInFlight) {
  // Lives outside the block because the completions write to it while the transport is being
  // destroyed.
  std::atomic<int> cancelled{0};
  {
    engine::CurlTransport transport;
    for (int i = 0; i < 3; ++i) {
      // The 60 s limit is far longer than the test, so a request cannot end as TimedOut before the
      // destructor cancels it.
      transport.Start(Get("hang", 60s), [&](engine::HttpResponse r) {
        if (r.failure == engine::HttpFailure::Cancelled) ++cancelled;
      });
    }
  }
  // Read straight after the block, so the destructor has to finish the three completions before it
  // returns.
  EXPECT_EQ(cancelled.load(), 3);
}

// Threads of this process, as the kernel lists them.
std::size_t ThreadCount() {
  std::size_t count = 0;
  // Linux keeps one directory per thread here; elsewhere the path is missing and the iterator
  // throws.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
    ++count;
  return count;
}

// Does without the fixture, whose running server would add threads to the count.
TEST(CurlTransport, NothingStartsBeforeTheFirstRequest) {
  const std::size_t before = ThreadCount();
  engine::HttpService service;
  EXPECT_EQ(ThreadCount(), before);

  engine::HttpRequest refused;
  refused.url = "http://127.0.0.1:" + std::to_string(testnet::ClosedLoopbackPort()) + "/x";
  EXPECT_EQ(testnet::Exchange(service, refused).failure, engine::HttpFailure::Connection);
  // The network thread (a sanitizer may add one of its own).
  EXPECT_GT(ThreadCount(), before);
}

}  // namespace
