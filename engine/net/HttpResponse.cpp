/*
 * Maps each failure to its fixed text and builds failed responses from it.
 */
#include "engine/net/HttpResponse.h"

namespace engine {

std::string_view HttpFailureText(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None:
      return "";
    case HttpFailure::InvalidAddress:
      return "Invalid address";
    case HttpFailure::Connection:
      return "Cannot connect to destination host";
    case HttpFailure::TimedOut:
      return "Request timeout";
    case HttpFailure::Tls:
      return "Secure connection failed";
    case HttpFailure::Cancelled:
      return "Request cancelled";
    case HttpFailure::TooLarge:
      return "Reply too large";
  }
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "";
}

HttpResponse FailedResponse(HttpFailure failure) {
  HttpResponse response;
  response.failure = failure;
  // The status stays 0 and the body empty, so only failure and error tell what happened.
  response.error = std::string(HttpFailureText(failure));
  return response;
}

}  // namespace engine
