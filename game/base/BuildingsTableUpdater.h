#pragma once

// BuildingsTableUpdater: gives the player a metrics Buildings row for every
// dictionary building that has none yet, once, when it starts. The
// workshop (1), the shop (6) and the campfire (7) start restored, every other
// building ruined, none with production unlocked. Rows that exist are never
// changed, so it runs at every start; it sits in "Globals" so that the rows
// exist before any level reads them. The new rows are written together.

#include "game/core/MegaBehavior.h"

class DataManager;

class BuildingsTableUpdater : public MegaBehavior {
 public:
  void Start() override;
  // Seeds the missing rows of `metrics` from `dictionary`.
  static void UpdateBuildingsTable(DataManager& dictionary, DataManager& metrics);
  // The same on the game's stores.
  void UpdateBuildingsTable();
};
