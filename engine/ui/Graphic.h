// Graphic: the base of everything the interface draws (images and texts). It has a colour and
// the flag that makes it a pointer target: the pointer driver hits only enabled graphics with
// that flag whose rectangle holds the pointer.
#pragma once

#include <cstddef>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {

class Canvas;
class RectTransform;
class World;

class Graphic : public Behaviour {
 public:
  ~Graphic() override;

  const Color& color() const { return color_; }
  virtual void SetColor(const Color& color) { color_ = color; }
  // "Is a pointer target".
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target);

  // The object's rectangle transform, or nullptr when the object has a plain transform.
  RectTransform* rectTransform() const;
  // The nearest canvas on this object or above it, or nullptr.
  Canvas* canvas() const;

  // Enabled graphics are known to the pointer driver; a kind that overrides these steps calls
  // them first.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  Graphic() = default;
  Graphic(const Graphic& other)
      : Behaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_) {}

 private:
  friend class EventSystem;
  static constexpr std::size_t kNotRegistered = static_cast<std::size_t>(-1);

  Color color_ = Color::White();
  bool raycastTarget_ = true;
  std::size_t registryIndex_ = kNotRegistered;
  World* registeredWith_ = nullptr;
};

}  // namespace engine
