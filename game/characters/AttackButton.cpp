/*
 * Turns presses, gear changes and search events into icon changes, further events and calls on the
 * player character. No flag holds the face: it is read from the icon's sprite, so whatever
 * ShowIcon sets also decides what the next press does. StartSearch locks the button and starts
 * SearchProgress, which fills the ring and then raises the event for the window to open. The lock
 * outlives that routine for loot and is lifted by a later event, while a note lifts it in the
 * routine itself.
 */
#include "game/characters/AttackButton.h"

#include <string>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/characters/PlayerManager.h"
#include "game/characters/ReadableNote.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/InfoShowEvent.h"
#include "game/events/PopupEvent.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/events/UseWeaponEvent.h"
#include "game/l10n/LocalizationManager.h"

namespace {

constexpr const char* kNoBulletsIcon = "other/bullets-icon";
constexpr const char* kEmptySound = "noarmor";
// The weapon placements of the fallback.
constexpr int kFirstFirearm = 9;
constexpr int kSecondFirearm = 10;
constexpr int kMeleePlace = 11;
constexpr int kThirdFirearm = 12;

// The event is taken by value, so callers can pass a temporary while the handlers still get an
// object they can bind by reference. Without a bus it is dropped.
template <class E>
void Raise(E ev) {
  if (EventsServer* bus = character_services::Bus()) bus->Invoke(ev);
}

// The ring's colour while a search runs.
engine::Color RingColour() {
  return engine::Color(108.0f / 255.0f, 204.0f / 255.0f, 90.0f / 255.0f, 1.0f);
}

}  // namespace

void AttackButton::Start() {
  // Either search may find nothing when the body does not exist yet; OnGameStarted fills both in
  // once the level is ready.
  playerManager = world().FindObjectOfType<PlayerManager>();
  cc = world().FindObjectOfType<engine::ThirdPersonController>();
  if (EventsServer* bus = character_services::Bus()) {
    bus->AddListener(this, &AttackButton::onActionChange);
    bus->AddListener(this, &AttackButton::OnSearchCorpseEvent);
    bus->AddListener(this, &AttackButton::onChangeGear);
    bus->AddListener(this, &AttackButton::OnGameStarted);
  }
  lockPickup = false;
  updateEquipedWeapon();
}

// ---- faces

bool AttackButton::IsSearchFace() const {
  const auto* icon = actionImage ? actionImage->GetComponent<engine::Image>() : nullptr;
  // The test on actionPick keeps an icon without a sprite from matching an unset search icon, null
  // against null.
  return icon && actionPick && icon->sprite() == actionPick;
}

void AttackButton::ShowIcon(const std::shared_ptr<engine::Sprite>& sprite, float scale) {
  engine::GameObject* holder = actionImage.get();
  if (!holder) return;
  holder->transform()->SetLocalScale(engine::Vector3(scale));
  if (auto* icon = holder->GetComponent<engine::Image>()) {
    icon->SetSprite(sprite);
    // Has to follow SetSprite, because the native size is that of the sprite now set.
    icon->SetNativeSize();
  }
}

std::shared_ptr<engine::Sprite> AttackButton::WeaponIcon() {
  PlayerData* state = character_services::Player();
  if (!state) return nullptr;
  const gearData gear = state->getPlayerEquipment();
  if (!gear.weapon) return nullptr;
  return world().resources().Load<engine::Sprite>("Equipment/" + gear.weapon->dict.pic);
}

void AttackButton::onActionChange(AttackButtonStatusEvent& ev) {
  if (ev.status == AttackButtonStatusEvent::Status::Search) {
    ShowIcon(actionPick, kSearchScale);
    return;
  }
  // Any status other than Search leads to the attack face.
  actionWeapon = WeaponIcon();
  if (actionWeapon)
    ShowIcon(actionWeapon, kWeaponScaleByStatus);
  else
    ShowIcon(actionHit, kFistScale);
}

void AttackButton::updateEquipedWeapon() {
  // A gear change must not replace the search icon, as that would also turn the next press into an
  // attack. The weapon's icon is loaded again when the attack face returns.
  if (IsSearchFace()) return;
  actionWeapon = WeaponIcon();
  if (actionWeapon)
    ShowIcon(actionWeapon, kWeaponScaleByGear);
  else
    ShowIcon(actionHit, kFistScale);
}

void AttackButton::onChangeGear(DressingEvent&) {
  updateEquipedWeapon();
}

void AttackButton::OnGameStarted(HeroEvent& ev) {
  if (ev.status != HeroEvent::Status::Ready) return;
  engine::GameObject* body = world().Find("PlayerMain");
  // Without the body the earlier references stay in place.
  if (!body) return;
  cc = body->GetComponent<engine::ThirdPersonController>();
  playerManager = body->GetComponent<PlayerManager>();
}

// ---- press and release

void AttackButton::OnPointerDown(engine::PointerEventData&) {
  world().log().Info("BUTTON DOWN");
  if (lockPickup) return;
  if (!playerManager) {
    world().log().Info("AttackButton: no player to act for");
    return;
  }
  PlayerData* state = character_services::Player();
  if (IsSearchFace()) {
    // A missing player state skips only the cost; the search still goes ahead.
    if (state) state->changeFood(kSearchFood);
    playerManager->Attack();
    return;
  }
  // Without a player state the ammunition cannot be read and the press counts as an attack.
  if (!state || state->getTotalAmmo() > 0) {
    Raise(UpdateStatusEvent{.type = "AttackDown"});
    return;
  }
  WarnEmptyWeapon();
}

