// The daily rewards window itself: its set-up, drawing, take and close.

#include <algorithm>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/UNIXTime.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/DataTransaction.h"
#include "game/events/DailyRewardEvent.h"
#include "game/events/EventsServer.h"
#include "game/inventory/ObjectsGenerator.h"
#include "game/l10n/LocalizationManager.h"
#include "game/windows/DailyRewardWindowController.h"
#include "game/windows/WindowParts.h"

namespace {

// Reward types named here; every other value is drawn and paid as experience.
constexpr int kItem = 1;
constexpr int kMoney = 2;

// SetWindowState switches these parts on and off together. The window object itself is not among
// them, so hiding the content does not close the window.
constexpr const char* kContent[] = {"DaysHorizontalLayout", "AwardHorizontalLayout", "ButtonTake1",
                                    "ButtonTake2", "Info"};

// How a block looks in each status, in the order of RewardBlockStatus.
struct BlockLook {
  const char* status;
  const char* statusText;
  const char* slot;
  const char* arrow;
  const char* rhombus;
  const char* label;
  const char* awardText;
};
// The status is cast to an index into this table, so a new or moved status needs its row in the
// same place. The rows run Available, Collected, Missed, Later.
constexpr BlockLook kLooks[] = {
    {"status-empty", "#FFDCA8", "slot3", "arrow-2", "slot3-count", "#cccccc", "#8af68a"},
    {"status-ok", "#827b70", "slot2", "arrow-1", "slot2-count", "#cccccc", "#fec00f"},
    {"status-skip", "#827b70", "slot1", "arrow-3", "slot1-count", "#827b70", "#c44f3b"},
    {"status-empty", "#827b70", "slot1", "arrow-3", "slot1-count", "#827b70", "#827b70"},
};
// There are three keys for four statuses. Later has none because its block shows a start time from
// kBlockStarts, so Later must stay last or the other indices would no longer fit.
constexpr const char* kStatusKeys[] = {"daily_reward_available", "daily_reward_collected",
                                       "daily_reward_missed"};
constexpr const char* kButtonNames[] = {"Normal", "Twice", "Off"};
// Texts only, one for each block, read with the block number minus one. Which block is open is
// decided by CurrentTimeSlot, so a change here alone moves no slot.
constexpr const char* kBlockStarts[] = {"00:00:00", "10:00:00", "15:00:00"};

// Puts n in place of the first "{0}": "MoneyItem{0}Num" with 2 gives "MoneyItem2Num". The format
// must hold a "{0}"; without it find returns npos and replace throws std::out_of_range.
std::string Numbered(const char* format, int n) {
  std::string name(format);
  const auto at = name.find("{0}");
  return name.replace(at, 3, std::to_string(n));
}

// Without a localization manager the key itself is shown, so a label is never left to a null
// pointer.
std::string Generic(const std::string& key) {
  LocalizationManager* texts = G::O ? G::O->L10n.get() : nullptr;
  return texts ? texts->GetText(key) : key;
}

}  // namespace

// The routine starts last, once the texts and the animators are in place; ButtonHandler1 later
// replays the tap on buttonAnimator1.
void DailyRewardWindowController::OnEnable() {
  WindowParts::FitBackground(*this);
  Translate();
  buttonAnimator1 = GetChild<engine::Animator>("ButtonTake1");
  buttonAnimator2 = GetChild<engine::Animator>("ButtonTake2");
  StartRoutine(Init());
}

void DailyRewardWindowController::Translate() {
  WindowParts::Translate(*this, LoacalizationStrings);
}

