#pragma once

// One HTTP exchange as the game asks for it. Redirects are never followed and
// no "Expect: 100-continue" handshake is made; the reply is kept whole, up to
// a size limit.

#include <chrono>
#include <cstddef>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  // The largest reply body a request takes unless it asks for another limit.
  static constexpr std::size_t kDefaultMaxReplyBytes = 8 * 1024 * 1024;

  HttpMethod method = HttpMethod::Get;
  std::string url;  // absolute http or https address, query already escaped
  std::string body;
  std::string contentType;
  // Bound on the whole exchange, from the moment it is handed to the service
  // until its reply is complete. Zero: no bound.
  std::chrono::milliseconds timeout{30000};
  // Bound on the reply body as it is handed over, that is after a compressed
  // one is decoded; a longer one fails as TooLarge and is never kept whole.
  std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

}  // namespace engine
