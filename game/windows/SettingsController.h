#pragma once

// SettingsController: the settings window under "Windows", which the HUD's
// settings button opens through the router. It switches the music and the
// sound on and off and picks one of four difficulties: a difficulty is open
// when it is at most one above the highest one finished, and the finished
// ones carry a tick. Every change is written at once to the player database
// and to the live player state. The window does not block play.

#include <array>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class SettingsController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> soundToggleButton;
  engine::Ref<engine::GameObject> musicToggleButton;
  std::shared_ptr<engine::Sprite> soundToggleButtonOn;
  std::shared_ptr<engine::Sprite> soundToggleButtonOff;
  std::shared_ptr<engine::Sprite> musicToggleButtonOn;
  std::shared_ptr<engine::Sprite> musicToggleButtonOff;
  int maxDiffDone = 2;
  int selectedDiff = 1;
  engine::Color colorDisabled{0.5f, 0.5f, 0.5f, 1.0f};
  // Element i - 1 belongs to difficulty i.
  std::array<engine::Ref<engine::GameObject>, 4> DiffSelected;
  std::array<engine::Ref<engine::GameObject>, 4> DiffNames;
  std::array<engine::Ref<engine::GameObject>, 4> DiffLocks;
  std::array<engine::Ref<engine::GameObject>, 4> DiffOKs;

  void ToggleMusic();
  void ToggleSound();
  // Picks difficulty `diffNumber` (1 to 4) when it is open; the difficulty
  // kept is written either way.
  void SwitchDiff(int diffNumber);
  void UpdateSwitch();
  void UpdateButtons();
  void closeButton();

 protected:
  void OnEnable() override;
};
