#pragma once

// RestoreBridge: the bridge restore window under "Windows". The router hands
// it every BridgeEvent; an IWantABridge request shows the bridge's two
// materials with their pictures and "put in ИЗ required" counts. The player
// puts in what they hold of one material at a time (InvestResource), or
// everything at once (DoRestore) when the inventory holds the full required
// amounts of both. After each change the counts go into the request's own
// list (the bridge's, changed in place) and BridgeEvent BridgeCompleted goes
// back to the bridge, which stores the progress and turns whole once both
// materials are in.
//
// Showing and hiding switch the window's own object on and off. A request
// with fewer than two materials is shown with what is left from the last
// one, but nothing can be put in for it: the list would be read past its end.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"
#include "game/events/BridgeEvent.h"

class RestoreBridge : public MegaBehavior {
 public:
  // Colours of the counts and the restore button.
  static constexpr engine::Color kHeldColor{238.0f / 255, 238.0f / 255, 238.0f / 255, 1.0f};
  static constexpr engine::Color kMissingColor{1.0f, 104.0f / 255, 104.0f / 255, 1.0f};
  static constexpr engine::Color kLockedButton{85.0f / 255, 85.0f / 255, 85.0f / 255, 1.0f};
  static constexpr engine::Color kLockedLabel{133.0f / 255, 133.0f / 255, 133.0f / 255, 1.0f};
  static constexpr engine::Color kOpenButton = engine::Color::White();
  static constexpr engine::Color kOpenLabel{225.0f / 255, 213.0f / 255, 197.0f / 255, 1.0f};

  // The restore-everything button (an image) and its label.
  engine::Ref<engine::GameObject> restoreButton;
  engine::Ref<engine::GameObject> restoreButtonText;
  engine::Ref<engine::GameObject> restoreHeader;
  // Pictures of the two materials.
  engine::Ref<engine::GameObject> restoreItem1;
  engine::Ref<engine::GameObject> restoreItem2;
  // Their counts.
  engine::Ref<engine::GameObject> restoreItemCount1;
  engine::Ref<engine::GameObject> restoreItemCount2;
  // The bridge being restored.
  engine::Ref<engine::GameObject> bridgeObject;
  // The request being served.
  BridgeEvent evData;
  // Equipment ids and required amounts of the two materials.
  int itemId1 = 76;
  int itemId2 = 77;
  int itemCount1 = 76;
  int itemCount2 = 77;
  // Put in so far.
  int itemInvested1 = 0;
  int itemInvested2 = 0;
  // The restore-everything button does nothing.
  bool restoreLocked = false;

  // Keeps the event; an IWantABridge request takes its materials, is drawn and shown.
  void ShowRestore(BridgeEvent ev);
  // Pictures, counts, colours and the lock, from the inventory and the dictionary.
  void redrawContents();
  // Puts in what the player holds of material 1 (recId 1) or 2 (any other
  // value), at most what is still missing, and reports it to the bridge.
  void InvestResource(int recId);
  // Puts in the rest of both materials and closes, unless locked.
  void DoRestore();
  void closeRestore();

 protected:
  void Start() override;

 private:
  // Whether the request names both materials; logs once for `action` when not.
  bool HasBothMaterials(const char* action);
  void Report(const engine::Ref<engine::GameObject>& bridge);
  // Pieces held of a material, as PlayerData counts them.
  static float Held(int itemId);
};
