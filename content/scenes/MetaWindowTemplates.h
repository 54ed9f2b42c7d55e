#pragma once

// The object templates of the meta-game's pop-up windows: the raid results
// window ("RaidWindow/RaidCompletedWnd"), whose five stars bounce on the
// trigger "Bounce" and light at the clip's end, and whose prizes pulse once
// revealed; and the rate-the-game window ("RateWindow/RateGameWnd"): a slider
// whose handle stands at -430, -215, 0, 215 and 430 for the ratings 1 to 5,
// a dial turning 72 degrees a rating, and a list of five problems under a
// clear canvas group. RegisterMetaWindowTemplates adds them to a world's
// resources.

namespace engine {
class World;
}  // namespace engine

struct MetaWindowTemplates {
  static constexpr const char* kRaidResults = "RaidWindow/RaidCompletedWnd";
  static constexpr const char* kRateGame = "RateWindow/RateGameWnd";
  // Seconds of one star's bounce.
  static constexpr float kStarBounceTime = 0.4f;
};

void RegisterMetaWindowTemplates(engine::World& world);
