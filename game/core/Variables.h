// Variables: global values that live only while the game runs (nothing here
// is saved; the database table of the same name is another thing). Raid
// totals are written by the raid gate, the characters and the death handling.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

class Variables : public engine::Behaviour {
 public:
  enum class Variants { One = 0, Two = 1, Three = 2 };

  std::string previousScene;
  bool playerOnRaid = false;
  int raidMoney = 0;
  int raidExp = 0;
  int raidStartTime = 0;
  int raidKilledEnemies = 0;
  int raidWastedHP = 0;
  int userID = 523402134;
  bool lockClicks = false;
  float BootWearForMeter = 0.001f;
  std::string Variable1_2;
  bool Variable1_3 = false;
  std::vector<int> initialItems = {77, 9,  1,  21, 79, 80, 81, 82, 83,
                                   84, 76, 19, 45, 22, 30, 75, 78};
  std::vector<int> supportUsItems = {10, 20, 30};
  Variants Variable2_1 = Variants::One;
  std::string Variable2_2;
  bool Variable2_3 = false;
};
