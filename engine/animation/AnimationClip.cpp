#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationClip::EventsBetween(double from, double to, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events.empty() || to < from) return;
  if (!loop) {
    from = std::min(from, 1.0);
    to = std::min(to, 1.0);
    if (to == from && !includeFrom) return;
  }
  std::vector<const AnimationEvent*> sorted;
  sorted.reserve(events.size());
  for (const auto& e : events) sorted.push_back(&e);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AnimationEvent* a, const AnimationEvent* b) {
                     return a->normalizedTime < b->normalizedTime;
                   });
  // Walk the loops the span touches; a looping clip never fires more than a bounded number of
  // loops in one update, however long the frame was, so a huge frame time cannot flood the game.
  constexpr double kMaxLoopsPerUpdate = 64.0;
  double firstLoop = std::floor(from);
  double lastLoop = std::floor(to);
  if (!loop) {
    firstLoop = 0.0;
    lastLoop = 0.0;
  }
  if (lastLoop - firstLoop > kMaxLoopsPerUpdate) firstLoop = lastLoop - kMaxLoopsPerUpdate;
  for (double k = firstLoop; k <= lastLoop; k += 1.0) {
    for (const AnimationEvent* e : sorted) {
      double at = k + std::clamp(static_cast<double>(e->normalizedTime), 0.0, 1.0);
      if (loop && e->normalizedTime >= 1.0f) at = k + 1.0;
      bool afterStart = includeFrom ? at >= from : at > from;
      if (afterStart && at <= to) out.push_back(e);
    }
  }
}

}  // namespace engine
