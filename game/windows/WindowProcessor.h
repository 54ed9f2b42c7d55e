#pragma once

// WindowProcessor: the window router on the root object "Windows" of a level
// scene. Only the two operations the scene loader calls on arrival are here
// so far; the windows they open come with the router's own work.

#include <chrono>

#include "game/core/MegaBehavior.h"

class WindowProcessor : public MegaBehavior {
 public:
  // Shows the special-offer window with the three offered items, the time
  // left, the old and the new price and the offer's id.
  virtual void ShowSpecialWindow(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                                 double oldPrice, double newPrice, int specOfferId);
  // Opens no window: the daily rewards window opens itself from its own scene object.
  virtual void showDailyRewardWindow();
};
