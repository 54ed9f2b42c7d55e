// The player template's shape for tests of the third-person pieces: a root holding the body
// (input handler and controller) and the camera rig side by side.
#pragma once

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/character/ThirdPersonInput.h"
#include "engine/core/World.h"

namespace testing_support {

struct ThirdPersonPlayer {
  explicit ThirdPersonPlayer(engine::World& world) {
    engine::GameObject* root = world.CreateObject("Player");
    body = world.CreateObject("PlayerMain", root);
    handler = body->AddComponent<engine::ThirdPersonInput>();
    controller = body->AddComponent<engine::ThirdPersonController>();
    rig = world.CreateObject("ThirdPersonCamera", root)->AddComponent<engine::ThirdPersonCamera>();
  }

  engine::GameObject* body = nullptr;
  engine::ThirdPersonInput* handler = nullptr;
  engine::ThirdPersonController* controller = nullptr;
  engine::ThirdPersonCamera* rig = nullptr;
};

}  // namespace testing_support
