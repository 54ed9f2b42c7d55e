// Kept for the tests that include it by this name; the kit lives in TestWorld.h.
#pragma once

#include "support/TestWorld.h"
