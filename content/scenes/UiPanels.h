#pragma once

// The interface boxes the window builders lay out: an empty rectangle, a
// text, a picture and a button, each centred at `at` from its parent's middle
// with the given size; and the plain animations of their parts.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class AnimatorController;
class GameObject;
class World;
}  // namespace engine

class UiPanels {
 public:
  static engine::GameObject* Panel(engine::World& world, const std::string& name,
                                   engine::GameObject* parent, engine::Vector2 size,
                                   engine::Vector2 at = {0.0f, 0.0f});
  // A text that lets the pointer through.
  static engine::GameObject* Label(engine::World& world, const std::string& name,
                                   engine::GameObject* parent, engine::Vector2 size,
                                   engine::Vector2 at = {0.0f, 0.0f});
  // An image that lets the pointer through.
  static engine::GameObject* Picture(engine::World& world, const std::string& name,
                                     engine::GameObject* parent, engine::Vector2 size,
                                     engine::Vector2 at = {0.0f, 0.0f});
  // An image with a button that calls `press` on a tap inside it.
  static engine::GameObject* Button(engine::World& world, const std::string& name,
                                    engine::GameObject* parent, engine::Vector2 size,
                                    engine::Vector2 at, std::function<void()> press);
  // An animator controller named `name` of one layer: "Idle" loops, then each
  // of `states` plays once over `length` seconds and stays.
  static std::shared_ptr<engine::AnimatorController> Clips(
      const std::string& name, std::initializer_list<const char*> states, float length);
};
