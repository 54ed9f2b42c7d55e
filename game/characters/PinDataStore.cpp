/*
 * Removes the store's pin on request and at its own destruction.
 */
#include "game/characters/PinDataStore.h"

#include "engine/core/World.h"

void PinDataStore::RemovePin() {
  if (pin) world().Destroy(pin.get());
  pin = {};
}

void PinDataStore::OnDestroy() {
  RemovePin();
}
