/*
 * Checks a table that stacks rows under a "Content" object, sizes that object to the rows and
 * reports taps by row index. Build lays out the scene and lets the table adjust the rows it finds;
 * the tests then add, remove and tap rows. A row's place on screen and its reported index are
 * separate things, and they part once a row is removed.
 */
#include "game/ui/ScrollTable.h"

#include <gtest/gtest.h>

#include "game/core/MegaObject.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;
using interface_test::Script;

// A table of 300 × 500 at the canvas centre (top edge at screen y 750) with its rows' parent
// "Content" under "Viewport", pivot and anchors at the table's top centre.
class ScrollTableTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  engine::GameObject* canvas = MakeCanvas(world);
  engine::GameObject* tableObject = nullptr;
  engine::GameObject* content = nullptr;
  ScrollTable* table = nullptr;

  // The table's fields are set after AddComponent but inside the BeginBuild and EndBuild pair, so
  // its creation step already sees them when it trims or adds rows.
  void Build(int rowsNumber, int rowsInScene = 0, float rowHeight = 50.0f) {
    world.BeginBuild();
    tableObject = MakeBox(world, "Table", canvas, {0, 0}, {300, 500}, false);
    engine::GameObject* viewport =
        MakeBox(world, "Viewport", tableObject, {0, 0}, {300, 500}, false);
    content = world.CreateObject<engine::RectTransform>("Content", viewport);
    engine::RectTransform* c = RectOf(content);
    c->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    c->SetPivot({0.5f, 1.0f});
    // With anchors spanning the parent's width, a zero x gives the full 300. The odd height 123
    // shows whether the table has touched the content.
    c->SetSizeDelta({0.0f, 123.0f});
    c->SetAnchoredPosition({0, 0});
    for (int i = 0; i < rowsInScene; ++i) {
      engine::GameObject* row =
          world.CreateObject<engine::RectTransform>("Scene row " + std::to_string(i), content);
      // The height of 20 differs from the row heights in use, so a corrected row can be told from
      // an untouched one.
      RectOf(row)->SetSizeDelta({300, 20});
    }
    table = tableObject->AddComponent<ScrollTable>();
    table->rowsNumber = rowsNumber;
    table->rowHeight = rowHeight;
    table->rowBackground = engine::Sprite::Create("row", 16, 16);
    world.EndBuild();
  }
  float ContentHeight() { return RectOf(content)->size().y; }
  float RowY(std::size_t i) { return RectOf(content->GetChild(i))->anchoredPosition().y; }
  // Taps the middle column at each screen height and returns the reported indices. With rows 50
  // high, the row at place i covers y from 750 − 50i down to 700 − 50i.
  std::vector<int> TapRows(const std::vector<float>& screenYs) {
    std::vector<int> taps;
    auto id = table->OnRowTap.AddListener([&](int index) { taps.push_back(index); });
    for (float y : screenYs) {
      Script(world).Press({500, y}).Next().Release().Next();
      world.Run(2, 0.02f);
    }
    // The listener writes to the local vector by reference, so it has to go before this method
    // returns.
    table->OnRowTap.RemoveListener(id);
    return taps;
  }
};

TEST_F(ScrollTableTest, RowsStackFromTheTopAndContentFollowsTheirHeight) {
  Build(0);
  EXPECT_EQ(ContentHeight(), 123.0f);  // untouched until a row operation
  EXPECT_TRUE(world.log().Contains("AWAKE"));
  for (int i = 0; i < 3; ++i) table->AddRow();
  ASSERT_EQ(content->childCount(), 3u);
  EXPECT_EQ(content->GetChild(0)->name(), "Row0");
  EXPECT_EQ(content->GetChild(2)->name(), "Row2");
  EXPECT_EQ(RowY(0), 0.0f);
  EXPECT_EQ(RowY(1), -50.0f);
  EXPECT_EQ(RowY(2), -100.0f);
  EXPECT_EQ(table->rowsNumber, 3);
  EXPECT_EQ(ContentHeight(), 150.0f);
  EXPECT_EQ(RectOf(content)->size().x, 300.0f);
  engine::RectTransform* row = RectOf(content->GetChild(1));
  EXPECT_EQ(row->size(), Vector2(300, 50));
  // The pivot is at the top edge, which is why row i sits at exactly −50i and the first at 0.
  EXPECT_EQ(row->pivot(), Vector2(0.5f, 1.0f));
  EXPECT_EQ(row->anchorMin(), Vector2(0.5f, 1.0f));
  EXPECT_NE(content->GetChild(1)->GetComponent<MegaObject>(), nullptr);
  EXPECT_EQ(table->GetRowSize(), Vector2(300, 50));
  table->RemoveAllRows();
  EXPECT_EQ(content->childCount(), 0u);
  EXPECT_EQ(ContentHeight(), 0.0f);
}

