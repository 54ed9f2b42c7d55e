#pragma once

// The chapter screen "ContinueGame" and the tester's scenes "DraftScene1"
// and "DraftScene2", with where their buttons stand: the recorded inputs
// content/scripts/chapter_restart.input and draft_buttons.input tap them
// there.

#include <array>

#include "engine/core/Math.h"

namespace engine {
class World;
class Scene;
}  // namespace engine

struct ChapterScreenLayout {
  // The background is narrower than the default screen, so the screen widens it.
  static constexpr engine::Vector2 kBackgroundSize{900.0f, 1920.0f};
  static constexpr engine::Vector2 kEntrySize{240.0f, 200.0f};
  // Centres from the middle of the chapter block, before the block is shown
  // at 0.9 on a narrow screen: the four difficulties, the restart and the
  // two social pages.
  static constexpr std::array<engine::Vector2, 4> kEntries{
      {{-390.0f, 200.0f}, {-130.0f, 200.0f}, {130.0f, 200.0f}, {390.0f, 200.0f}}};
  static constexpr engine::Vector2 kRestartSize{500.0f, 160.0f};
  static constexpr engine::Vector2 kRestart{0.0f, -250.0f};
  static constexpr engine::Vector2 kSocialSize{300.0f, 140.0f};
  static constexpr engine::Vector2 kFirstSocial{-250.0f, -550.0f};
  static constexpr engine::Vector2 kSecondSocial{250.0f, -550.0f};
};

struct DraftSceneLayout {
  // Above every other canvas of the scene, so no window opened by a button
  // hides the panel.
  static constexpr int kSortingOrder = 100;
  static constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};
  // The panel's buttons in three columns from the top of the screen, one
  // row every 150 pixels, in the order of DraftButtons().
  static constexpr float kColumnStep = 360.0f;
  static constexpr float kFirstRowY = 800.0f;
  static constexpr float kRowStep = 150.0f;
  // The four window buttons in a row near the bottom.
  static constexpr engine::Vector2 kWindowButtonSize{250.0f, 120.0f};
  static constexpr float kWindowButtonsY = -700.0f;
  static constexpr float kWindowButtonStep = 270.0f;
};

void BuildContinueGameScene(engine::World& world, engine::Scene& scene);
void BuildDraftScene1(engine::World& world, engine::Scene& scene);
void BuildDraftScene2(engine::World& world, engine::Scene& scene);
