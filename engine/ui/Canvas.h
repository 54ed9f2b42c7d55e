// Canvas: the root of an interface drawn over the screen. Its rectangle has the canvas size in
// interface units; one interface unit is `scaleFactor` screen pixels, and the canvas covers the
// screen from its bottom-left corner, so world positions under a root canvas are screen pixels.
// Unless a size is set, a canvas takes the device's screen size divided by its scale factor.
//
// Canvases take part in the pointer driver: root canvases are hit-tested in sorting order (a
// higher order lies above), canvases of equal order in creation order (later above). A canvas
// under another canvas is part of that canvas's tree.
#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform;
class World;

class Canvas : public Behaviour {
  ENGINE_CLONEABLE(Canvas)

 public:
  Canvas() = default;
  ~Canvas() override;

  // The canvas size in interface units.
  Vector2 size() const;
  void SetSize(const Vector2& size);
  // Back to following the screen size.
  void ClearSize();
  float scaleFactor() const { return scaleFactor_; }
  // Factors of 0 or less are refused (kept as they were).
  void SetScaleFactor(float factor);
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // No canvas above it.
  bool isRootCanvas() const;
  RectTransform* rectTransform() const;

  // Puts the canvas's rectangle over the screen again (after the screen or the size changed).
  void ApplyLayout();

  // "The first canvas in the scene": the first canvas on an active object in the world's lookup
  // order (scenes in load order, hierarchy pre-order), or nullptr.
  static Canvas* First(World& world);

  void Awake() override;
  void OnEnable() override;

 protected:
  Canvas(const Canvas& other)
      : Behaviour(other),
        size_(other.size_),
        scaleFactor_(other.scaleFactor_),
        sortingOrder_(other.sortingOrder_) {}

 private:
  std::optional<Vector2> size_;
  float scaleFactor_ = 1.0f;
  int sortingOrder_ = 0;
};

}  // namespace engine
