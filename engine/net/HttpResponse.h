#pragma once

// What came of one HTTP exchange. Either the server answered (`failure` is
// None and `status` holds its code, whatever it is) or the exchange failed
// before an answer was complete (`status` is 0 and `error` says why).

#include <string>
#include <string_view>

namespace engine {

enum class HttpFailure {
  None,            // the server answered
  InvalidAddress,  // the address is not an absolute http or https address
  Connection,      // refused, unreachable, name not found, cut off or garbled mid-reply
  TimedOut,        // no complete answer within the request's time-out
  Tls,             // the secure connection could not be made or verified
  Cancelled,       // the transport was shut down before the answer came
  TooLarge,        // the reply body grew past the request's limit
};

struct HttpResponse {
  HttpFailure failure = HttpFailure::None;
  int status = 0;
  std::string body;
  std::string error;  // fixed text for a failure; empty when the server answered

  bool IsAnswered() const { return failure == HttpFailure::None; }
};

// The fixed error text of each failure ("" for None).
std::string_view HttpFailureText(HttpFailure failure);

// A response that failed with `failure` and its fixed text.
HttpResponse FailedResponse(HttpFailure failure);

}  // namespace engine
