#pragma once

// RateGameWnd: the rate-the-game window, made from "RateWindow/RateGameWnd" by
// the popup queue after chosen popups and opened through the Window beside it
// on the same object. A slider handle snaps from rating to rating (1 to 5)
// while the dial of digits turns with it. "ButtonRate" sends a 4 or a 5 to the
// store page on Android and closes; 1 to 3 turn the window into a list of five
// problems, which "ButtonSend" sends to the server as feedback before the
// window closes without waiting for the answer.
//
// The poses and dial angles are read by rating (index 0 unused); a table
// shorter than six entries is read at its last index, logged once.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/JSONList.h"
#include "game/core/MegaObject.h"
#include "game/ui/DraggHandler.h"

namespace engine {
class PointerEventData;
}

class RateGameWnd : public MegaObject {
  ENGINE_CLONEABLE(RateGameWnd)

 public:
  // Neighbouring handle poses lie this far apart; the drag's fractions count in it.
  static constexpr float kPoseStep = 215.0f;
  // A drag snaps forward past this share of the way, back below the other.
  static constexpr float kSnapForward = 0.65f;
  static constexpr float kSnapBack = 0.35f;
  // The handle ignores the finger this long after a snap.
  static constexpr float kSnapPause = 0.12f;
  static constexpr float kListFadeTime = 0.35f;
  static constexpr int kProblems = 5;
  static constexpr const char* kTickedColor = "#FFAB00";
  static constexpr const char* kUntickedColor = "#A38D6C";

  RateGameWnd() = default;

  int defaultRate = 3;
  std::vector<float> digitsRotation;
  std::vector<float> handlePoses;
  int rateValue = 0;
  engine::Vector3 lastHandlePos{0.0f, 0.0f, 0.0f};
  Utils::JSONList::Int selectedProblems{std::string_view("[0,0,0,0,0]")};

  void OnSliderHandleDrag(engine::PointerEventData& pointer, DraggHandler::DragPhase phase);
  void OnButtonRatePress();
  void ShowProblemsList();
  // Ticks or unticks problem `itemIndex` (1 to 5); other indexes are ignored.
  void SelectProblemItem(int itemIndex);
  void OnButtonSendPress();

  // The store page of an application on Android.
  static std::string StoreAddress(const std::string& applicationIdentifier);

 protected:
  RateGameWnd(const RateGameWnd& other)
      : MegaObject(other),
        defaultRate(other.defaultRate),
        digitsRotation(other.digitsRotation),
        handlePoses(other.handlePoses) {}
  void Start() override;

 private:
  void Begin();
  void BindControls();
  // Handle at the pose of rating `rate`, dial at its angle.
  void Place(int rate);
  void Bounce();
  void PauseHandle();
  void SetText(const std::string& child, const std::string& key);
  float PoseOf(int rate);
  float AngleOf(int rate);
  float Entry(const std::vector<float>& table, int rate, const char* name);
  void CloseWindow();

  bool warnedShortTable_ = false;
};
