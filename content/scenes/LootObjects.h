#pragma once

// LootObjects: the loot road's content. Under a level's "Windows": the small
// loot window "PickupSmall" (`windowBack`, `itemsContent`, the pick button
// that takes everything and a close button) and the loot panel of
// "PickupFull" (an item window of type "pickup", which ItemWindowsBuilder
// makes): its three-cell `itemsContent`, "FoundItemsTitle", the take-all
// button with its caption "PickAllText"; the router's fields are set. In a
// level: reloading chests and notes. The countdown template over a
// reloading chest, and the loot windows' sprites, are registered with the
// level templates.
//
// Every pressable part lies at a fixed rectangle (Where), in canvas units
// from the centre of "Windows", y upwards, so recorded input can press it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

class GenericResourceHandler;
class WindowProcessor;

class LootObjects {
 public:
  struct Rect {
    engine::Vector2 centre;
    engine::Vector2 size;
  };
  static constexpr const char* kChestTimerPath = "Level/ChestTimer";

  explicit LootObjects(engine::World& world) : world_(world) {}

  // The two loot windows under `windows`; the router gets them.
  void Windows(engine::GameObject* windows, WindowProcessor& router);

  // A reloading chest of `prizes`, searched in `openTime` s, ready again
  // `reloadTime` s after a search.
  GenericResourceHandler* Chest(const std::string& name, std::vector<int> prizes, int reloadTime,
                                int openTime, const engine::Vector3& at);
  // A note whose reading shows popup `popupID`.
  GenericResourceHandler* Note(const std::string& name, int popupID, const engine::Vector3& at);

  // Where a pressable part stands: "PickupSmall/pickButton",
  // "PickupSmall/CloseButton", "PickupSmall/Cell 0" to 2, "PickupFull/PickAll",
  // "PickupFull/Cell 0" to 2; none for another path.
  static std::optional<Rect> Where(std::string_view path);

  // The countdown template and the windows' sprites.
  static void RegisterTemplates(engine::World& world);

 private:
  engine::GameObject* Searchable(const std::string& name, const engine::Vector3& at);
  engine::World& world_;
};
