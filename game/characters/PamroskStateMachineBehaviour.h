#pragma once

// PamroskStateMachineBehaviour: the state hook of the other creatures' attack
// states; it does what the worms' hook does.

#include "game/characters/WormStateMachineBehaviour.h"

class PamroskStateMachineBehaviour : public WormStateMachineBehaviour {};
