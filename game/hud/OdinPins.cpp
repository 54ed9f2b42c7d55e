// The HUD's minimap: the pins of enemies, chests, pinned, loot and waypoint
// objects around the player's arrow. The rebuild searches the scene by tag
// and by component; the frame step only walks what the rebuild kept.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/character/ThirdPersonCamera.h"
#include "engine/character/ThirdPersonController.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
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

// What every placement of one pass reads and none of them moves: the
// player's and the arrow's positions, the scale, and the world-to-local
// matrix of the pins' parent. A pass holds for one rebuild or one frame step.
class PinPass {
 public:
  explicit PinPass(const Odin& odin)
      : m_(odin.minimapDistance),
        scale_(odin.minimapScale * odin.guiScaleValue),
        player_(odin.cc->transform()->position()) {
    if (odin.playerArrow) arrow_ = odin.playerArrow->transform()->position();
  }

  // Shows or hides the pin of `store` by the offset of `target` from the
  // player, and puts it by the arrow.
  void Move(const engine::GameObject& target, const PinDataStore& store) {
    const engine::Vector3 at = target.transform()->position();
    const bool edge = PinDataStore::IsEdgeType(store.targetType);
    bool hide = false;
    const float ox = MinimapOffset(at.x - player_.x, m_, edge, hide);
    const float oz = MinimapOffset(at.z - player_.z, m_, edge, hide);
    engine::GameObject* pin = store.pin.get();
    if (hide) pin->SetActive(false);
    const bool inside = ox > -kPinRange && ox < kPinRange && oz > -kPinRange && oz < kPinRange;
    if (inside && !pin->activeSelf()) pin->SetActive(true);
    if (!arrow_) return;
    Put(*pin->transform(), {arrow_->x - ox * scale_, arrow_->y - oz * scale_, 0.0f});
  }

 private:
  // Transform::SetPosition, with the parent's matrix inverted once for all
  // the pins that share it.
  void Put(engine::Transform& pin, const engine::Vector3& at) {
    const engine::Transform* parent = pin.parent();
    if (!parent) {
      pin.SetPosition(at);
      return;
    }
    if (parent != parent_) {
      parent_ = parent;
      toParent_ = parent->worldToLocalMatrix();
    }
    pin.SetLocalPosition(engine::Vector3(toParent_ * engine::Vector4(at, 1.0f)));
  }

  float m_;
  float scale_;
  engine::Vector3 player_;
  std::optional<engine::Vector3> arrow_;
  const engine::Transform* parent_ = nullptr;
  engine::Matrix4 toParent_{1.0f};
};

// A new pin for `store` under "Enemy Dots", with the sprite at `sprite` at
// its native size; it is placed from the next call on.
void MakePin(engine::World& world, PinDataStore& store, const std::string& sprite) {
  engine::GameObject* pin =
      world.resources().Instantiate(Odin::kPinTemplate, world.Find(Odin::kPinParent));
  if (!pin) return;
  pin->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (auto* image = pin->GetComponent<engine::Image>()) {
    image->SetSprite(world.resources().Load<engine::Sprite>(sprite));
    image->SetNativeSize();
  }
  store.pin = pin;
}

// placePin for an object whose store is known, within a pass (none: no
// controller, nothing to place). An existing pin keeps its sprite, so
// `sprite` is asked for the path only when a pin is made.
template <class SpritePath>
void Place(engine::World& world, PinPass* pass, const engine::GameObject& target,
           PinDataStore* store, SpritePath&& sprite) {
  if (!pass || !store) return;
  if (store->pin)
    pass->Move(target, *store);
  else
    MakePin(world, *store, sprite());
}

// The same for `target`'s first store, with a sprite of the pins' folder.
void Place(engine::World& world, PinPass* pass, const engine::GameObject& target,
           const std::string& icon) {
  Place(world, pass, target, target.GetComponent<PinDataStore>(),
        [&] { return std::string(kFolder) + "/" + icon; });
}

// A waypoint has a pin while its store names an icon.
void PlaceWaypoint(engine::World& world, PinPass* pass, const engine::GameObject& waypoint) {
  auto* store = waypoint.GetComponent<PinDataStore>();
  if (store && !store->pinType.empty())
    Place(world, pass, waypoint, store,
          [&] { return std::string(kFolder) + "/" + store->pinType; });
}

}  // namespace

std::string Odin::EnemyIcon(const engine::GameObject& enemy, int enemyTypeID, bool isChest) const {
  if (enemyTypeID <= 0) return kNoTypeIcon;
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
  std::optional<PinPass> pass;
  if (cc) pass.emplace(*this);
  PinPass* placing = pass ? &*pass : nullptr;
  std::vector<engine::GameObject*> found;

  world().FindGameObjectsWithTag("Enemy", found);
  EnemyItems.assign(found.begin(), found.end());
  for (engine::GameObject* enemy : found) {
    auto* store = enemy->GetComponent<PinDataStore>();
    const BaseCharacterManager* character = LivingCharacter(*enemy);
    if (!character) {
      if (store) store->RemovePin();
      continue;
    }
    if (character->enemyTypeID <= 0) world().log().Info("ENEMY OBJECT ID = 0 : " + enemy->name());
    Place(world(), placing, *enemy, store, [&] {
      return std::string(kFolder) + "/" +
             EnemyIcon(*enemy, character->enemyTypeID, character->isChest);
    });
  }

  found.clear();
  world().FindGameObjectsWithTag("Pinned", found);
  PinnedItems.assign(found.begin(), found.end());
  for (engine::GameObject* pinned : found) Place(world(), placing, *pinned, kPinnedIcon);

  const std::vector<PinDataStore*> stores = world().FindObjectsOfType<PinDataStore>();
  LootItems.assign(stores.begin(), stores.end());
  for (PinDataStore* store : stores)
    if (!store->pinType.empty()) Place(world(), placing, *store->gameObject(), store->pinType);

  found.clear();
  world().FindGameObjectsWithTag("Waypoint", found);
  WaypointItems.assign(found.begin(), found.end());
  for (engine::GameObject* waypoint : found) PlaceWaypoint(world(), placing, *waypoint);
}

void Odin::placePin(engine::GameObject* target, const std::string& TagName,
                    const std::string& TagFolder) {
  if (!target || !cc) return;
  PinPass pass(*this);
  Place(world(), &pass, *target, target->GetComponent<PinDataStore>(),
        [&] { return TagFolder + "/" + TagName; });
}

void Odin::PinsFrameStep() {
  if (playerArrow)
    playerArrow->transform()->SetEulerAngles(
        {0.0f, 0.0f, 180.0f - cc->transform()->localEulerAngles().y});
  PinPass pass(*this);

  for (const auto& waypoint : WaypointItems)
    if (waypoint) PlaceWaypoint(world(), &pass, *waypoint);

  bool pruned = false;
  for (const auto& pinned : PinnedItems) {
    if (pinned)
      Place(world(), &pass, *pinned, kPinnedFrameIcon);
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
      Place(world(), &pass, *store->gameObject(), store->pinType);
    else
      pruned = true;
  }
  if (pruned) std::erase_if(LootItems, [&](const auto& store) { return !lootPasses(store); });

  pruned = false;
  for (const auto& enemy : EnemyItems) {
    if (enemy && LivingCharacter(*enemy))
      Place(world(), &pass, *enemy, kEnemyFrameIcon);
    else
      pruned = true;
  }
  if (pruned) std::erase_if(EnemyItems, [](const auto& enemy) { return !enemy; });
}
