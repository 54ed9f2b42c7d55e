/*
 * Places cells by a running index that counts only active children with a rectangle transform, so
 * skipped ones leave no gap. LateUpdate repeats the whole pass, overwriting positions set on those
 * children elsewhere.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

GridLayoutGroup::~GridLayoutGroup() = default;

void GridLayoutGroup::Apply() {
  auto* own = dynamic_cast<RectTransform*>(transform());
  if (!own) return;
  const Rect area = own->rect();
  const int perRow = columns > 0 ? columns : 1;
  int index = 0;
  for (Transform* child : own->children()) {
    auto* cell = dynamic_cast<RectTransform*>(child);
    if (!cell || !cell->gameObject()->activeSelf()) continue;
    // With 3 columns, index 4 lands in column 1, row 1.
    const int column = index % perRow;
    const int row = index / perRow;
    ++index;
    cell->SetSizeDelta(cellSize);
    const Vector2 pivot = cell->pivot();
    const float x = area.xMin() + padding + static_cast<float>(column) * (cellSize.x + spacing.x) +
                    cellSize.x * pivot.x;
    // Rows run downwards: with yMax 100, padding 10, cell height 50 and pivot 0.5, row 0 puts the
    // pivot at 65.
    const float y = area.yMax() - padding - static_cast<float>(row) * (cellSize.y + spacing.y) -
                    cellSize.y * (1.0f - pivot.y);
    cell->SetLocalPosition({x, y, cell->localPosition().z});
  }
}

void GridLayoutGroup::LateUpdate() {
  Apply();
}

}  // namespace engine
