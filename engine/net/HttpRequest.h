#pragma once

// One HTTP exchange as the game asks for it. Redirects are never followed and
// no "Expect: 100-continue" handshake is made; the reply is kept whole.

#include <chrono>
#include <string>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;  // absolute http or https address, query already escaped
  std::string body;
  std::string contentType;
  // Bound on the whole exchange, from the moment it is handed to the service
  // until its reply is complete.
  std::chrono::milliseconds timeout{30000};
};

}  // namespace engine
