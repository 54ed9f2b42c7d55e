#pragma once

// BuildingBar: a progress bar in percent (a building's restoration, a
// building task's progress). Its children: "BuildingBarValue", the
// percentage text; "BuildingBarFill", the fill image, which slides right by
// its own width times the fraction shown; "BuildingBarTitle", whose caption
// is the text "completed" in the player's language.

#include "engine/core/Ref.h"
#include "game/core/MegaObject.h"

class BuildingBar : public MegaObject {
 public:
  // The last value shown.
  int value = 0;
  // The children "BuildingBarValue" and "BuildingBarFill", taken when the bar
  // is made.
  engine::Ref<::MegaObject> valueLabel;
  engine::Ref<::MegaObject> fill;

  void Awake() override;
  // The title's caption.
  void Start() override;

  // For 0 to 100: stores the value, shows it followed by "%" and puts the
  // fill at (width × value / 100, 0). Values outside 0..100 are ignored.
  void SetValue(int value);
};
