// The world's own network service: delivered at every end of frame, each
// callback through the world's guard.

#include "engine/core/World.h"
#include "engine/net/HttpService.h"

namespace engine {

HttpService::HttpService(World& world) {
  guard_ = [&world](const std::function<void()>& callback) {
    world.Guard(nullptr, "HTTP completion", callback);
  };
  // The service lives as long as the world, so the system may hold it.
  world.AddSystem(FramePhase::EndOfFrame, [this](World&) { Deliver(); });
}

}  // namespace engine
