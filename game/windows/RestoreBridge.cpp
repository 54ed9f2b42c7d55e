/*
 * Moves bridge materials from the player's inventory into the bridge's progress and announces it
 * on the event bus. ShowRestore copies ids, amounts and progress from the request's list into the
 * item fields; redrawContents compares those fields with the inventory and decides the lock.
 * InvestResource raises one of the fields and writes both back to the list, while DoRestore marks
 * the list itself as fully paid. Both need the list kept in evData to have two entries, and both
 * report only once the list is up to date.
 */
#include "game/windows/RestoreBridge.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"
#include "game/characters/CharacterServices.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/events/EventsServer.h"
#include "game/l10n/LocalizationManager.h"

namespace {

constexpr const char* kPictureFolder = "Equipment/";

engine::TextGraphic* TextOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::TextGraphic>() : nullptr;
}

engine::Image* ImageOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

void SetText(const engine::Ref<engine::GameObject>& object, const std::string& text) {
  if (engine::TextGraphic* label = TextOf(object)) label->SetText(text);
}

void SetColor(engine::Graphic* graphic, const engine::Color& color) {
  if (graphic) graphic->SetColor(color);
}

// 3 put in of 10 required reads "3 ИЗ 10".
std::string CountText(int invested, int required) {
  return std::to_string(invested) + " ИЗ " + std::to_string(required);
}

}  // namespace

// Without the localisation manager the texts stay as the scene set them.
void RestoreBridge::Start() {
  if (!G::O || !G::O->L10n) return;
  SetText(restoreHeader, G::O->L10n->GetText("required"));
  SetText(restoreButtonText, G::O->L10n->GetText("restore"));
}

// With no player nothing counts as held, so a required amount above zero locks the restore button.
float RestoreBridge::Held(int itemId) {
  PlayerData* player = character_services::Player();
  return player ? player->checkAvailableItems(itemId) : 0.0f;
}

void RestoreBridge::ShowRestore(BridgeEvent ev) {
  // Kept whatever the status, so a report handed back here becomes evData too. Report passes the
  // same bridgeComponents along, so the next press still finds its list.
  evData = ev;
  if (ev.status != BridgeEvent::Status::IWantABridge) return;
  bridgeObject = ev.bridge;
  // A null list counts as zero materials; the item fields then keep their earlier values.
  const std::size_t materials = ev.bridgeComponents ? ev.bridgeComponents->size() : 0;
  if (materials >= 1) {
    const BridgeComponents& first = (*ev.bridgeComponents)[0];
    itemId1 = first.itemID;
    itemCount1 = first.amount;
    itemInvested1 = first.alreadySpent;
  }
  if (materials >= 2) {
    const BridgeComponents& second = (*ev.bridgeComponents)[1];
    itemId2 = second.itemID;
    itemCount2 = second.amount;
    itemInvested2 = second.alreadySpent;
  }
  world().log().Info("ITEM 1: " + std::to_string(itemId1));
  world().log().Info("ITEM 2: " + std::to_string(itemId2));
  redrawContents();
  gameObject()->SetActive(true);
}

void RestoreBridge::redrawContents() {
  // Lets one loop serve both materials. The picture and the count are references to the window's
  // own fields, so the table is good only within this call.
  struct Material {
    int itemId;
    int required;
    int invested;
    const engine::Ref<engine::GameObject>& picture;
    const engine::Ref<engine::GameObject>& count;
  };
  const Material materials[] = {
      {itemId1, itemCount1, itemInvested1, restoreItem1, restoreItemCount1},
      {itemId2, itemCount2, itemInvested2, restoreItem2, restoreItemCount2},
  };
  // Starts open on each redraw; one material held short is enough to lock it again in the loop.
  restoreLocked = false;
  DataManager* dictionary = G::O ? G::O->Dictionary.get() : nullptr;
  for (const Material& material : materials) {
    const float held = Held(material.itemId);
    bool known = false;
    const auto row =
        dictionary ? dictionary->GetRowData<DictTypes::Equipment>(material.itemId, known) : nullptr;
    // Covers a missing dictionary as well, because `known` then stays false. The row is read only
    // in the other branch, and the count and the lock are still worked out below.
    if (!known) {
      world().log().Warning("RestoreBridge: material " + std::to_string(material.itemId) +
                            " has no Equipment row; drawn without its picture");
    } else if (engine::Image* image = ImageOf(material.picture)) {
      // A picture that fails to load leaves the image with the sprite it had.
      if (auto sprite = world().resources().Load<engine::Sprite>(kPictureFolder + row->pic))
        image->SetSprite(std::move(sprite));
    }
    SetText(material.count, CountText(material.invested, material.required));
    // The full amount must be held, not only what is still missing.
    const bool enough = held >= static_cast<float>(material.required);
    // Holding 9.5 of a required 10 is drawn in the missing colour, since the comparison is made on
    // the unrounded amount.
    SetColor(TextOf(material.count), enough ? kHeldColor : kMissingColor);
    if (!enough) restoreLocked = true;
  }
  SetColor(ImageOf(restoreButton), restoreLocked ? kLockedButton : kOpenButton);
  SetColor(TextOf(restoreButtonText), restoreLocked ? kLockedLabel : kOpenLabel);
  world().log().Info("bridge window: " + CountText(itemInvested1, itemCount1) + ", " +
                     CountText(itemInvested2, itemCount2) + ", restore " +
                     (restoreLocked ? "locked" : "open"));
}

