/*
 * Starts the two fades independently on each enabling, so a window lacking either part still fades
 * the other.
 */
#include "game/windows/OpeningFade.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/Transition.h"

void OpeningFade::OnEnable() {
  if (auto* image = GetChild<engine::Image>("BackgroundImage"))
    StartRoutine(Transition::FadeIn(image, kTime));
  if (auto* group = GetChild<engine::CanvasGroup>("Popup"))
    StartRoutine(Transition::FadeIn(group, kTime));
}
