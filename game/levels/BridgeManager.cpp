/*
 * Keeps a bridge's restoration in a metrics row and swaps the broken look for the finished one
 * once both materials are covered. Awake gathers the parts, and Start makes the key, restores the
 * progress and then begins to listen. Later events for this bridge pass through OnBridgeEvent to
 * WriteProgress and, if the amounts suffice, to CompleteBridge. The spent amounts live in the
 * shared bridgeComponents list, which the row mirrors.
 */
#include "game/levels/BridgeManager.h"

#include "engine/core/World.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterServices.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/GenericResourceHandler.h"

namespace {

// Both materials are stored; a bridge is complete when both are.
constexpr std::size_t kMaterials = 2;

}  // namespace

std::string BridgeManager::BridgeKey(const std::string& sceneName,
                                     const engine::Vector3& position) {
  // A bridge's row lies beside the chests' rows, under a key of the same form.
  return GenericResourceHandler::ChestKey(sceneName, position);
}

void BridgeManager::Awake() {
  completed = GetChild("Completed", gameObject());
  // Hidden here in Awake, before Start, because the restore in BridgeInit may show it again.
  if (completed) completed->SetActive(false);
  renderer = GetComponent<engine::Renderer>();
}

void BridgeManager::Start() {
  const engine::Scene* active = world().scenes().GetActiveScene();
  // The position is part of the key, so it has to be the same at every start for the bridge to
  // find its row again.
  bridgeID = BridgeKey(active ? active->name() : std::string(), transform()->position());
  BridgeInit();
  if (EventsServer* bus = character_services::Bus())
    bus->AddListener(this, &BridgeManager::OnBridgeEvent);
}

void BridgeManager::OnDestroy() {
  if (EventsServer* bus = character_services::Bus())
    bus->RemoveListener(this, &BridgeManager::OnBridgeEvent);
}

int BridgeManager::Spent(std::size_t material) const {
  return material < bridgeComponents->size() ? (*bridgeComponents)[material].alreadySpent : 0;
}

bool BridgeManager::IsComplete() const {
  // A list with fewer than two materials never counts as complete, and entries past the second are
  // not looked at. With amounts 10 and 5, spending 10 and 4 is not enough; more than the amount is
  // accepted.
  if (bridgeComponents->size() < kMaterials) return false;
  for (std::size_t i = 0; i < kMaterials; ++i) {
    const BridgeComponents& material = (*bridgeComponents)[i];
    if (material.alreadySpent < material.amount) return false;
  }
  return true;
}

void BridgeManager::BridgeInit() {
  DataManager* metrics = character_services::Metrics();
  if (!metrics) return;
  const auto rows = metrics->FindAll<MetricsTypes::GenericChestsOpenTime>(
      [&](const MetricsTypes::GenericChestsOpenTime& row) { return row.chest_id == bridgeID; });
  if (rows.empty()) {
    auto row = std::make_shared<MetricsTypes::GenericChestsOpenTime>();
    row->chest_id = bridgeID;
    dbID = metrics->AddRowData(row);
    print("BRIDGE ROW ADDED", bridgeID, dbID);
    return;
  }
  const MetricsTypes::GenericChestsOpenTime& row = *rows.back();
  dbID = row.id;
  // The order must match WriteProgress: open_time belongs to material 0 and item_id to material 1.
  const int stored[kMaterials] = {row.open_time, row.item_id};
  for (std::size_t i = 0; i < kMaterials && i < bridgeComponents->size(); ++i)
    (*bridgeComponents)[i].alreadySpent = stored[i];
  print("BRIDGE RESTORED FROM ITS ROW", bridgeID, Spent(0), Spent(1));
  if (IsComplete()) CompleteBridge();
}

void BridgeManager::OnBridgeEvent(BridgeEvent& ev) {
  // Every bridge listens on the same bus, so an event meant for another one is dropped here.
  if (ev.status != BridgeEvent::Status::BridgeCompleted || ev.bridge.get() != gameObject()) return;
  // An event without a list (the test hook) keeps what the bridge holds.
  if (ev.bridgeComponents && ev.bridgeComponents != bridgeComponents) {
    // A different list is copied in by index, as far as both lists reach. When the event carries
    // this bridge's own list, the values are already in place.
    const std::vector<BridgeComponents>& given = *ev.bridgeComponents;
    for (std::size_t i = 0; i < kMaterials && i < given.size() && i < bridgeComponents->size(); ++i)
      (*bridgeComponents)[i].alreadySpent = given[i].alreadySpent;
  }
  WriteProgress();
  if (IsComplete()) CompleteBridge();
}

void BridgeManager::WriteProgress() {
  DataManager* metrics = character_services::Metrics();
  // dbID stays 0 until BridgeInit has found or made the row, so there is nothing to update before
  // that.
  if (!metrics || dbID == 0) return;
  auto row = std::make_shared<MetricsTypes::GenericChestsOpenTime>();
  row->id = dbID;
  row->chest_id = bridgeID;
  row->open_time = Spent(0);
  row->item_id = Spent(1);
  metrics->UpdateRowData(row);
}

void BridgeManager::TestEvent() {
  EventsServer* bus = character_services::Bus();
  if (!bus) return;
  bus->Invoke(BridgeEvent{.bridge = gameObject(), .status = BridgeEvent::Status::BridgeCompleted});
}

void BridgeManager::CompleteBridge() {
  if (renderer) renderer->SetEnabled(false);
  if (completed) completed->SetActive(true);
  // Without the "Bridge" tag the search action no longer finds this object. The steps here set
  // fixed states, so a second completion changes nothing.
  gameObject()->SetTag(kCompletedTag);
  if (auto* outline = GetComponent<engine::OutlineHighlight>()) {
    outline->SetHighlighted(false);
    outline->SetEnabled(false);
  }
  print("BRIDGE COMPLETED", bridgeID);
}
