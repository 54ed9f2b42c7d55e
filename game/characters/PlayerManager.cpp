#include "game/characters/PlayerManager.h"

void PlayerManager::ForceReload() {}
