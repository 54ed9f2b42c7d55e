// A body that walks through triggers and gates in tests of the level
// furniture: a box standing on the ground at its position and a kinematic
// body, moved by its transform 0.1 a frame.
#pragma once

#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestWorld.h"

namespace testing_support {

inline engine::GameObject* MakeWalker(engine::World& world, const std::string& name,
                                      const std::string& tag, const engine::Vector3& at) {
  engine::GameObject* body = world.CreateObject(name);
  body->SetTag(tag);
  body->transform()->SetPosition(at);
  auto* box = body->AddComponent<engine::BoxCollider>();
  box->SetSize({0.8f, 1.8f, 0.8f});
  box->SetCenter({0.0f, 0.9f, 0.0f});
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  return body;
}

// Moves `who` along z to `z`, a frame per step, then lets `settle` frames
// pass for what happens after (a gate that closes behind).
inline void WalkAlongZ(TestWorld& world, engine::GameObject* who, float z, int settle = 2) {
  const float step = z > who->transform()->position().z ? 0.1f : -0.1f;
  while ((z - who->transform()->position().z) * step > 0.0f) {
    who->transform()->Translate({0.0f, 0.0f, step}, engine::Space::World);
    world.Frames(1);
  }
  world.Frames(settle);
}

}  // namespace testing_support
