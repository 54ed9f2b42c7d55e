/*
 * Turns a change of placement into its side effects: the delayed dressing event, the player
 * refresh, the stats panel, the backpack redraw and the status events. Moved and Deleted share the
 * same steps in the same order and differ in who raises the dressing event. A missing player or
 * host window skips the steps that need it, but a missing event bus throws.
 */
#include "game/inventory/PlacementFollowUps.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/events/EventsServer.h"
#include "game/events/EventsServerException.h"
#include "game/events/UpdateStatusEvent.h"
#include "game/inventory/ShowInventory.h"

namespace {

PlayerData* Player() {
  return G::O ? G::O->PlayerData.get() : nullptr;
}

// Rounds down, not towards zero: 12.7 gives 12, and -0.5 gives -1 where a plain cast would give 0.
int Whole(float value) {
  return static_cast<int>(std::floor(value));
}

// The player refresh of a change that dresses or undresses; the dressing
// event itself is scheduled by the caller.
void Redress(int from, int to, PlayerData* player) {
  if (!PlacementFollowUps::Dresses(from) && !PlacementFollowUps::Dresses(to)) return;
  // The derived values are refreshed before "Profile" goes out, so that listeners read the new
  // ones.
  if (player) player->UpdatePlayerData();
  PlacementFollowUps::Status("Profile");
}

void RedrawBag(int from, int to, ShowInventory* host) {
  if (host &&
      (from == PlacementFollowUps::kBagPlacement || to == PlacementFollowUps::kBagPlacement))
    host->redrawInventoryItems(0);
}

}  // namespace

void PlacementFollowUps::Moved(engine::Behaviour& dresser, int from, int to, ShowInventory* host) {
  // Either end is enough: 0 to 3 and 3 to 0 both dress, 0 to 10 does not.
  if (Dresses(from) || Dresses(to)) dresser.Invoke("dressingEvent", kDressingDelay);
  Redress(from, to, Player());
  RefreshStats(host);
  RedrawBag(from, to, host);
}

void PlacementFollowUps::Deleted(int from, ShowInventory* host) {
  PlayerData* player = Player();
  if (player && Dresses(from))
    player->Invoke("dressingEvent", kDressingDelay, [player] { player->dressingEvent(); });
  // 0 stands for no target: it neither dresses nor is the bag, so the old placement alone decides
  // what follows.
  Redress(from, 0, player);
  RefreshStats(host);
  RedrawBag(from, 0, host);
  Status("ConsumeItem");
}

void PlacementFollowUps::RefreshStats(ShowInventory* host, int fitItem) {
  PlayerData* player = Player();
  if (!host || !player) return;
  // Speed is multiplied by ten before rounding down, which keeps one decimal: 1.27 is passed on as
  // 12. With no item tried on, the panel is told that these are initial values.
  const statsData stats = player->calcStuffStats(fitItem, 0, 0, 0, 0);
  host->updateStuffStats(Whole(stats.attack), Whole(stats.speed * 10.0f), Whole(stats.shoot),
                         Whole(stats.health), fitItem == 0, fitItem);
}

void PlacementFollowUps::Status(const char* type) {
  if (!G::O || !G::O->EventsServer) throw EventsServerException("No event bus for the items");
  G::O->EventsServer->Invoke(UpdateStatusEvent{.type = type});
}
