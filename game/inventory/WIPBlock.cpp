/*
 * Paints one production block and keeps it current with a timer that renews itself. UpdateData
 * draws from the public fields, so they must be set first; it then either starts the timer or
 * destroys the block, and gathers the recipe's end times. Each Tick compares the clock with those
 * ends, reports a newly finished unit over the event bus, moves the bar and the countdown and
 * starts the next step. Once the group's last end is reached, Tick hands back to UpdateData
 * instead.
 */
#include "game/inventory/WIPBlock.h"

#include <algorithm>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/base/ProductionOrders.h"
#include "game/characters/HudGoldBlock.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/NoMoneyPrompt.h"

namespace {

using Paint = ItemWindowPaint;

constexpr const char* kTicker = "timeTicker";
constexpr float kTickSeconds = 1.0f;
constexpr int kWideCount = 10;
constexpr int kHoursFrom = 100;

// The frame and badge sprites of an ingredient by its colour type; none: unchanged.
struct ColourSprites {
  const char* frame;
  const char* badge;
};
ColourSprites SpritesOf(int coloreType) {
  switch (coloreType) {
    case 1:
      return {"slot-red 2", "qty-red"};
    case 2:
      return {"slot-green 2", "qty-green"};
    case 31:
    case 32:
      return {"slot-orange 2", "qty-orange"};
    case 4:
      return {"slot-blue 2", "qty-blue"};
    default:
      return {nullptr, nullptr};
  }
}

std::string TwoDigits(std::int64_t value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

EventsServer& Bus() {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the production");
  return *G::O->EventsServer;
}

DataManager& Dictionary() {
  if (!G::O || !G::O->Dictionary)
    throw engine::InvalidOperationException("No dictionary for the production");
  return *G::O->Dictionary;
}

void SetLocalX(engine::GameObject* object, float x) {
  if (!object) return;
  engine::Vector3 at = object->transform()->localPosition();
  at.x = x;
  object->transform()->SetLocalPosition(at);
}

}  // namespace

// UpdateData compares timeEnd with this value before any tick has run; left at 0, a finished group
// would pass for a running one.
void WIPBlock::Awake() {
  timeCurrent = world().clock().now();
}

// The order matches the recipe's ingredients, index for index. The first part has no plus sign, so
// its null must be tested for.
std::array<WIPBlock::IngredientParts, 4> WIPBlock::Ingredients() const {
  return {IngredientParts{item1Frame.get(), item1Image.get(), item1CountBlock.get(),
                          item1CountValue.get(), nullptr},
          IngredientParts{item2Frame.get(), item2Image.get(), item2CountBlock.get(),
                          item2CountValue.get(), Plus1.get()},
          IngredientParts{item3Frame.get(), item3Image.get(), item3CountBlock.get(),
                          item3CountValue.get(), Plus2.get()},
          IngredientParts{item4Frame.get(), item4Image.get(), item4CountBlock.get(),
                          item4CountValue.get(), Plus3.get()}};
}

// Hours are cut, not rounded: 5999 seconds is 99 minutes and shows "99:59", 6000 shows "1h", and
// so does 7199.
std::string WIPBlock::Countdown(std::int64_t secondsLeft) {
  const std::int64_t minutes = secondsLeft / 60;
  if (minutes >= kHoursFrom) return std::to_string(minutes / 60) + "h";
  return TwoDigits(minutes) + ":" + TwoDigits(secondsLeft % 60);
}

void WIPBlock::RaiseRedraw() {
  Bus().Invoke(UpdateStatusEvent{.type = "ProductionBlock", .number = recipeDictId});
}

void WIPBlock::UpdateData() {
  Paint::Write(productionCount.get(), std::to_string(productionCountCurrent));
  SetLocalX(productionBarBG.get(), productionCountCurrent >= kWideCount ? kWideBadgeX : kBadgeX);
  world().log().Info("UPDATE DATA, END: " + std::to_string(timeEnd));
  StopRoutine(kTicker);

  DataManager& dictionary = Dictionary();
  engine::Resources& resources = world().resources();
  const auto recipe = dictionary.GetRowData<DictTypes::Recipes>(recipeDictId);
  const auto ingredients = ProductionOrders::IngredientsOf(*recipe);
  const auto parts = Ingredients();
  for (std::size_t k = 0; k < parts.size(); ++k) {
    const IngredientParts& part = parts[k];
    const ProductionOrders::Ingredient& slot = ingredients[k];
    // An item id below 1 marks an unused ingredient: its frame stays, with the empty picture, and
    // the rest of the part is hidden.
    if (slot.item < 1) {
      Paint::SetSprite(part.frame, resources.Load<engine::Sprite>("slot-empty"));
      for (engine::GameObject* hidden : {part.image, part.countBlock, part.plus})
        if (hidden) hidden->SetActive(false);
      continue;
    }
    // The total for the whole group: 3 per unit with 4 units shows 12.
    Paint::Write(part.countValue, std::to_string(slot.number * productionCountCurrent));
    const auto item = dictionary.GetRowData<DictTypes::Equipment>(slot.item);
    if (auto icon = resources.Load<engine::Sprite>("Equipment/" + item->pic))
      Paint::SetSprite(part.image, icon);
    const ColourSprites sprites = SpritesOf(item->colore_type);
    if (sprites.frame) {
      Paint::SetSprite(part.frame, resources.Load<engine::Sprite>(sprites.frame));
      Paint::SetSprite(part.countBlock, resources.Load<engine::Sprite>(sprites.badge));
    }
  }

  // The comparison is strict. With timeEnd 200, a tick at 200 comes back here and starts the timer
  // once more; the tick at 201 then removes the block.
  if (timeEnd < timeCurrent) {
    RaiseRedraw();
    world().Destroy(gameObject());
  } else {
    StartRoutine(kTicker, timeTicker());
  }
  // Gathered afresh at each drawing: the timer counts each end once.
  productionEnds = ProductionOrders(InventoryRows::Metrics()).EndsOf(recipeDictId);
}

// One wait and one Tick, not a loop: Tick starts the next step itself, so the chain stops wherever
// Tick returns before doing so.
engine::Routine WIPBlock::timeTicker() {
  co_await engine::WaitRealtime(kTickSeconds);
  Tick();
}

void WIPBlock::Tick() {
  const std::int64_t now = world().clock().now();
  const int before = producedCount;
  // A unit counts from the second after its end: with ends 150 and 200, a look at 150 finds none
  // and one at 151 finds one.
  producedCount = static_cast<int>(std::count_if(productionEnds.begin(), productionEnds.end(),
                                                 [now](std::int64_t end) { return end < now; }));
  timeCurrent = now;
  Paint::SetSprite(gameObject(),
                   timeStart < timeCurrent && timeCurrent <= timeEnd ? activeFrame : defFrame);
  // The first tick sets the baseline, so units already finished when the block appeared raise
  // nothing. If it finds 2, the count did rise from 0 but does not exceed the baseline of 2; a
  // later 3 passes both tests below.
  if (producedCountStart < 0) producedCountStart = producedCount;
  if (producedCount > before && producedCount > producedCountStart) RaiseRedraw();
  // Holds a group that has not started at its start: for the span 100 to 200 seen at 40, the bar
  // stays empty and the countdown reads "01:40".
  timeCurrent = std::max(timeCurrent, timeStart);
  // Also guards the division below: timeCurrent is at least timeStart here, so getting past this
  // test means timeEnd is greater than timeStart.
  if (timeCurrent >= timeEnd) {
    UpdateData();
    return;
  }
  const float done =
      static_cast<float>(timeCurrent - timeStart) / static_cast<float>(timeEnd - timeStart);
  // A quarter of the way through, done is 0.25 and the bar stands at 0.75 * -276 = -207.
  SetLocalX(fillBar.get(), (1.0f - done) * kFillTravel);
  // An inactive block starts no further step; UpdateData sets the timer going again.
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(kTicker, timeTicker());
  engine::TextGraphic* countdown = Paint::TextOf(productionTimerValue.get());
  // The next step is already started, so a block without a countdown text still moves its bar.
  if (!countdown) return;
  countdown->SetText(Countdown(timeEnd - timeCurrent));
  if (engine::GameObject* icon = productionTimerIcon.get()) {
    // Placed after SetText so that the width is that of the new text. With the text at x 0 and 50
    // wide, the icon goes to 0 - 50 + 36 = -14.
    const engine::Vector3 at = productionTimerValue->transform()->localPosition();
    icon->transform()->SetLocalPosition(
        {at.x - countdown->preferredWidth() + kTimerIconGap, at.y, at.z});
  }
}

void WIPBlock::speedupConstruction() {
  world().log().Info("DO SPEEDUP FOR ITEM " + std::to_string(recipeDictId));
  if (recipeDictId <= 0) return;
  DataManager& metrics = InventoryRows::Metrics();
  if (metrics.GetVariable("gold_rubles").number < 1) {
    NoMoneyPrompt::Show(world(), NoMoneyPrompt::kGold);
    metrics.SetVariable("gold_unlocked", 1);
    HudGoldBlock::SwitchOn(world());
    return;
  }
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the speed-up");
  if (!ProductionOrders(metrics).SpeedUp(*G::O->PlayerData, recipeDictId, locationId,
                                         world().clock().now()))
    return;
  // Reached only when SpeedUp reports success, so a refused one raises no event. The block leaves
  // its own fields alone and relies on the redraw event to show the change.
  EventsServer& bus = Bus();
  bus.Invoke(UpdateStatusEvent{.type = "Profile"});
  RaiseRedraw();
}
