// The sight candidates of a tag: taken at the first look of a frame, made new
// when the tag's live objects change, kept while only positions change.
#include "game/characters/SightCandidates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

struct Seen {
  std::string name;
  engine::Vector3 position;
};

engine::GameObject* Enemy(engine::World& world, const std::string& name, float x) {
  engine::GameObject* made = world.CreateObject(name);
  made->SetTag("Enemy");
  made->transform()->SetPosition({x, 0, 0});
  return made;
}

void ExpectLook(engine::World& world, const std::vector<Seen>& expected) {
  const auto& seen = world.GetService<SightCandidates>().Of("Enemy");
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].object->name(), expected[i].name);
    testing_support::ExpectNear(seen[i].position, expected[i].position);
  }
}

TEST(SightCandidates, ALookLaterInTheFrameSeesWhatCameAndWentButNotWhatMoved) {
  struct Case {
    const char* name;
    std::function<void(engine::World&)> change;
    // What the look after the change sees in the same frame, then in the next one.
    std::vector<Seen> sameFrame;
    std::vector<Seen> nextFrame;
  };
  const std::vector<Seen> all = {{"A", {1, 0, 0}}, {"B", {2, 0, 0}}, {"C", {3, 0, 0}}};
  const Case cases[] = {
      {"nothing", [](engine::World&) {}, all, all},
      {"one moved",
       [](engine::World& w) {
         w.Find("B")->transform()->SetPosition({9, 0, 0});
       },
       all,
       {{"A", {1, 0, 0}}, {"B", {9, 0, 0}}, {"C", {3, 0, 0}}}},
      {"one came",
       [](engine::World& w) { Enemy(w, "D", 4); },
       {{"A", {1, 0, 0}}, {"B", {2, 0, 0}}, {"C", {3, 0, 0}}, {"D", {4, 0, 0}}},
       {{"A", {1, 0, 0}}, {"B", {2, 0, 0}}, {"C", {3, 0, 0}}, {"D", {4, 0, 0}}}},
      {"one was destroyed at once",
       [](engine::World& w) { w.DestroyImmediate(w.Find("A")); },
       {{"B", {2, 0, 0}}, {"C", {3, 0, 0}}},
       {{"B", {2, 0, 0}}, {"C", {3, 0, 0}}}},
      {"one was made inactive",
       [](engine::World& w) { w.Find("C")->SetActive(false); },
       {{"A", {1, 0, 0}}, {"B", {2, 0, 0}}},
       {{"A", {1, 0, 0}}, {"B", {2, 0, 0}}}},
      // The list is new, so the move shows at once too.
      {"one took another tag while one moved",
       [](engine::World& w) {
         w.Find("B")->SetTag("Character");
         w.Find("C")->transform()->SetPosition({7, 0, 0});
       },
       {{"A", {1, 0, 0}}, {"C", {7, 0, 0}}},
       {{"A", {1, 0, 0}}, {"C", {7, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TestWorld world;
    for (int i = 0; i < 3; ++i)
      Enemy(world, std::string(1, static_cast<char>('A' + i)), static_cast<float>(i + 1));
    world.Frames(1);
    ExpectLook(world, all);
    c.change(world);
    ExpectLook(world, c.sameFrame);
    world.Frames(1);
    ExpectLook(world, c.nextFrame);
  }
}

}  // namespace
