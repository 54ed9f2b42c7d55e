#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;
using interface_test::Script;

// A 200 x 200 view over a 200 x 600 content hung from its top edge.
struct TallScrollView {
  testing_support::TestWorld world;
  ScrollRect* scroll = nullptr;
  RectTransform* c = nullptr;
  TallScrollView() {
    GameObject* canvas = MakeCanvas(world);
    GameObject* view = MakeBox(world, "Scroll View", canvas, {0, 0}, {200, 200});
    c = RectOf(world.CreateObject<RectTransform>("Content", view));
    c->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    c->SetPivot({0.5f, 1.0f});
    c->SetSizeDelta({200, 600});
    c->SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = c;
  }
};

TEST(ScrollRectTest, DraggingMovesTheContentWithinItsEdges) {
  TallScrollView setup;
  testing_support::TestWorld& world = setup.world;
  ScrollRect* scroll = setup.scroll;
  RectTransform* c = setup.c;
  scroll->horizontal = false;

  Script(world).Press({500, 500}).Next().MoveTo({530, 620}).Next().Release();
  world.Run(3, 0.02f);
  EXPECT_EQ(c->anchoredPosition(), Vector2(0, 120));

  scroll->ScrollBy({0, 1000});  // past the bottom edge: the bottom stops at the view's bottom
  EXPECT_EQ(c->anchoredPosition(), Vector2(0, 400));
  scroll->ScrollBy({0, -1000});  // past the top edge
  EXPECT_EQ(c->anchoredPosition(), Vector2(0, 0));
  c->SetSizeDelta({200, 50});  // shorter than the view: stays at the top
  scroll->ScrollBy({0, 30});
  EXPECT_EQ(c->anchoredPosition(), Vector2(0, 0));
}

// A child that takes the drag moves the content itself, not through the view: a clamped view
// still keeps a content taller than itself over it, and leaves a short one where code put it.
TEST(ScrollRectTest, ClampedViewPullsBackAContentMovedPastItsEdgesByOthers) {
  TallScrollView setup;
  testing_support::TestWorld& world = setup.world;
  ScrollRect* scroll = setup.scroll;
  RectTransform* c = setup.c;
  std::vector<Vector2> changes;
  scroll->onValueChanged.AddListener([&](Vector2 p) { changes.push_back(p); });
  world.Run(1, 0.02f);
  EXPECT_TRUE(changes.empty());  // resting inside its edges: nothing to do

  struct Case {
    const char* what;
    ScrollRect::MovementType movement;
    Vector2 movedTo, sizeDelta, expected;
  };
  const Case cases[] = {
      {"past the bottom", ScrollRect::MovementType::Clamped, {0, 900}, {200, 600}, {0, 400}},
      {"past the top", ScrollRect::MovementType::Clamped, {0, -250}, {200, 600}, {0, 0}},
      {"inside", ScrollRect::MovementType::Clamped, {0, 150}, {200, 600}, {0, 150}},
      {"short content", ScrollRect::MovementType::Clamped, {0, -30}, {200, 50}, {0, -30}},
      {"unrestricted", ScrollRect::MovementType::Unrestricted, {0, 900}, {200, 600}, {0, 900}},
  };
  for (const Case& k : cases) {
    scroll->movementType = k.movement;
    c->SetSizeDelta(k.sizeDelta);
    c->SetAnchoredPosition(k.movedTo);
    changes.clear();
    world.Run(1, 0.02f);
    EXPECT_EQ(c->anchoredPosition(), k.expected) << k.what;
    EXPECT_EQ(changes.size(), k.expected == k.movedTo ? 0u : 1u) << k.what;
  }
}

TEST(ScrollRectTest, ADragOverAButtonInsideScrollsAndClicksNothing) {
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* view = MakeBox(world, "Scroll View", canvas, {0, 0}, {200, 200});
  GameObject* content = MakeBox(world, "Content", view, {0, 0}, {200, 600}, false);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = RectOf(content);
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  auto* button = MakeBox(world, "Row", content, {0, 0}, {200, 50})->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Script(world).Press({500, 500}).Next().MoveTo({500, 550}).Next().Release();
  world.Run(3, 0.02f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(RectOf(content)->anchoredPosition(), Vector2(0, 50));
}

}  // namespace
}  // namespace engine
