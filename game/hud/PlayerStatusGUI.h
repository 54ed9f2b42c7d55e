#pragma once

// PlayerStatusGUI: the vitals panel of the in-level HUD, on the scene object
// "GUI Layer/Profile". So far it only keeps the health it was last given;
// the bars, the texts and the redraw on "Profile" come with the HUD's own
// work.

#include "game/characters/VitalsPanel.h"

class PlayerStatusGUI : public VitalsPanel {
 public:
  // The health in percent last given; -1 before the first.
  float shownHP = -1;
  int setHPCalls = 0;

  void setHP(float valueHealth) override;
};
