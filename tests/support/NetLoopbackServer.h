#pragma once

// A cpp-httplib server on 127.0.0.1 and a free port, for the network tests.
// The listening socket is open once the constructor returns, so requests sent
// right away are queued rather than refused. Routes are added before Start.

#include <atomic>
#include <future>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testnet {

class LoopbackServer {
 public:
  LoopbackServer() {
    // A handler that must never answer waits on this until the test ends.
    release_ = released_.get_future().share();
  }
  ~LoopbackServer() { Stop(); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }

  // Adds a GET and POST route that never answers until the server stops.
  void Hang(const std::string& path) {
    auto release = release_;
    auto handler = [release](const httplib::Request&, httplib::Response&) { release.wait(); };
    server_.Get(path, handler);
    server_.Post(path, handler);
  }

  void Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] {
      server_.listen_after_bind();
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
    while (!server_.is_running() && !listenEnded_) std::this_thread::yield();
    server_.stop();
    thread_.join();
  }

  int port() const { return port_; }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::promise<void> released_;
  std::shared_future<void> release_;
  bool releasedOnce_ = false;
  std::atomic<bool> listenEnded_{false};
  int port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on: bound once to learn a free
// number, then closed again, so connecting to it is refused.
inline int ClosedLoopbackPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  const int port = ntohs(addr.sin_port);
  ::close(fd);
  return port;
}

}  // namespace testnet
