#pragma once

// What a stored inventory row brings with it when it changes place or goes,
// whoever writes it (the item cells and slots, the item windows' actions):
// - entering or leaving a placement from 1 to 9 (worn gear; the weapon slots
//   10 to 12 do not count): DressingEvent 0.5 s later, the player's derived
//   values refreshed (PlayerData::UpdatePlayerData) and "Profile";
// - then the host window's stats panel is refreshed;
// - entering or leaving placement 5 (the bag, which sizes the backpack): the
//   host window redraws its backpack grid;
// - a deleted row also raises "ConsumeItem".
// Rows that are not stored (loot entries) bring none of it.

class ShowInventory;

namespace engine {
class Behaviour;
}

class PlacementFollowUps {
 public:
  static constexpr float kDressingDelay = 0.5f;
  static constexpr int kBagPlacement = 5;

  // Placements whose change dresses or undresses the player.
  static bool Dresses(int placement) { return placement >= 1 && placement <= 9; }

  // A stored row went from `from` to `to` (which may be equal). `dresser`
  // stays while the dressing event waits and raises it through its operation
  // "dressingEvent" (the item cell does). `host` may be none.
  static void Moved(engine::Behaviour& dresser, int from, int to, ShowInventory* host);

  // A stored row at `from` was deleted; the player state raises the dressing
  // event, since the row's cell goes with it.
  static void Deleted(int from, ShowInventory* host);

  // The host's stats panel from the player's stats, with `fitItem` tried on
  // (0: none): attack, speed × 10, shoot and health cut to whole numbers.
  static void RefreshStats(ShowInventory* host, int fitItem = 0);

  // UpdateStatusEvent of that type on the game's event bus.
  static void Status(const char* type);
};
