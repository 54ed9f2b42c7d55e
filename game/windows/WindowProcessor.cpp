#include "game/windows/WindowProcessor.h"

#include <string>

#include "engine/core/World.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/events/EventsServer.h"
#include "game/windows/LeavingBase.h"
#include "game/windows/RestoreBridge.h"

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

void WindowProcessor::Start() {
  if (EventsServer* bus = character_services::Bus()) {
    bus->AddListener(this, &WindowProcessor::ShowRestoreWin);
    bus->AddListener(this, &WindowProcessor::StatusUpdateListner);
    bus->AddListener(this, &WindowProcessor::OnHeroEvent);
  }
}

void WindowProcessor::OnDestroy() {
  if (EventsServer* bus = character_services::Bus()) {
    bus->RemoveListener(this, &WindowProcessor::ShowRestoreWin);
    bus->RemoveListener(this, &WindowProcessor::StatusUpdateListner);
    bus->RemoveListener(this, &WindowProcessor::OnHeroEvent);
  }
}

void WindowProcessor::showShopWindow(int shopId, int buildingTypeId) {
  world().log().Info("shop window asked: shop " + std::to_string(shopId) + " type " +
                     std::to_string(buildingTypeId));
  shopWindowsAsked.emplace_back(shopId, buildingTypeId);
}

void WindowProcessor::ShowRestoreWin(BridgeEvent& ev) {
  if (auto* window =
          BridgeRestoreWindow ? BridgeRestoreWindow->GetComponent<RestoreBridge>() : nullptr)
    window->ShowRestore(ev);
}

void WindowProcessor::StatusUpdateListner(UpdateStatusEvent& ev) {
  const bool food = ev.type == "notEnoughFoodForRaid";
  if (!food && ev.type != "notEnoughEnergyForRaid") return;
  if (auto* window =
          LeaveBaseWarningWindow ? LeaveBaseWarningWindow->GetComponent<LeavingBase>() : nullptr)
    window->showBaseWarningWindow(food);
}

void WindowProcessor::OnHeroEvent(HeroEvent& ev) {
  if (ev.status == HeroEvent::Status::Died) showGameOverWindow();
}

void WindowProcessor::showGameOverWindow() {
  if (EventsServer* bus = character_services::Bus()) {
    UpdateStatusEvent stop{.type = "AttackUp"};
    bus->Invoke(stop);
  }
  int deaths = 0;
  if (PlayerData* state = character_services::Player()) deaths = ++state->deathCounter;
  world().log().Info("showGameOverWindow : " + std::to_string(deaths));
  world().log().Info("GAME OVER WINDOW OPENS");
  // The advertising agent comes with the adverts.
  if (deaths % 2 == 0) world().log().Info("an interstitial advert would be asked for");
  if (gameoverWindow) gameoverWindow->SetActive(true);
}
