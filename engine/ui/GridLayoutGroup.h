// GridLayoutGroup: lays the active children of its object out in a grid of equal cells, row by
// row from the top left corner of its rectangle: `columns` cells a row, `spacing` between them,
// `padding` from the edges. Every child gets the cell's size. The layout is made again after
// each frame's updates, like a canvas rebuild, so children added or removed in a frame stand in
// place before the next frame's input; Apply() makes it at once.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class GridLayoutGroup : public Behaviour {
  ENGINE_CLONEABLE(GridLayoutGroup)

 public:
  GridLayoutGroup() = default;
  ~GridLayoutGroup() override;

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  float padding = 0.0f;
  // Cells a row; 0 or less counts as 1.
  int columns = 1;

  // Puts every active child in its cell now.
  void Apply();

  void LateUpdate() override;

 protected:
  GridLayoutGroup(const GridLayoutGroup& other) = default;
};

}  // namespace engine
