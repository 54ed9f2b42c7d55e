#pragma once

// The real transport: HTTP and HTTPS over libcurl. Every exchange runs side by
// side on one network thread, so a slow server holds up only its own request,
// however many there are. The thread, and the library's global set-up (TLS
// included), start with the first request, never before.
//
// Each exchange is bounded: its time-out ends the transfer itself and closes
// its connection (a server that drips one byte at a time gets no longer); the
// reply body stops at the request's limit, counted after decoding, so neither
// an endless chunked body nor a compressed one that inflates without end can
// grow past it; status and header lines are bounded by the library.
// Redirects are not followed, proxies from the environment are not used, each
// exchange has a connection of its own, and a secure address is verified
// against the system's certificates and never sent in the clear.

#include <memory>
#include <mutex>

#include "engine/net/HttpTransport.h"

namespace engine {

class CurlTransport final : public HttpTransport {
 public:
  CurlTransport();
  ~CurlTransport() override;
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // Exchanges not finished when the transport is destroyed end as Cancelled.
  void Start(HttpRequest request, Completion done) override;

 private:
  class Network;

  std::mutex mutex_;
  std::unique_ptr<Network> network_;  // made by the first Start
};

}  // namespace engine
