#include "engine/animation/AnimationClip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;

std::vector<std::string> EventNames(const AnimationClip& clip, double from, double to,
                                    bool includeFrom) {
  std::vector<const AnimationEvent*> out;
  clip.EventsBetween(from, to, includeFrom, out);
  std::vector<std::string> names;
  for (const auto* e : out) names.push_back(e->function);
  return names;
}

TEST(AnimationClipEvents, SpansOfNormalisedTime) {
  AnimationClip loop{"Run", 1.0f, true, {{0.5f, "B", {}, {}}, {0.0f, "A", {}, {}}}};
  AnimationClip once = loop;
  once.loop = false;
  struct Case {
    const AnimationClip* clip;
    double from, to;
    bool includeFrom;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {&loop, 0.0, 0.1, true, {"A"}},                  // the start counts on the first update
      {&loop, 0.0, 0.1, false, {}},                    // but not afterwards
      {&loop, 0.4, 0.5, false, {"B"}},                 // end of the span is included
      {&loop, 0.5, 0.6, false, {}},                    // its start is not
      {&loop, 0.9, 2.6, false, {"A", "B", "A", "B"}},  // a long frame crosses loops in order
      {&once, 0.9, 2.6, false, {}},                    // a clip that does not loop is cut at 1
      {&once, 0.0, 5.0, true, {"A", "B"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(EventNames(*c.clip, c.from, c.to, c.includeFrom), c.expected)
        << c.from << ".." << c.to;
}

}  // namespace
