/*
 * Drives events, buttons, scroll views, texts, images and canvas groups in small test worlds and
 * reads their state back. The input tests write pointer steps with Script and the following
 * world.Run plays them, so results are read after that run. Two of the scroll tests share
 * TallScrollView, which owns the world its pointers lead into.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/UIEvent.h"
#include "support/InterfaceTestScene.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::RectOf;
using interface_test::Script;

TEST(UIEventTest, ListenersRunInOrderAndARaiseUsesTheListAsItWas) {
  UIEvent<int> event;
  std::vector<std::string> calls;
  UIEvent<int>::ListenerId second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(second);
    // Added during the raise, so it is not part of the list being called and "late" is absent from
    // the calls below.
    event.AddListener([&](int) { calls.push_back("late"); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7"}));
  // False because the first listener already removed it, although the raise in progress still
  // called it.
  EXPECT_FALSE(event.RemoveListener(second));
  // A null listener gets id 0, the same value that second starts from.
  EXPECT_EQ(event.AddListener(nullptr), 0u);
  UIEvent<> empty;
  empty.Invoke();
}

// A click needs both the button and the group above it to be interactable. The four taps leave the
// count at 1, 1, 1 and 2, as each switch is turned off by itself and then back on.
TEST(ButtonTest, ClickRaisesOnClickOnlyWhenInteractable) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* panel = MakeBox(world, "Panel", canvas, {0, 0}, {400, 400}, false);
  GameObject* go = MakeBox(world, "Button", panel, {0, 0});
  auto* button = go->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto tap = [&] {
    Script(world).Press({500, 500}).Next().Release().Next();
    world.Run(3, 0.02f);
  };
  tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  // The button itself is on again here, so the group on its parent is what blocks the tap.
  panel->AddComponent<CanvasGroup>()->SetInteractable(false);
  tap();
  EXPECT_EQ(clicks, 1);
  panel->GetComponent<CanvasGroup>()->SetInteractable(true);
  tap();
  EXPECT_EQ(clicks, 2);
}

// A 200 x 200 view over a 200 x 600 content hung from its top edge.
struct TallScrollView {
  // Holds the objects that scroll and c point to, so both pointers are valid only while this
  // struct lives.
  World world;
  ScrollRect* scroll = nullptr;
  RectTransform* c = nullptr;
  TallScrollView() {
    GameObject* canvas = MakeCanvas(world);
    GameObject* view = MakeBox(world, "Scroll View", canvas, {0, 0}, {200, 200});
    c = RectOf(world.CreateObject<RectTransform>("Content", view));
    // With anchor and pivot both at the top centre, y is the distance scrolled: 0 at the top and
    // 600 - 200 = 400 at the bottom.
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
  World& world = setup.world;
  ScrollRect* scroll = setup.scroll;
  RectTransform* c = setup.c;
  scroll->horizontal = false;

  // The pointer moves by (30, 120); with horizontal off the 30 is dropped and the content follows
  // by 120.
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
  EXPECT_EQ(world.caughtExceptionCount(), 0u);
}

// A child that takes the drag moves the content itself, not through the view: a clamped view
// still keeps a content taller than itself over it, and leaves a short one where code put it.
TEST(ScrollRectTest, ClampedViewPullsBackAContentMovedPastItsEdgesByOthers) {
  TallScrollView setup;
  World& world = setup.world;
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
  // A clamped tall content may rest at y from 0 to 400, so 900 comes back to 400 and -250 to 0,
  // while 150 stays. The short content and the unrestricted view keep the position they were
  // given.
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
    // Cleared after the case is set up, so that only events from the next frame are counted.
    changes.clear();
    world.Run(1, 0.02f);
    EXPECT_EQ(c->anchoredPosition(), k.expected) << k.what;
    // One event when the view had to move the content, none when it left it alone.
    EXPECT_EQ(changes.size(), k.expected == k.movedTo ? 0u : 1u) << k.what;
  }
}

TEST(ScrollRectTest, ADragOverAButtonInsideScrollsAndClicksNothing) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* view = MakeBox(world, "Scroll View", canvas, {0, 0}, {200, 200});
  GameObject* content = MakeBox(world, "Content", view, {0, 0}, {200, 600}, false);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = RectOf(content);
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  auto* button = MakeBox(world, "Row", content, {0, 0}, {200, 50})->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  // The press lands on the button, but the move of 50 turns it into a drag: the content goes up by
  // 50 and the release raises no click.
  Script(world).Press({500, 500}).Next().MoveTo({500, 550}).Next().Release();
  world.Run(3, 0.02f);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(RectOf(content)->anchoredPosition(), Vector2(0, 50));
}

TEST(TextTest, PlainAndRichTextsAreDistinctKindsAndMeasureVisibleCharacters) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  auto* plain = MakeBox(world, "Plain", canvas, {0, 0}, {100, 100}, false)->AddComponent<Text>();
  auto* rich = MakeBox(world, "Rich", canvas, {0, 0}, {100, 100}, false)->AddComponent<RichText>();
  EXPECT_EQ(plain->GetComponent<RichText>(), nullptr);
  EXPECT_EQ(rich->GetComponent<Text>(), nullptr);
  struct Case {
    std::string text;
    std::size_t plainLength;
    std::size_t richLength;
  };
  const std::vector<Case> cases = {
      {"", 0, 0},      {"Hello", 5, 5},  {"<color=#ff0000>Hi</color>", 25, 2},
      {"a < b", 5, 5}, {"Привет", 6, 6},
  };
  for (const auto& c : cases) {
    plain->SetText(c.text);
    rich->SetText(c.text);
    // The rich text hands back its source with the tags still in it; they are left out of the
    // visible length.
    EXPECT_EQ(rich->text(), c.text);
    EXPECT_EQ(plain->visibleLength(), c.plainLength) << c.text;
    EXPECT_EQ(rich->visibleLength(), c.richLength) << c.text;
  }
  rich->SetFontSize(20);
  rich->SetText("<b>abcd</b>");
  EXPECT_FLOAT_EQ(rich->preferredWidth(), 40.0f);
}

TEST(ImageTest, DefaultMaterialSpriteAndNativeSize) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* go = MakeBox(world, "Icon", canvas, {0, 0});
  // MakeBox has already put an Image on the box here, so the test fetches it and adds none.
  auto* image = go->GetComponent<Image>();
  EXPECT_TRUE(image->usesDefaultMaterial());
  EXPECT_TRUE(image->material()->IsImageDefault());
  auto custom = Material::Create("UI/Grey");
  image->SetMaterial(custom);
  EXPECT_EQ(image->material(), custom);
  image->SetMaterial(nullptr);
  // Setting null does not leave the image without a material: it goes back to its default one.
  EXPECT_EQ(image->material(), image->defaultMaterial());
  image->SetNativeSize();
  EXPECT_EQ(RectOf(go)->size(), Vector2(100, 100));
  image->SetSprite(Sprite::Create("icon", 64, 32));
  image->SetNativeSize();
  EXPECT_EQ(RectOf(go)->size(), Vector2(64, 32));
  image->SetFillAmount(1.5f);
  // The fill amount is a fraction with 1 as its upper limit, so 1.5 is stored as 1.
  EXPECT_EQ(image->fillAmount(), 1.0f);

  GameObject* copy = world.Instantiate(*go, canvas);
  auto* copied = copy->GetComponent<Image>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->sprite(), image->sprite());
  // The copy shares the sprite but has a default material of its own.
  EXPECT_NE(copied->defaultMaterial(), image->defaultMaterial());
}

TEST(CanvasGroupTest, AlphaMultipliesDownTheHierarchyAndIsClamped) {
  World world;
  GameObject* canvas = MakeCanvas(world);
  GameObject* outer = MakeBox(world, "Outer", canvas, {0, 0});
  GameObject* inner = MakeBox(world, "Inner", outer, {0, 0});
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  auto* group = inner->AddComponent<CanvasGroup>();
  group->SetAlpha(2.0f);
  EXPECT_EQ(group->alpha(), 1.0f);
  group->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
  group->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f);
}

}  // namespace
}  // namespace engine
