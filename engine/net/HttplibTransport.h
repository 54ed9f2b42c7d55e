#pragma once

// The real transport: HTTP and HTTPS over cpp-httplib, on a small pool of
// worker threads started on first use. Exchanges run side by side, so a slow
// server holds up only its own request.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace httplib {
class Client;
}

namespace engine {

class HttplibTransport final : public HttpTransport {
 public:
  explicit HttplibTransport(std::size_t maxWorkers = 4);
  ~HttplibTransport() override;
  HttplibTransport(const HttplibTransport&) = delete;
  HttplibTransport& operator=(const HttplibTransport&) = delete;

  // Exchanges not finished when the transport is destroyed end as Cancelled:
  // queued ones at once, running ones by closing their connection.
  void Start(HttpRequest request, Completion done) override;

 private:
  struct Job {
    HttpRequest request;
    Completion done;
  };

  void WorkerLoop();
  HttpResponse Run(const HttpRequest& request);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable released_;
  std::deque<Job> queue_;
  std::vector<std::thread> workers_;
  std::vector<httplib::Client*> active_;
  std::size_t maxWorkers_;
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