// Needs a player state, which it dereferences untested; OnPointerDown gets here only after finding
// one.
void AttackButton::WarnEmptyWeapon() {
  PlayerData& state = *character_services::Player();
  character_services::PlaySound(kEmptySound);
  // Read before the slot changes, so the warning pictures the weapon that ran empty.
  const gearData gear = state.getPlayerEquipment();
  InfoShowEvent warning;
  warning.text = G::O && G::O->L10n ? G::O->L10n->GetText("out_of_ammo") : std::string();
  warning.duration = 3;
  warning.image = gear.weapon ? "Equipment/" + gear.weapon->dict.pic : std::string(kNoBulletsIcon);
  Raise(warning);
  // Each test sees the placement the one before chose.
  int& slot = state.currentWeaponSlot;
  // From slot 9 with both extra weapons held, valueAmmo1 and valueAmmo2 at 0 and valueAmmo3 at 5,
  // the choice goes to 10, then to 12, and stays there.
  if (slot == kFirstFirearm && state.valueAmmo1 <= 0 && gear.extra_weapon1) slot = kSecondFirearm;
  if (slot == kSecondFirearm && state.valueAmmo2 <= 0 && gear.extra_weapon3) slot = kThirdFirearm;
  // The melee placement needs no item, so this step tests only the ammunition.
  if (slot == kThirdFirearm && state.valueAmmo3 <= 0) slot = kMeleePlace;
  // Raised after the choice, so that listeners, onChangeGear among them, run with the new slot in
  // place.
  Raise(DressingEvent{.status = true});
}

void AttackButton::OnPointerUp(engine::PointerEventData&) {
  Raise(UpdateStatusEvent{.type = "AttackUp"});
  world().log().Info("BUTTON UP");
}

void AttackButton::Attack() {
  if (lockPickup) return;
  if (!playerManager) {
    world().log().Info("AttackButton: no player to act for");
    return;
  }
  if (IsSearchFace()) {
    playerManager->Attack();
    return;
  }
  world().log().Info("ATTACK");
  playerManager->Attack();
  Raise(UseWeaponEvent{.status = true});
}

// ---- the search

engine::Image* AttackButton::Ring() const {
  return weaponDurabilityFill ? weaponDurabilityFill->GetComponent<engine::Image>() : nullptr;
}

void AttackButton::SetRing(float fill) {
  if (engine::Image* ring = Ring()) ring->SetFillAmount(fill);
}

void AttackButton::unlockPickup() {
  lockPickup = false;
}

void AttackButton::OnSearchCorpseEvent(SearchCorpseEvent& ev) {
  switch (ev.status) {
    case SearchCorpseEvent::Status::StartSearch:
      // Kept as a copy because SearchProgress still reads it frames later, when this call has
      // returned.
      evDataStore = ev;
      lockPickup = true;
      // Ends a search still under way, so that two routines never fill the same ring.
      search_.Stop();
      startTime = world().time().time();
      // A search that brings 0 after one that brought 5 also takes 5 seconds.
      if (ev.searchTime > 0) pickupTime = static_cast<float>(ev.searchTime);
      if (engine::Image* ring = Ring()) ring->SetColor(RingColour());
      search_ = StartRoutine(SearchProgress());
      break;
    case SearchCorpseEvent::Status::EndSearch:
      Invoke("unlockPickup", pickupTime, [this] { unlockPickup(); });
      break;
    case SearchCorpseEvent::Status::CancelSearch:
      // A full ring is also how a completed search leaves it.
      SetRing(1.0f);
      // Stopping the routine also drops its closing events, so a cancelled search asks for no
      // window.
      search_.Stop();
      lockPickup = false;
      break;
    // SearchProgress raises both of these itself, and they come back here with nothing left to do.
    case SearchCorpseEvent::Status::ShowWindow:
    case SearchCorpseEvent::Status::EndReading:
      break;
  }
}

engine::Routine AttackButton::SearchProgress() {
  world().log().Info("-------------- start pickup ----------------");
  // Asked again at the end: the object may be gone by then.
  const auto noteOf = [](const engine::Ref<engine::GameObject>& searched) {
    const ReadableNote* note = searched ? searched->GetComponent<ReadableNote>() : nullptr;
    return note && note->IsNote() ? note : nullptr;
  };
  const engine::Ref<engine::GameObject> searched =
      evDataStore ? evDataStore->gameObject : engine::Ref<engine::GameObject>();
  // Decided once at the start: a note that disappears during the wait still ends as a note, with
  // popup id 0.
  const bool isNote = noteOf(searched) != nullptr;
  float remaining = isNote ? notePickupTime : pickupTime;
  while (remaining > 0) {
    // The frame's time comes off before the yield: at 0.5 seconds a frame, a search of 3 seconds
    // takes six passes.
    remaining -= world().time().deltaTime();
    // With startTime 10 and pickupTime 3, a game time of 11.5 fills half the ring.
    SetRing((world().time().time() - startTime) / pickupTime);
    co_await engine::NextFrame();
  }
  SetRing(1.0f);
  if (evDataStore) {
    if (isNote) {
      const ReadableNote* note = noteOf(searched);
      Raise(PopupEvent{.action = PopupEvent::Actions::Request,
                       .popupID = note ? note->NotePopupID() : 0});
      Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::EndReading});
      lockPickup = false;
    } else {
      // lockPickup stays set on this path, so presses are ignored while the loot window is open.
      // The items found travel on from the stored StartSearch.
      Raise(SearchCorpseEvent{.status = SearchCorpseEvent::Status::ShowWindow,
                              .gameObject = evDataStore->gameObject,
                              .lootItems = evDataStore->lootItems,
                              .genericSearch = evDataStore->genericSearch});
    }
  }
  // Also reaches onChangeGear, which leaves the icon alone while the search face shows.
  Raise(DressingEvent{.status = true});
}
