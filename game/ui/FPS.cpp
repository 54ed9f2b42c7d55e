#include "game/ui/FPS.h"

#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/TextGraphic.h"

void FPS::Start() {
  engine::Application::Of(world()).SetTargetFrameRate(kTargetFrameRate);
}

void FPS::Update() {
  engine::RichText* label = FPSText2.get();
  const float dt = world().time().deltaTime();
  // A paused clock has no frame rate: the label keeps the last one.
  if (!label || !(dt > 0.0f)) return;
  // The rate is the float quotient of the float frame time, so a frame time whose rate is an
  // exact half (1 / 20.5 s gives 20.5) rounds to the even neighbour.
  const float fps = engine::RoundHalfEven(1.0f / dt);
  label->SetText(std::to_string(static_cast<long long>(fps)));
}
