#pragma once

// DailyRewardWindowController: the daily rewards window under "Windows".
// Three rewards a day (morning, day, evening) are issued as rows of the
// metrics table DailyRewards, taken in cycle order from the dictionary table
// of the same name; each issued row keeps the id of the dictionary row it
// issues. The static operations issue, query and clear those rows through
// the data stores of G::O (Dictionary and Metrics); every issue of three rows
// and every restart of the cycle is one transaction.
//
// The window sets itself up each time its object is switched on: it asks the
// game server for its clock, so that a device clock set ahead cannot reach
// rewards early. When the newest row lies more than two days after the
// server's date the cycle starts again; when there is no server date at all
// (no address, no answer, a broken reply) the content stays hidden and the
// stored rows are kept for the next opening. Otherwise a new local day issues
// the next three rows, and the window draws the day strip, the three blocks
// and the take buttons. The first take button grants the reward of the
// current time slot once (twice its amount in the evening after the morning
// and the day were taken), and 2 s later the window switches itself off and
// raises DailyRewardEvent. The second take button only follows the states.
//
// Parts by name: "BackgroundImage"; "Popup" holding "DaysHorizontalLayout",
// "AwardHorizontalLayout", "ButtonTake1", "ButtonTake2" and "Info"; per block
// n "Item{n}", "Rhombus{n}", "MoneyItem{n}", "XPItem{n}", "Label{n}",
// "MoneyItem{n}Num", "XPItem{n}Num", "Status{n}", "StatusText{n}",
// "AwardText{n}", "AwardSlot{n}", "AwardArrowRight{n}" (may be absent),
// "AwardTimer{n}"; per day cell i "Text{i}", "Act{i}", "Arrows{i}", "Arrow{i}";
// "ButtonTakeText1", "ButtonTakeText2" and the double mark "ButtonTake1x2".

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/net/ServerTimeRequest.h"

namespace engine {
class Animator;
}

class DailyRewardWindowController : public MegaBehavior {
 public:
  using Row = std::shared_ptr<MetricsTypes::DailyRewards>;
  using Rows = std::vector<Row>;
  // The server's clock as a local date and time; none when it could not be had.
  using ServerDate = std::optional<engine::DateTimeParts>;

  enum class RewardBlockStatus { Available = 0, Collected = 1, Missed = 2, Later = 3 };
  enum class ButtonsStatus { Normal = 0, Twice = 1, Off = 2 };

  // The reply of the server-time request.
  struct GetServerDateResponse {
    int result = 0;
    std::int64_t server_time = 0;
  };

  static constexpr int kBlocks = 3;
  static constexpr int kDayCells = 5;
  // Seconds between a take and the window's closing.
  static constexpr float kCloseDelay = 2.0f;
  // Seconds of one wait for the server's date, and how many at most.
  static constexpr float kDateWait = 1.0f;
  static constexpr int kDateWaits = 15;
  // A newest row more days than this after the server's date restarts the cycle.
  static constexpr std::int64_t kDaysAhead = 2;

  ButtonsStatus buttonsStatus = ButtonsStatus::Normal;
  engine::Ref<engine::Animator> buttonAnimator1;
  engine::Ref<engine::Animator> buttonAnimator2;
  std::map<std::string, std::string> LoacalizationStrings{
      {"DailyTitle1", "daily_reward_title"},    {"StatusText1", "daily_reward_morning"},
      {"StatusText2", "daily_reward_day"},      {"StatusText3", "daily_reward_evening"},
      {"ButtonTakeText1", "daily_reward_take"}, {"ButtonTakeText2", "daily_reward_take"},
      {"InfoTitle", "daily_reward_info"}};

  // Every issued row, in the store's table order.
  static Rows AllRewards();
  // Every reward of the cycle.
  static std::vector<std::shared_ptr<DictTypes::DailyRewards>> AllRewardsDic();
  // The rows whose local date is today (device clock), by block number.
  static Rows TodayRewards();
  // The rows whose local date is tomorrow, by block number.
  static Rows TomorrowRewards();
  // The newest issue: the last row of AllRewards; none on an empty table.
  static Row LastReward();
  // Deletes every issued row.
  static void ClearAll();
  // Issues the next three rewards of the cycle, dated now, and returns their
  // dictionary ids. When fewer than three are left the cycle starts again
  // from its beginning. A cycle shorter than three rewards issues what it has.
  static std::vector<int> Fill3NextRows();
  // Starts the cycle again: ClearAll, then Fill3NextRows.
  // Each of the three writes its rows in one transaction: all or none.
  static void ClearMetricsAndFill3NextRows();
  // Issues the next three rewards dated a day from now (UTC), in one transaction.
  static std::vector<int> Fill3NextRowsForTomorrow();
  // The block of the day at the device's local hour: 1 before 10:00, 2 until
  // 15:00, 3 from then on.
  static int CurrentTimeSlot();
  // Asks the server at G::O's HTTPClient host for its clock once, waits for
  // the answer (the request's own time-out bounds it) and calls `callback`
  // with the server's time in the device's zone, or with none after a
  // connection error, an HTTP error, a time-out or a reply without a numeric
  // "server_time" ("GetServerDate: ERROR" is logged then).
  static engine::Routine GetServerDate(
      std::function<void(ServerDate)> callback,
      std::chrono::milliseconds timeout = ServerTimeRequest::kDefaultTimeout);
  // A calendar date as a day number (days since 1970-01-01), so that dates
  // compare and subtract as whole days; and the local date of a moment, in
  // the device's zone at that moment.
  static std::int64_t DayNumber(const engine::DateTimeParts& date);
  static std::int64_t LocalDay(std::int64_t unixSeconds);

  void Translate();
  // The set-up run each time the window is switched on.
  engine::Routine Init();
  // Shows or hides the content inside "Popup".
  void SetWindowState(bool state);
  // The strip of five day cells.
  void SetDays();
  // The three blocks' rewards.
  void SetRewardBlocks();
  // Each block's status and the buttons' state from today's rows and the slot.
  void SetRewardBlocksStatus();
  void SetRewardBlockStatus(int blockNum, RewardBlockStatus status);
  void SetButtonsStatus(ButtonsStatus status);
  // Takes the reward of the current time slot.
  void ButtonHandler1();
  // The second take button does nothing.
  void ButtonHandler2();
  void CloseButtonHandler();

 protected:
  void OnEnable() override;

 private:
  void SetShown(const std::string& name, bool shown);
  void SetText(const std::string& name, const std::string& text);
  void SetSprite(const std::string& name, const std::string& sprite);
  // The dictionary row of an issued row; none when the dictionary lacks it.
  static std::shared_ptr<DictTypes::DailyRewards> Reward(int id);
  // Grants the reward and marks the row taken, together.
  void Grant(const DictTypes::DailyRewards& reward, int amount, const Row& row);
  void CloseAfterTake();
};
