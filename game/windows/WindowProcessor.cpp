/*
 * Turns game events and direct calls into opened windows: a handler tests a window's Ref, switches
 * its object on and usually hands the details to the component found there. Start puts the
 * handlers on the event bus and OnDestroy takes the same ones off. A reached building zone passes
 * two dictionary lookups, then goes to the shop or the production view, and both write the
 * building's metrics row before they touch a window. Level gains and deaths come in through one
 * hero event; gains that find the level-up window open wait in pendingLevelUps until level-up
 * events use them up.
 */
#include "game/windows/WindowProcessor.h"

#include <string>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/CountText.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/hud/ConsumeAnimUpdate.h"
#include "game/hud/PromovaAgent.h"
#include "game/inventory/ShowInventory.h"
#include "game/windows/LeavingBase.h"
#include "game/windows/RestoreBridge.h"
#include "game/windows/SpecialWindowController.h"

namespace {

// The shop among the buildings, and the zones of buildings.
constexpr int kShopBuilding = 6;
// Compared with the event's zonePointType. The zone_type of the dictionary row is a separate value
// that is only logged.
constexpr int kBuildingZone = 1;
constexpr int kFoodColour = 31;

// Asks activeInHierarchy, so a window under a hidden parent does not count as open even when its
// own switch is on. An unset Ref gives false before the object is touched.
bool IsActive(const engine::Ref<engine::GameObject>& window) {
  return window && window->activeInHierarchy();
}

}  // namespace

// Walks pointers to the Ref fields, so no Ref is copied, and stops at the first open window. A new
// window blocks play only once it is added to this list.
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
  if (!specialWindow) return;
  specialWindow->SetActive(true);
  // An object without the controller is still shown, only without the offer's data.
  if (auto* offer = specialWindow->GetComponent<SpecialWindowController>())
    offer->SetSpec(obj1, obj2, obj3, timeSpan, oldPrice, newPrice, specOfferId);
}

void WindowProcessor::showDailyRewardWindow() {
  // Switched on again while open, the window would set itself up twice.
  if (!dailyRewardWindow || dailyRewardWindow->activeSelf()) return;
  world().log().Info("the daily rewards window switched on");
  dailyRewardWindow->SetActive(true);
}

void WindowProcessor::showConsumeAnimation(int item_id, float x, float y) {
  // A missing global object or dictionary ends the call silently; a missing row or template is
  // logged.
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  if (!dictionary) return;
  bool exists = false;
  const auto item = dictionary->GetRowData<DictTypes::Equipment>(item_id, exists);
  if (!exists) {
    world().log().Error("showConsumeAnimation: no Equipment row " + std::to_string(item_id));
    return;
  }
  if (!consumeAnimPrefab) {
    world().log().Info("showConsumeAnimation: no popup template in this scene");
    return;
  }
  engine::GameObject* made =
      world().Instantiate(*consumeAnimPrefab, {x, y, 0.0f}, engine::IdentityRotation());
  // The text, the icon and the popup component itself are each optional: what is absent is
  // skipped, and the made object is still parented below.
  if (auto* popup = made->GetComponent<ConsumeAnimUpdate>()) {
    if (popup->damage) popup->damage->SetText("+ " + CountToText(item->influence_common));
    if (engine::Image* icon = popup->icon())
      icon->SetSprite(item->colore_type == kFoodColour ? popup->foodSprite : popup->healthSprite);
  }
  // Parented last: x and y are a world point, so the popup is placed there first, and the flag
  // asks for that placement to be kept under the router's own transform.
  made->transform()->SetParent(transform(), true);
}

// Follows zonePointID to an OnLevelZone row and that row's PersonOrBuilding_id to a Buildings row,
// whose name_text_id is passed on as the building type. Building 6 with name_text_id 40 ends in
// showShopWindow(6, 40); building 3 with 41 ends in showProductionWindow(3, 41).
void WindowProcessor::OnZoneEvent(ZoneEvent& ev) {
  if (ev.zonePointType != kBuildingZone || ev.status != ZoneEvent::Status::Reached) return;
  if (!G::O || !G::O->Dictionary) return;
  DataManager& dictionary = *G::O->Dictionary;
  bool exists = false;
  const auto zone = dictionary.GetRowData<DictTypes::OnLevelZone>(ev.zonePointID, exists);
  if (!exists) {
    world().log().Error("OnZoneEvent: no OnLevelZone row " + std::to_string(ev.zonePointID));
    return;
  }
  // The second lookup overwrites the same flag, so each result has to be tested before its row is
  // read.
  const auto building =
      dictionary.GetRowData<DictTypes::Buildings>(zone->PersonOrBuilding_id, exists);
  if (!exists) {
    world().log().Error("OnZoneEvent: zone " + std::to_string(zone->id) + " names building " +
                        std::to_string(zone->PersonOrBuilding_id) + ", which Buildings lacks");
    return;
  }
  world().log().Info("POrB: " + std::to_string(building->id) + " = " + std::to_string(zone->id) +
                     " ZT " + std::to_string(zone->zone_type) +
                     " ZPID: " + std::to_string(ev.zonePointID));
  // Stands before both show calls, so a building without a positive name_text_id opens nothing and
  // its metrics row stays untouched.
  if (building->name_text_id <= 0) return;
  if (building->id == kShopBuilding) {
    showShopWindow(building->id, building->name_text_id);
    return;
  }
  showProductionWindow(building->id, building->name_text_id);
}

