/*
 * Fills a single window for two warnings and leads the player out of either. showBaseWarningWindow
 * records the form in isFoodWindow, and clickButton reads it to choose between a delayed showCamp
 * and a "gotoBed" event. Scene parts that are not set are skipped.
 */
#include "game/windows/LeavingBase.h"

#include <string>

#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/CharacterServices.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/events/EventsServer.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/l10n/LocalizationManager.h"
#include "game/windows/WindowProcessor.h"

namespace {

constexpr const char* kWindowsObject = "Windows";

// Gives an empty text when there is no localization manager.
std::string Localized(const char* key) {
  return G::O && G::O->L10n ? G::O->L10n->GetText(key) : std::string();
}

void SetText(const engine::Ref<engine::GameObject>& object, const std::string& text) {
  if (auto* label = object ? object->GetComponent<engine::TextGraphic>() : nullptr)
    label->SetText(text);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The name must match the one clickButton passes to Invoke, as the delayed call is made by name.
LeavingBase::LeavingBase() {
  engine::Operations::Register("showCamp", &LeavingBase::showCamp);
}

// The button labels do not depend on the form, so they are set here once; the warning text changes
// with each showing.
void LeavingBase::Start() {
  SetText(buttonTextObjectFood, Localized("to_campfire"));
  SetText(buttonTextObjectEnergy, Localized("to_bed"));
}

void LeavingBase::OnEnable() {
  Utils::adjustImageSize(GetChild("BackgroundImage", gameObject()), world().Find(kWindowsObject));
}

// The object is switched on last, so the window appears already filled.
void LeavingBase::showBaseWarningWindow(bool isFood) {
  isFoodWindow = isFood;
  SetText(textObject, Localized(isFood ? "too_hungry" : "too_tired"));
  Show(buttonObjectFood, isFood);
  Show(buttonObjectEnergy, !isFood);
  if (auto* icon = typeIcon ? typeIcon->GetComponent<engine::Image>() : nullptr)
    icon->SetSprite(isFood ? iconFood : iconEnergy);
  world().log().Info(isFood ? "warning: too hungry" : "warning: too tired");
  gameObject()->SetActive(true);
}

void LeavingBase::clickButton() {
  if (isFoodWindow) {
    world().log().Info("warning: to the campfire");
    // A delayed call keeps running on the hidden window.
    Invoke("showCamp", kShopDelay);
  } else {
    world().log().Info("status: gotoBed");
    if (EventsServer* bus = character_services::Bus())
      bus->Invoke(UpdateStatusEvent{.type = "gotoBed"});
  }
  // Hidden in both cases, after the way out has been set going.
  gameObject()->SetActive(false);
}

// The router is looked up when the delay has passed. A missing "Windows" object and a missing
// router end the same way, with a warning and no shop.
void LeavingBase::showCamp() {
  engine::GameObject* windows = world().Find(kWindowsObject);
  auto* router = windows ? windows->GetComponent<WindowProcessor>() : nullptr;
  if (!router) {
    world().log().Warning(
        "LeavingBase: no window router on \"Windows\"; the campfire's shop "
        "stays shut");
    return;
  }
  router->showShopWindow(kCampfireShop, kCampfireBuildingType);
}
