#pragma once

// RaidCompletedWnd: the raid results window, made from "RaidWindow/RaidCompletedWnd"
// by the popup queue when a raid ends. Until the window itself comes with the
// meta-game windows, opening it logs the five totals it would show.

#include "game/story/RaidResultsWindow.h"
#include "game/ui/Window.h"

class RaidCompletedWnd : public Window, public RaidResultsWindow {
  ENGINE_CLONEABLE(RaidCompletedWnd)

 public:
  RaidCompletedWnd() = default;

  using Window::Open;
  // Logs killedEnemies, wastedHP, raidTime, exp and money of the event.
  void Open(const HeroEvent& ev) override;

 protected:
  RaidCompletedWnd(const RaidCompletedWnd& other) = default;
};
