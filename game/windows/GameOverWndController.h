#pragma once

// GameOverWndController: the game-over window under "Windows", which the
// router switches on when the player dies. It shows how long the player has
// survived since the game began (weeks, days, hours, minutes in digit
// pictures) and offers two restarts: a free one that keeps only the four
// weapons, and one for 100 wood_rubles that keeps everything. The choice is
// carried out half a second after the press; the window then switches itself
// off and raises GameOverEvent, on which the level reloads. Too little money
// shakes the price and leaves the window open.

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/MegaBehavior.h"
#include "game/events/GameOverEvent.h"

class GameOverWndController : public MegaBehavior {
 public:
  // Seconds between a press and its choice being carried out.
  static constexpr float kExitDelay = 0.5f;
  static constexpr double kRestartPrice = 100.0;

  bool isActive = true;
  // The paid option's price label, with the state "ErrorShake".
  engine::Ref<engine::GameObject> priceValue;
  std::map<std::string, std::string> LoacalizationStrings{{"GameoverTitle", "memento_mori"},
                                                          {"SaveAmmoText", "save_ammo"},
                                                          {"RestartText", "no_save_ammo"},
                                                          {"WeeksText", "weeks"},
                                                          {"DaysText", "days"},
                                                          {"HoursText", "hours"},
                                                          {"MinutesText", "minutes"}};

  void Translate();
  // Draws the time survived, from game_start_time to now.
  void SetTimer();
  // The paid option.
  void SaveAmmoButton();
  // The free option.
  void RestartButton();

  // Weeks, days, hours and minutes of `seconds` survived, each counted only
  // past its whole unit (an hour reads 60 minutes); a negative time gives zeros.
  struct Survival {
    std::int64_t weeks = 0, days = 0, hours = 0, minutes = 0;
  };
  static Survival Split(std::int64_t seconds);

 protected:
  void OnEnable() override;

 private:
  void Choose(GameOverEvent::Status status, const char* button);
  engine::Routine Exit(GameOverEvent::Status status);
  void ShowDigits(const char* unit, std::int64_t value);
};