// Decides whether the window has anything to show, then draws it. The checks run from cheap to
// dear: stored rows first, then the server's date, then how far the rows run ahead of it. Each
// early return leaves the content hidden.
engine::Routine DailyRewardWindowController::Init() {
  if (AllRewards().empty()) {
    world().log().Info("DailyRewardWindow: no reward issued, content hidden");
    SetWindowState(false);
    co_return;
  }
  // The answer lands in this frame, which lives until the routine ends.
  ServerDate serverDate;
  // Kept apart from serverDate because an answer can itself be empty. Such an answer ends the wait
  // at once instead of using up all the tries.
  bool answered = false;
  std::function<void(ServerDate)> store = [&serverDate, &answered](ServerDate date) {
    serverDate = date;
    answered = true;
  };
  co_await GetServerDate(store);
  // Waits at most kDateWaits times kDateWait. If the answer has already come, the loop is not
  // entered at all.
  for (int waits = 0; !answered && waits < kDateWaits; ++waits) {
    co_await engine::Wait(kDateWait);
  }
  // Catches both cases, no answer in time and an answer without a date.
  if (!serverDate) {
    // Without the server's date nothing is issued and nothing is lost: the
    // next opening with the server reachable goes on from the stored rows.
    world().log().Info("DailyRewardWindow: no server date, content hidden");
    SetWindowState(false);
    co_return;
  }
  const Row last = LastReward();
  if (!last) {
    SetWindowState(false);
    co_return;
  }
  // Whole dates: a device clock set ahead has issued rows the server has not reached.
  const std::int64_t ahead = LocalDay(last->date) - DayNumber(*serverDate);
  // With the newest row on day 105 and the server on day 100, ahead is 5. Rows older than the
  // server's date give a negative number and pass.
  if (ahead > kDaysAhead) {
    world().log().Info("DailyRewardWindow: the newest reward lies " + std::to_string(ahead) +
                       " days after the server's date; the cycle starts again");
    // The rows are made anew but not drawn: the routine ends here with the content hidden, and the
    // next run of Init starts from the new rows.
    ClearMetricsAndFill3NextRows();
    SetWindowState(false);
    co_return;
  }
  // An earlier run may have hidden the parts, so they are switched on before being drawn.
  SetWindowState(true);
  // From here on days are counted by the device's clock; the server's date served only for the
  // check above.
  const std::int64_t today = LocalDay(Utils::UNIXTime::Now());
  const Rows rows = AllRewards();
  // New rows are added only when every stored one lies before today. A single row for today or
  // later prevents it, so opening the window again on the same day adds nothing more.
  if (std::all_of(rows.begin(), rows.end(),
                  [today](const Row& row) { return LocalDay(row->date) < today; }))
    Fill3NextRows();
  // These three read the rows afresh, so they must follow the fill. The button status they settle
  // is also what the log line below reports.
  SetDays();
  SetRewardBlocks();
  SetRewardBlocksStatus();
  std::string shown;
  for (const Row& row : TodayRewards())
    shown += (shown.empty() ? "" : ", ") + std::to_string(row->id);
  world().log().Info("DailyRewardWindow: blocks drawn, today's rewards " +
                     (shown.empty() ? std::string("none") : shown) + ", slot " +
                     std::to_string(CurrentTimeSlot()) + ", buttons " +
                     kButtonNames[static_cast<int>(buttonsStatus)]);
}

void DailyRewardWindowController::SetWindowState(bool state) {
  engine::GameObject* popup = children().Contains("Popup") ? GetChild("Popup") : nullptr;
  for (const char* part : kContent)
    if (engine::GameObject* found = GetChild(part, popup)) found->SetActive(state);
}

// Draws the strip of day cells. The day number comes from counting the rows dated before today,
// kBlocks to a day, so it depends on past rows staying in the table.
void DailyRewardWindowController::SetDays() {
  const std::int64_t today = LocalDay(Utils::UNIXTime::Now());
  int before = 0;
  for (const Row& row : AllRewards()) before += LocalDay(row->date) < today ? 1 : 0;
  const int days = before / kBlocks;
  // Up to two finished days the strip starts at 1; after that it slides so that today stays in the
  // last cell. With 3 rows a day, 12 earlier rows make 4 days, first is 3 and the cells read 3, 4,
  // 5. With 3 earlier rows they read 1, 2, 3 and the first two are lit.
  const int first = days <= 2 ? 1 : days - 1;
  for (int i = 1; i <= kDayCells; ++i) {
    // Cell 1 is always reached; cells 2 and 3 once one and two days are behind.
    const bool reached = i == 1 || (i == 2 && before > 2) || (i == 3 && before > 5);
    SetText(Numbered("Text{0}", i), std::to_string(first + i - 1));
    SetSprite(Numbered("Act{0}", i), reached ? "day-act" : "day-def");
    SetShown(Numbered("Arrows{0}", i), reached);
    SetShown(Numbered("Arrow{0}", i), reached);
  }
}

