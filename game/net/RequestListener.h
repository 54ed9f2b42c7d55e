#pragma once

// Called once for every request sent to the game server, on the main thread.

#include <functional>

#include "game/net/ResponseData.h"

using RequestListener = std::function<void(ResponseData)>;
