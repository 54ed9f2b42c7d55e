#pragma once

// ChapterSwitcher: the chapter screen ("ContinueGame") that the story reaches
// at its last main scenario. It offers a new run of the story: the player
// picks one of four difficulties, each unlocked when it is at most one above
// the highest played through, and restarts; or follows one of the maker's two
// social pages. Its operations are bound to the screen's buttons; only its
// own start calls into it.
//
// A restart keeps everything the player owns (items, money, level,
// buildings): it only sets the difficulty, puts the story back at main
// scenario 1 with no extra scenario, and forgets every task and every popup
// shown, so that the next level start begins the story as a first start does.

#include <array>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"

class ChapterSwitcher : public MegaBehavior {
 public:
  static constexpr int kDifficulties = 4;
  // The canvas width up to which the chapter block is shown smaller.
  static constexpr float kNarrowCanvasWidth = 2730.0f;
  static constexpr float kNarrowInfoScale = 0.9f;
  static constexpr float kFitDelay = 0.1f;
  static constexpr const char* kStoryScene = "SampleScene";

  // Set by the scene.
  engine::Ref<engine::GameObject> bgObject;
  engine::Ref<engine::GameObject> ChapterInfo;
  // Not read.
  std::int64_t endTime = 0;
  // The highest difficulty played through and the one chosen; both replaced at start.
  int maxDiffDone = 2;
  int selectedDiff = 1;
  // The name colour of a locked difficulty.
  engine::Color colorDisabled;
  // Per difficulty 1..4: the "selected" mark, the name label (rich text), the
  // lock and the "done" tick.
  using Entries = std::array<engine::Ref<engine::GameObject>, kDifficulties>;
  Entries DiffSelected;
  Entries DiffNames;
  Entries DiffLocks;
  Entries DiffOKs;

  // Reads the chosen and the highest difficulty (raising the highest to the
  // player's current one, stored at once), draws the entries and fits the
  // background a moment later.
  void Start() override;

  // Selects difficulty 1..4 when it is unlocked; any other value, or a locked
  // one, changes nothing. Redraws in every case.
  void SwitchDiff(int diffNumber);
  // Stores the chosen difficulty, main scenario 1 and extra scenario 0, and
  // empties the shown popups and the tasks, in one transaction; then the
  // player state takes the difficulty and the story's scene is loaded.
  void RestartGame();
  // Opens the first social page for a nonzero argument, the second for 0.
  // An address that is not well formed opens nothing and is logged.
  void goSocial(int isFB);
  // Draws the four entries from selectedDiff and maxDiffDone.
  void UpdateSwitch();
  // Widens the background to the first canvas's width when that is wider,
  // and shows the chapter block at 0.9 on a canvas up to 2730 wide. Without
  // a canvas nothing is scaled; a background of no width is not widened.
  void setBGWidth();
};
