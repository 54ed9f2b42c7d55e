#pragma once

// DRAFT: the tester's panel of the test scenes "DraftScene1" and
// "DraftScene2". Each button raises one game event, opens one window or loads
// a scene, so that a listener or a window can be tried without playing up to
// it. No game code calls it; at start it only writes diagnostic lines (the
// data folder, the screen, the scene, a JSON round trip and the clock).
//
// A button whose target is missing (the "GUI Layer" or "Windows" object, the
// window router, the template of a window not in the game yet) logs a
// warning that names it and does nothing.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/ui/Button.h"
#include "game/core/MegaBehavior.h"
#include "game/events/PopupEvent.h"

class DRAFT : public MegaBehavior {
 public:
  // An event without arguments, as the button's click.
  using ButtonClickedEvent = engine::Signal<>;

  static constexpr const char* kTestButtonObject = "TestButton";
  static constexpr const char* kHudObject = "GUI Layer";
  static constexpr const char* kRateWindow = "RateWindow/RateGameWnd";
  static constexpr const char* kNoMoneyWindow = "NoMoneyWindow/NoMoneyWindow";
  static constexpr const char* kCharacterKey = "vinta";

  // The button of the scene object "TestButton", looked up when a panel is
  // created and shared by every panel of the world.
  static engine::Ref<engine::Button>& TestButton(engine::World& world);
  // The popup ShowPopup requests and the seconds of TestTransition; the scene may set them.
  int popupID = 1;
  float seconds = 0.1f;
  // Not read, nor are the events and the object below.
  std::string secondName = "DRAFT";
  engine::Signal<> noArgumentsEvent;
  engine::Signal<bool> customEvent;
  const ButtonClickedEvent& onClick() const { return m_OnClick; }
  ButtonClickedEvent& onClick() { return m_OnClick; }
  engine::Ref<engine::GameObject> test;

  void Awake() override;
  void Start() override;

  // ---- the buttons
  // The tasks window under "GUI Layer": logs "WINDOW OPENED" when open, and
  // "WINDOW CLOSED" when closed, when it is destroyed.
  void OpenTasksWnd();
  void InvokeWaypointEvent();
  void InvokeKillEvent();
  // "SampleScene" through the scene loader.
  void LoadScene();
  void Test(const std::string& s);
  void ShowPopup();
  // Zone 12 of point type 2, its status left at Leaved.
  void ZoneEvent();
  void HeroGetItemEvent();
  void HeroGetMoneyEvent();
  void HeroGetXpEvent();
  // The characters' tasks window of the router on "Windows", for "vinta".
  void ShowCharactersTasks();
  // Runs the group timing probe on a fresh root object's opacity group.
  void TestTransition();
  // A listener that nothing registers.
  void OnPopupEvent(PopupEvent& ev);
  // "DraftScene2" from "DraftScene1", else "DraftScene1".
  void GotoDraftScene();
  void ShowRateWindow();
  void ShowRaidWindow();
  void ShowNoMoneyWindow(int mode);
  // The server method "test" with test_string "Zavek"; the reply is logged.
  void SendRequest();
  void InitiateTutorial();

 private:
  ButtonClickedEvent m_OnClick;

  // The "GUI Layer" object, or nullptr with the warning for `button`.
  engine::GameObject* Hud(const char* button);
  void Missing(const char* button, const std::string& what);
  template <class Event>
  void Raise(Event event);
  void StartLines();
};
