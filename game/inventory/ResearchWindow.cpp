/*
 * Fills the research window from the AmmoUpgrade table of the dictionary and keeps it current
 * through two event listeners. Enabling the window and the "AmmoUpgrade" status event both lead to
 * drawAvailableEquipment, which refreshes the stat block, switches tabs and filter strip, removes
 * the old rows and makes new ones from the template, each drawn by its own InitItem. A tutorial
 * popup that closes points the finger and schedules its tap and its hiding by operation name.
 * Start does the subscribing and OnDestroy undoes it, with listening_ keeping the two in step.
 */
#include "game/inventory/ResearchWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Operations.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/Utils.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/inventory/FingerHint.h"
#include "game/inventory/InventoryFilter.h"
#include "game/inventory/InventoryRows.h"
#include "game/inventory/ItemWindowPaint.h"
#include "game/inventory/ResearchItem.h"
#include "game/l10n/LocalizationManager.h"
#include "game/l10n/LocalizationManagerException.h"

namespace {

using Paint = ItemWindowPaint;

// Both go to InventoryFilter::targetX; the chosen tab stands 30 units to the right of the others.
constexpr int kChosenTabX = 1158;
constexpr int kOtherTabX = 1128;
constexpr int kOtherTutorialPopup = 26;

engine::Color FrontCaption() {
  return Paint::Bytes(224, 215, 198);
}
engine::Color BackCaption() {
  return Paint::Bytes(151, 134, 107);
}

// The caption of a tab button: the text of its first child.
engine::GameObject* Caption(engine::GameObject* tab) {
  // The emptiness test must come before front(), which is undefined on an empty list. A missing
  // tab or one without children gives null.
  if (!tab || tab->transform()->children().empty()) return nullptr;
  return tab->transform()->children().front()->gameObject();
}

PlayerData& Player() {
  if (!G::O || !G::O->PlayerData)
    throw engine::InvalidOperationException("No player state for the research window");
  return *G::O->PlayerData;
}

}  // namespace

ResearchWindow::ResearchWindow() {
  // PopupStatusListner schedules both methods through Invoke by these names, so the strings must
  // stay the same in both places.
  engine::Operations::Register("fingerClick", &ResearchWindow::fingerClick);
  engine::Operations::Register("fingerHide", &ResearchWindow::fingerHide);
}

void ResearchWindow::Start() {
  if (!G::O || !G::O->L10n) throw LocalizationManagerException("No localization for the research");
  Paint::Write(weaponText.get(), G::O->L10n->GetText("weapon"));
  Paint::Write(armorText.get(), G::O->L10n->GetText("outfit"));
  Listen();
}

void ResearchWindow::Listen() {
  // The flag is set only after both AddListener calls, so the throw for a missing bus leaves it
  // false and a later call can still subscribe.
  if (listening_) return;
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the research");
  G::O->EventsServer->AddListener(this, &ResearchWindow::OnUpdateStatusEvent);
  G::O->EventsServer->AddListener(this, &ResearchWindow::PopupStatusListner);
  listening_ = true;
}

void ResearchWindow::OnDestroy() {
  if (!listening_ || !G::O || !G::O->EventsServer) return;
  G::O->EventsServer->RemoveListener(this, &ResearchWindow::OnUpdateStatusEvent);
  G::O->EventsServer->RemoveListener(this, &ResearchWindow::PopupStatusListner);
}

void ResearchWindow::OnEnable() {
  drawAvailableEquipment(kFirstWeaponPlacement);
  Utils::adjustImageSize(world().Find("BackgroundImage"), world().Find("Windows"));
  CheckTutorial();
}

void ResearchWindow::CheckTutorial() {
  DataManager& metrics = InventoryRows::Metrics();
  // Each condition that fails leaves the status untouched, so the check is made again at the next
  // enabling: a player with 99 wood_rubles is passed over now and asked once 100 are there.
  if (metrics.GetVariable("weapon_tutorial_status").number != 0) return;
  if (Player().getPlayerLevel() <= 1) return;
  if (metrics.GetVariable("wood_rubles").number < kTutorialMoney) return;
  if (ResearchItem::IsResearched(metrics, ResearchItem::kTutorialWeapon)) return;
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the research");
  G::O->EventsServer->Invoke(
      PopupEvent{.action = PopupEvent::Actions::Request, .popupID = kTutorialPopup});
  // Written after the request, so the throw for a missing bus leaves the status at 0 and the
  // tutorial still to come.
  metrics.SetVariable("weapon_tutorial_status", 1);
}

// ---------------------------------------------------------------- the drawing

int ResearchWindow::SortByLevel(const DictTypes::AmmoUpgrade& p1,
                                const DictTypes::AmmoUpgrade& p2) {
  // Subtracts two truth values instead of the levels, so it cannot overflow: levels 5 and 3 give 1
  // - 0 = 1, 3 and 5 give -1, equal levels 0.
  return (p1.player_level > p2.player_level) - (p1.player_level < p2.player_level);
}