void WindowProcessor::showShopWindow(int shopId, int buildingTypeId) {
  world().log().Info("shop window asked: shop " + std::to_string(shopId) + " type " +
                     std::to_string(buildingTypeId));
  if (shopId <= 0) return;
  // Kept before the window is looked for, so a request counts even in a scene without a shop
  // window. Repeated requests add repeated pairs.
  shopWindowsAsked.emplace_back(shopId, buildingTypeId);
  // Must come before the redraw, so that the shop is drawn with the building already unlocked in
  // the metrics. It also runs when the scene has no shop window.
  UnlockBuilding(shopId);
  if (!shopWindow) {
    world().log().Info("showShopWindow: no shop window in this scene");
    return;
  }
  shopWindow->SetActive(true);
  // The redraw takes the type first and the id second, the reverse of this method's own
  // parameters. Both are int, so a swap would compile unnoticed.
  if (auto* shop = shopWindow->GetComponent<ShowInventory>())
    shop->redrawShopTypes(buildingTypeId, shopId);
}

void WindowProcessor::showProductionWindow(int buildingId, int buildingTypeId) {
  if (buildingId <= 0) return;
  // Done ahead of the window test: reaching a building unlocks it even where there is no
  // production view to open.
  UnlockBuilding(buildingId);
  if (!productionWindow) {
    world().log().Info("showProductionWindow: no production window in this scene (building " +
                       std::to_string(buildingId) + ", type " + std::to_string(buildingTypeId) +
                       ")");
    return;
  }
  productionWindow->SetActive(true);
  if (auto* production = productionWindow->GetComponent<ShowInventory>())
    production->redrawFactoryItems(buildingTypeId, buildingId);
}

void WindowProcessor::showResearchWindow() {
  if (!researchWindow) {
    world().log().Info("showResearchWindow: no research window in this scene");
    return;
  }
  researchWindow->SetActive(true);
}

// Leaves the row in one of three ways: a missing one is added as built and unlocked, a locked one
// is unlocked with its other fields kept (is_built 0 stays 0), and an unlocked one causes no
// write.
void WindowProcessor::UnlockBuilding(int buildingId) {
  // Throws instead of returning, so neither caller goes on to open its window. showShopWindow has
  // already recorded the request by then.
  if (!G::O || !G::O->Metrics) throw DataManagerException("No metrics store for the router");
  DataManager& metrics = *G::O->Metrics;
  bool exists = false;
  const auto row = metrics.GetRowData<MetricsTypes::Buildings>(buildingId, exists);
  if (!exists) {
    auto made = std::make_shared<MetricsTypes::Buildings>();
    made->id = buildingId;
    made->is_built = 1;
    made->is_production_unlocked = 1;
    metrics.AddRowData(made);
  } else if (row->is_production_unlocked == 0) {
    // The change is made on a copy and handed over through UpdateRowData, so the row the store
    // returned is not edited in place.
    auto unlocked = std::make_shared<MetricsTypes::Buildings>(*row);
    unlocked->is_production_unlocked = 1;
    metrics.UpdateRowData(unlocked);
  }
}

void WindowProcessor::showCharTasksWindow(const std::string& charName) {
  print("showCharTasksWindow", charName);
  if (!charTasksWindow) {
    world().log().Warning("WindowProcessor: no characters' tasks window for '" + charName + "'");
    return;
  }
  charTasksWindow->SetActive(true);
  if (auto* window = charTasksWindow->GetComponent<ShowInventory>()) window->showCharTask(charName);
}

void WindowProcessor::Start() {
  // The flag is read only here, so it has to be set before the start; clearing it later does not
  // call off the measuring.
  if (measureCanvas) Invoke("checkCanvasSize", 0.5f, [this] { checkCanvasSize(); });
  // Without a bus no search, zone, death, bridge or gate can be heard.
  if (EventsServer* bus = character_services::Bus()) {
    bus->AddListener(this, &WindowProcessor::OnSearchCorpseEvent);
    bus->AddListener(this, &WindowProcessor::OnZoneEvent);
    bus->AddListener(this, &WindowProcessor::OnHeroEvent);
    bus->AddListener(this, &WindowProcessor::OnGameOverEvent);
    bus->AddListener(this, &WindowProcessor::ShowRestoreWin);
    bus->AddListener(this, &WindowProcessor::StatusUpdateListner);
    bus->AddListener(this, &WindowProcessor::OnLevelUpEvent);
  }
}

