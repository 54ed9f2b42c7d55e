/*
 * Lays out boxes with GridLayoutGroup and compares their centres with worked positions. The Grid
 * helper builds world, panel and layout; the tests then set the layout's fields, add cells and
 * either call Apply or run a frame, which does the layout by itself.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;

// A 300 x 200 panel at the canvas centre (pivot in the middle: its top left
// corner lies at (-150, 100) of its own space) with a grid of 100 x 50 cells.
struct Grid {
  testing_support::TestWorld world;
  GameObject* panel = nullptr;
  GridLayoutGroup* layout = nullptr;

  Grid() {
    panel = MakeBox(world, "Panel", MakeCanvas(world), {0, 0}, {300, 200}, false);
    layout = panel->AddComponent<GridLayoutGroup>();
    layout->cellSize = {100.0f, 50.0f};
  }
  GameObject* Cell(const std::string& name) {
    // Cells start far off and too small, so the expected position and size can come only from the
    // layout.
    return MakeBox(world, name, panel, {500.0f, 500.0f}, {10.0f, 10.0f});
  }
  static Vector2 At(GameObject* cell) {
    const Vector3 p = cell->transform()->localPosition();
    return {p.x, p.y};
  }
};

TEST(GridLayoutGroupTest, CellsFillRowsFromTheTopLeftAndSkipInactiveChildren) {
  // In the second case the first centre is x = -150 + 5 + 50 = -95, y = 100 - 5 - 25 = 70; the
  // next column adds 100 + 10, the next row subtracts 50 + 20. Zero columns, as in the third case,
  // gives a single column.
  const struct {
    int columns;
    float padding;
    Vector2 spacing;
    std::vector<Vector2> centres;  // of the active cells, in order
  } cases[] = {
      {2, 0.0f, {0.0f, 0.0f}, {{-100, 75}, {0, 75}, {-100, 25}}},
      {2, 5.0f, {10.0f, 20.0f}, {{-95, 70}, {15, 70}, {-95, 0}}},
      {0, 0.0f, {0.0f, 0.0f}, {{-100, 75}, {-100, 25}, {-100, -25}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("columns " + std::to_string(c.columns) + ", padding " + std::to_string(c.padding));
    Grid grid;
    grid.layout->columns = c.columns;
    grid.layout->padding = c.padding;
    grid.layout->spacing = c.spacing;
    GameObject* a = grid.Cell("A");
    GameObject* hidden = grid.Cell("Hidden");
    // An inactive child takes no slot: B stands in the second cell, and Hidden keeps its place.
    hidden->SetActive(false);
    GameObject* b = grid.Cell("B");
    GameObject* d = grid.Cell("C");
    grid.layout->Apply();
    const std::vector<GameObject*> cells = {a, b, d};
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(Grid::At(cells[i]), c.centres[i]) << cells[i]->name();
      EXPECT_EQ(RectOf(cells[i])->sizeDelta(), Vector2(100.0f, 50.0f));
    }
    EXPECT_EQ(Grid::At(hidden), Vector2(500.0f, 500.0f));
  }
}

TEST(GridLayoutGroupTest, ChildrenAddedOrRemovedInAFrameStandInPlaceAfterIt) {
  Grid grid;
  grid.layout->columns = 3;
  GameObject* first = grid.Cell("First");
  GameObject* second = grid.Cell("Second");
  grid.world.Frames(1);
  EXPECT_EQ(Grid::At(second), Vector2(0.0f, 75.0f));
  // With First inactive, Second moves up to the first cell and Third takes the one it left.
  first->SetActive(false);
  GameObject* third = grid.Cell("Third");
  grid.world.Frames(1);
  EXPECT_EQ(Grid::At(second), Vector2(-100.0f, 75.0f));
  EXPECT_EQ(Grid::At(third), Vector2(0.0f, 75.0f));
}

}  // namespace
}  // namespace engine
