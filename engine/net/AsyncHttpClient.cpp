/*
 * Turns GET and POST calls into requests that carry the client's one time-out and hands them to
 * the shared service, whose request id is returned so the caller can cancel.
 */
#include "engine/net/AsyncHttpClient.h"

#include <utility>

namespace engine {

HttpService::RequestId AsyncHttpClient::Get(std::string url, HttpService::Callback callback) {
  HttpRequest request;
  request.method = HttpMethod::Get;
  request.url = std::move(url);
  // Zero here means no bound: the service then gives the request no deadline.
  request.timeout = timeout_;
  return service_->Send(std::move(request), std::move(callback));
}

HttpService::RequestId AsyncHttpClient::Post(std::string url, std::string body,
                                             std::string contentType,
                                             HttpService::Callback callback) {
  HttpRequest request;
  request.method = HttpMethod::Post;
  request.url = std::move(url);
  request.body = std::move(body);
  request.contentType = std::move(contentType);
  request.timeout = timeout_;
  return service_->Send(std::move(request), std::move(callback));
}

}  // namespace engine
