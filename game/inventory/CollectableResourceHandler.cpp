#include "game/inventory/CollectableResourceHandler.h"

#include <string>

#include "engine/core/World.h"

void CollectableResourceHandler::Start() {
  AddItem(itemID);
}

void CollectableResourceHandler::AddItem(int item) {
  if (item == 0) return;
  auto row = std::make_shared<MetricsTypes::Inventory>();
  row->id = 0;
  row->item_id = item;
  row->count = "1";
  row->placement = 0;
  lootDrop.push_back(row);
}

void CollectableResourceHandler::SetItemActive() {
  world().log().Info("SetItemActive: " + name() + " eventID " + std::to_string(eventID));
}

void CollectableResourceHandler::ActivateForEvent(int event) {
  eventID = event;
  SetItemActive();
}
