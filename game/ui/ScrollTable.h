// ScrollTable: a vertical list of rows of one height inside a scrolling view. Rows are plain
// interface rectangles made at run time under the view's descendant "Content", stacked from the
// top down; the height of "Content" follows the rows so the view scrolls over exactly them. A
// tap on a row raises OnRowTap with the index the row was made with. The rows are the children
// of "Content" in order; the table keeps no other list of them.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UIEvent.h"
#include "game/core/MegaBehavior.h"

class ScrollTable : public MegaBehavior {
  ENGINE_CLONEABLE(ScrollTable)

 public:
  class RowTapEvent : public engine::UIEvent<int> {};

  ScrollTable() = default;

  int rowsNumber = 0;
  float rowHeight = 10.0f;
  // Shown behind each new row when set.
  std::shared_ptr<engine::Sprite> rowBackground;
  // A layout preview of the scene editor; no effect in the running game.
  bool executeInEditMode = false;
  RowTapEvent OnRowTap;
  // The MegaObject of the descendant "Content": the parent of the rows.
  engine::Ref<::MegaObject> content;

  // Appends an empty row and returns its object (nullptr without "Content").
  engine::GameObject* AddRow();
  // Appends a row and moves `rowContent` into it, keeping its local values.
  engine::GameObject* AddRow(engine::GameObject* rowContent);
  // Removes the row at `index` at once and closes the gap; other indexes do nothing.
  void RemoveRow(int index);
  // The row at `rowIndex` (0-based), or nullptr outside the rows.
  engine::GameObject* GetRow(int rowIndex);
  // Removes every row: they leave "Content" at once and are destroyed at the end of the frame.
  void RemoveAllRows();
  // (width of "Content", rowHeight).
  engine::Vector2 GetRowSize();
  // Brings the rows in line with rowsNumber and rowHeight.
  void Actualize();
  // Makes one row object, not yet placed.
  ::MegaObject* CreateRow(int index);
  // Height of "Content" = rowHeight × rowsNumber, width unchanged.
  void ResizeContent();

  void Awake() override;
  void Start() override;
  void Update() override;

 protected:
  // A copy finds its own "Content" at creation.
  ScrollTable(const ScrollTable& other)
      : MegaBehavior(other),
        rowsNumber(other.rowsNumber),
        rowHeight(other.rowHeight),
        rowBackground(other.rowBackground),
        executeInEditMode(other.executeInEditMode),
        OnRowTap(other.OnRowTap) {}

 private:
  engine::GameObject* contentObject() const;
  void FindContent();
  void PlaceLast(engine::GameObject* row);
};
