// The HUD's minimap: the pins of enemies, chests, pinned, loot and waypoint
// objects around the player's arrow. The rebuild searches the scene by tag
// and by component; the frame step only walks what the rebuild kept.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/characters/BaseCharacterManager.h"
#include "game/characters/PinDataStore.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DictTypes.h"
#include "game/hud/Odin.h"

namespace {

constexpr const char* kFolder = "targets";
constexpr const char* kNoTypeIcon = "pin5";
constexpr const char* kPinnedIcon = "pin4";
constexpr const char* kPinnedFrameIcon = "Pinned";
constexpr const char* kEnemyFrameIcon = "Enemy";
// Ordinary pins vanish from this many world units away on either axis, and
// stand at kHiddenOffset meanwhile.
constexpr float kPinRange = 15.0f;
constexpr float kHiddenOffset = 18.0f;

const BaseCharacterManager* LivingCharacter(const engine::GameObject& object) {
  const auto* character = object.GetComponent<BaseCharacterManager>();
  return character && character->isActive ? character : nullptr;
}

// The minimap offset of one world offset `d`; `hide` is set when an
// ordinary pin is out of range.
float MinimapOffset(float d, float m, bool edge, bool& hide) {
  if (edge) return std::clamp(d, -m, m);
  if (d >= kPinRange) {
    hide = true;
    return kHiddenOffset;
  }
  if (d <= -kPinRange) {
    hide = true;
    return -kHiddenOffset;
  }
  if (d > m) return m;
  if (d < -m) return -m;
  return d;
}

}  // namespace

std::string Odin::EnemyIcon(const engine::GameObject& enemy, int enemyTypeID, bool isChest) const {
  if (enemyTypeID <= 0) {
    world().log().Info("ENEMY OBJECT ID = 0 : " + enemy.name());
    return kNoTypeIcon;
  }
  if (!G::O || !G::O->Dictionary) return kNoTypeIcon;
  DataManager& dictionary = *G::O->Dictionary;
  bool exists = false;
  std::string icon;
  if (isChest) {
    const auto row = dictionary.GetRowData<DictTypes::Characters>(enemyTypeID, exists);
    if (exists) icon = row->pic;
  } else {
    const auto row = dictionary.GetRowData<DictTypes::EnemiesTypes>(enemyTypeID, exists);
    if (exists) icon = row->icon;
  }
  if (exists) return icon;
  world().log().Warning("Odin: no pin icon for " + enemy.name() + " of type " +
                        std::to_string(enemyTypeID));
  return kNoTypeIcon;
}

void Odin::UpdatePinnedObjects() {
  world().log().Info("UpdatePinnedObjects");
  std::vector<engine::GameObject*> found;

  world().FindGameObjectsWithTag("Enemy", found);
  EnemyItems.assign(found.begin(), found.end());
  for (engine::GameObject* enemy : found) {
    if (const BaseCharacterManager* character = LivingCharacter(*enemy)) {
      placePin(enemy, EnemyIcon(*enemy, character->enemyTypeID, character->isChest), kFolder);
    } else if (auto* store = enemy->GetComponent<PinDataStore>()) {
      store->RemovePin();
    }
  }

  found.clear();
  world().FindGameObjectsWithTag("Pinned", found);
  PinnedItems.assign(found.begin(), found.end());
  for (engine::GameObject* pinned : found) placePin(pinned, kPinnedIcon, kFolder);

  const std::vector<PinDataStore*> stores = world().FindObjectsOfType<PinDataStore>();
  LootItems.assign(stores.begin(), stores.end());
  for (PinDataStore* store : stores)
    if (!store->pinType.empty()) placePin(store->gameObject(), store->pinType, kFolder);

  found.clear();
  world().FindGameObjectsWithTag("Waypoint", found);
  WaypointItems.assign(found.begin(), found.end());
  for (engine::GameObject* waypoint : found) {
    const auto* store = waypoint->GetComponent<PinDataStore>();
    if (store && !store->pinType.empty()) placePin(waypoint, store->pinType, kFolder);
  }
}

void Odin::placePin(engine::GameObject* target, const std::string& TagName,
                    const std::string& TagFolder) {
  if (!target || !cc) return;
  auto* store = target->GetComponent<PinDataStore>();
  if (!store) return;
  if (!store->pin) {
    engine::GameObject* pin =
        world().resources().Instantiate(kPinTemplate, world().Find(kPinParent));
    if (!pin) return;
    pin->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* image = pin->GetComponent<engine::Image>()) {
      image->SetSprite(world().resources().Load<engine::Sprite>(TagFolder + "/" + TagName));
      image->SetNativeSize();
    }
    store->pin = pin;
    return;
  }
  const engine::Vector3 at = target->transform()->position();
  const engine::Vector3 player = cc->transform()->position();
  const bool edge = PinDataStore::IsEdgeType(store->targetType);
  bool hide = false;
  const float ox = MinimapOffset(at.x - player.x, minimapDistance, edge, hide);
  const float oz = MinimapOffset(at.z - player.z, minimapDistance, edge, hide);
  engine::GameObject* pin = store->pin.get();
  if (hide) pin->SetActive(false);
  const bool inside = ox > -kPinRange && ox < kPinRange && oz > -kPinRange && oz < kPinRange;
  if (inside && !pin->activeSelf()) pin->SetActive(true);
  if (!playerArrow) return;
  const engine::Vector3 arrow = playerArrow->transform()->position();
  const float scale = minimapScale * guiScaleValue;
  pin->transform()->SetPosition({arrow.x - ox * scale, arrow.y - oz * scale, 0.0f});
}

void Odin::PinsFrameStep() {
  if (playerArrow)
    playerArrow->transform()->SetEulerAngles(
        {0.0f, 0.0f, 180.0f - cc->transform()->localEulerAngles().y});

  for (const auto& waypoint : WaypointItems) {
    if (!waypoint) continue;
    const auto* store = waypoint->GetComponent<PinDataStore>();
    if (store && !store->pinType.empty()) placePin(waypoint.get(), store->pinType, kFolder);
  }

  bool pruned = false;
  for (const auto& pinned : PinnedItems) {
    if (pinned)
      placePin(pinned.get(), kPinnedFrameIcon, kFolder);
    else
      pruned = true;
  }
  if (pruned) std::erase_if(PinnedItems, [](const auto& pinned) { return !pinned; });

  const auto lootPasses = [](const engine::Ref<PinDataStore>& store) {
    return store && store->gameObject() && !store->pinType.empty();
  };
  pruned = false;
  for (const auto& store : LootItems) {
    if (lootPasses(store))
      placePin(store->gameObject(), store->pinType, kFolder);
    else
      pruned = true;
  }
  if (pruned) std::erase_if(LootItems, [&](const auto& store) { return !lootPasses(store); });

  pruned = false;
  for (const auto& enemy : EnemyItems) {
    if (enemy && LivingCharacter(*enemy))
      placePin(enemy.get(), kEnemyFrameIcon, kFolder);
    else
      pruned = true;
  }
  if (pruned) std::erase_if(EnemyItems, [](const auto& enemy) { return !enemy; });
}