// Draws what each block awards: one of item, money or experience, with its amount. Row n - 1 goes
// into block n, so the lists must come in block order.
void DailyRewardWindowController::SetRewardBlocks() {
  Rows rows = TodayRewards();
  // Only a full set counts. If today's is not complete, tomorrow's is shown as a preview, and
  // SetRewardBlocksStatus makes the same choice so that pictures and statuses agree.
  if (rows.size() != kBlocks) rows = TomorrowRewards();
  // With neither set complete the list is emptied, which hides the award parts of every block
  // below without logging a warning.
  if (rows.size() != kBlocks) rows.clear();
  for (int n = 1; n <= kBlocks; ++n) {
    const auto reward = rows.empty() ? nullptr : Reward(rows[n - 1]->id);
    if (!rows.empty() && !reward)
      world().log().Warning("DailyRewardWindow: no DailyRewards row " +
                            std::to_string(rows[n - 1]->id) + " for block " + std::to_string(n));
    const int type = reward ? reward->reward_type : 0;
    SetShown(Numbered("Item{0}", n), reward && type == kItem);
    SetShown(Numbered("Rhombus{0}", n), reward && type == kItem);
    SetShown(Numbered("MoneyItem{0}", n), reward && type == kMoney);
    // The test for reward matters most here: a missing reward has type 0, which is neither item
    // nor money and would otherwise show the experience part.
    SetShown(Numbered("XPItem{0}", n), reward && type != kItem && type != kMoney);
    if (!reward) continue;
    const std::string amount = std::to_string(reward->reward_number);
    if (type == kItem) {
      std::string pic;
      bool exists = false;
      if (G::O && G::O->Dictionary) {
        const auto item =
            G::O->Dictionary->GetRowData<DictTypes::Equipment>(reward->item_id, exists);
        if (exists) pic = item->pic;
      }
      SetSprite(Numbered("Item{0}", n), "Equipment/" + pic);
      SetText(Numbered("Label{0}", n), amount);
    } else if (type == kMoney) {
      SetText(Numbered("MoneyItem{0}Num", n), amount);
    } else {
      SetText(Numbered("XPItem{0}Num", n), amount);
    }
  }
}

// Works out the status of each block and then of the buttons from the same rows and the same slot.
// Without a full set for today, tomorrow's blocks are all Later and nothing can be taken; without
// either set, blocks and buttons stay as they were.
void DailyRewardWindowController::SetRewardBlocksStatus() {
  const Rows today = TodayRewards();
  if (today.size() != kBlocks) {
    if (TomorrowRewards().size() != kBlocks) return;
    for (int n = 1; n <= kBlocks; ++n) SetRewardBlockStatus(n, RewardBlockStatus::Later);
    SetButtonsStatus(ButtonsStatus::Off);
    return;
  }
  // The slot counts from 1 and serves as an index below, so it must lie between 1 and kBlocks.
  const int slot = CurrentTimeSlot();
  for (int n = 1; n <= kBlocks; ++n) {
    // A taken row is Collected whatever the slot, so that test comes first. In slot 2 with stored
    // statuses 1, 0, 0 the blocks become Collected, Available, Later; in slot 3 the same rows give
    // Collected, Missed, Available.
    RewardBlockStatus status = RewardBlockStatus::Missed;
    if (today[n - 1]->status == 1)
      status = RewardBlockStatus::Collected;
    else if (n == slot)
      status = RewardBlockStatus::Available;
    else if (n > slot)
      status = RewardBlockStatus::Later;
    SetRewardBlockStatus(n, status);
  }
  // Twice needs the third slot open with both earlier rows taken: statuses 1, 1, 0 in slot 3. With
  // 1, 0, 0 the button is Normal, and once the current row is taken it is Off.
  if (today[slot - 1]->status == 1)
    SetButtonsStatus(ButtonsStatus::Off);
  else if (slot == 3 && today[0]->status == 1 && today[1]->status == 1)
    SetButtonsStatus(ButtonsStatus::Twice);
  else
    SetButtonsStatus(ButtonsStatus::Normal);
}

