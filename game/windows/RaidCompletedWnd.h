#pragma once

// RaidCompletedWnd: the raid results window, made from "RaidWindow/RaidCompletedWnd"
// by the popup queue when a raid ends and opened with the raid's totals. At its
// first frame it reads whether premium runs, works out the stars and credits
// the prizes (twice under premium) before anything is shown. Once the window
// has opened it counts the kills, the health lost and the time up from zero,
// bounces the earned stars one after another, then grows the prizes in; a tap
// on them shrinks them and closes the window, which raises "RaidEndedClose".
//
// A raid of no time earns five stars when it brought anything, none
// otherwise; a missing star ends the chain as if every star had bounced, so
// the prizes still come and can be tapped.

#include <cstdint>
#include <string>

#include "game/story/RaidResultsWindow.h"
#include "game/ui/Window.h"

class RaidStar;

class RaidCompletedWnd : public Window, public RaidResultsWindow {
  ENGINE_CLONEABLE(RaidCompletedWnd)

 public:
  // The prizes grow in and shrink away over these seconds.
  static constexpr float kPrizesGrowTime = 0.3f;
  static constexpr float kPrizesShrinkTime = 0.2f;

  RaidCompletedWnd() = default;

  // Seconds of the count-up, and the wait before the first star.
  float digitsTimeUpdate = 1.5f;
  int starsNum = 0;
  bool isPremiumActive = false;
  int kills = 0;
  int hp = 0;
  int seconds = 0;
  int xp = 0;
  int money = 0;

  using Window::Open;
  // Takes killedEnemies, wastedHP, raidTime, exp and money of the event and
  // opens the window.
  void Open(const HeroEvent& ev) override;

  void OnWindowOpen(Window* wnd);
  void OnWindowClose(Window* wnd);
  // The prizes' texts with the single amounts; the prizes shrunk to nothing
  // and "Plus" hidden.
  void SetPrizes();
  // Credits `factor` times the experience, then the money.
  void EnrollPrizes(int factor);
  // The stars for the totals (0 to 5).
  void CalculateStarsNumber();
  // Counts the text of `digits` up from 0 to `value`, as a number or as m:ss.
  void UpdateDigitsValue(::MegaObject* digits, int value, bool isTime);
  // Bounces star `starID`; when it lights, the next one, up to `starsNum`,
  // then `OnAllStarsActivated`.
  void ActivateStar(int starID, int starsCount, std::function<void()> OnAllStarsActivated);
  // The tap on "PrizesSection": the prizes shrink and the window closes.
  void OnPrizesClick();

  // "mm:ss" of a count of seconds (at least two digits of minutes; a
  // negative count reads "00:00").
  static std::string TimeText(std::int64_t value);
  // The stars that `total` earns in `seconds`.
  static int StarsFor(std::int64_t total, std::int64_t seconds);

 protected:
  RaidCompletedWnd(const RaidCompletedWnd& other);
  void Awake() override;
  void Start() override;

 private:
  void OnAllStarsDone();
  void PlayClip(const char* part);
  void StopClip(const char* part);

  bool prizesTapped_ = false;
};
