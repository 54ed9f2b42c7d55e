#include "game/ui/DraggHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/ui/DropHandler.h"
#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace {

using engine::PointerEventData;
using interface_test::MakeBox;
using interface_test::MakeCanvas;
using interface_test::Script;
using Phase = DraggHandler::DragPhase;

// A cell to drag and a slot 300 units to its right to drop it on. The drop relay is tested
// here: a drop only comes at the end of a drag.
class DraggHandlerTest : public ::testing::Test {
 protected:
  testing_support::TestWorld world;
  engine::GameObject* canvas = MakeCanvas(world);
  engine::GameObject* cell = MakeBox(world, "Cell", canvas, {0, 0});
  engine::GameObject* slot = MakeBox(world, "Slot", canvas, {300, 0});
  DraggHandler* drag = cell->AddComponent<DraggHandler>();
  DropHandler* drop = slot->AddComponent<DropHandler>();

  // Presses the cell, moves 100 units, then on to the slot, and lets go there: four frames.
  void ScriptDragOntoTheSlot() {
    Script(world)
        .Press({500, 500})
        .Next()
        .MoveTo({600, 500})
        .Next()
        .MoveTo({800, 500})
        .Next()
        .Release();
  }
};

TEST_F(DraggHandlerTest, DragPhasesThenDropWithTheDraggedObject) {
  std::vector<Phase> phases;
  drag->onDrag.AddListener([&](PointerEventData&, Phase phase) { phases.push_back(phase); });
  engine::GameObject* dropped = nullptr;
  drop->onDrop.AddListener([&](PointerEventData& data) {
    dropped = data.pointerDrag.get();
    phases.push_back(static_cast<Phase>(-1));
  });
  ScriptDragOntoTheSlot();
  world.Run(4, 0.02f);
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Initialize, Phase::Begin, Phase::Drag, Phase::Drag,
                                        static_cast<Phase>(-1), Phase::End}));
  EXPECT_EQ(dropped, cell);
}

TEST_F(DraggHandlerTest, DisabledDuringADragRaisesNothingMoreNotEvenEnd) {
  drop->disableHandler = true;
  std::vector<Phase> phases;
  int drops = 0;
  drop->onDrop.AddListener([&](PointerEventData&) { ++drops; });
  drag->onDrag.AddListener([&](PointerEventData&, Phase phase) { phases.push_back(phase); });
  ScriptDragOntoTheSlot();
  world.Run(2, 0.02f);
  drag->disableHandler = true;
  world.Run(2, 0.02f);
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Initialize, Phase::Begin, Phase::Drag}));
  EXPECT_EQ(drops, 0);
}

}  // namespace