// A block lacking its status picture or its award text is left alone entirely; other missing parts
// are skipped one by one.
void DailyRewardWindowController::SetRewardBlockStatus(int blockNum, RewardBlockStatus status) {
  const std::string statusPart = Numbered("Status{0}", blockNum);
  const std::string awardText = Numbered("AwardText{0}", blockNum);
  if (!children().Contains(statusPart) || !children().Contains(awardText)) return;
  const auto index = static_cast<std::size_t>(status);
  const BlockLook& look = kLooks[index];
  auto colour = [this](const std::string& name, const char* hex) {
    if (!children().Contains(name)) return;
    if (auto* graphic = GetChild<engine::Graphic>(name))
      graphic->SetColor(Utils::ColorHexToRGB(hex));
  };
  SetSprite(statusPart, look.status);
  colour(Numbered("StatusText{0}", blockNum), look.statusText);
  SetSprite(Numbered("AwardSlot{0}", blockNum), look.slot);
  SetSprite(Numbered("AwardArrowRight{0}", blockNum), look.arrow);
  SetSprite(Numbered("Rhombus{0}", blockNum), look.rhombus);
  colour(Numbered("Label{0}", blockNum), look.label);
  colour(awardText, look.awardText);
  SetShown(Numbered("AwardTimer{0}", blockNum), status == RewardBlockStatus::Later);
  // Later shows the hour the block opens, such as 10:00:00 for block 2; the other statuses show
  // their word.
  SetText(awardText, status == RewardBlockStatus::Later ? kBlockStarts[blockNum - 1]
                                                        : Generic(kStatusKeys[index]));
}

// Besides drawing the buttons this stores the status, which ButtonHandler1 reads back to decide on
// doubling. Changing only the pictures would therefore not change what is paid.
void DailyRewardWindowController::SetButtonsStatus(ButtonsStatus status) {
  buttonsStatus = status;
  const bool off = status == ButtonsStatus::Off;
  const bool twice = status == ButtonsStatus::Twice;
  SetSprite("ButtonTake1", "get-btn1");
  SetSprite("ButtonTake2", twice ? "get-btn3" : "get-btn2");
  for (const char* name : {"ButtonTake1", "ButtonTake2"}) {
    if (!children().Contains(name)) continue;
    engine::GameObject* button = GetChild(name);
    // Off fades the picture to half opacity and also blocks the press; the two are set together so
    // that the look matches the behaviour.
    if (auto* image = button->GetComponent<engine::Image>())
      image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, off ? 0.5f : 1.0f));
    if (auto* press = button->GetComponent<engine::Button>()) press->SetInteractable(!off);
  }
  for (const char* name : {"ButtonTakeText1", "ButtonTakeText2"})
    if (children().Contains(name))
      if (auto* text = GetChild<engine::Graphic>(name))
        text->SetColor(Utils::ColorHexToRGB(off ? "#888888" : "#E3D9C9"));
  SetShown("ButtonTake1x2", twice);
}

// Takes the current block's reward: locks the buttons, checks the row again, grants, then closes
// after a delay.
void DailyRewardWindowController::ButtonHandler1() {
  // Must be read before the next line, which overwrites buttonsStatus with Off.
  const bool twice = buttonsStatus == ButtonsStatus::Twice;
  SetButtonsStatus(ButtonsStatus::Off);
  // Read again at the press: past local midnight today has no rows yet, and
  // a clock moved back finds its row already taken.
  const int slot = CurrentTimeSlot();
  const Rows today = TodayRewards();
  // The size is tested first, because the index on the right is valid only for a full set.
  if (today.size() != kBlocks || today[slot - 1]->status != 0) {
    world().log().Info("DailyRewardWindow: nothing to take in block " + std::to_string(slot));
    // What was drawn no longer matches the rows, so the blocks are drawn again, and the button
    // status is worked out anew from what is found now.
    SetRewardBlocks();
    SetRewardBlocksStatus();
    return;
  }
  const Row& row = today[slot - 1];
  const auto reward = Reward(row->id);
  if (!reward) {
    world().log().Error("ERROR: невозможно выдать ежедневную награду id = " +
                        std::to_string(row->id));
    return;
  }
  // The doubling applies to this take alone: a reward of 50 pays 100. The grant is committed
  // before the animation and the delay, so neither can affect what is stored.
  Grant(*reward, reward->reward_number * (twice ? 2 : 1), row);
  WindowParts::Replay(buttonAnimator1.get() ? buttonAnimator1->gameObject() : nullptr, "ButtonTap");
  // The call fires later, so it tests the reference before using the window.
  engine::Ref<DailyRewardWindowController> self(this);
  // A delayed call, not a routine: it runs on although the window is
  // switched off meanwhile (its close button), so the take always ends.
  Invoke("CloseAfterTake", kCloseDelay, [self] {
    if (self) self->CloseAfterTake();
  });
}

