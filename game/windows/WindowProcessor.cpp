#include "game/windows/WindowProcessor.h"

#include <string>

#include "engine/core/World.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/UpdateStatusEvent.h"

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

void WindowProcessor::showCharTasksWindow(const std::string& charName) {
  print("showCharTasksWindow", charName);
}

void WindowProcessor::Awake() {
  if (G::O && G::O->EventsServer)
    G::O->EventsServer->AddListener(this, &WindowProcessor::OnHeroEvent);
}

void WindowProcessor::OnHeroEvent(HeroEvent& ev) {
  if (ev.status == HeroEvent::Status::Died) showGameOverWindow();
}

void WindowProcessor::showGameOverWindow() {
  if (G::O && G::O->EventsServer) {
    UpdateStatusEvent stop{.type = "AttackUp"};
    G::O->EventsServer->Invoke(stop);
  }
  int deaths = 0;
  if (G::O && G::O->PlayerData) deaths = ++G::O->PlayerData->deathCounter;
  world().log().Info("showGameOverWindow : " + std::to_string(deaths));
  world().log().Info("GAME OVER WINDOW OPENS");
  // The advertising agent comes with the adverts.
  if (deaths % 2 == 0) world().log().Info("an interstitial advert would be asked for");
  if (gameoverWindow) gameoverWindow->SetActive(true);
}
