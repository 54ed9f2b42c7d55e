#pragma once

// WIPBlock: one block of the production window's work in progress, standing
// for the running units of one recipe at one location (made from the
// window's WIPPrefab by ShowInventory::redrawProductionBlock). It shows the
// number of units, the ingredients they took, a fill bar over the span from
// the first start to the last end and a countdown to that end, and pays one
// gold to finish one unit now.
//
// A block never writes orders except in its speed-up. Once a second of real
// time (a paused game clock does not hold it) its routine "timeTicker"
// looks at the clock; when it sees a unit of the recipe finish it raises
// UpdateStatusEvent "ProductionBlock" with the recipe, and the production
// window rebuilds every block. A block whose last unit is past raises the
// same and removes itself. Only one timer step is pending at a time: each
// drawing stops the routine before it starts the next step.
//
// The speed-up finishes a unit of the block's own location (locationId),
// so that the block the player pressed is the one that moves.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/core/MegaBehavior.h"

class WIPBlock : public MegaBehavior {
 public:
  // The count badge's background, moved left for a count of two digits.
  static constexpr float kBadgeX = -38.5f;
  static constexpr float kWideBadgeX = -25.4f;
  // The fill bar's travel: at -276 it is empty, at 0 full.
  static constexpr float kFillTravel = -276.0f;
  // The clock icon stands this far after the countdown's left edge.
  static constexpr float kTimerIconGap = 36.0f;

  // The recipe of the group (recipeId is set and not read).
  int recipeId = 1;
  int recipeDictId = 1;
  // The location whose units the group holds.
  int locationId = 1;
  // Units in the group.
  int productionCountCurrent = 1;
  // Editor: the unit count's text and its badge background, the countdown
  // and its clock icon, the fill bar and the plus signs before ingredients 2-4.
  engine::Ref<engine::GameObject> productionCount;
  engine::Ref<engine::GameObject> productionBarBG;
  engine::Ref<engine::GameObject> productionTimerValue;
  engine::Ref<engine::GameObject> productionTimerIcon;
  engine::Ref<engine::GameObject> fillBar;
  engine::Ref<engine::GameObject> Plus1;
  engine::Ref<engine::GameObject> Plus2;
  engine::Ref<engine::GameObject> Plus3;
  // Editor: frame, icon, count badge and count text of each ingredient.
  engine::Ref<engine::GameObject> item1Frame, item1Image, item1CountBlock, item1CountValue;
  engine::Ref<engine::GameObject> item2Frame, item2Image, item2CountBlock, item2CountValue;
  engine::Ref<engine::GameObject> item3Frame, item3Image, item3CountBlock, item3CountValue;
  engine::Ref<engine::GameObject> item4Frame, item4Image, item4CountBlock, item4CountValue;
  // Unix seconds: the group's earliest start, latest end and the last look
  // at the clock.
  std::int64_t timeStart = 100;
  std::int64_t timeEnd = 200;
  std::int64_t timeCurrent = 0;
  // Editor: the block's background while the group waits and while it runs.
  std::shared_ptr<engine::Sprite> defFrame;
  std::shared_ptr<engine::Sprite> activeFrame;
  // Finished units of the recipe at the last tick, and at the first (-1 before it).
  int producedCount = 0;
  int producedCountStart = -1;
  // End times of every unit of the recipe, of any location, gathered by the drawing.
  std::vector<std::int64_t> productionEnds;

  // timeCurrent: now.
  void Awake() override;

  // Draws the block from its fields and gathers productionEnds; a block
  // whose end is past asks for the window's redraw and removes itself, any
  // other starts its timer.
  void UpdateData();
  // One timer step, a second of real time after it was started.
  engine::Routine timeTicker();
  // The block's speed-up button: one gold for one unit finished now. With
  // less than one gold the no-money window opens in gold mode and gold is
  // unlocked (the HUD's gold block shown); nothing is charged.
  void speedupConstruction();

  // "2h" from 100 minutes left, else minutes and seconds ("07:05").
  static std::string Countdown(std::int64_t secondsLeft);

 private:
  struct IngredientParts {
    engine::GameObject* frame;
    engine::GameObject* image;
    engine::GameObject* countBlock;
    engine::GameObject* countValue;
    engine::GameObject* plus;
  };
  std::array<IngredientParts, 4> Ingredients() const;
  void Tick();
  void RaiseRedraw();
};
