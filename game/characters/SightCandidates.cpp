/*
 * Caches positions per tag and frame. Each look fetches the live objects anew and reuses the
 * snapshot only if both the frame and the list match.
 */
#include "game/characters/SightCandidates.h"

#include <algorithm>

#include "engine/core/World.h"

const std::vector<SightCandidates::Candidate>& SightCandidates::Of(std::string_view tag) {
  world_.FindGameObjectsWithTag(tag, live_);
  auto found = std::find_if(snapshots_.begin(), snapshots_.end(),
                            [&](const Snapshot& s) { return s.tag == tag; });
  if (found == snapshots_.end()) {
    snapshots_.push_back({std::string(tag), -1, {}, {}});
    found = snapshots_.end() - 1;
  }
  Snapshot& snapshot = *found;
  const std::int64_t frame = world_.time().frameCount();
  if (snapshot.frame == frame && snapshot.objects == live_) return snapshot.candidates;
  snapshot.frame = frame;
  // Swapping hands the old buffer to live_ for the next lookup, which saves an allocation; live_
  // holds stale objects until then.
  snapshot.objects.swap(live_);
  snapshot.candidates.clear();
  for (engine::GameObject* object : snapshot.objects)
    snapshot.candidates.push_back({object, object->transform()->position()});
  return snapshot.candidates;
}