// Names the same object and method pairs as Start. A handler added there needs its line here too,
// or a destroyed router stays registered on the bus.
void WindowProcessor::OnDestroy() {
  if (EventsServer* bus = character_services::Bus()) {
    bus->RemoveListener(this, &WindowProcessor::OnSearchCorpseEvent);
    bus->RemoveListener(this, &WindowProcessor::OnZoneEvent);
    bus->RemoveListener(this, &WindowProcessor::OnHeroEvent);
    bus->RemoveListener(this, &WindowProcessor::OnGameOverEvent);
    bus->RemoveListener(this, &WindowProcessor::ShowRestoreWin);
    bus->RemoveListener(this, &WindowProcessor::StatusUpdateListner);
    bus->RemoveListener(this, &WindowProcessor::OnLevelUpEvent);
  }
}

void WindowProcessor::OnGameOverEvent(GameOverEvent&) {}

void WindowProcessor::checkCanvasSize() {
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  const engine::Rect area = own ? own->rect() : engine::Rect{};
  canvasWidth = area.width;
  world().log().Info("canvasWidth: " + engine::ToText(area.width));
  world().log().Info("canvasHeight: " + engine::ToText(area.height));
  // The bound itself counts as narrow: 2732 returns here, while 2730 goes on to the scaling. The
  // scale is set and not multiplied, so measuring twice still gives 0.75.
  if (canvasWidth > kNarrowCanvas) return;
  for (const auto* window : {&inventoryWindow, &pickupFullWindow, &productionWindow})
    if (*window) (*window)->transform()->SetLocalScale({kNarrowScale, kNarrowScale, kNarrowScale});
}

void WindowProcessor::ButtonClickSound() {
  if (SimpleAudioManager* audio = G::O ? G::O->SimpleAudioManager.get() : nullptr)
    audio->PlayOneShot("button-press");
}

// Does not switch the window on itself, unlike the shop and production views; showing it is left
// to ShowRestore.
void WindowProcessor::ShowRestoreWin(BridgeEvent& ev) {
  if (auto* window =
          BridgeRestoreWindow ? BridgeRestoreWindow->GetComponent<RestoreBridge>() : nullptr)
    window->ShowRestore(ev);
}

// Status events share one type and differ by their string, and the router's own "AttackUp" from
// showGameOverWindow is among them, so everything but the two raid refusals is dropped. The flag
// passed on is true for food and false for energy.
void WindowProcessor::StatusUpdateListner(UpdateStatusEvent& ev) {
  const bool food = ev.type == "notEnoughFoodForRaid";
  if (!food && ev.type != "notEnoughEnergyForRaid") return;
  if (auto* window =
          LeaveBaseWarningWindow ? LeaveBaseWarningWindow->GetComponent<LeavingBase>() : nullptr)
    window->showBaseWarningWindow(food);
}

void WindowProcessor::OnHeroEvent(HeroEvent& ev) {
  if (ev.status == HeroEvent::Status::GetLevel) showLevelUpWindow();
  if (ev.status == HeroEvent::Status::Died) showGameOverWindow();
}

void WindowProcessor::showGameOverWindow() {
  if (EventsServer* bus = character_services::Bus()) {
    UpdateStatusEvent stop{.type = "AttackUp"};
    bus->Invoke(stop);
  }
  int deaths = 0;
  // Counted before the test below, which therefore sees the new number: death 1 asks for no
  // advert, death 2 does.
  if (PlayerData* state = character_services::Player()) deaths = ++state->deathCounter;
  world().log().Info("showGameOverWindow : " + std::to_string(deaths));
  world().log().Info("GAME OVER WINDOW OPENS");
  if (deaths % 2 == 0) {
    if (PromovaAgent* ads = G::O ? G::O->PromovaAgent.get() : nullptr)
      ads->ShowInterstitial();
    else
      world().log().Info("showGameOverWindow: no ad agent for the interstitial");
  }
  if (gameoverWindow) gameoverWindow->SetActive(true);
}

// With three gains in a row, the first opens the window and the other two raise pendingLevelUps to
// 2. Two later LevelUpEvents then open it again and bring the count back to 0.
void WindowProcessor::showLevelUpWindow() {
  if (!levelUpWindow) return;
  if (levelUpWindow->activeSelf()) {
    ++pendingLevelUps;
    return;
  }
  levelUpWindow->SetActive(true);
}

// Differs from showLevelUpWindow only in the case of its first letter, but never touches
// pendingLevelUps. Calling the wrong one changes whether a gain is counted.
void WindowProcessor::ShowLevelUpWindow() {
  if (!levelUpWindow) {
    world().log().Warning("WindowProcessor: no level-up window in this scene");
    return;
  }
  levelUpWindow->SetActive(true);
}

void WindowProcessor::OnLevelUpEvent(LevelUpEvent&) {
  // Without a window the count is left as it is, so waiting gains are not used up unseen.
  if (pendingLevelUps <= 0 || !levelUpWindow) return;
  --pendingLevelUps;
  levelUpWindow->SetActive(true);
}

void WindowProcessor::showSettingsWindow() {
  if (settingsWindow) settingsWindow->SetActive(true);
}
