#pragma once

// The game server's answer to one request, as a listener receives it.

#include <optional>
#include <string>

#include "game/net/RequestStatus.h"

struct ResponseData {
  RequestStatus status = RequestStatus::OK;
  int result = 0;
  std::optional<std::string> data;  // none until the reply sets it
};