TEST_F(ScrollTableTest, TapsReportTheCreationIndexAfterARemoval) {
  Build(0);
  for (int i = 0; i < 3; ++i) table->AddRow();
  table->RemoveRow(1);
  ASSERT_EQ(content->childCount(), 2u);
  EXPECT_EQ(content->GetChild(1)->name(), "Row2");
  EXPECT_EQ(RowY(0), 0.0f);
  // Row2 has moved up into the gap, from −100 to −50, but keeps its name.
  EXPECT_EQ(RowY(1), -50.0f);
  EXPECT_EQ(ContentHeight(), 100.0f);
  // 725 hits the first row and 675 the second, which still reports 2; 600 lies below the content's
  // new bottom edge at 650 and reports nothing.
  EXPECT_EQ(TapRows({725, 675, 600}), (std::vector<int>{0, 2}));
}

TEST_F(ScrollTableTest, AfterRemoveAllRowsTheNextRowIsIndexZeroAgain) {
  Build(0);
  table->AddRow();
  table->AddRow();
  engine::Ref<engine::GameObject> old = content->GetChild(0);
  table->RemoveAllRows();
  engine::GameObject* fresh = table->AddRow();
  EXPECT_EQ(fresh->name(), "Row0");
  EXPECT_TRUE(old);  // still there until the end of the frame
  world.Step(0.02f);
  EXPECT_FALSE(old);
  // The tap comes after the old rows are really gone, so just the fresh row can answer.
  EXPECT_EQ(TapRows({725}), (std::vector<int>{0}));
}

TEST_F(ScrollTableTest, RemoveRowOutsideTheRowsChangesNothing) {
  Build(0);
  table->AddRow();
  table->AddRow();
  // One below the first index, one past the last, and one far outside.
  for (int index : {-1, 2, 7}) {
    table->RemoveRow(index);
    EXPECT_EQ(content->childCount(), 2u) << index;
    EXPECT_EQ(table->rowsNumber, 2) << index;
  }
  EXPECT_EQ(table->GetRow(-1), nullptr);
  EXPECT_EQ(table->GetRow(2), nullptr);
  EXPECT_EQ(table->GetRow(1), content->GetChild(1));
}

TEST_F(ScrollTableTest, AddRowMovesTheRowContentIn) {
  Build(0);
  engine::GameObject* label = world.CreateObject<engine::RectTransform>("Label", canvas);
  label->transform()->SetLocalPosition({7, 8, 0});
  engine::GameObject* row = table->AddRow(label);
  EXPECT_EQ(label->parent(), row);
  // The local position is kept, not the place on screen, so the label shifts along with its new
  // parent.
  EXPECT_EQ(label->transform()->localPosition(), Vector3(7, 8, 0));
}

TEST_F(ScrollTableTest, CreationTrimsTheSceneRowsToRowsNumberAndFixesTheirHeight) {
  Build(2, 5, 40.0f);
  // The surplus rows are already gone from the content without a world step, and the first two are
  // the ones kept.
  ASSERT_EQ(content->childCount(), 2u);
  EXPECT_EQ(content->GetChild(1)->name(), "Scene row 1");
  EXPECT_EQ(ContentHeight(), 80.0f);
  EXPECT_EQ(RectOf(content->GetChild(1))->size(), Vector2(300, 40));
  EXPECT_EQ(content->GetChild(1)->transform()->localPosition(), Vector3(0, -40, 0));
  EXPECT_TRUE(world.log().Contains("ROWS NUM: 2  5"));
  EXPECT_TRUE(world.log().Contains("ROW, 2, 40, "));
}

TEST_F(ScrollTableTest, CreationMakesMissingRows) {
  Build(3, 1);
  ASSERT_EQ(content->childCount(), 3u);
  // Numbering goes on after the scene row, so the first added row is Row1.
  EXPECT_EQ(content->GetChild(1)->name(), "Row1");
  EXPECT_EQ(RowY(2), -100.0f);
  EXPECT_EQ(ContentHeight(), 150.0f);
}

TEST(ScrollTableWithoutContentTest, DoesNothingAndLooksForContentLater) {
  testing_support::TestWorld world;
  engine::GameObject* canvas = MakeCanvas(world);
  engine::GameObject* go = MakeBox(world, "Table", canvas, {0, 0}, {300, 500}, false);
  auto* table = go->AddComponent<ScrollTable>();
  EXPECT_EQ(table->AddRow(), nullptr);
  EXPECT_EQ(table->rowsNumber, 0);
  table->RemoveAllRows();
  // Here the content is a direct child of the table, without a viewport between them; the next
  // step finds it.
  world.CreateObject<engine::RectTransform>("Content", go);
  world.Step(0.02f);
  EXPECT_TRUE(table->content);
  EXPECT_NE(table->AddRow(), nullptr);
}

}  // namespace
