// Round trips through the world's network service (network thread, inbox,
// delivery at the end of a frame) against bare libcurl requests on the same
// loopback server, in the same run. Both open a fresh connection for each
// request, as the service does. Reports the ratio of the two.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include <curl/curl.h>
#include <httplib.h>

#include "BenchRatios.h"

#include "engine/net/CurlTransport.h"
#include "engine/net/HttpService.h"

namespace {

class PingServer {
 public:
  PingServer() {
    // A content type the server does not compress: its encoder, made anew for
    // every reply, would cost more than either client and hide the difference.
    server_.Get("/Zavek/test.php", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"result":1,"data":"pong"})", "application/octet-stream");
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

std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

void BM_BareCurlGet(benchmark::State& state) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::string url = Server().Origin() + "/Zavek/test.php?type=ping";
  for (auto _ : state) {
    std::string body;
    CURL* easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 5000L);
    // The same request as the service's: it takes every encoding it can decode.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &KeepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    long status = 0;
    if (curl_easy_perform(easy) != CURLE_OK ||
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200) {
      state.SkipWithError("request failed");
    }
    curl_easy_cleanup(easy);
    benchmark::DoNotOptimize(body.data());
  }
}
BENCHMARK(BM_BareCurlGet)->UseRealTime();

void BM_HttpServiceGet(benchmark::State& state) {
  engine::HttpService service(std::make_unique<engine::CurlTransport>());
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

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithRatios(argc, argv,
                              {{"network service round trip", "BM_HttpServiceGet/real_time",
                                "BM_BareCurlGet/real_time", 1.5}});
}
