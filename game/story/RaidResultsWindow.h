#pragma once

// The part of the raid results window (RaidCompletedWnd, of the windows)
// that the popup queue relies on: opening it with the raid's totals. The
// windows stand above the story, so the queue finds the window's component
// through this seam on the object it made from the window's template.

struct HeroEvent;

class RaidResultsWindow {
 public:
  // The template of the window.
  static constexpr const char* kTemplatePath = "RaidWindow/RaidCompletedWnd";

  virtual ~RaidResultsWindow() = default;

  // Shows the totals of `ev` (a HeroEvent RaidEnded): killedEnemies,
  // wastedHP, raidTime, exp and money.
  virtual void Open(const HeroEvent& ev) = 0;
};
