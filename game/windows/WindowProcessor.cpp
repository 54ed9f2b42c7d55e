#include "game/windows/WindowProcessor.h"

#include "engine/core/World.h"

void WindowProcessor::ShowSpecialWindow(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                                        double oldPrice, double newPrice, int specOfferId) {
  print("ShowSpecialWindow", specOfferId, obj1, obj2,
        engine::JoinText(", ", obj3, timeSpan.count(), oldPrice, newPrice));
}

void WindowProcessor::showDailyRewardWindow() {}
