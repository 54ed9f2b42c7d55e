#pragma once

// An HTTP client with a fixed time-out on a world's network service: what a
// component keeps when it sends many requests with the same settings. Its
// replies are delivered by the service (at the end of a frame) whether or not
// the client still exists. The service belongs to the world, which outlives
// every component that could hold a client.

#include <chrono>
#include <string>

#include "engine/net/HttpService.h"

namespace engine {

class AsyncHttpClient {
 public:
  AsyncHttpClient(HttpService& service, std::chrono::milliseconds timeout)
      : service_(&service), timeout_(timeout) {}

  std::chrono::milliseconds timeout() const { return timeout_; }

  HttpService::RequestId Get(std::string url, HttpService::Callback callback);
  HttpService::RequestId Post(std::string url, std::string body, std::string contentType,
                              HttpService::Callback callback);

 private:
  HttpService* service_;
  std::chrono::milliseconds timeout_;
};

}  // namespace engine
