/*
 * Defines the one shared reference, empty until Global::Awake stores itself in it.
 */
#include "game/core/G.h"

#include "game/core/Global.h"

engine::Ref<Global> G::O;
