/*
 * Splits a press in two: Tap only starts the animation, and the action waits for the animation's
 * event to call OnButtonAnimation.
 */
#include "game/ui/ButtonController.h"

#include "engine/core/Operations.h"
#include "game/audio/SimpleAudioManager.h"
#include "game/core/G.h"
#include "game/core/Global.h"

ButtonController::ButtonController() {
  engine::Operations::Register("Tap", &ButtonController::Tap);
  engine::Operations::Register("OnButtonAnimation", &ButtonController::OnButtonAnimation);
}

void ButtonController::Tap() {
  if (!isReusable && used) return;
  // Set for reusable buttons too, so one made non-reusable after a tap takes no more.
  used = true;
  if (engine::Animator* a = animator()) a->Play("ButtonTap", -1, 0.0f);
}

void ButtonController::OnButtonAnimation(std::string animName) {
  // Events with other names are ignored, so they neither click nor act.
  if (animName != "ButtonTap") return;
  PlayPressSound();
  OnTap.Invoke();
}

void ButtonController::Update() {
  // `blinkingEnabled` remembers the last state sent, which keeps the trigger from being set again
  // every frame.
  if (enableBlinking && !blinkingEnabled) {
    blinkingEnabled = true;
    if (engine::Animator* a = animator()) a->SetTrigger("BlinkOn");
  } else if (!enableBlinking && blinkingEnabled) {
    blinkingEnabled = false;
    if (engine::Animator* a = animator()) a->SetTrigger("BlinkOff");
  }
}

void ButtonController::PlayPressSound() {
  if (!G::O) return;
  if (SimpleAudioManager* audio = G::O->SimpleAudioManager.get())
    audio->PlayOneShot("button-press");
}
