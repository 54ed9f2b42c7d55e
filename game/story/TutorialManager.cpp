/*
 * Runs the lesson as a chain of callbacks in which each step installs the next one.
 * InitiateTraining picks the lesson, listens for a popup's closing and queues the popup; the
 * closing makes the overlay and sends the hand to its first target. From there each tap on the
 * overlay runs the stored step, until FinishLesson removes the overlay. At most one popup listener
 * and one tap listener are held at a time, in `popupListener` and `overlayClickListener`. The
 * overlay's `disableHandler` is the gate: shut while the hand travels, open once it has arrived.
 */
#include "game/story/TutorialManager.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Operations.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PlayerData.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/core/MegaObject.h"
#include "game/data/DataManager.h"
#include "game/data/MetricsTypes.h"
#include "game/events/EventsServer.h"
#include "game/inventory/DragHandler.h"
#include "game/story/PopupsManager.h"
#include "game/ui/ClickHandler.h"
#include "game/ui/Transition.h"

namespace {

// These names are looked up as strings in the scene and under the hand, so a renamed object must
// be renamed here too. The last one is an animator parameter.
constexpr const char* kWindows = "Windows";
constexpr const char* kDropPlace = "DropPlace";
constexpr const char* kRewardsSection = "RewardsSection";
constexpr const char* kFinger = "THand";
constexpr const char* kHighlight = "THighlight";
constexpr const char* kPlay = "Play";

}  // namespace

// Makes these methods callable by name; changing a string here breaks whoever calls the operation
// by it.
TutorialManager::TutorialManager() {
  engine::Operations::Register("InitiateTraining", &TutorialManager::InitiateTraining);
  engine::Operations::Register("HideHand", &TutorialManager::HideHand);
  engine::Operations::Register("CreateOverlay", &TutorialManager::CreateOverlay);
  engine::Operations::Register("CreateHand", &TutorialManager::CreateHand);
}

void TutorialManager::Start() {
  // Without a server `started_` stays false, and OnDestroy then has no registration to take back.
  if (!G::O || !G::O->EventsServer) return;
  G::O->EventsServer->AddListener(this, &TutorialManager::OnPopupEvent);
  started_ = true;
}

void TutorialManager::OnDestroy() {
  // A lesson may still be waiting for its popup, so its listener goes separately from the one
  // added in Start.
  StopListening();
  if (started_ && G::O && G::O->EventsServer)
    G::O->EventsServer->RemoveListener(this, &TutorialManager::OnPopupEvent);
}

void TutorialManager::OnPopupEvent(PopupEvent& ev) {
  (void)ev;
}

engine::GameObject* TutorialManager::Windows() const {
  return world().Find(kWindows);
}

bool TutorialManager::LessonRunning() const {
  // The two halves cover the lesson in turn: the popup listener until the popup closes, the
  // overlay from then on.
  return popupListener.has_value() || static_cast<bool>(overlay);
}

// ---- the lesson's start

void TutorialManager::InitiateTraining(std::string reasonName) {
  if (reasonName != kReason) return;
  DataManager& metrics = *G::O->Metrics;
  const double openings = metrics.GetVariable(kCounter).number;
  // NaN and infinity are refused before the cast, which is undefined for them. The fraction is
  // dropped: 1.7 counts as the first opening, 2.0 does not.
  if (!std::isfinite(openings) || static_cast<int>(std::trunc(openings)) != 1) return;
  auto task = metrics.Find<MetricsTypes::Targets>(
      [](const MetricsTypes::Targets& row) { return row.target_dict_id == kTask; });
  if (!task) return;
  void (TutorialManager::*lesson)(PopupEvent&) = nullptr;
  int popupID = 0;
  // With the task open and one scrap carried, popup 27 is chosen. With it completed and the prize
  // not taken, popup 28. An open task without the scrap, or a prize already taken, gives no
  // lesson.
  if (task->completed == 0 && G::O->PlayerData &&
      G::O->PlayerData->checkAvailableItems(kItem) > 0) {
    lesson = &TutorialManager::OnHandOverPopup;
    popupID = kHandOverPopup;
  } else if (task->completed == 1 && task->got_prize == 0) {
    lesson = &TutorialManager::OnRewardPopup;
    popupID = kRewardPopup;
  } else {
    return;
  }
  if (LessonRunning()) {
    print("TutorialManager: a lesson runs already", reasonName);
    return;
  }
  // Checked before anything is changed, so a refused lesson leaves neither a listener nor a shown
  // hand.
  if (!hand || !Windows() || !G::O->PopupsManager) {
    world().log().Warning("TutorialManager: no hand, no \"Windows\" or no popup queue; no lesson");
    return;
  }
  world().log().Info("TutorialManager: lesson for task " + std::to_string(kTask) + ", popup " +
                     std::to_string(popupID) + " queued");
  PrepareHand(true);
  // Listening starts before the popup is queued, so that its closing cannot be missed.
  Listen(lesson);
  G::O->PopupsManager->ShowPopup(popupID);
}

