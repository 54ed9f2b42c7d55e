#pragma once

// AttackButton: the large action button of a level's HUD, under "GUI Layer".
// Its icon shows one of two faces, which the level controller announces with
// AttackButtonStatusEvent: the attack face (the held weapon's icon, or a
// fist) and the search face (`actionPick`, while something searchable lies
// in reach and no enemy is close). The button is on its search face exactly
// while the icon shows `actionPick`.
//
// Attack face: a press raises "AttackDown" and a release "AttackUp", and the
// player character fires or swings in between. With an empty weapon the
// press warns (a sound and an info line) and falls back to the next weapon
// placement: 9 to 10, 10 to 12, 12 to 11, each only when the one before is
// empty and, for 10 and 12, holds a weapon; the choice lives in
// PlayerData::currentWeaponSlot only, until the next start.
//
// Search face: a press costs food and has the player search the nearest body.
// The search (SearchCorpseEvent StartSearch) locks the button and fills the
// ring over `pickupTime` seconds (a search that brings its own time keeps it
// for the later ones), a note over `notePickupTime`; then the loot window is
// asked for (ShowWindow), or for a note its story popup. The button unlocks
// `pickupTime` seconds after the loot window closes (EndSearch), at once on a
// note's popup or when the search is cancelled (CancelSearch).
//
// A release always raises "AttackUp", locked or not. A press before the
// button knows the player's body logs and does nothing.

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/MegaBehavior.h"
#include "game/events/AttackButtonStatusEvent.h"
#include "game/events/DressingEvent.h"
#include "game/events/HeroEvent.h"
#include "game/events/SearchCorpseEvent.h"

namespace engine {
class Image;
class ThirdPersonController;
}  // namespace engine

class PlayerManager;

class AttackButton : public MegaBehavior,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
 public:
  // Uniform scale of the icon per face.
  static constexpr float kSearchScale = 0.89f;
  static constexpr float kFistScale = 0.89f;
  static constexpr float kWeaponScaleByStatus = 0.72f;
  static constexpr float kWeaponScaleByGear = 0.59f;
  // Food a search press costs.
  static constexpr float kSearchFood = -5.0f;

  // The player's controller (kept, not otherwise used) and character.
  engine::Ref<engine::ThirdPersonController> cc;
  engine::Ref<PlayerManager> playerManager;
  // The icon image, and the ring image whose fill shows the search.
  engine::Ref<engine::GameObject> actionImage;
  engine::Ref<engine::GameObject> weaponDurabilityFill;
  // The fist (no weapon) and the search icons, set by the scene.
  std::shared_ptr<engine::Sprite> actionHit;
  std::shared_ptr<engine::Sprite> actionPick;
  // The held weapon's icon, "Equipment/" + its pic; none without one.
  std::shared_ptr<engine::Sprite> actionWeapon;
  // Game time the running search began.
  float startTime = 0;
  // Seconds a search takes; a search that brings a time above 0 replaces it.
  float pickupTime = 3;
  // Seconds a note's search takes.
  float notePickupTime = 0.1f;
  // A search runs or has just ended: presses are ignored.
  bool lockPickup = false;
  // The StartSearch being served.
  std::optional<SearchCorpseEvent> evDataStore;

  // Takes the player, registers the listeners and shows the held weapon.
  void Start() override;

  // Press and release through the pointer driver.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // The tap entry: a search, or one attack; no control binds it yet.
  void Attack();
  // Switches the face.
  void onActionChange(AttackButtonStatusEvent& ev);
  // Shows the held weapon on the attack face.
  void updateEquipedWeapon();
  void onChangeGear(DressingEvent& ev);
  // On Ready: the body "PlayerMain" becomes the button's player.
  void OnGameStarted(HeroEvent& ev);
  // The search's progress.
  void OnSearchCorpseEvent(SearchCorpseEvent& ev);
  void unlockPickup();

  // The button is on its search face.
  bool IsSearchFace() const;

 private:
  engine::Routine SearchProgress();
  // The icon: `sprite` at its native size and a uniform `scale`.
  void ShowIcon(const std::shared_ptr<engine::Sprite>& sprite, float scale);
  // The held weapon's icon, loaded afresh; none without a weapon or a sprite.
  std::shared_ptr<engine::Sprite> WeaponIcon();
  // The empty-weapon press: the warning and the fallback.
  void WarnEmptyWeapon();
  engine::Image* Ring() const;
  void SetRing(float fill);

  engine::RoutineHandle search_;
};