bool RestoreBridge::HasBothMaterials(const char* action) {
  if (evData.bridgeComponents && evData.bridgeComponents->size() >= 2) return true;
  world().log().Warning(std::string("RestoreBridge: ") + action +
                        ": the request names fewer than two materials; nothing put in");
  return false;
}

// Sends the list itself, so it must be updated before this call. Without a bus nothing is sent,
// but the changes to the inventory and the list stay.
void RestoreBridge::Report(const engine::Ref<engine::GameObject>& bridge) {
  if (EventsServer* bus = character_services::Bus())
    bus->Invoke(BridgeEvent{.bridgeComponents = evData.bridgeComponents,
                            .bridge = bridge,
                            .status = BridgeEvent::Status::BridgeCompleted});
}

// With 10 required, 4 put in and 3.7 held, 6 are wanted, the held amount cuts that to 3, and the
// progress becomes 7.
void RestoreBridge::InvestResource(int recId) {
  if (!HasBothMaterials("InvestResource")) return;
  const bool first = recId == 1;
  const int itemId = first ? itemId1 : itemId2;
  const int required = first ? itemCount1 : itemCount2;
  // A reference, so the addition below reaches the member that is then drawn and written back to
  // the list.
  int& invested = first ? itemInvested1 : itemInvested2;
  int wanted = required - invested;
  const float held = Held(itemId);
  // Whole pieces only: a part of a piece stays in the inventory.
  if (held < static_cast<float>(wanted)) wanted = static_cast<int>(std::floor(held));
  // Zero when the material is complete or less than one whole piece is held; the redraw and the
  // report still follow.
  if (wanted > 0) {
    if (PlayerData* player = character_services::Player())
      player->removeInventoryItem(itemId, static_cast<float>(wanted));
    invested += wanted;
    world().log().Info("bridge: put in " + std::to_string(itemId) + " " + std::to_string(wanted));
  }
  redrawContents();
  std::vector<BridgeComponents>& list = *evData.bridgeComponents;
  list[0].alreadySpent = itemInvested1;
  list[1].alreadySpent = itemInvested2;
  // The router hands this report back to ShowRestore, which keeps it as the request.
  Report(evData.bridge);
  // Needs both materials complete: 10 of 10 beside 4 of 5 keeps the window open for the second
  // one.
  if (itemInvested1 >= itemCount1 && itemInvested2 >= itemCount2) closeRestore();
}

void RestoreBridge::DoRestore() {
  if (!HasBothMaterials("DoRestore")) return;
  // What was drawn last may be stale (the inventory can change while the
  // window stays open): the lock is decided on what is held now.
  redrawContents();
  if (restoreLocked) return;
  if (PlayerData* player = character_services::Player()) {
    // Takes only the rest: with 10 required and 4 already put in, 6 leave the inventory.
    player->removeInventoryItem(itemId1, static_cast<float>(itemCount1 - itemInvested1));
    player->removeInventoryItem(itemId2, static_cast<float>(itemCount2 - itemInvested2));
  }
  std::vector<BridgeComponents>& list = *evData.bridgeComponents;
  // Touches just the two entries the window works with; the check at the top guarantees that they
  // exist.
  for (std::size_t i = 0; i < 2; ++i) list[i].alreadySpent = list[i].amount;
  world().log().Info("bridge: restored");
  Report(bridgeObject);
  closeRestore();
}

void RestoreBridge::closeRestore() {
  gameObject()->SetActive(false);
}
