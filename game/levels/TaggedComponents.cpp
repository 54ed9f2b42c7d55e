/*
 * Fills the cached entries that TaggedComponents::ForEach visits, and picks the point a searchable
 * is measured from.
 */
#include "game/levels/TaggedComponents.h"

#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/CollectableResourceHandler.h"
#include "game/levels/GameManager.h"

const engine::Transform& SearchPoint(const engine::Transform& body) {
  const engine::Transform* hips = body.Find(GameManager::kHips);
  return hips ? *hips : body;
}

void TaggedComponents::LookUp(Entry& entry, engine::GameObject& object) {
  const engine::Transform& transform = *object.transform();
  // The whole entry is replaced, so no pointer of the object formerly in this slot survives.
  // Components the object lacks are stored as null, which visitors must check; the stamps are what
  // Holds compares later.
  entry = {.object = &object,
           .transform = &transform,
           .point = &SearchPoint(transform),
           .character = object.GetComponent<CharacterManager>(),
           .handler = object.GetComponent<CollectableResourceHandler>(),
           .outline = object.GetComponent<engine::OutlineHighlight>(),
           .stamp = object.componentListStamp(),
           .childStamp = transform.childListStamp()};
}
