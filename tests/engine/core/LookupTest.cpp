/*
 * Checks that finding objects by name, path or tag gives active objects only, scene by scene and
 * parents before their children. The tag lookups are held against a plain walk of the hierarchy,
 * which serves as the reference answer, first after single chosen changes and then through a long
 * run of random ones. The lookup of a single object must agree with the list: its first entry, or
 * null when the list is empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

TEST(Lookup, SeesOnlyActiveObjectsInSceneThenHierarchyOrder) {
  TestWorld world;
  world.scenes().Register("First", [](engine::World& w, engine::Scene&) {
    auto* root = w.CreateObject("Root");
    // This one comes before the shown Enemy in the hierarchy, so a lookup that ignored the active
    // flag would return it instead.
    auto* hidden = w.CreateObject("Enemy", root);
    hidden->SetTag("Enemy");
    hidden->SetActive(false);
    auto* shown = w.CreateObject("Enemy", w.CreateObject("Group", root));
    shown->SetTag("Enemy");
  });
  world.scenes().Register(
      "Second", [](engine::World& w, engine::Scene&) { w.CreateObject("Enemy")->SetTag("Enemy"); });
  world.scenes().LoadScene("First");
  world.scenes().LoadScene("Second", engine::LoadMode::Additive);

  auto* first = world.Find("Enemy");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent()->name(), "Group");
  EXPECT_EQ(world.Find("Root/Group/Enemy"), first);
  EXPECT_EQ(world.Find("Group/Enemy"), first);
  // A leading slash ties the path to a root object. Group lies under Root, so nothing matches,
  // while the same path without the slash is found further down.
  EXPECT_EQ(world.Find("/Group/Enemy"), nullptr);
  EXPECT_EQ(world.FindWithTag("Enemy"), first);
  auto all = world.FindGameObjectsWithTag("Enemy");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1]->scene()->name(), "Second");

  // Walks from an object include inactive descendants.
  std::vector<std::string> names;
  world.Find("Root")->ForEachDescendant(
      [&](engine::GameObject& go) { names.push_back(go.name()); });
  EXPECT_EQ(names, (std::vector<std::string>{"Enemy", "Group", "Enemy"}));
  EXPECT_EQ(world.scenes().GetSceneByName("First")->rootCount(), 1u);
}

// The tag lookups as a walk of the whole hierarchy finds them.
std::vector<engine::GameObject*> WalkForTag(const engine::World& world, std::string_view tag) {
  std::vector<engine::GameObject*> found;
  // The false argument leaves inactive objects out, and returning false from the visitor keeps the
  // walk going, so it collects every match and not just the first.
  world.VisitObjects(false, [&](engine::GameObject& go) {
    if (go.CompareTag(tag)) found.push_back(&go);
    return false;
  });
  return found;
}

std::vector<std::string> Names(const std::vector<engine::GameObject*>& objects) {
  std::vector<std::string> names;
  for (const engine::GameObject* go : objects) names.push_back(go->name());
  return names;
}

struct Tagged {
  // Members are initialised in the order they are declared, so the world must stay first and b
  // must stay ahead of b1, which takes it as its parent.
  TestWorld world;
  engine::GameObject* a = world.CreateObject("A");
  engine::GameObject* b = world.CreateObject("B");
  engine::GameObject* b1 = world.CreateObject("B1", b);
  engine::GameObject* c = world.CreateObject("C");
  Tagged() {
    for (engine::GameObject* go : {a, b, b1, c}) go->SetTag("Enemy");
  }
  std::vector<std::string> Enemies() {
    std::vector<engine::GameObject*> found;
    world.FindGameObjectsWithTag("Enemy", found);
    // These checks have to be EXPECT: the ASSERT forms return without a value, which does not
    // compile in a function that returns one.
    EXPECT_EQ(found, WalkForTag(world, "Enemy"));
    EXPECT_EQ(world.FindWithTag("Enemy"), found.empty() ? nullptr : found.front());
    return Names(found);
  }
};

TEST(Lookup, TagLookupsFollowEveryChangeInLookupOrder) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* change;
    std::function<void(Tagged&)> apply;
    Names expected;
  };
  // The expected order follows the hierarchy, not the time of tagging: A retagged back to Enemy is
  // first again, and B2, made last, still comes before C because it sits under B. Keeping A alive
  // moves it behind the other roots, and a copy of B joins at the end with its child, where only
  // the copied root gets the (Clone) suffix.
  const std::vector<Case> cases = {
      {"nothing", [](Tagged&) {}, {"A", "B", "B1", "C"}},
      {"retagged", [](Tagged& t) { t.b->SetTag("Friend"); }, {"A", "B1", "C"}},
      {"retagged back",
       [](Tagged& t) {
         t.a->SetTag("Friend");
         t.a->SetTag("Enemy");
       },
       {"A", "B", "B1", "C"}},
      {"deactivated parent", [](Tagged& t) { t.b->SetActive(false); }, {"A", "C"}},
      {"reactivated",
       [](Tagged& t) {
         t.b->SetActive(false);
         t.b->SetActive(true);
       },
       {"A", "B", "B1", "C"}},
      {"retagged while inactive",
       [](Tagged& t) {
         t.c->SetActive(false);
         t.c->SetTag("Friend");
         t.c->SetActive(true);
       },
       {"A", "B", "B1"}},
      {"moved under another parent", [](Tagged& t) { t.a->SetParent(t.c); }, {"B", "B1", "C", "A"}},
      {"reordered", [](Tagged& t) { t.c->transform()->SetSiblingIndex(0); }, {"C", "A", "B", "B1"}},
      {"kept alive", [](Tagged& t) { t.world.KeepAlive(t.a); }, {"B", "B1", "C", "A"}},
      {"destroyed at once", [](Tagged& t) { t.world.DestroyImmediate(t.b); }, {"A", "C"}},
      {"destroyed at the end of the frame",
       [](Tagged& t) {
         t.world.Destroy(t.a);
         // A destroy without a delay leaves A in the lookups until the step below ends the frame.
         EXPECT_EQ(t.Enemies(), (Names{"A", "B", "B1", "C"}));
         t.world.Step(0.1f);
       },
       {"B", "B1", "C"}},
      {"made later in the middle",
       [](Tagged& t) { t.world.CreateObject("B2", t.b)->SetTag("Enemy"); },
       {"A", "B", "B1", "B2", "C"}},
      {"copied",
       [](Tagged& t) { t.world.Instantiate(*t.b); },
       {"A", "B", "B1", "C", "B(Clone)", "B1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    Tagged t;
    // Looking up before the change as well means that an answer remembered from this call would
    // show up as stale in the check after it.
    EXPECT_EQ(t.Enemies(), (Names{"A", "B", "B1", "C"}));
    c.apply(t);
    EXPECT_EQ(t.Enemies(), c.expected);
  }
}

// Random changes of every kind, each followed by lookups held against a walk
// of the hierarchy.
TEST(Lookup, TagLookupsAgreeWithAWalkThroughRandomChanges) {
  TestWorld world;
  engine::Random& random = world.random();
  const std::vector<std::string> tags = {"Enemy", "Player", "Untagged"};
  // Held as Refs because objects die along the way, often as part of a destroyed parent; a dead
  // Ref tests false and is left out of live.
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (int step = 0; step < 1500; ++step) {
    std::vector<engine::GameObject*> live;
    for (const auto& ref : objects)
      if (ref) live.push_back(ref.get());
    engine::GameObject* some = live.empty() ? nullptr : live[random.Index(live.size())];
    // With fewer than 8 live objects the step always creates one. That also covers an empty list,
    // where some is null: case 0 takes null as no parent, while the other cases that use some need
    // an object.
    switch (live.size() < 8 ? 0 : random.Range(0, 6)) {
      case 0: {
        engine::GameObject* go =
            world.CreateObject("O" + std::to_string(step), random.Value() < 0.5f ? some : nullptr);
        go->SetTag(random.Pick(tags));
        objects.emplace_back(go);
        break;
      }
      case 1:
        some->SetTag(random.Pick(tags));
        break;
      case 2:
        some->SetActive(!some->activeSelf());
        break;
      case 3: {
        engine::GameObject* other = live[random.Index(live.size())];
        // Moving an object under its own descendant would close a loop in the hierarchy, so such a
        // pick is skipped.
        if (!other->transform()->IsChildOf(some->transform())) some->SetParent(other);
        break;
      }
      case 4:
        some->transform()->SetSiblingIndex(random.Index(3));
        break;
      case 5:
        if (random.Value() < 0.5f)
          world.DestroyImmediate(some);
        else
          world.Destroy(some);
        break;
      default:
        world.Step(0.1f);
        break;
    }
    for (const std::string& tag : tags) {
      SCOPED_TRACE(testing::Message() << "step " << step << ", tag " << tag);
      std::vector<engine::GameObject*> expected = WalkForTag(world, tag);
      // ASSERT ends the run at the first mismatch, since later steps build on the same world; the
      // trace names the step and the tag.
      ASSERT_EQ(world.FindGameObjectsWithTag(tag), expected);
      ASSERT_EQ(world.FindWithTag(tag), expected.empty() ? nullptr : expected.front());
    }
  }
}

TEST(Lookup, TheFillingFormReplacesWhatTheVectorHeld) {
  Tagged t;
  // Starts with two entries that do not belong, so a lookup that appended, or left the vector
  // alone when nothing matched, would be caught.
  std::vector<engine::GameObject*> out = {t.a, t.a};
  t.world.FindGameObjectsWithTag("Friend", out);
  EXPECT_TRUE(out.empty());
  t.world.FindGameObjectsWithTag("Enemy", out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"A", "B", "B1", "C"}));
  EXPECT_EQ(t.world.FindWithTag("Nobody"), nullptr);
}

}  // namespace
