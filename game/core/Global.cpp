#include "game/core/Global.h"

#include "engine/core/World.h"

engine::Ref<Global> Global::Objects;

void Global::Awake() {
  if (G::O && G::O.get() != this)
    world().log().Error("A second Global was created; it replaces G.O");
  G::O = this;
  Objects = this;
}

void Global::OnDestroy() {
  // A later world must not see this one's managers.
  if (G::O.get() == this) G::O = nullptr;
  if (Objects.get() == this) Objects = nullptr;
}
