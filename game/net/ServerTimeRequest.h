#pragma once

// The game server's clock: a plain GET of host + "test.php?type=server_time",
// answered with {"result": int, "server_time": Unix seconds}. The daily
// rewards compare their dates with it, so the request must end: it has its
// own time-out, and its callback runs exactly once, on the main thread at the
// end of a frame (at once, with nothing sent, when there is no server address).
//
// A routine can also wait for it:
//   auto request = ServerTimeRequest::Send(world(), host);
//   co_await engine::WaitUntil([request] { return request->isDone(); });

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpResponse.h"

namespace engine {
class World;
}

class ServerTimeRequest {
 public:
  enum class Outcome {
    Pending,
    OK,               // server_time holds the server's clock
    ConnectionError,  // no server address, unreachable, or the time-out ran out
    ProtocolError,    // the server answered with a status other than 2xx
    BadReply,         // 2xx but no JSON object with a number "server_time", or too large
  };
  using Callback = std::function<void(const ServerTimeRequest&)>;

  static constexpr std::chrono::milliseconds kDefaultTimeout{10000};

  // host + "test.php?type=server_time"; the host ends with its slash.
  static std::string Address(std::string_view host);

  static std::shared_ptr<ServerTimeRequest> Send(
      engine::World& world, std::string_view host,
      std::chrono::milliseconds timeout = kDefaultTimeout, Callback done = {});

  bool isDone() const { return outcome_ != Outcome::Pending; }
  Outcome outcome() const { return outcome_; }
  bool ok() const { return outcome_ == Outcome::OK; }
  int result() const { return result_; }
  std::int64_t server_time() const { return serverTime_; }
  // The HTTP status of the answer; 0 when there was none.
  int httpStatus() const { return httpStatus_; }
  // Why it failed, for the log; empty when it did not.
  const std::string& error() const { return error_; }

  // Takes in a finished exchange.
  void Read(const engine::HttpResponse& response);

 private:
  Outcome outcome_ = Outcome::Pending;
  int result_ = 0;
  std::int64_t serverTime_ = 0;
  int httpStatus_ = 0;
  std::string error_;
};
