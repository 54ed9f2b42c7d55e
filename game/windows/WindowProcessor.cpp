#include "game/windows/WindowProcessor.h"

#include "engine/core/World.h"

namespace {

bool IsActive(const engine::Ref<engine::GameObject>& window) {
  return window && window->activeInHierarchy();
}

}  // namespace

bool WindowProcessor::CheckOpened() const {
  for (const auto* window : {&productionWindow, &shopWindow, &inventoryWindow, &charTasksWindow,
                             &dailyRewardWindow, &levelUpWindow, &gameoverWindow, &specialWindow})
    if (IsActive(*window)) return true;
  return false;
}

void WindowProcessor::ShowSpecialWindow(int obj1, int obj2, int obj3, std::chrono::seconds timeSpan,
                                        double oldPrice, double newPrice, int specOfferId) {
  print("ShowSpecialWindow", specOfferId, obj1, obj2,
        engine::JoinText(", ", obj3, timeSpan.count(), oldPrice, newPrice));
}

void WindowProcessor::showDailyRewardWindow() {}

void WindowProcessor::showConsumeAnimation(int item_id, float x, float y) {
  print("showConsumeAnimation", item_id, x, y);
}
