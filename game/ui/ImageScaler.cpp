/*
 * Picks the canvas at start and leaves the fitting to Utils::adjustImageSize; with no canvas the
 * image stays as it is.
 */
#include "game/ui/ImageScaler.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/core/Utils.h"

void ImageScaler::Start() {
  engine::GameObject* canvas = world().Find("GUI Layer");
  if (!canvas) {
    if (engine::Canvas* first = engine::Canvas::First(world())) canvas = first->gameObject();
  }
  if (!canvas) return;
  Utils::adjustImageSize(gameObject(), canvas);
}
