/*
 * Maps each status to a fixed name; a value outside the enumeration gives an empty view instead of
 * failing.
 */
#include "game/net/RequestStatus.h"

std::string_view RequestStatusName(RequestStatus status) {
  switch (status) {
    case RequestStatus::OK:
      return "OK";
    case RequestStatus::NoConnection:
      return "NoConnection";
    case RequestStatus::ServerNotResponding:
      return "ServerNotResponding";
    case RequestStatus::BadRequest:
      return "BadRequest";
  }
  return "";
}
