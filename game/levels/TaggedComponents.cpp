#include "game/levels/TaggedComponents.h"

#include "engine/render/OutlineHighlight.h"
#include "game/characters/CharacterManager.h"
#include "game/inventory/CollectableResourceHandler.h"

void TaggedComponents::LookUp(Entry& entry, engine::GameObject& object) {
  entry = {.object = &object,
           .character = object.GetComponent<CharacterManager>(),
           .handler = object.GetComponent<CollectableResourceHandler>(),
           .outline = object.GetComponent<engine::OutlineHighlight>(),
           .stamp = ComponentListStamp::Of(object)};
}