// Replaces the awaited popup step. The callback is kept in `popupListener` because the same one is
// needed to remove it.
void TutorialManager::Listen(void (TutorialManager::*step)(PopupEvent&)) {
  StopListening();
  popupListener = EventCallback<PopupEvent>(this, step);
  G::O->EventsServer->AddListener(*popupListener);
}

void TutorialManager::StopListening() {
  if (!popupListener) return;
  if (G::O && G::O->EventsServer) G::O->EventsServer->RemoveListener(*popupListener);
  // Reset even when the server is already gone, or LessonRunning would go on reporting a lesson.
  popupListener.reset();
}

// ---- lesson A: the scrap's cell, then the drop place

void TutorialManager::OnHandOverPopup(PopupEvent& ev) {
  // Other popup actions leave the listener in place, and it goes on waiting for a closing.
  if (ev.action != PopupEvent::Actions::Close) return;
  StopListening();
  CreateOverlay();
  // Set before the search for the cell, so the next tap leads to the drop place whether or not a
  // cell is found. No tap arrives yet, as the new overlay starts with its handler disabled.
  OnNextTap(&TutorialManager::PointAtDropPlace);
  for (engine::GameObject* cell : world().FindGameObjectsWithTag(DragHandler::kTag)) {
    auto* item = cell->GetComponent<DragHandler>();
    if (!item || item->dictData.id != kItem) continue;
    world().log().Info("TutorialManager: the hand points at the cell of item " +
                       std::to_string(kItem));
    // The position is kept, so the hand glides on from where it stands.
    PrepareHand(false);
    const engine::Vector3 at = cell->transform()->position();
    DirectHand(at.x, at.y, at.z);
    return;
  }
  // No cell shows the scrap: the hand stays, and the overlay must not block.
  world().log().Info("TutorialManager: no cell shows item " + std::to_string(kItem));
  if (ClickHandler* taps = OverlayTaps()) taps->disableHandler = false;
}

void TutorialManager::PointAtDropPlace() {
  StopHearingTaps();
  // On failure PointAt has already finished the lesson and dropped the overlay, so there is
  // nothing left to listen to.
  if (!PointAt(kDropPlace)) return;
  OnNextTap(&TutorialManager::FinishLesson);
}

// ---- lesson B: the rewards

void TutorialManager::OnRewardPopup(PopupEvent& ev) {
  if (ev.action != PopupEvent::Actions::Close) return;
  StopListening();
  CreateOverlay();
  if (!PointAt(kRewardsSection)) return;
  OnNextTap(&TutorialManager::FinishLesson);
}

// ---- the steps' parts

bool TutorialManager::PointAt(const char* objectName) {
  engine::GameObject* target = world().Find(objectName);
  if (!target) {
    world().log().Warning(std::string("TutorialManager: no \"") + objectName +
                          "\"; the lesson ends");
    FinishLesson();
    return false;
  }
  world().log().Info(std::string("TutorialManager: the hand points at \"") + objectName + "\"");
  PrepareHand(false);
  const engine::Vector3 at = target->transform()->position();
  DirectHand(at.x, at.y, at.z);
  return true;
}

void TutorialManager::FinishLesson() {
  if (overlay) world().log().Info("TutorialManager: the lesson is over");
  // Must come before `overlay` is cleared, because the listener is reached through the overlay.
  StopHearingTaps();
  HideHand();
  if (overlay) world().Destroy(overlay->gameObject());
  overlay = nullptr;
}

ClickHandler* TutorialManager::OverlayTaps() const {
  return overlay ? overlay->GetComponent<ClickHandler>() : nullptr;
}

