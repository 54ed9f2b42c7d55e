#pragma once

// The network service of one world. Requests go out through a transport
// (libcurl on a network thread for the real one); their replies wait in an
// inbox until the world's end of frame calls Deliver, which runs each
// callback on the main thread, once, in the order the replies came in. A
// request whose time-out runs out before its reply is delivered as TimedOut,
// and its late reply is dropped.
//
// Each world has one, made on first use by World::GetService<HttpService>();
// that one delivers at the world's end of frame, each callback through the
// world's guard.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/HttpTransport.h"

namespace engine {

class World;

class HttpService {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;
  using SteadyClock = std::function<std::chrono::steady_clock::time_point()>;
  // Runs one callback; lets the owner catch and report what it throws.
  using CallbackGuard = std::function<void(const std::function<void()>&)>;

  // Without a transport the real one is made on the first request, so a
  // world that sends nothing never starts the network library.
  explicit HttpService(std::unique_ptr<HttpTransport> transport = nullptr);
  // The world's own service: Deliver runs at each end of frame of `world`.
  explicit HttpService(World& world);
  ~HttpService();
  HttpService(const HttpService&) = delete;
  HttpService& operator=(const HttpService&) = delete;

  // Replaces the transport; requests still in flight on the old one are
  // delivered as Cancelled at the next Deliver.
  void SetTransport(std::unique_ptr<HttpTransport> transport);
  // The clock that time-outs are measured with (the steady clock by default).
  void SetClock(SteadyClock clock);
  void SetCallbackGuard(CallbackGuard guard);

  // Hands the request to the transport. The callback runs inside a later
  // Deliver, never inside this call.
  RequestId Send(HttpRequest request, Callback callback);
  // Forgets a request: its callback is not called. False when it is unknown
  // or already delivered.
  bool Cancel(RequestId id);

  // Runs the callbacks of every reply that has come in and of every request
  // whose time-out has run out. Callbacks may send new requests; those are
  // delivered at a later Deliver. When callbacks throw, the others still run
  // and the first exception is rethrown at the end (with a callback guard,
  // the guard decides).
  void Deliver();

  // Requests sent and not yet delivered.
  std::size_t pendingCount() const { return pending_.size(); }

  // Blocks until Deliver has something to do or `maxWait` has passed; true
  // when there is something. For tools and tests that drive frames as fast
  // as they can and must not spin while a reply is on its way.
  bool WaitForReply(std::chrono::milliseconds maxWait);

 private:
  struct Inbox {
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::pair<RequestId, HttpResponse>> replies;
  };
  struct Entry {
    Callback callback;
    bool hasDeadline = false;
    std::chrono::steady_clock::time_point deadline;
  };

  HttpTransport& EnsureTransport();
  bool HasOverdueRequest(std::chrono::steady_clock::time_point time) const;
  std::chrono::steady_clock::time_point now() const;

  std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
  std::unique_ptr<HttpTransport> transport_;
  std::map<RequestId, Entry> pending_;
  RequestId nextId_ = 1;
  SteadyClock clock_;
  CallbackGuard guard_;
};

}  // namespace engine
