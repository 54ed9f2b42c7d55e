#pragma once

// PopupsManager: the one service that puts story popups on the screen. Any
// part of the game asks for one with PopupEvent Request and a Popups id; the
// requests wait in a first-in first-out queue and exactly one popup is on
// screen at a time, over a transparent panel ("SubstratePopup") that catches
// every touch behind it. It announces each popup's opening and closing
// (PopupEvent Show and Close), counts every showing in the metrics Popups
// table when the popup opens, may open the rate-the-game window when the last
// popup of a run closes, and opens the raid results window when a raid ends.
//
// The head of the queue is the popup on screen; after a close the next one
// follows 0.15 s later through a delayed call by name of ShowNext. Popups and
// the panel lie under the scene object "Windows", or "GUI Layer" without it.
//
// What can go wrong on the way, and what the queue does:
// - a popup that cannot open (no Popups row, no text, no template): the id is
//   logged and dropped uncounted, with no Show or Close, the half-made popup
//   destroyed; the queue goes on after the gap, or the panel goes;
// - a popup destroyed before it closed (its scene went): at the next change
//   of scene (a scene becoming active or finishing its load) or the next
//   request, the head is shown again under the canvas then found (not counted
//   twice); with no canvas it waits;
// - a Close listener that throws: the popup still goes and the queue still
//   moves on, then the exception passes on.

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Signal.h"
#include "game/core/MegaBehavior.h"
#include "game/events/HeroEvent.h"
#include "game/events/PopupEvent.h"

class PopupController;

class PopupsManager : public MegaBehavior {
 public:
  static constexpr const char* kSubstrateName = "SubstratePopup";
  static constexpr const char* kRateWindowPath = "RateWindow/RateGameWnd";
  // The gap between a close and the next popup.
  static constexpr float kNextPopupDelay = 0.15f;

  // Popups requested and not yet closed (or dropped).
  int popupsInQueue = 0;
  // The story popup template, carrying a PopupController; set by the scene.
  std::shared_ptr<engine::Template> popupPrefab;
  std::deque<int> queue;
  // Parent of the panel and the popups; looked up again once it is gone.
  engine::Ref<engine::GameObject> canvas;
  // The touch-catching panel, from the first popup of a run until the queue
  // runs empty.
  engine::Ref<engine::GameObject> substrate;

  PopupsManager();

  // Listens to PopupEvent and HeroEvent, and to the scene changes.
  void Awake() override;
  void OnDestroy() override;

  // Request with an id above 0: ShowPopup. Everything else is ignored.
  void OnPopupRequest(PopupEvent& ev);
  // Appends the id (the same id may wait twice); shows it at once when it is
  // the only one.
  void ShowPopup(int popupID);
  // Shows the head of the queue.
  void ShowNext();
  // The listener handed to every popup: "opened" and "closed".
  void OnPopupAction(const std::string& actionName, PopupController* pc);
  // Opens the rate-the-game window when the id is listed in
  // Settings.rateGameAfterPopups.
  void TryShowRateGameWindow(int popupID);
  // RaidEnded opens the raid results window with the event.
  void OnHeroEvent(HeroEvent& ev);

  // The popup of the head of the queue while it is on screen, else none.
  PopupController* shownPopup() const;

 private:
  engine::GameObject* FindCanvas();
  void MakeSubstrate();
  // Builds the popup of the head and opens it; false when it cannot open.
  bool OpenHead(int popupID);
  void CountShowing(int popupID);
  // Takes the head off the queue and goes on: the next one after the gap,
  // or the panel goes (and, after a close, the rate window may open).
  void MoveOn(int popupID, bool closed);
  void DropHead(int popupID, const std::string& why);
  // Shows the head again when its popup went before it closed.
  void ShowLostHead();
  engine::GameObject* GuiLayer();

  engine::Ref<PopupController> current_;
  // A popup was made for the head (it may be gone since).
  bool headMade_ = false;
  bool headCounted_ = false;
  bool headOpened_ = false;
  bool gap_ = false;
  bool listening_ = false;
  std::optional<engine::ListenerId> activeSceneListener_;
  std::optional<engine::ListenerId> sceneLoadedListener_;
};
