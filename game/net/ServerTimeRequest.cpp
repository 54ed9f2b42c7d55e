/*
 * Fetches the server's clock with one GET and keeps the outcome in a shared object. Send creates
 * that object, gives it to the HTTP callback and returns it. Read then moves it from Pending to a
 * final outcome, which the caller learns through done or by polling isDone.
 */
#include "game/net/ServerTimeRequest.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/json/Json.h"
#include "engine/net/HttpService.h"

std::string ServerTimeRequest::Address(std::string_view host) {
  return std::string(host) + "test.php?type=server_time";
}

std::shared_ptr<ServerTimeRequest> ServerTimeRequest::Send(engine::World& world,
                                                           std::string_view host,
                                                           std::chrono::milliseconds timeout,
                                                           Callback done) {
  auto request = std::make_shared<ServerTimeRequest>();
  if (host.empty()) {
    engine::HttpResponse none;
    none.failure = engine::HttpFailure::Connection;
    none.error = "No server address";
    // Going through Read gives the same ConnectionError as a real failure. Here done runs before
    // Send has returned the pointer, so a callback must use its argument.
    request->Read(none);
    if (done) done(*request);
    return request;
  }
  engine::HttpRequest http;
  http.method = engine::HttpMethod::Get;
  http.url = Address(host);
  http.timeout = timeout;
  // The callback shares ownership of the request, so the caller may drop the returned pointer and
  // still get its call.
  world.GetService<engine::HttpService>().Send(
      std::move(http), [request, done = std::move(done)](const engine::HttpResponse& response) {
        request->Read(response);
        if (done) done(*request);
      });
  return request;
}

void ServerTimeRequest::Read(const engine::HttpResponse& response) {
  // Stored ahead of the checks, so failed outcomes carry the HTTP status too.
  httpStatus_ = response.status;
  if (response.failure == engine::HttpFailure::TooLarge) {
    outcome_ = Outcome::BadReply;
    error_ = response.error;
    return;
  }
  if (!response.IsAnswered()) {
    outcome_ = Outcome::ConnectionError;
    error_ = response.error;
    return;
  }
  if (response.status < 200 || response.status >= 300) {
    outcome_ = Outcome::ProtocolError;
    error_ = "HTTP " + std::to_string(response.status);
    return;
  }
  const auto json = engine::ParseJson(response.body);
  const engine::JsonView reply(json);
  const engine::JsonView time = reply["server_time"];
  // A value that does not convert reads as whichever default is asked for,
  // so two different defaults tell a number from anything else.
  const bool isNumber = time.Exists() && time.AsInt64(0) == time.AsInt64(-1);
  // A value that does not convert reads as 0 and then as -1, so it is refused; 1700000000 reads
  // the same twice and passes.
  if (!reply.IsObject() || !isNumber) {
    outcome_ = Outcome::BadReply;
    error_ = "Reply without server_time";
    return;
  }
  serverTime_ = time.AsInt64();
  result_ = reply["result"].AsInt();
  outcome_ = Outcome::OK;
}
