#pragma once

// Servers on 127.0.0.1 and a free port, for the network tests: a cpp-httplib
// server for well-behaved answers, and a raw one that writes whatever bytes a
// test scripts, to play a hostile or broken peer. Both listen once their
// constructor (or Start) returns, so requests sent right away are queued
// rather than refused. Every loop of theirs is bounded in count and time and
// ends when the server stops.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/HttpService.h"
#include "support/TestWorld.h"

namespace testnet {

class LoopbackServer {
 public:
  // A plain HTTP server, or the given one (an httplib::SSLServer for TLS).
  explicit LoopbackServer(std::unique_ptr<httplib::Server> server = nullptr)
      : server_(server ? std::move(server) : std::make_unique<httplib::Server>()) {
    // A handler that must never answer waits on this until the test ends.
    release_ = released_.get_future().share();
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return *server_; }

  // Adds a GET and POST route that never answers until the server stops.
  void Hang(const std::string& path) {
    auto release = release_;
    auto handler = [release](const httplib::Request&, httplib::Response&) { release.wait(); };
    server_->Get(path, handler);
    server_->Post(path, handler);
  }

  void Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] {
      server_->listen_after_bind();
      listenEnded_ = true;
    });
  }

  void Stop() {
    if (!thread_.joinable()) return;
    if (!releasedOnce_) {
      released_.set_value();
      releasedOnce_ = true;
    }
    // A stop before the accept loop runs would be missed, so wait for it.
    while (!server_->is_running() && !listenEnded_) std::this_thread::yield();
    server_->stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::promise<void> released_;
  std::shared_future<void> release_;
  bool releasedOnce_ = false;
  std::atomic<bool> listenEnded_{false};
  int port_ = 0;
};

// A listening socket on 127.0.0.1 and a free port; -1 when none could be made.
inline int ListenOnLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// A port on 127.0.0.1 that nothing listens on: bound once to learn a free
// number, then closed again, so connecting to it is refused.
inline int ClosedLoopbackPort() {
  int port = 0;
  const int fd = ListenOnLoopback(port);
  if (fd >= 0) ::close(fd);
  return port;
}

class RawLoopbackServer;

// A socket of RawLoopbackServer. It is closed under the server's mutex only,
// so a stop never shuts down a number that has been handed out again.
struct RawSocket {
  int fd = -1;
  bool closed = false;
  std::thread thread;
};

// One accepted connection, as a script of RawLoopbackServer sees it. Every
// call returns false (or empty) once the peer has gone or the server stops,
// so a script's loop ends with it.
class RawConnection {
 public:
  RawConnection(RawLoopbackServer& server, RawSocket& socket)
      : server_(server), socket_(socket), fd_(socket.fd) {}

  // The request's head, up to and with its blank line (at most 64 KB).
  std::string ReadHead();
  // Writes all of `bytes`; false when the peer has gone or the server stops.
  bool Send(std::string_view bytes);
  // Waits `time` unless the server stops first; false when it stopped.
  bool Pause(std::chrono::milliseconds time);
  // Ends the connection with a reset instead of an orderly close; the
  // script's last call.
  void Reset();

  // Bytes written so far.
  std::size_t sent() const { return sent_; }

 private:
  RawLoopbackServer& server_;
  RawSocket& socket_;
  int fd_;
  std::size_t sent_ = 0;
};

// Runs `script` on a thread of its own for every connection it accepts. Stop
// (or the destructor) cuts every connection and waits for the scripts.
class RawLoopbackServer {
 public:
  using Script = std::function<void(RawConnection&)>;

  explicit RawLoopbackServer(Script script) : script_(std::move(script)) {
    listener_ = ListenOnLoopback(port_);
    if (listener_ >= 0) acceptor_ = std::thread([this] { Accept(); });
  }
  ~RawLoopbackServer() { Stop(); }
  RawLoopbackServer(const RawLoopbackServer&) = delete;
  RawLoopbackServer& operator=(const RawLoopbackServer&) = delete;

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      stopping_ = true;
      for (const RawSocket& open : open_) {
        if (!open.closed) ::shutdown(open.fd, SHUT_RDWR);
      }
    }
    changed_.notify_all();
    if (listener_ >= 0) ::shutdown(listener_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    for (RawSocket& open : open_) open.thread.join();
    open_.clear();
    if (listener_ >= 0) ::close(listener_);
  }

  int port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // Connections whose script has ended because the client went away.
  int peerClosedCount() const {
    std::lock_guard lock(mutex_);
    return peerClosed_;
  }
  // Bytes written on every finished connection.
  std::size_t sentTotal() const {
    std::lock_guard lock(mutex_);
    return sentTotal_;
  }

  // Waits, at most `maxWait`, until `count` clients have gone away.
  bool WaitForPeerClosed(int count, std::chrono::milliseconds maxWait) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, maxWait, [&] { return peerClosed_ >= count; });
  }

 private:
  friend class RawConnection;

  void Accept() {
    for (;;) {
      const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      std::lock_guard lock(mutex_);
      if (fd < 0 || stopping_) {
        if (fd >= 0) ::close(fd);
        return;
      }
      RawSocket& socket = open_.emplace_back();
      socket.fd = fd;
      socket.thread = std::thread([this, &socket] {
        RawConnection connection(*this, socket);
        script_(connection);
        std::lock_guard done(mutex_);
        sentTotal_ += connection.sent();
        Close(socket);
      });
    }
  }

  // Called with the mutex held.
  static void Close(RawSocket& socket) {
    if (socket.closed) return;
    ::close(socket.fd);
    socket.closed = true;
  }
  void Abort(RawSocket& socket) {
    const linger abort{1, 0};
    std::lock_guard lock(mutex_);
    if (!socket.closed) ::setsockopt(socket.fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    Close(socket);
  }
  bool stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
  }
  void NotePeerClosed() {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
      ++peerClosed_;
    }
    changed_.notify_all();
  }
  bool PauseUnlessStopped(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return !changed_.wait_for(lock, time, [this] { return stopping_; });
  }

  Script script_;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::list<RawSocket> open_;
  bool stopping_ = false;
  int peerClosed_ = 0;
  std::size_t sentTotal_ = 0;
};

