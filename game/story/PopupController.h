#pragma once

// PopupController: one story popup, made from the popup template by the
// popup queue for each popup it shows: a character's picture ("AvatarIcon"),
// a text ("MainText"), the task the popup hands out ("Task" with "TaskIcon"
// and "TaskText"), and a button ("Button").
//
// The queue sets the id, subscribes to the popup's actions and opens it; the
// popup plays its opening animation (the bool "IsReady" of its animator),
// waits for the button, plays the button's "ButtonPress" and then its closing
// animation (the bool "IsUsed"), and reports "opened" and "closed" to its
// subscribers; the queue then destroys it. A popup closes once: presses after
// the first are ignored and "closed" is reported once. When the popup's task
// is a waypoint task (type 1) its icon flies to the top right corner of
// "GUI Layer" as the popup closes, and the popup object waits for the flight
// before it goes.
//
// Filling the popup reads its Popups row and texts; a row or text the data
// lacks makes OpenPopup throw before "opened" (the store's and the
// localisation's exceptions), and the queue drops such a popup.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/MegaBehavior.h"
#include "game/data/DictTypes.h"
#include "game/ui/TransitionEvent.h"

namespace engine {
class Animator;
class Button;
class Image;
class RichText;
}  // namespace engine

class PopupController : public MegaBehavior {
 public:
  // A subscriber to the popup's actions ("opened", "closed").
  using PopupAction = engine::Signal<const std::string&, PopupController*>;

  // The Popups row shown; 0 until set.
  int id = 0;
  std::shared_ptr<DictTypes::Popups> pdata;
  PopupAction PopupActionListeners;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Image> avatar;
  engine::Ref<engine::RichText> mainText;
  engine::Ref<engine::Image> taskIcon;
  engine::Ref<engine::RichText> taskText;
  engine::Ref<engine::Button> button;
  // The task shown, when the popup has one.
  std::shared_ptr<DictTypes::Targets> targetData;
  // Seconds the popup object waits before it is destroyed: 2 while the task
  // icon flies.
  float waitBeforDestroy = 0.0f;

  PopupController();

  int popupID() const { return id; }
  // Takes the id only while the popup has none: a popup's id never changes.
  void popupID(int value);
  const std::shared_ptr<DictTypes::Popups>& popupData() const { return pdata; }

  // Takes the animator and the named parts, then hides the popup.
  void Awake() override;
  void OnDestroy() override;

  // Shows and fills the popup, sets "IsReady", reports "opened" and plays the
  // sound "popup". A popup whose id was never set opens nothing.
  void OpenPopup();
  // The button: plays "ButtonPress" on the button's animator (first press only).
  void OnButtonPress();
  // The button animation's event: "ended" closes the popup.
  void OnButtonAnimation(std::string phase);
  // The task icon's flight (waypoint tasks), then the closing animation.
  void ClosePopup();
  // The closing animation's event: "ended" reports "closed".
  void OnAnimationClose(std::string phase);
  // Destroys the popup object, after waitBeforDestroy seconds when that is above 0.
  void DestroyPopup();
  // Moves the task icon under "GUI Layer" and flies it to the top right
  // corner; without "GUI Layer" the icon stays in the popup.
  void MoveTaskIcon();
  // The tweens' completion: the flown icon goes 0.3 s after its flight ends.
  void OnTaskIconMoved(const std::string& transName, engine::GameObject* obj);

  // The sprite folders of the task icon: items (types 31 to 34) and other tasks.
  static const std::string& TaskIconFolder(int targetType);

 private:
  template <class T>
  T* Part(const char* name);
  void Report(const std::string& actionName);
  void StopWatchingFlight();

  bool pressed_ = false;
  bool closing_ = false;
  bool closedReported_ = false;
  std::optional<TransitionEvent> flightListener_;
};
