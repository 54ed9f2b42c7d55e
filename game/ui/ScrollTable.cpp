/*
 * Builds, stacks and removes the rows under "Content", with rowsNumber as the wanted count and the
 * child list as the real one. Actualize brings the two into line, while AddRow, RemoveRow and
 * RemoveAllRows change both together. Row i gets y = -rowHeight × i, and ResizeContent follows a
 * change of the count so that the scroll range fits. Until "Content" is found, the methods that
 * add, remove or fetch rows do nothing.
 */
#include "game/ui/ScrollTable.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MegaObject.h"
#include "game/ui/ClickHandler.h"

namespace {

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// need a single test.
engine::RectTransform* RectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

}  // namespace

engine::GameObject* ScrollTable::contentObject() const {
  ::MegaObject* c = content.get();
  return c ? c->gameObject() : nullptr;
}

void ScrollTable::FindContent() {
  content = GetMegaChild("Content", gameObject());
}

void ScrollTable::Awake() {
  world().log().Info("AWAKE");
  content = GetMegaChild("Content");
  if (content) Actualize();
}

void ScrollTable::Start() {
  if (!content) FindContent();
}

void ScrollTable::Update() {
  // Repeats the search in frames where the reference is empty; this stores the reference but
  // builds no rows.
  if (!content) FindContent();
}

::MegaObject* ScrollTable::CreateRow(int index) {
  engine::GameObject* row =
      world().CreateObject<engine::RectTransform>("Row" + std::to_string(index));
  auto* mega = row->AddComponent<::MegaObject>();
  engine::RectTransform* rt = RectOf(row);
  engine::RectTransform* own = RectOf(gameObject());
  // With anchors and pivot at the top centre, an anchored y of 0 is the parent's top edge, and
  // lower rows get negative values.
  rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rt->SetPivot({0.5f, 1.0f});
  rt->SetSizeDelta({own ? own->rect().width : 0.0f, rowHeight});
  if (rowBackground) row->AddComponent<engine::Image>()->SetSprite(rowBackground);
  // The row reports the index it was made with, for its whole life.
  auto* click = row->AddComponent<ClickHandler>();
  // The listener keeps a Ref and tests it at each tap, so a tap after the table is gone does
  // nothing.
  engine::Ref<ScrollTable> table = this;
  click->onClick.AddListener([table, index](engine::PointerEventData&) {
    if (ScrollTable* t = table.get()) t->OnRowTap.Invoke(index);
  });
  return mega;
}

void ScrollTable::PlaceLast(engine::GameObject* row) {
  engine::GameObject* parent = contentObject();
  // Parented first, so the count below includes this row: as third child with rowHeight 10 it
  // lands at y = -10 × (3 - 1) = -20.
  row->SetParent(parent, false);
  const float n = static_cast<float>(parent->childCount());
  RectOf(row)->SetAnchoredPosition({0.0f, -rowHeight * (n - 1.0f)});
}

engine::GameObject* ScrollTable::AddRow() {
  engine::GameObject* parent = contentObject();
  if (!parent) return nullptr;
  // Raised before ResizeContent, which reads it. The new row's index is the child count before it
  // joins, hence its 0-based position at that moment.
  rowsNumber += 1;
  ::MegaObject* row = CreateRow(static_cast<int>(parent->childCount()));
  PlaceLast(row->gameObject());
  ResizeContent();
  return row->gameObject();
}

engine::GameObject* ScrollTable::AddRow(engine::GameObject* rowContent) {
  engine::GameObject* row = AddRow();
  if (row && rowContent) rowContent->SetParent(row, false);
  return row;
}

void ScrollTable::RemoveRow(int index) {
  engine::GameObject* parent = contentObject();
  if (!parent || index < 0 || index >= rowsNumber) return;
  rowsNumber -= 1;
  // The row leaves the child list at once, so the loop below already finds the later rows one
  // index lower.
  if (engine::GameObject* row = parent->GetChild(static_cast<std::size_t>(index))) {
    world().DestroyImmediate(row);
  }
  for (int i = 0; i < rowsNumber; ++i) {
    engine::GameObject* row = parent->GetChild(static_cast<std::size_t>(i));
    if (!row) break;
    row->transform()->SetLocalPosition({0.0f, -rowHeight * static_cast<float>(i), 0.0f});
  }
  ResizeContent();
}

engine::GameObject* ScrollTable::GetRow(int rowIndex) {
  engine::GameObject* parent = contentObject();
  if (!parent || rowIndex < 0) return nullptr;
  return parent->GetChild(static_cast<std::size_t>(rowIndex));
}

void ScrollTable::RemoveAllRows() {
  engine::GameObject* parent = contentObject();
  if (!parent) return;
  // Deferred destruction leaves the child list unchanged during this walk; DetachChildren then
  // empties it, so a following AddRow starts again at index 0.
  for (std::size_t i = 0; i < parent->childCount(); ++i) world().Destroy(parent->GetChild(i));
  parent->transform()->DetachChildren();
  rowsNumber = 0;
  ResizeContent();
}

engine::Vector2 ScrollTable::GetRowSize() {
  return {GetSize(contentObject()).x, rowHeight};
}

void ScrollTable::ResizeContent() {
  if (engine::RectTransform* rt = RectOf(contentObject())) {
    rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                  rowHeight * static_cast<float>(rowsNumber));
  }
}

void ScrollTable::Actualize() {
  engine::GameObject* parent = contentObject();
  if (!parent) return;
  // A negative count from a scene means no rows, not "destroy past the end".
  if (rowsNumber < 0) rowsNumber = 0;
  const auto wanted = static_cast<std::size_t>(rowsNumber);
  const std::size_t have = parent->childCount();
  const std::string countLine =
      "ROWS NUM: " + std::to_string(rowsNumber) + "  " + std::to_string(have);
  if (have < wanted) {
    world().log().Info(countLine);
    // Only the missing rows are made: with 2 present and 5 wanted, indexes 2, 3 and 4 are
    // appended.
    for (std::size_t index = have; index < wanted; ++index) {
      PlaceLast(CreateRow(static_cast<int>(index))->gameObject());
    }
    ResizeContent();
  } else if (have > wanted) {
    world().log().Info(countLine);
    // Surplus rows go from the end, so the kept ones hold their positions. Each immediate destroy
    // lowers childCount, which is what ends the loop.
    while (parent->childCount() > wanted) {
      world().DestroyImmediate(parent->GetChild(parent->childCount() - 1));
    }
    ResizeContent();
  }
  if (parent->childCount() == 0) return;
  engine::GameObject* first = parent->GetChild(0);
  engine::RectTransform* firstRect = RectOf(first);
  // The first row stands for all of them: when its height already matches rowHeight, resizing and
  // restacking are skipped.
  if (firstRect && engine::Approximately(firstRect->rect().height, rowHeight)) return;
  print("ROW", rowsNumber, rowHeight, GetSize(first));
  for (int i = 0; i < rowsNumber; ++i) {
    engine::GameObject* row = parent->GetChild(static_cast<std::size_t>(i));
    if (!row) break;
    if (engine::RectTransform* rt = RectOf(row)) {
      rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, rowHeight);
    }
    row->transform()->SetLocalPosition({0.0f, -rowHeight * static_cast<float>(i), 0.0f});
  }
  ResizeContent();
}
