#include "game/hud/Odin.h"

void Odin::UpdatePinnedObjects() {
  ++pinRefreshes;
}
