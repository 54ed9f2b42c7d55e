/*
 * Keeps an object's loot list in step with the searches made of it, which arrive as events on the
 * shared bus. Start puts the item on offer, a level event may open the object, and the end of a
 * search replaces the list and decides whether the object stays. `listening_` pairs the adding of
 * the listener with its removal.
 */
#include "game/inventory/CollectableResourceHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterServices.h"
#include "game/events/EventsServer.h"

void CollectableResourceHandler::Start() {
  Listen();
  AddItem(itemID);
}

void CollectableResourceHandler::Listen() {
  if (listening_) return;
  EventsServer* bus = character_services::Bus();
  // Without a bus the flag stays false, so a later call can still register.
  if (!bus) return;
  bus->AddListener(this, &CollectableResourceHandler::OnSearchCorpseEvent);
  listening_ = true;
}

void CollectableResourceHandler::OnDestroy() {
  if (!listening_) return;
  if (EventsServer* bus = character_services::Bus())
    bus->RemoveListener(this, &CollectableResourceHandler::OnSearchCorpseEvent);
  listening_ = false;
}

void CollectableResourceHandler::AddItem(int item) {
  if (item == 0) return;
  auto entry = std::make_shared<MetricsTypes::Inventory>();
  entry->item_id = item;
  entry->count = "1";
  entry->placement = 0;
  lootDrop.push_back(std::move(entry));
}

void CollectableResourceHandler::SetItemActive() {
  if (isCleaned) return;
  // Has to come before isOpened is set, since PlayAnimation does nothing on an opened object. A
  // second activation therefore does not play the animation again.
  PlayAnimation();
  SetOutline(true);
  isOpened = true;
}

void CollectableResourceHandler::ActivateForEvent(int event) {
  eventID = event;
  SetItemActive();
}

void CollectableResourceHandler::PlayAnimation() {
  if (playAnimation.empty() || isOpened) return;
  if (auto* animator = GetComponent<engine::Animator>()) animator->CrossFade(playAnimation, 0.0f);
}

void CollectableResourceHandler::SetOutline(bool on) {
  if (auto* outline = GetComponent<engine::OutlineHighlight>()) outline->SetHighlighted(on);
}

void CollectableResourceHandler::OnSearchCorpseEvent(SearchCorpseEvent& ev) {
  if (ev.gameObject != gameObject() || ev.status != SearchCorpseEvent::Status::EndSearch) return;
  // The leftovers replace the old list and are not added to it.
  lootDrop = ev.lootItems;
  if (!lootDrop.empty()) {
    world().log().Info("loot: " + name() + " keeps " + std::to_string(lootDrop.size()) +
                       " records");
    return;
  }
  SetOutline(false);
  if (eventID != 0) {
    isCleaned = true;
    gameObject()->SetTag(kEmptiedTag);
    world().log().Info("loot: " + name() + " emptied, tagged " + kEmptiedTag);
    return;
  }
  world().log().Info("loot: " + name() + " emptied and removed");
  // Switched off first, so the object is inactive whenever the destruction takes effect.
  gameObject()->SetActive(false);
  world().Destroy(gameObject());
}
