#pragma once

// How a request to the game server ended.

#include <string_view>

enum class RequestStatus {
  OK = 0,
  NoConnection = 1,         // no server address, unreachable, or the time-out ran out
  ServerNotResponding = 2,  // an error code other than 400, or a reply that is not JSON
  BadRequest = 3,           // HTTP 400
};

// The status's own name ("OK", "NoConnection", ...), as the log shows it.
std::string_view RequestStatusName(RequestStatus status);
