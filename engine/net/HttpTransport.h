#pragma once

// The layer of the network service that actually moves bytes. The real one
// (CurlTransport) speaks HTTP on a network thread; tests put in their own to
// script replies.

#include <functional>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

class HttpTransport {
 public:
  using Completion = std::function<void(HttpResponse)>;

  virtual ~HttpTransport() = default;

  // Starts the exchange and returns at once. `done` is called exactly once,
  // from any thread (also from inside this call), unless the transport is
  // destroyed first; a transport's destructor does not return while a `done`
  // of it is still running.
  virtual void Start(HttpRequest request, Completion done) = 0;
};

}  // namespace engine
