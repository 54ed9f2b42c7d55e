/*
 * Plays scripted pointer input through the frames of a test world and checks which callbacks the
 * event system delivers, in what order, and which object a raycast hits. A script is queued first
 * and takes effect as frames run, one step per Next, so a test can stop between steps to change
 * the scene. Probes write "name:event" to a log shared with the fixture; comparing the whole log
 * also proves that nothing else was sent. LiftedCell and DropSlot act out an inventory drag, and
 * the RaycastTest cases ask for hits directly, without a script.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::PointerProbe;
using interface_test::Script;
using Log = std::vector<std::string>;

constexpr float kDt = 0.02f;

class PointerDriverTest : public ::testing::Test {
 protected:
  // Must stay the first member, since the initialiser of canvas uses it.
  testing_support::TestWorld world;
  // Shared with the probes: this member is destroyed before world, so their own shares keep the
  // log alive until they are gone.
  std::shared_ptr<Log> log = std::make_shared<Log>();
  GameObject* canvas = MakeCanvas(world);

  // A box with a probe; screen point of its centre is (500 + at.x, 500 + at.y).
  GameObject* Probe(const std::string& name, Vector2 at, GameObject* parent = nullptr) {
    GameObject* go = MakeBox(world, name, parent ? parent : canvas, at);
    go->AddComponent<PointerProbe>(log);
    return go;
  }
  void Frames(int n) { world.Run(n, kDt); }
};

TEST_F(PointerDriverTest, TapDeliversDownInitUpClick) {
  Probe("A", {0, 0});
  // Frame 1 brings down and init, frame 2 up and click; the third frame shows that nothing
  // follows.
  Script(world).Press({500, 500}).Next().Release();
  Frames(3);
  EXPECT_EQ(*log, (Log{"A:down", "A:init", "A:up", "A:click"}));
}

TEST_F(PointerDriverTest, ReleaseAfterDragSendsUpThenDropThenEndDrag) {
  Probe("A", {0, 0});
  Probe("B", {300, 0});
  // The move of 30 pixels starts the drag and sends begin and drag together, the move to 800 sends
  // drag alone. A release that ends a drag gives no click.
  Script(world)
      .Press({500, 500})
      .Next()
      .MoveTo({530, 500})
      .Next()
      .MoveTo({800, 500})
      .Next()
      .Release();
  Frames(5);
  EXPECT_EQ(*log,
            (Log{"A:down", "A:init", "A:begin", "A:drag", "A:drag", "A:up", "B:drop", "A:end"}));
}

TEST_F(PointerDriverTest, DropReachesTheObjectBelowATargetThatDoesNotBlock) {
  GameObject* b = Probe("B", {300, 0});
  // A later sibling over B: it takes the press, and while it is dragged it lies under the
  // pointer, above B.
  GameObject* a = Probe("A", {0, 0});
  auto* group = a->AddComponent<CanvasGroup>();
  auto* rt = interface_test::RectOf(a);
  Script(world).Press({500, 500}).Next().MoveTo({800, 500}).Next().Release();
  // Plays the press and the move only; the release stays queued until the scene below has been
  // changed.
  Frames(2);
  rt->SetAnchoredPosition({300, 0});  // the dragged object follows the pointer
  EXPECT_EQ(EventSystem::Of(world).Raycast({800, 500}).gameObject.get(), a);
  // While A blocks, it hides B from the pointer; from here the same point finds B, which the
  // release then uses as the drop target.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(EventSystem::Of(world).Raycast({800, 500}).gameObject.get(), b);
  Frames(1);
  EXPECT_EQ(*log, (Log{"A:down", "A:init", "A:begin", "A:drag", "A:up", "B:drop", "A:end"}));
}

TEST_F(PointerDriverTest, BlockingDraggedObjectTakesTheDropItself) {
  Probe("B", {300, 0});
  GameObject* a = Probe("A", {0, 0});
  Script(world).Press({500, 500}).Next().MoveTo({800, 500}).Next().Release();
  Frames(2);
  interface_test::RectOf(a)->SetAnchoredPosition({300, 0});
  Frames(1);
  // Entries 0 to 4 are down, init, begin, drag and up, so the drop is entry 5. A lies under the
  // pointer itself and receives it instead of B.
  EXPECT_EQ(log->at(5), "A:drop");
}

TEST_F(PointerDriverTest, NoDropOverEmptySpace) {
  Probe("A", {0, 0});
  // No box covers (900, 900), so the drop is left out, yet the end of the drag is still sent.
  Script(world).Press({500, 500}).Next().MoveTo({900, 900}).Next().Release();
  Frames(3);
  EXPECT_EQ(*log, (Log{"A:down", "A:init", "A:begin", "A:drag", "A:up", "A:end"}));
}

TEST_F(PointerDriverTest, SmallMovesStayATap) {
  Probe("A", {0, 0});
  // A move of 9 pixels stays below the default drag threshold, so there is no begin and the click
  // survives.
  Script(world).Press({500, 500}).Next().MoveTo({509, 500}).Next().Release();
  Frames(3);
  EXPECT_EQ(*log, (Log{"A:down", "A:init", "A:up", "A:click"}));
}

TEST_F(PointerDriverTest, ReleaseAwayFromThePressedObjectIsNoClick) {
  Probe("A", {0, 0});
  Probe("B", {300, 0});
  // With the threshold above the 300 pixel move no drag starts, which leaves the release point as
  // the reason for the missing click. Up still goes to A, the pressed object, and B gets no drop.
  EventSystem::Of(world).dragThreshold = 1000.0f;
  Script(world).Press({500, 500}).Next().MoveTo({800, 500}).Next().Release();
  Frames(3);
  EXPECT_EQ(*log, (Log{"A:down", "A:init", "A:up"}));
}

TEST_F(PointerDriverTest, CallbacksBubbleToTheNearestHandlingAncestor) {
  GameObject* parent = Probe("Parent", {0, 0});
  MakeBox(world, "Icon", parent, {0, 0}, {50, 50});  // a bare image child
  // The press lands on Icon, which handles no pointer events, so each callback goes up to Parent.
  Script(world).Press({500, 500}).Next().Release();
  Frames(2);
  EXPECT_EQ(*log, (Log{"Parent:down", "Parent:init", "Parent:up", "Parent:click"}));
  // The release also clears the record of the object that was hit by the press.
  EXPECT_EQ(EventSystem::Of(world).pointer().rawPointerPress, nullptr);
}

// Reads the went-down query in its own callback and in every frame's update.
class DownWitness : public Behaviour, public IPointerDownHandler {
 public:
  std::vector<std::int64_t> updateFrames;
  std::vector<std::int64_t> callbackFrames;
  bool queryInCallback = false;
  void Update() override {
    // Frame numbers are stored rather than a count, so the test can tell that Update and the
    // callback saw the press in the same frame.
    if (Input::Of(world()).PrimaryPointerWentDown())
      updateFrames.push_back(world().time().frameCount());
  }
  void OnPointerDown(PointerEventData&) override {
    queryInCallback = Input::Of(world()).PrimaryPointerWentDown();
    callbackFrames.push_back(world().time().frameCount());
  }
};

TEST_F(PointerDriverTest, WentDownQueryAgreesWithTheDownCallback) {
  GameObject* a = MakeBox(world, "A", canvas, {0, 0});
  auto* witness = a->AddComponent<DownWitness>();
  // Two idle frames put the first press in frame 3. Each Next(2) skips two frames, so the release
  // falls in frame 5 and the second press in frame 7; the six frames below run through frame 8.
  Frames(2);
  Script(world).Press({500, 500}).Next(2).Release().Next(2).Press({500, 500});
  Frames(6);
  EXPECT_TRUE(witness->queryInCallback);
  EXPECT_EQ(witness->callbackFrames, (std::vector<std::int64_t>{3, 7}));
  EXPECT_EQ(witness->updateFrames, witness->callbackFrames);
}

TEST_F(PointerDriverTest, DestroyedPressedObjectGetsNothingMore) {
  GameObject* a = Probe("A", {0, 0});
  Script(world).Press({500, 500}).Next().MoveTo({600, 500}).Next().Release();
  Frames(1);
  // The object goes between press and move, so the later steps have no target: no drag, no up and
  // no click.
  world.DestroyImmediate(a);
  Frames(2);
  EXPECT_EQ(*log, (Log{"A:down", "A:init"}));
}

TEST_F(PointerDriverTest, SwitchedOffDriverLetsAPressGoSilently) {
  Probe("A", {0, 0});
  Script(world)
      .Press({500, 500})
      .Next()
      .MoveTo({600, 500})
      .Next()
      .Release()
      .Next()
      .Press({500, 500});
  Frames(1);
  // Frames 2 and 3 still use up the move and the release, but send nothing. The press in frame 4
  // then starts afresh, without a late up or click from the first one.
  EventSystem::Of(world).sendPointerEvents = false;
  Frames(2);
  EventSystem::Of(world).sendPointerEvents = true;
  Frames(1);
  EXPECT_EQ(*log, (Log{"A:down", "A:init", "A:down", "A:init"}));
}

TEST_F(PointerDriverTest, DoubleTapCountsClicks) {
  Probe("A", {0, 0});
  Script(world).Press({500, 500}).Next().Release().Next().Press({500, 500});
  Frames(1);
  // The count rises at the press, not at the release: 1 in frame 1, then 2 in frame 3, two steps
  // of 0.02 s later.
  EXPECT_EQ(EventSystem::Of(world).pointer().clickCount, 1);
  Frames(2);
  EXPECT_EQ(EventSystem::Of(world).pointer().clickCount, 2);
}

// An inventory-like drag: a cell lifted out of its slot to the top of the canvas, following
// the finger without blocking the pointer, put back into its slot at pointer up; slots take
// drops. The drop must reach the slot under the finger (through a cell lying in it), after the
// cell is back home, and before the cell's end drag.
class LiftedCell : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  explicit LiftedCell(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  Transform* home = nullptr;
  void OnPointerDown(PointerEventData&) override {
    // Stored at the press because OnBeginDrag changes the parent, after which the slot could no
    // longer be read from the transform.
    home = transform()->parent();
    log_->push_back("down");
  }
  void OnBeginDrag(PointerEventData&) override {
    // Without this the cell, which follows the pointer, would be hit itself and hide the slot
    // below.
    GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    transform()->SetParent(transform()->root());  // drawn above every slot
    log_->push_back("begin");
  }
  void OnDrag(PointerEventData& data) override {
    // The pointer's pixels serve directly as a world position, which fits as long as world units
    // on the canvas equal screen pixels.
    transform()->SetPosition({data.position.x, data.position.y, 0.0f});
  }
  void OnPointerUp(PointerEventData&) override {
    // Up comes before drop, so the slot that takes the drop finds the cell at home. After a plain
    // tap the parent has not changed and this puts the cell where it already is.
    transform()->SetParent(home);
    log_->push_back("up");
  }
  void OnEndDrag(PointerEventData&) override {
    // Blocking comes back last, when the drop has been delivered, so the cell can be pressed
    // again.
    GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    log_->push_back("end");
  }

 private:
  std::shared_ptr<Log> log_;
};

// Writes the state at the moment of the drop into the log text, so one comparison covers the order
// of events, the cell's parent and the drag data. "home" means that the cell is back under its
// stored parent, "dragged" that the event still names the cell and is marked as dragging.
class DropSlot : public Behaviour, public IDropHandler {
 public:
  DropSlot(std::shared_ptr<Log> log, const LiftedCell* cell) : log_(std::move(log)), cell_(cell) {}
  void OnDrop(PointerEventData& data) override {
    const bool cellHome = cell_->transform()->parent() == cell_->home;
    const bool dragged = data.pointerDrag.get() == cell_->gameObject() && data.dragging;
    log_->push_back(name() + ":drop" + (cellHome ? " home" : "") + (dragged ? " dragged" : ""));
  }

 private:
  std::shared_ptr<Log> log_;
  // Not owned; the cell has to exist whenever a drop arrives.
  const LiftedCell* cell_;
};

TEST_F(PointerDriverTest, LiftedCellDroppedOnACellInAnotherSlotReachesThatSlot) {
  GameObject* slotA = MakeBox(world, "SlotA", canvas, {0, 0});
  GameObject* slotB = MakeBox(world, "SlotB", canvas, {300, 0});
  GameObject* cell = MakeBox(world, "Cell", slotA, {0, 0}, {80, 80});
  MakeBox(world, "Icon", cell, {0, 0}, {60, 60});
  cell->AddComponent<CanvasGroup>();
  auto* lifted = cell->AddComponent<LiftedCell>(log);
  GameObject* occupant = MakeBox(world, "Occupant", slotB, {0, 0}, {80, 80});
  MakeBox(world, "OccupantIcon", occupant, {0, 0}, {60, 60});
  // Both slots log under their own names, so a drop on the wrong one would show up as
  // "SlotA:drop".
  slotA->AddComponent<DropSlot>(log, lifted);
  slotB->AddComponent<DropSlot>(log, lifted);

  Script(world)
      .Press({500, 500})
      .Next()
      .MoveTo({650, 510})
      .Next()
      .MoveTo({800, 505})
      .Next()
      .Release();
  // Press and two moves are played; the release waits for the fourth frame, which leaves the drag
  // open for the checks below.
  Frames(3);
  // The cell follows the finger, drawn above everything, but lets the pointer through to the
  // occupant's icon below it.
  EXPECT_EQ(cell->transform()->parent(), canvas->transform());
  EXPECT_EQ(cell->transform()->position(), Vector3(800, 505, 0));
  EXPECT_EQ(EventSystem::Of(world).Raycast({800, 505}).gameObject->name(), "OccupantIcon");
  Frames(1);
  // The hit is OccupantIcon, and the drop climbs from it through Occupant to SlotB, the nearest
  // object that handles drops.
  EXPECT_EQ(*log, (Log{"down", "begin", "up", "SlotB:drop home dragged", "end"}));
  // The slot only logs the drop, so the cell ends where OnPointerUp put it.
  EXPECT_EQ(cell->transform()->parent(), slotA->transform());
}

class RaycastTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  // Gives null when the point hits nothing.
  GameObject* Hit(Vector2 p) { return EventSystem::Of(world).Raycast(p).gameObject.get(); }
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenLieAbove) {
  GameObject* first = MakeBox(world, "First", canvas, {0, 0});
  GameObject* second = MakeBox(world, "Second", canvas, {50, 0});
  GameObject* child = MakeBox(world, "Child", first, {0, 0}, {20, 20});
  // First covers x 450 to 550, Second 500 to 600 and Child 490 to 510. So 495 lies in First and
  // Child, 540 in First and Second, 460 in First alone.
  EXPECT_EQ(Hit({495, 500}), child);
  EXPECT_EQ(Hit({540, 500}), second);
  EXPECT_EQ(Hit({460, 500}), first);
  EXPECT_EQ(Hit({700, 500}), nullptr);
  EXPECT_EQ(EventSystem::Of(world).RaycastAll({540, 500}),
            (std::vector<GameObject*>{second, first}));
  // Moving Second to the front of the sibling list puts it beneath First, which reverses the
  // result at 540.
  second->transform()->SetAsFirstSibling();
  EXPECT_EQ(Hit({540, 500}), first);
}

TEST_F(RaycastTest, OnlyEnabledActivePointerTargetsUnderAnEnabledCanvasCount) {
  GameObject* below = MakeBox(world, "Below", canvas, {0, 0});
  GameObject* top = MakeBox(world, "Top", canvas, {0, 0});
  auto* image = top->GetComponent<Image>();
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void()> undo;
    GameObject* expected;
  };
  // Below lies exactly under Top, so when Top stops counting the hit falls to Below. A disabled
  // canvas takes both away, which leaves null.
  const std::vector<Case> cases = {
      {"plain", [] {}, [] {}, top},
      {"not a pointer target", [&] { image->SetRaycastTarget(false); },
       [&] { image->SetRaycastTarget(true); }, below},
      {"image disabled", [&] { image->SetEnabled(false); }, [&] { image->SetEnabled(true); },
       below},
      {"object inactive", [&] { top->SetActive(false); }, [&] { top->SetActive(true); }, below},
      {"canvas disabled", [&] { canvas->GetComponent<Canvas>()->SetEnabled(false); },
       [&] { canvas->GetComponent<Canvas>()->SetEnabled(true); }, nullptr},
      {"scaled to nothing",
       [&] {
         top->transform()->SetLocalScale({0, 0, 1});
       },
       [&] {
         top->transform()->SetLocalScale({1, 1, 1});
       },
       below},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(Hit({500, 500}), c.expected) << c.what;
    // Each case puts the scene back, so the next one starts with Top hit again.
    c.undo();
  }
}

TEST_F(RaycastTest, GroupsThatDoNotBlockLetThePointerThroughTheirWholeSubtree) {
  GameObject* below = MakeBox(world, "Below", canvas, {0, 0});
  GameObject* panel = MakeBox(world, "Panel", canvas, {0, 0}, {300, 300});
  MakeBox(world, "Inner", panel, {0, 0});
  auto* group = panel->AddComponent<CanvasGroup>();
  // The group lets the pointer through Panel and also through Inner, which has no group of its
  // own.
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(Hit({500, 500}), below);
  // A disabled group has no effect, so Inner, above its parent Panel, is hit again.
  group->SetEnabled(false);
  EXPECT_EQ(Hit({500, 500})->name(), "Inner");
}

TEST_F(RaycastTest, HigherSortingOrderAndLaterCanvasLieAbove) {
  GameObject* other = MakeCanvas(world, "Other");
  GameObject* back = MakeBox(world, "Back", canvas, {0, 0});
  GameObject* front = MakeBox(world, "Front", other, {0, 0});
  EXPECT_EQ(Hit({500, 500}), front);
  // Both canvases had the same order before, where the later one won; a higher order outweighs
  // that.
  canvas->GetComponent<Canvas>()->SetSortingOrder(5);
  EXPECT_EQ(Hit({500, 500}), back);
}

TEST_F(RaycastTest, FollowsScaleRotationAndCanvasScaleFactor) {
  canvas->GetComponent<Canvas>()->SetScaleFactor(2.0f);  // 1000 units over 2000 pixels
  GameObject* box = MakeBox(world, "Box", canvas, {100, 0});
  // Centre at pixel (1000 + 200, 1000); half size 100 pixels.
  EXPECT_EQ(Hit({1290, 1000}), box);
  // The box spans x 1100 to 1300, so 1290 is inside and 1310 outside.
  EXPECT_EQ(Hit({1310, 1000}), nullptr);
  // Doubling the width makes the half width 200 pixels, so the box reaches x = 1400 and covers
  // 1390.
  box->transform()->SetLocalScale({2, 1, 1});
  EXPECT_EQ(Hit({1390, 1000}), box);
  box->transform()->SetLocalScale({1, 1, 1});
  interface_test::RectOf(box)->SetSizeDelta({200, 20});
  // 200 x 20 units are 400 x 40 pixels, which stand upright after the turn: x 1180 to 1220, y 800
  // to 1200. The point (1380, 1000) would be inside without the rotation.
  box->transform()->SetLocalEulerAngles({0, 0, 90});
  EXPECT_EQ(Hit({1200, 1180}), box);
  EXPECT_EQ(Hit({1380, 1000}), nullptr);
}

}  // namespace
}  // namespace engine
