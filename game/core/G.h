// G: the static holder through which every component reaches the managers:
// G::O->EventsServer, G::O->Settings, ... G::O is set by Global at its
// creation and reads empty once that Global is destroyed, so a later World
// starts clean.
#pragma once

#include "engine/core/Ref.h"

class Global;

class G {
 public:
  static engine::Ref<Global> O;
};
