#pragma once

// DailyRewardWindowController: the daily rewards window. Three rewards a day
// (morning, day, evening) are issued as rows of the metrics table
// DailyRewards, taken in cycle order from the dictionary table of the same
// name; each issued row keeps the id of the dictionary row it issues. The
// static operations here issue and clear those rows through the data stores
// of G::O (Dictionary and Metrics); the window itself comes later.

#include <memory>
#include <vector>

#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"

class DailyRewardWindowController : public MegaBehavior {
 public:
  // Every issued row, in the store's table order.
  static std::vector<std::shared_ptr<MetricsTypes::DailyRewards>> AllRewards();
  // Every reward of the cycle.
  static std::vector<std::shared_ptr<DictTypes::DailyRewards>> AllRewardsDic();
  // Deletes every issued row.
  static void ClearAll();
  // Issues the next three rewards of the cycle, dated now, and returns their
  // dictionary ids. When fewer than three are left the cycle starts again
  // from its beginning. A cycle shorter than three rewards issues what it has.
  static std::vector<int> Fill3NextRows();
  // Starts the cycle again: ClearAll, then Fill3NextRows.
  // Each of the three writes its rows in one transaction: all or none.
  static void ClearMetricsAndFill3NextRows();
};