void TutorialManager::OnNextTap(void (TutorialManager::*step)()) {
  ClickHandler* taps = OverlayTaps();
  if (!taps) return;
  StopHearingTaps();
  // The listener holds a Ref and checks it at the tap, so a tap after the manager has gone does
  // nothing.
  engine::Ref<TutorialManager> self(this);
  overlayClickListener = taps->onClick.AddListener([self, step](engine::PointerEventData&) {
    if (TutorialManager* tutor = self.get()) (tutor->*step)();
  });
}

void TutorialManager::StopHearingTaps() {
  if (ClickHandler* taps = OverlayTaps()) taps->onClick.RemoveListener(overlayClickListener);
  // Zero means that no tap listener is held.
  overlayClickListener = 0;
}

// ---- the hand

void TutorialManager::SetPlay(bool play) {
  // The finger and the highlight have an animator each; a missing part or animator is skipped.
  if (!hand) return;
  for (const char* part : {kFinger, kHighlight})
    if (engine::GameObject* go = GetChild(part, hand->gameObject()))
      if (auto* animator = go->GetComponent<engine::Animator>()) animator->SetBool(kPlay, play);
}

void TutorialManager::PrepareHand(bool resetPosition) {
  if (!hand) return;
  engine::GameObject* go = hand->gameObject();
  go->SetActive(true);
  engine::GameObject* windows = Windows();
  if (windows && go->parent() != windows) go->transform()->SetParent(windows->transform(), false);
  SetPlay(false);
  if (engine::GameObject* finger = GetChild(kFinger, go))
    finger->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (engine::GameObject* highlight = GetChild(kHighlight, go)) {
    // At zero scale the highlight is active and opaque but has no visible size while the hand
    // travels.
    highlight->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (auto* image = highlight->GetComponent<engine::Image>())
      image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    // HideHand switches the highlight off by itself, so activating the hand alone would not bring
    // it back.
    highlight->SetActive(true);
  }
  if (resetPosition) go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void TutorialManager::DirectHand(float x, float y, float z) {
  // Shut before the move and opened again only by the completion listener below, so a tap cannot
  // skip a step while the hand is on its way.
  if (ClickHandler* taps = OverlayTaps()) taps->disableHandler = true;
  if (!hand) return;
  engine::Ref<TutorialManager> self(this);
  Transition::Properties move;
  move.transform = hand->transform();
  move.time = kHandMove;
  // The target is taken once; if the object moves during the transition, the hand still goes to
  // the old place.
  move.newPosition = {x, y, z};
  move.completeListener = [self](const std::string&, engine::GameObject*) {
    TutorialManager* tutor = self.get();
    if (!tutor) return;
    tutor->SetPlay(true);
    if (ClickHandler* taps = tutor->OverlayTaps()) taps->disableHandler = false;
  };
  StartRoutine(Transition::Move(move));
}

void TutorialManager::HideHand() {
  if (!hand) return;
  hand->gameObject()->SetActive(false);
  SetPlay(false);
  if (engine::GameObject* highlight = GetChild(kHighlight, hand->gameObject()))
    highlight->SetActive(false);
}

void TutorialManager::CreateOverlay() {
  engine::GameObject* windows = Windows();
  engine::GameObject* made =
      windows ? world().resources().Instantiate("UIImage", windows) : nullptr;
  // On failure `overlay` keeps its earlier value, and OnNextTap does nothing when that is empty.
  if (!made) {
    world().log().Warning("TutorialManager: no overlay (no \"Windows\" or no \"UIImage\")");
    return;
  }
  if (auto* image = made->GetComponent<engine::Image>())
    image->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  if (auto* rect = dynamic_cast<engine::RectTransform*>(made->transform())) {
    // Anchored to opposite corners, the overlay follows its parent's size, and the delta adds one
    // unit per axis: over 800 by 600 it measures 801 by 601.
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetSizeDelta({1.0f, 1.0f});
  }
  made->AddComponent<ClickHandler>()->disableHandler = true;
  // A MegaObject that the template already carries is reused, so the object does not get a second
  // one.
  overlay = made->GetComponent<::MegaObject>() ? made->GetComponent<::MegaObject>()
                                               : made->AddComponent<::MegaObject>();
}

void TutorialManager::CreateHand() {
  engine::GameObject* windows = Windows();
  engine::GameObject* made =
      windows ? world().resources().Instantiate("UIImage", windows) : nullptr;
  if (!made) return;
  if (auto* image = made->GetComponent<engine::Image>()) {
    image->SetSprite(world().resources().Load<engine::Sprite>("hand"));
    // Comes after the sprite is set, since the native size is taken from it.
    image->SetNativeSize();
  }
}
