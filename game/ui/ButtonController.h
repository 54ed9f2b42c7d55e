// ButtonController: an animated button. A tap plays the button's "ButtonTap" animation state;
// the button's action (OnTap, with the press sound) runs when that animation reaches its event,
// which calls OnButtonAnimation("ButtonTap"). A button that is not reusable plays its tap once.
// `enableBlinking` switches the blinking animation on and off through the triggers "BlinkOn" and
// "BlinkOff", one trigger per change, the frame after the change.
#pragma once

#include <string>

#include "engine/ui/UIEvent.h"
#include "game/core/MegaObject.h"

class ButtonController : public MegaObject {
  ENGINE_CLONEABLE(ButtonController)

 public:
  ButtonController();

  bool isReusable = true;
  bool enableBlinking = false;
  engine::UIEvent<> OnTap;
  bool used = false;
  bool blinkingEnabled = false;

  // Bound to the button's press by the scene.
  void Tap();
  // Called by the animation events of the tap animation.
  void OnButtonAnimation(std::string animName);

  void Update() override;

 protected:
  ButtonController(const ButtonController& other) = default;

 private:
  void PlayPressSound();
};
