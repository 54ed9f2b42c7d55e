#pragma once

// TutorialManager: the finger-hint lesson of the characters' tasks window.
// The first time the player opens the window, a story popup explains the
// trader's first task (task 16) and an animated hand then points, step by
// step, at what to tap: while the task is open and the player carries the
// scrap (item 92), first the scrap's cell and then the drop place (lesson A,
// popup 27); once the task is done and its prize not yet taken, the rewards
// (lesson B, popup 28). A clear overlay over "Windows" swallows the taps
// between the steps; taps while the hand moves are lost.
//
// A lesson runs from the closing of its popup (any popup's closing: the
// lesson only waits for the next one) until its overlay goes; a second
// InitiateTraining meanwhile is ignored. Without "Windows" or a hand there
// is no lesson. A step that finds no "DropPlace" or "RewardsSection" ends the
// lesson there (the hand hidden, the overlay gone), and an overlay taken by
// its scene ends it too. When no cell shows the scrap the hand stays where
// it is and the overlay takes taps at once, so it never blocks the window.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "game/core/MegaBehavior.h"
#include "game/events/EventCallback.h"
#include "game/events/PopupEvent.h"

class MegaObject;
class ClickHandler;

class TutorialManager : public MegaBehavior {
 public:
  static constexpr const char* kReason = "CharactersTasksWindowOpen";
  static constexpr const char* kCounter = "chars_tasks_wnd_counter";
  static constexpr int kTask = 16;
  static constexpr int kItem = 92;
  static constexpr int kHandOverPopup = 27;
  static constexpr int kRewardPopup = 28;
  // Seconds the hand takes to reach what it points at.
  static constexpr float kHandMove = 0.5f;

  // The hand ("THand" and "THighlight", each with an animator bool "Play");
  // set by the scene.
  engine::Ref<::MegaObject> hand;
  // The tap-catching overlay while a lesson runs.
  engine::Ref<::MegaObject> overlay;
  std::optional<EventCallback<PopupEvent>> popupListener;
  engine::UIEvent<>::ListenerId overlayClickListener = 0;

  TutorialManager();

  // Listens to PopupEvent (with a handler that does nothing).
  void Start() override;
  void OnDestroy() override;

  // Starts the lesson that fits task 16 on the window's first opening.
  void InitiateTraining(std::string reasonName);
  // Shows the hand under "Windows" in its idle pose (at its parent's origin
  // with `resetPosition`).
  void PrepareHand(bool resetPosition);
  // Moves the hand to a world position in 0.5 s; there it plays and the
  // overlay takes taps again.
  void DirectHand(float x, float y, float z);
  void HideHand();
  // The clear overlay over "Windows", its taps off.
  void CreateOverlay();
  // A plain hand from "UIImage" with the sprite "hand" under "Windows".
  void CreateHand();

  // True from a lesson's start until its overlay goes.
  bool LessonRunning() const;

  // The handler of PopupEvent at start: nothing.
  void OnPopupEvent(PopupEvent& ev);
  // The lessons' popup steps.
  void OnHandOverPopup(PopupEvent& ev);
  void OnRewardPopup(PopupEvent& ev);

 private:
  void Listen(void (TutorialManager::*step)(PopupEvent&));
  void StopListening();
  // Hears the overlay's next tap with `step`.
  void OnNextTap(void (TutorialManager::*step)());
  void StopHearingTaps();
  void PointAtDropPlace();
  void FinishLesson();
  // Points the hand at the object; false (the lesson ended, logged) when
  // there is none.
  bool PointAt(const char* objectName);
  ClickHandler* OverlayTaps() const;
  void SetPlay(bool play);
  engine::GameObject* Windows() const;

  bool listening_ = false;
  bool started_ = false;
};
