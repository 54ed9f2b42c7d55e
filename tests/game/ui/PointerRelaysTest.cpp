/*
 * Sends scripted pointer input through a world and checks what the click, drag and drop handlers
 * relay to their listeners. A press and release on one object makes a click, while a press
 * followed by movement makes a drag that ends in a drop on the object under the pointer. Each
 * handler's disableHandler flag is tested for cutting its relay off.
 */
#include <gtest/gtest.h>

#include "game/ui/ClickHandler.h"
#include "game/ui/DraggHandler.h"
#include "game/ui/DropHandler.h"
#include "support/InterfaceTestScene.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::Script;
using Phase = DraggHandler::DragPhase;

class PointerRelaysTest : public ::testing::Test {
 protected:
  // Must stay declared before the objects below, whose initialisers use it.
  engine::World world;
  engine::GameObject* canvas = MakeCanvas(world);
  engine::GameObject* cell = MakeBox(world, "Cell", canvas, {0, 0});
  engine::GameObject* slot = MakeBox(world, "Slot", canvas, {300, 0});
  // The world catches and counts exceptions, so without this check one thrown in a listener could
  // go unnoticed.
  void TearDown() override { EXPECT_EQ(world.caughtExceptionCount(), 0u); }
};

TEST_F(PointerRelaysTest, ClickHandlerRelaysTheClickUnlessDisabled) {
  auto* handler = cell->AddComponent<ClickHandler>();
  std::vector<Vector2> clicks;
  handler->onClick.AddListener([&](PointerEventData& data) { clicks.push_back(data.position); });
  Script(world).Press({510, 490}).Next().Release().Next();
  world.Run(2, 0.02f);
  EXPECT_EQ(clicks, (std::vector<Vector2>{{510, 490}}));
  handler->disableHandler = true;
  Script(world).Press({510, 490}).Next().Release().Next();
  world.Run(2, 0.02f);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(PointerRelaysTest, DragPhasesThenDropWithTheDraggedObject) {
  auto* drag = cell->AddComponent<DraggHandler>();
  auto* drop = slot->AddComponent<DropHandler>();
  std::vector<Phase> phases;
  drag->onDrag.AddListener([&](PointerEventData&, Phase phase) { phases.push_back(phase); });
  engine::GameObject* dropped = nullptr;
  drop->onDrop.AddListener([&](PointerEventData& data) {
    dropped = data.pointerDrag.get();
    // A marker for the drop in the list of phases, so that one comparison also covers its place in
    // the order.
    phases.push_back(static_cast<Phase>(-1));
  });
  Script(world)
      .Press({500, 500})
      .Next()
      .MoveTo({600, 500})
      .Next()
      .MoveTo({800, 500})
      .Next()
      .Release();
  world.Run(4, 0.02f);
  // The press gives Initialize, the first move both Begin and Drag, the second move another Drag;
  // on release the drop comes before End.
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Initialize, Phase::Begin, Phase::Drag, Phase::Drag,
                                        static_cast<Phase>(-1), Phase::End}));
  EXPECT_EQ(dropped, cell);
}

TEST_F(PointerRelaysTest, DisabledDuringADragRaisesNothingMoreNotEvenEnd) {
  auto* drag = cell->AddComponent<DraggHandler>();
  auto* drop = slot->AddComponent<DropHandler>();
  // Disabled from the beginning, so the release over the slot must not count as a drop.
  drop->disableHandler = true;
  std::vector<Phase> phases;
  int drops = 0;
  drop->onDrop.AddListener([&](PointerEventData&) { ++drops; });
  drag->onDrag.AddListener([&](PointerEventData&, Phase phase) { phases.push_back(phase); });
  Script(world)
      .Press({500, 500})
      .Next()
      .MoveTo({600, 500})
      .Next()
      .MoveTo({800, 500})
      .Next()
      .Release();
  world.Run(2, 0.02f);
  // Two of the four frames have run: the move to the slot and the release are still to come and
  // must stay unheard.
  drag->disableHandler = true;
  world.Run(2, 0.02f);
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Initialize, Phase::Begin, Phase::Drag}));
  EXPECT_EQ(drops, 0);
}

}  // namespace
