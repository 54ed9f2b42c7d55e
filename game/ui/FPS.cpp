#include "game/ui/FPS.h"

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/TextGraphic.h"

void FPS::Update() {
  engine::RichText* label = FPSText2.get();
  const float dt = world().time().deltaTime();
  // A paused clock has no frame rate: the label keeps the last one.
  if (!label || !(dt > 0.0f)) return;
  const double fps = engine::RoundHalfEven(1.0 / static_cast<double>(dt));
  label->SetText(std::to_string(static_cast<long long>(fps)));
}
