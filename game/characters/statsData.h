#pragma once

// The player's combat numbers, computed on demand from the level and the worn
// equipment (PlayerData::calcStuffStats); nothing stores them.

struct statsData {
  float attack = 0.0f;
  float speed = 0.0f;
  float sprint = 0.0f;
  float shoot = 0.0f;
  float health = 0.0f;  // maximum health
  int food = 0;         // maximum food
};
