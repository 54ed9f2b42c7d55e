/*
 * Builds the object trees of two popup windows and wires their buttons to the controllers that
 * answer them. BuildRewardWindows puts the sprites into the world's resources, then runs one
 * builder for each window. Each builder gets a root and its popup from FixedWindow, adds the
 * controller to the root, fills the popup with named panels, pictures and labels, and stores the
 * finished root in the router. Numbered children count from 1, while positions are worked out from
 * the number less one.
 */
#include "content/scenes/RewardWindows.h"

#include <functional>
#include <string>
#include <utility>

#include "content/scenes/MetaWindows.h"
#include "content/scenes/UiPanels.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "game/windows/DailyRewardWindowController.h"
#include "game/windows/SpecialWindowController.h"
#include "game/windows/WindowProcessor.h"

namespace {

using Ui = UiPanels;

constexpr int kSpriteSize = 128;
// Seconds of the take button's tap.
constexpr float kTapTime = 0.3f;

// What the daily rewards window draws with.
constexpr const char* kSprites[] = {
    "day-act",     "day-def",     "status-empty", "status-ok", "status-skip", "slot1",
    "slot2",       "slot3",       "arrow-1",      "arrow-2",   "arrow-3",     "slot1-count",
    "slot2-count", "slot3-count", "get-btn1",     "get-btn2",  "get-btn3"};

// A name that already loads is left alone, so building again in the same world does not replace a
// sprite registered earlier.
void RegisterSprites(engine::World& world) {
  for (const char* name : kSprites)
    if (!world.resources().Load<engine::Sprite>(name))
      world.resources().Register(name, engine::Sprite::Create(name, kSpriteSize, kSpriteSize));
}

// Joins the parts with no separator: Numbered("MoneyItem", 2, "Num") gives "MoneyItem2Num".
std::string Numbered(const char* prefix, int n, const char* suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

// The five day cells across the top.
void DayStrip(engine::World& world, engine::GameObject* popup) {
  engine::GameObject* strip =
      Ui::Panel(world, "DaysHorizontalLayout", popup, {1000.0f, 120.0f}, {0.0f, 300.0f});
  // Centres are 200 apart starting at -400, so Day1 stands at -400, Day3 at 0 and Day5 at 400,
  // with 20 units between the 180-wide cells. The start value centres the row for five cells only;
  // another kDayCells needs another start.
  for (int i = 1; i <= DailyRewardWindowController::kDayCells; ++i) {
    engine::GameObject* cell = Ui::Panel(world, Numbered("Day", i), strip, {180.0f, 110.0f},
                                         {-400.0f + 200.0f * static_cast<float>(i - 1), 0.0f});
    Ui::Picture(world, Numbered("Act", i), cell, {180.0f, 110.0f});
    Ui::Label(world, Numbered("Text", i), cell, {160.0f, 60.0f});
    // The single arrow is a child of this picture, so it lies one level deeper than the cell's
    // "Act" and "Text".
    engine::GameObject* arrows =
        Ui::Picture(world, Numbered("Arrows", i), cell, {80.0f, 30.0f}, {0.0f, -50.0f});
    Ui::Picture(world, Numbered("Arrow", i), arrows, {30.0f, 30.0f});
  }
}

// The morning, day and evening blocks; the last has no arrow to its right.
void RewardBlocks(engine::World& world, engine::GameObject* popup) {
  engine::GameObject* blocks =
      Ui::Panel(world, "AwardHorizontalLayout", popup, {1200.0f, 400.0f}, {0.0f, 20.0f});
  // The three centres fall at -400, 0 and 400, which leaves 40 units between the 360-wide blocks.
  // As with the day cells, the start value fits this count alone.
  for (int n = 1; n <= DailyRewardWindowController::kBlocks; ++n) {
    engine::GameObject* block = Ui::Panel(world, Numbered("Award", n), blocks, {360.0f, 400.0f},
                                          {-400.0f + 400.0f * static_cast<float>(n - 1), 0.0f});
    Ui::Picture(world, Numbered("AwardSlot", n), block, {360.0f, 400.0f});
    Ui::Picture(world, Numbered("Status", n), block, {60.0f, 60.0f}, {-130.0f, 160.0f});
    Ui::Label(world, Numbered("StatusText", n), block, {240.0f, 50.0f}, {30.0f, 160.0f});
    Ui::Picture(world, Numbered("Rhombus", n), block, {200.0f, 200.0f}, {0.0f, 30.0f});
    // Item, money and XP pictures share one rectangle in the middle of the block, so they cover
    // each other when shown together. Each has its own amount label as a child, placed relative to
    // that picture and not to the block.
    engine::GameObject* item =
        Ui::Picture(world, Numbered("Item", n), block, {160.0f, 160.0f}, {0.0f, 30.0f});
    Ui::Label(world, Numbered("Label", n), item, {100.0f, 40.0f}, {60.0f, -70.0f});
    engine::GameObject* money =
        Ui::Picture(world, Numbered("MoneyItem", n), block, {160.0f, 160.0f}, {0.0f, 30.0f});
    Ui::Label(world, Numbered("MoneyItem", n, "Num"), money, {160.0f, 40.0f}, {0.0f, -70.0f});
    engine::GameObject* xp =
        Ui::Picture(world, Numbered("XPItem", n), block, {160.0f, 160.0f}, {0.0f, 30.0f});
    Ui::Label(world, Numbered("XPItem", n, "Num"), xp, {160.0f, 40.0f}, {0.0f, -70.0f});
    Ui::Label(world, Numbered("AwardText", n), block, {300.0f, 50.0f}, {0.0f, -150.0f});
    Ui::Picture(world, Numbered("AwardTimer", n), block, {40.0f, 40.0f}, {-150.0f, -150.0f});
    // The offset of 200 is half the distance between two block centres. A block ends 180 from its
    // centre and the next begins at 220, so the 40-wide arrow exactly fills the gap.
    if (n < DailyRewardWindowController::kBlocks)
      Ui::Picture(world, Numbered("AwardArrowRight", n), block, {40.0f, 80.0f}, {200.0f, 0.0f});
  }
}

// Shared by both windows, so that their close buttons keep the same rectangle; only the handler
// differs.
engine::GameObject* CloseButton(engine::World& world, engine::GameObject* popup,
                                std::function<void()> press) {
  return Ui::Button(world, "CloseButton", popup, RewardWindowButtons::kCloseSize,
                    RewardWindowButtons::kClose, std::move(press));
}

void BuildDailyRewardWindow(engine::World& world, WindowProcessor& router) {
  engine::GameObject* popup = nullptr;
  // FixedWindow takes `popup` by reference, and everything below is parented to it, so this call
  // has to come first.
  engine::GameObject* window = FixedWindow(world, "DailyRewardWindow", router.gameObject(), popup);
  // The button handlers copy this reference and test it at each press, so a press does nothing
  // once it no longer refers to a controller.
  engine::Ref<DailyRewardWindowController> ref(window->AddComponent<DailyRewardWindowController>());
  Ui::Label(world, "DailyTitle1", popup, {900.0f, 80.0f}, {0.0f, 430.0f});
  CloseButton(world, popup, [ref] {
    if (ref) ref->CloseButtonHandler();
  });
  DayStrip(world, popup);
  RewardBlocks(world, popup);
  // One row for each take button, with the controller method it calls kept as a member pointer, so
  // that a single loop can build both.
  struct Take {
    int number;
    engine::Vector2 at;
    void (DailyRewardWindowController::*press)();
  };
  for (const Take& take :
       {Take{1, RewardWindowButtons::kTake1, &DailyRewardWindowController::ButtonHandler1},
        Take{2, RewardWindowButtons::kTake2, &DailyRewardWindowController::ButtonHandler2}}) {
    // The handler copies the method pointer out of `take`. Capturing `take` by reference would
    // leave it dangling, because the rows live in a temporary list that ends with the loop, while
    // the handler is called later.
    engine::GameObject* button =
        Ui::Button(world, Numbered("ButtonTake", take.number), popup,
                   RewardWindowButtons::kTakeSize, take.at, [ref, press = take.press] {
                     if (ref) (ref.get()->*press)();
                   });
    button->AddComponent<engine::Animator>()->SetController(
        Ui::Clips("ButtonTake", {"ButtonTap"}, kTapTime));
    Ui::Label(world, Numbered("ButtonTakeText", take.number), button, {360.0f, 80.0f});
    // Only the first button carries this picture. Centred at (170, 50) on a 400 by 120 button, it
    // reaches 10 units past the right edge and 30 past the top.
    if (take.number == 1)
      Ui::Picture(world, "ButtonTake1x2", button, {80.0f, 80.0f}, {170.0f, 50.0f});
  }
  engine::GameObject* info = Ui::Panel(world, "Info", popup, {1000.0f, 80.0f}, {0.0f, -440.0f});
  Ui::Label(world, "InfoTitle", info, {1000.0f, 80.0f});
  router.dailyRewardWindow = window;
}

// Follows the same order as the daily rewards window: root and popup, controller, close button,
// contents, then the router's field.
void BuildSpecialWindow(engine::World& world, WindowProcessor& router) {
  engine::GameObject* popup = nullptr;
  engine::GameObject* window = FixedWindow(world, "SpecialWindow", router.gameObject(), popup);
  engine::Ref<SpecialWindowController> ref(window->AddComponent<SpecialWindowController>());
  CloseButton(world, popup, [ref] {
    if (ref) ref->CloseButtonHandler();
  });
  // Title and subtitle, the three items, the two prices under their
  // headings, and the time left under its own.
  const engine::Vector2 titles[8] = {{0.0f, 420.0f},     {0.0f, 340.0f},     {-300.0f, -120.0f},
                                     {300.0f, -120.0f},  {-300.0f, -190.0f}, {300.0f, -190.0f},
                                     {-150.0f, -280.0f}, {150.0f, -280.0f}};
  // The loop's bound must match the size of `titles`: SpecTitle1 reads titles[0] and SpecTitle8
  // reads titles[7].
  for (int i = 1; i <= 8; ++i)
    Ui::Label(world, Numbered("SpecTitle", i), popup, {500.0f, 60.0f}, titles[i - 1]);
  // Slot1Item, Slot2Item and Slot3Item are centred at -350, 0 and 350, with 100 units between
  // them.
  for (int k = 1; k <= 3; ++k)
    Ui::Picture(world, Numbered("Slot", k, "Item"), popup, {250.0f, 250.0f},
                {-350.0f + 350.0f * static_cast<float>(k - 1), 120.0f});
  engine::GameObject* buy = Ui::Button(world, "BuyButton", popup, RewardWindowButtons::kBuySize,
                                       RewardWindowButtons::kBuy, [ref] {
                                         if (ref) ref->BuyButtonHandler();
                                       });
  Ui::Label(world, "BuyButtonText", buy, {360.0f, 80.0f});
  router.specialWindow = window;
}

}  // namespace

// The sprites go in first, so that they can already be found by name while the windows are being
// built.
void BuildRewardWindows(WindowProcessor& router) {
  engine::World& world = router.world();
  RegisterSprites(world);
  BuildDailyRewardWindow(world, router);
  BuildSpecialWindow(world, router);
}
