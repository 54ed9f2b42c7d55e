// A behaviour that writes down every trigger and collision report its object
// receives, for tests of physics and of what moves through it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace testing_support {

class ContactLog : public engine::Behaviour {
 public:
  // "enter <other object>", "exit <other object>", "hit <other object>".
  std::vector<std::string> lines;
  std::vector<engine::Collision> collisions;

  void OnTriggerEnter(engine::Collider& other) override {
    lines.push_back("enter " + other.gameObject()->name());
  }
  void OnTriggerExit(engine::Collider& other) override {
    lines.push_back("exit " + other.gameObject()->name());
  }
  void OnCollisionEnter(const engine::Collision& collision) override {
    lines.push_back("hit " + collision.gameObject()->name());
    collisions.push_back(collision);
  }
};

}  // namespace testing_support
