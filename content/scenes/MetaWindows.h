#pragma once

// The meta-game's fixed windows of a level under "Windows", hidden until the
// router shows them, with the router's fields set: the level-up window (four
// stat buttons and the confirm button), the settings window (the sound and
// music toggles, four difficulty rows and the close button) and the
// game-over window (the time survived in digit pictures "0" to "9", the paid
// restart "Button1" with its price, the free one "Button2"). Each opens
// with its background and "Popup" fading in. Every button stands at a fixed
// rectangle (centre and size in interface units, from the middle of the
// canvas), so that recorded input can tap it.

#include <array>

#include "engine/core/Math.h"

class WindowProcessor;
namespace engine {
class GameObject;
class World;
}  // namespace engine

struct MetaWindowButtons {
  // The level-up window: power, speed, health, accuracy, then the confirmation.
  static constexpr std::array<engine::Vector2, 4> kStats{
      {{-450.0f, 50.0f}, {-150.0f, 50.0f}, {150.0f, 50.0f}, {450.0f, 50.0f}}};
  static constexpr engine::Vector2 kStatSize{260.0f, 300.0f};
  static constexpr engine::Vector2 kOk{0.0f, -330.0f};
  static constexpr engine::Vector2 kOkSize{400.0f, 140.0f};
  // The settings window.
  static constexpr engine::Vector2 kSound{-200.0f, 250.0f};
  static constexpr engine::Vector2 kMusic{200.0f, 250.0f};
  static constexpr engine::Vector2 kToggleSize{160.0f, 160.0f};
  static constexpr std::array<engine::Vector2, 4> kDiffs{
      {{-450.0f, -100.0f}, {-150.0f, -100.0f}, {150.0f, -100.0f}, {450.0f, -100.0f}}};
  static constexpr engine::Vector2 kDiffSize{260.0f, 200.0f};
  static constexpr engine::Vector2 kClose{520.0f, 400.0f};
  static constexpr engine::Vector2 kCloseSize{100.0f, 100.0f};
  // The game-over window: the paid and the free restart.
  static constexpr engine::Vector2 kPaidRestart{-300.0f, -300.0f};
  static constexpr engine::Vector2 kFreeRestart{300.0f, -300.0f};
  static constexpr engine::Vector2 kRestartSize{500.0f, 180.0f};
};

// The toggles' pictures, by resource path.
struct MetaWindowSprites {
  static constexpr const char* kSoundOn = "Settings/sound_on";
  static constexpr const char* kSoundOff = "Settings/sound_off";
  static constexpr const char* kMusicOn = "Settings/music_on";
  static constexpr const char* kMusicOff = "Settings/music_off";
};

// Builds the windows under the router's object and sets its fields.
void BuildMetaWindows(WindowProcessor& router);

// A fixed window's object over the whole canvas, hidden: "BackgroundImage"
// and its "Popup" (returned in `popup`), both clear until the opening fade.
engine::GameObject* FixedWindow(engine::World& world, const char* name, engine::GameObject* parent,
                                engine::GameObject*& popup);
