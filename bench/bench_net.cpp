// Round trips through the world's network service (worker thread, inbox,
// delivery at the end of a frame) against bare cpp-httplib requests on the
// same loopback server, in the same run. Reports the ratio of the two.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "BenchRatios.h"

#include "engine/net/HttpService.h"
#include "engine/net/HttplibTransport.h"

namespace {

class PingServer {
 public:
  PingServer() {
    server_.Get("/Zavek/test.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"result":1,"data":"pong"})", "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] {
      server_.listen_after_bind();
      ended_ = true;
    });
  }
  ~PingServer() {
    // A stop before the accept loop runs would be missed, so wait for it.
    while (!server_.is_running() && !ended_) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }
  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> ended_{false};
};

PingServer& Server() {
  static PingServer server;
  return server;
}

void BM_BareHttplibGet(benchmark::State& state) {
  const std::string origin = Server().Origin();
  for (auto _ : state) {
    httplib::Client client(origin);
    client.set_keep_alive(false);
    auto result = client.Get("/Zavek/test.php?type=ping");
    if (!result || result->status != 200) state.SkipWithError("request failed");
    benchmark::DoNotOptimize(result->body.data());
  }
}
BENCHMARK(BM_BareHttplibGet)->UseRealTime();

void BM_HttpServiceGet(benchmark::State& state) {
  engine::HttpService service(std::make_unique<engine::HttplibTransport>());
  const std::string url = Server().Origin() + "/Zavek/test.php?type=ping";
  for (auto _ : state) {
    bool done = false;
    engine::HttpRequest request;
    request.url = url;
    request.timeout = std::chrono::seconds(5);
    service.Send(request, [&](const engine::HttpResponse& r) {
      done = true;
      benchmark::DoNotOptimize(r.body.data());
    });
    while (!done) {
      service.WaitForReply(std::chrono::milliseconds(100));
      service.Deliver();
    }
  }
}
BENCHMARK(BM_HttpServiceGet)->UseRealTime();

// Keeps the real time per iteration of each run to print the ratio at the end.

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"network service round trip", "BM_HttpServiceGet/real_time",
                                "BM_BareHttplibGet/real_time", 0}});
}
