#pragma once

// The object templates of the meta-game's pop-up windows: the raid results
// window ("RaidWindow/RaidCompletedWnd"), whose five stars bounce on the
// trigger "Bounce" and light at the clip's end, and whose prizes pulse once
// revealed. RegisterMetaWindowTemplates adds them to a world's resources.

namespace engine {
class World;
}  // namespace engine

struct MetaWindowTemplates {
  static constexpr const char* kRaidResults = "RaidWindow/RaidCompletedWnd";
  // Seconds of one star's bounce.
  static constexpr float kStarBounceTime = 0.4f;
};

void RegisterMetaWindowTemplates(engine::World& world);
