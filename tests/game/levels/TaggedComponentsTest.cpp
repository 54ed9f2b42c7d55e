#include "game/levels/TaggedComponents.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/OutlineHighlight.h"
#include "game/levels/GameManager.h"
#include "support/TestWorld.h"

namespace {

using testing_support::TestWorld;

// What one pass saw: each entry's outline and search point, in order.
struct Seen {
  std::vector<engine::OutlineHighlight*> outlines;
  std::vector<const engine::Transform*> points;
};

template <class During>
Seen Pass(TaggedComponents& tagged, const std::vector<engine::GameObject*>& objects,
          During&& during) {
  Seen seen;
  tagged.ForEach(objects, [&](const TaggedComponents::Entry& entry) {
    during(seen.outlines.size());
    seen.outlines.push_back(entry.outline);
    seen.points.push_back(entry.point);
  });
  return seen;
}
Seen Pass(TaggedComponents& tagged, const std::vector<engine::GameObject*>& objects) {
  return Pass(tagged, objects, [](std::size_t) {});
}

TEST(TaggedComponents, AVisitSeesWhatAnEarlierVisitOfThePassChanged) {
  TestWorld world;
  engine::GameObject* a = world.CreateObject("A");
  engine::GameObject* b = world.CreateObject("B");
  engine::OutlineHighlight* aOutline = a->AddComponent<engine::OutlineHighlight>();
  const std::vector<engine::GameObject*> objects{a, b};
  TaggedComponents tagged;
  Pass(tagged, objects);
  Pass(tagged, objects);  // a pass with nothing changed since the last

  engine::OutlineHighlight* bOutline = nullptr;
  engine::GameObject* hips = nullptr;
  Seen seen = Pass(tagged, objects, [&](std::size_t at) {
    if (at != 0) return;
    bOutline = b->AddComponent<engine::OutlineHighlight>();
    hips = world.CreateObject(GameManager::kHips, b);
  });
  EXPECT_EQ(seen.outlines, (std::vector<engine::OutlineHighlight*>{aOutline, bOutline}));
  EXPECT_EQ(seen.points[1], hips->transform());

  seen = Pass(tagged, objects, [&](std::size_t at) {
    if (at == 1) world.DestroyImmediate(aOutline);
  });
  EXPECT_EQ(seen.outlines[0], aOutline);  // visited before it went
  seen = Pass(tagged, objects);
  EXPECT_EQ(seen.outlines, (std::vector<engine::OutlineHighlight*>{nullptr, bOutline}));
  EXPECT_EQ(seen.points,
            (std::vector<const engine::Transform*>{a->transform(), hips->transform()}));
}

// An object that left the list and came back is looked up again, though
// nothing changed between the pass without it and the one with it again.
TEST(TaggedComponents, AnObjectBackInTheListIsLookedUpAgain) {
  TestWorld world;
  engine::GameObject* a = world.CreateObject("A");
  engine::GameObject* c = world.CreateObject("C");
  TaggedComponents tagged;
  Pass(tagged, {a, c});
  engine::OutlineHighlight* cOutline = c->AddComponent<engine::OutlineHighlight>();
  Pass(tagged, {a});
  const Seen seen = Pass(tagged, {a, c});
  EXPECT_EQ(seen.outlines, (std::vector<engine::OutlineHighlight*>{nullptr, cOutline}));
}

}  // namespace