// Pays the reward and marks its row as taken. A missing store or service throws before Commit is
// reached, so the mark is not written for a reward that could not be paid.
void DailyRewardWindowController::Grant(const DictTypes::DailyRewards& reward, int amount,
                                        const Row& row) {
  if (!G::O || !G::O->Metrics) throw DataManagerException("No Metrics data store");
  DataManager& metrics = *G::O->Metrics;
  // The grant and the taken mark are written together: a cut between them
  // must neither lose the reward nor hand it out a second time.
  DataTransaction transaction(metrics);
  if (reward.reward_type == kItem) {
    if (!G::O->ObjectsGenerator) throw DataManagerException("No item factory for the reward");
    G::O->ObjectsGenerator->AddInventoryItem(reward.item_id, std::to_string(amount), false);
  } else {
    if (!G::O->PlayerData) throw DataManagerException("No player state for the reward");
    if (reward.reward_type == kMoney)
      G::O->PlayerData->changeMoney(amount);
    else
      G::O->PlayerData->changeExp(amount);
  }
  // The mark goes on a copy, so the shared row keeps its old status here and the change goes
  // through UpdateRowData. Status 1 is what the blocks and the next press test for.
  auto taken = std::make_shared<MetricsTypes::DailyRewards>(*row);
  taken->status = 1;
  metrics.UpdateRowData(taken);
  transaction.Commit();
  world().log().Info("DailyRewardWindow: took reward " + std::to_string(row->id) + " of block " +
                     std::to_string(row->number) + ": type " + std::to_string(reward.reward_type) +
                     " amount " + std::to_string(amount));
}

// Ends a take. The buttons were locked at the press and are made pressable again here; their look
// and buttonsStatus are set again when the blocks are next drawn. The event goes out last, with
// the window already off.
void DailyRewardWindowController::CloseAfterTake() {
  WindowParts::SwitchOff(*this);
  world().log().Info("DailyRewardWindow: off after the take");
  for (const char* name : {"ButtonTake1", "ButtonTake2"})
    if (children().Contains(name))
      if (auto* press = GetChild<engine::Button>(name)) press->SetInteractable(true);
  if (G::O && G::O->EventsServer) G::O->EventsServer->Invoke(DailyRewardEvent{});
}

void DailyRewardWindowController::ButtonHandler2() {}

// Raises no event itself. After a take the delayed CloseAfterTake still runs and raises it.
void DailyRewardWindowController::CloseButtonHandler() {
  WindowParts::SwitchOff(*this);
}

// This and the two helpers below skip a name that is not among the children, so the drawing code
// can address parts without testing for them.
void DailyRewardWindowController::SetShown(const std::string& name, bool shown) {
  if (children().Contains(name)) GetChild(name)->SetActive(shown);
}

void DailyRewardWindowController::SetText(const std::string& name, const std::string& text) {
  if (!children().Contains(name)) return;
  if (auto* label = GetChild<engine::TextGraphic>(name)) label->SetText(text);
}

void DailyRewardWindowController::SetSprite(const std::string& name, const std::string& sprite) {
  if (!children().Contains(name)) return;
  if (auto* image = GetChild<engine::Image>(name))
    image->SetSprite(world().resources().Load<engine::Sprite>(sprite));
}

// Null stands for both no dictionary and no such row, so callers need only test the pointer.
std::shared_ptr<DictTypes::DailyRewards> DailyRewardWindowController::Reward(int id) {
  if (!G::O || !G::O->Dictionary) return nullptr;
  bool exists = false;
  auto row = G::O->Dictionary->GetRowData<DictTypes::DailyRewards>(id, exists);
  return exists ? row : nullptr;
}
