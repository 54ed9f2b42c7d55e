#include "game/levels/TaggedComponents.h"

#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/CollectableResourceHandler.h"

void TaggedComponents::LookUp(Entry& entry, engine::GameObject& object) {
  const std::size_t count = object.componentCount();
  entry = {.object = &object,
           .character = object.GetComponent<CharacterManager>(),
           .handler = object.GetComponent<CollectableResourceHandler>(),
           .outline = object.GetComponent<engine::OutlineHighlight>(),
           .componentCount = count,
           .lastComponentId = object.componentAt(count - 1)->instanceId()};
}