inline std::string RawConnection::ReadHead() {
  std::string head;
  char buffer[4096];
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) return {};
    head.append(buffer, static_cast<std::size_t>(got));
  }
  return head;
}

inline bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    if (server_.stopping()) return false;
    const ssize_t put = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (put <= 0) {
      server_.NotePeerClosed();
      return false;
    }
    sent_ += static_cast<std::size_t>(put);
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

inline bool RawConnection::Pause(std::chrono::milliseconds time) {
  return server_.PauseUnlessStopped(time);
}

inline void RawConnection::Reset() {
  server_.Abort(socket_);
}

// Scripts of the raw server. Each reads the request's head first.
namespace scripts {

// Writes `reply` and closes.
inline RawLoopbackServer::Script Answer(std::string reply) {
  return [reply](RawConnection& c) {
    if (!c.ReadHead().empty()) c.Send(reply);
  };
}

// Writes `reply` and resets the connection.
inline RawLoopbackServer::Script AnswerThenReset(std::string reply) {
  return [reply](RawConnection& c) {
    if (c.ReadHead().empty()) return;
    c.Send(reply);
    c.Reset();
  };
}

// What an endless script writes at most before it gives up by itself.
inline constexpr std::size_t kEndlessBudget = std::size_t{1} << 30;

// Writes `head`, then `piece` again and again until the client hangs up.
inline RawLoopbackServer::Script Endless(std::string head, std::string piece) {
  return [head, piece](RawConnection& c) {
    if (c.ReadHead().empty() || !c.Send(head)) return;
    while (c.sent() < kEndlessBudget && c.Send(piece)) {
    }
  };
}

// A chunked body that never ends.
inline RawLoopbackServer::Script EndlessChunked() {
  return Endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                 "1000\r\n" + std::string(0x1000, 'c') + "\r\n");
}

// Answers with its headers at once, then one body byte every 20 ms (for 30
// seconds at most).
inline void SlowDrip(RawConnection& c) {
  if (c.ReadHead().empty()) return;
  if (!c.Send("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n")) return;
  for (int i = 0; i < 1500 && c.Pause(std::chrono::milliseconds(20)) && c.Send("d"); ++i) {
  }
}

}  // namespace scripts

// Sends `request` through `service` and waits for its reply, at most 400
// waits of 50 ms, then delivers a few times more so that a second call of the
// callback would show. Every response the callback got, in order: exactly one
// when the service keeps its promise.
inline std::vector<engine::HttpResponse> ExchangeAll(engine::HttpService& service,
                                                     engine::HttpRequest request) {
  std::vector<engine::HttpResponse> got;
  service.Send(std::move(request), [&got](const engine::HttpResponse& r) { got.push_back(r); });
  for (int i = 0; i < 400 && got.empty(); ++i) {
    service.WaitForReply(std::chrono::milliseconds(50));
    service.Deliver();
  }
  for (int i = 0; i < 3; ++i) service.Deliver();
  return got;
}

// The one response of an exchange; fails the test when there was not exactly one.
inline engine::HttpResponse Exchange(engine::HttpService& service, engine::HttpRequest request) {
  const auto got = ExchangeAll(service, std::move(request));
  EXPECT_EQ(got.size(), 1u) << "the callback ran " << got.size() << " times";
  return got.empty() ? engine::HttpResponse{} : got.front();
}

// Steps `world` until `done` holds, at most `maxFrames` frames; between two
// frames it waits (at most 25 ms) for a reply of the world's network service
// rather than spinning. A budget that runs out fails the test.
inline bool RunUntilReplied(testing_support::TestWorld& world, int maxFrames,
                            const std::function<bool()>& done) {
  auto& http = world.GetService<engine::HttpService>();
  return world.RunUntil(maxFrames, [&] {
    if (done()) return true;
    http.WaitForReply(std::chrono::milliseconds(25));
    return false;
  });
}

}  // namespace testnet