void ResearchWindow::drawAvailableEquipment(int placementId) {
  const statsData stats = Player().calcStuffStats(0, 0, 0, 0, 0);
  // Speed is multiplied by ten before rounding down, which keeps one decimal in an int: 1.27
  // becomes 12, while an attack of 45.9 becomes 45.
  updateStuffStats(
      static_cast<int>(std::floor(stats.attack)), static_cast<int>(std::floor(stats.speed * 10.0f)),
      static_cast<int>(std::floor(stats.shoot)), static_cast<int>(std::floor(stats.health)));
  placementType = placementId;

  // One flag drives tabs, captions and strips, so they cannot disagree: placement 8 is an outfit,
  // 9 a weapon.
  const bool outfit = placementId < kFirstWeaponPlacement;
  Paint::SetSprite(weaponButton.get(), outfit ? spriteTabInactive : spriteTabActive);
  Paint::SetSprite(armorButton.get(), outfit ? spriteTabActive : spriteTabInactive);
  Paint::Write(Caption(weaponButton.get()), outfit ? BackCaption() : FrontCaption());
  Paint::Write(Caption(armorButton.get()), outfit ? FrontCaption() : BackCaption());
  if (weaponSwitch) weaponSwitch->SetActive(!outfit);
  if (armorSwitch) armorSwitch->SetActive(outfit);
  // Only the strip just switched on is repainted; the hidden one gets its turn when its kind of
  // gear is drawn.
  if (engine::GameObject* strip = outfit ? armorSwitch.get() : weaponSwitch.get()) {
    const auto& tabs = strip->transform()->children();
    for (std::size_t i = tabs.size(); i-- > 0;) {
      auto* tab = tabs[i]->gameObject()->GetComponent<InventoryFilter>();
      if (!tab) continue;
      const bool chosen = tab->filterColore == placementId;
      Paint::SetSprite(tab->gameObject(), chosen ? tab->selectedButton : tab->unselectedButton);
      Paint::SetSprite(tab->iconObject.get(), chosen ? tab->selectedIcon : tab->unselectedIcon);
      tab->targetX = chosen ? kChosenTabX : kOtherTabX;
    }
  }

  if (!contentView) return;
  // A copy of the child list, so that removing rows cannot disturb the list being walked.
  const std::vector<engine::Transform*> old = contentView->transform()->children();
  for (std::size_t i = old.size(); i-- > 0;) Paint::Remove(old[i]->gameObject());

  if (!G::O || !G::O->Dictionary) throw DataManagerException("No dictionary for the research");
  std::vector<std::shared_ptr<DictTypes::AmmoUpgrade>> rows;
  for (const auto& row : G::O->Dictionary->GetTableData<DictTypes::AmmoUpgrade>())
    if (row->placement == placementId) rows.push_back(row);
  // The stable sort keeps table order among equal levels: rows needing 3, 1, 3 come out as 1, then
  // the first 3, then the second.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return SortByLevel(*a, *b) < 0; });
  // Tested after the old rows are gone, so without a template the list is empty and does not show
  // another placement's items.
  if (!ResearchItemPrefab) {
    world().log().Error("ResearchWindow: no research row template; nothing listed");
    return;
  }
  for (const auto& row : rows) {
    engine::GameObject* made = world().Instantiate(*ResearchItemPrefab);
    made->transform()->SetParent(contentView->transform(), true);
    made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // The item id comes first, then the AmmoUpgrade row id. Both are ints, so the compiler would
    // not notice a swap.
    if (auto* item = made->GetComponent<ResearchItem>()) item->InitItem(row->item_id, row->id);
  }
}

void ResearchWindow::updateStuffStats(int value1, int value2, int value3, int value4) {
  stuffStats = {value1, value2, value3, value4};
  for (std::size_t i = 0; i < stuffStats.size(); ++i) {
    const std::string path = "Status/Stat " + std::to_string(i + 1);
    engine::GameObject* stat = world().Find(path);
    engine::GameObject* arrow = world().Find(path + "/Arrow");
    // A stat without an arrow is skipped whole, its number included.
    if (!arrow) continue;
    if (engine::GameObject* text = world().Find(path + "/Text"))
      Paint::Write(text, std::to_string(stuffStats[i]));
    arrow->SetActive(false);
    if (!stat) continue;
    stat->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* pulse = stat->GetComponent<engine::Animator>()) pulse->SetEnabled(false);
  }
}

// ---------------------------------------------------------------- events and the finger

void ResearchWindow::OnUpdateStatusEvent(UpdateStatusEvent& ev) {
  // The event's number is a placement, so an event for another placement also switches the window
  // over to it.
  if (ev.type == "AmmoUpgrade") drawAvailableEquipment(ev.number);
}

void ResearchWindow::PopupStatusListner(PopupEvent& ev) {
  if (ev.action != PopupEvent::Actions::Close) return;
  if (ev.popupID != kTutorialPopup && ev.popupID != kOtherTutorialPopup) return;
  if (!FingerHint::Point(FingerHint::Of(*gameObject()), world().Find(kFingerTarget))) return;
  // Both delays count from this moment, so the tap delay has to stay the shorter one.
  Invoke("fingerClick", FingerHint::kTapDelay);
  Invoke("fingerHide", FingerHint::kHideDelay);
}

void ResearchWindow::fingerClick() {
  // The finger is looked up again when the delay ends, so no pointer to it is held in between.
  FingerHint::Tap(FingerHint::Of(*gameObject()));
}

void ResearchWindow::fingerHide() {
  FingerHint::Hide(FingerHint::Of(*gameObject()));
}
