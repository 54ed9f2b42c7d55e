/*
 * Switches a prize tile between its dimmed and active looks and plays its disappearance; Start and
 * SetActive both take the label's colours first, so either may run before the other.
 */
#include "game/story/TaskPrize.h"

#include <utility>

#include "engine/animation/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextGraphic.h"
#include "game/core/Utils.h"
#include "game/ui/Transition.h"

void TaskPrize::TakeColours() {
  // The label's colour is read once, before the first SetColor. A second read after dimming would
  // take the dimmed colour for the label's own.
  if (coloursTaken_ || !label) return;
  coloursTaken_ = true;
  defLabelColor = label->color();
  dimmedLabelColor = Utils::ColorHexToRGB("#827B71");
}

void TaskPrize::Start() {
  TakeColours();
  if (label) label->SetColor(active_ ? defLabelColor : dimmedLabelColor);
}

void TaskPrize::SetActive(bool isActive) {
  // A tile switched on before its start keeps the label's own colour.
  TakeColours();
  active_ = isActive;
  if (dimmer) dimmer->SetActive(!isActive);
  if (label) label->SetColor(isActive ? defLabelColor : dimmedLabelColor);
  if (engine::Animation* clip = animation()) {
    if (isActive)
      clip->Play();
    else
      clip->Stop();
  }
}

void TaskPrize::Hide(std::function<void()> onComplete) {
  if (engine::Animation* clip = animation()) clip->Stop();
  if (engine::CanvasGroup* group = canvasGroup())
    StartRoutine(Transition::FadeOut(group, kFadeTime));
  StartRoutine(Transition::Scale(transform(), 0.0f, kShrinkTime));
  PerformWithDelay(kHideTime, [done = std::move(onComplete)] {
    if (done) done();
  });
}
