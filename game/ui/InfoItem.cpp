/*
 * Destroys its object after `lifeTime` seconds; `startTime` holds the time elapsed since Start.
 */
#include "game/ui/InfoItem.h"

#include "engine/core/World.h"

void InfoItem::Start() {
  startTime = 0.0f;
}

void InfoItem::Update() {
  startTime += world().time().deltaTime();
  if (lifeTime <= startTime) world().Destroy(gameObject());
}
