/*
 * Checks the life of objects and components in a world: when a destroy takes effect, what a Ref
 * reports afterwards, how components are found by kind, when the list stamps change, and what a
 * copy carries over. A plain destroy only marks its target, and stepping the world carries it out,
 * so many tests check the state both before and after a step. Refs are used for whatever may die
 * during a test, because a raw pointer cannot tell that its object is gone. Small component kinds
 * defined here record what the engine did to them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

class Marker : public engine::Behaviour {
  ENGINE_CLONEABLE(Marker)

 public:
  Marker() = default;
  // The Refs cover the cases a copy has to handle: a single object, another component, and objects
  // inside a vector.
  engine::Ref<engine::GameObject> target;
  engine::Ref<Marker> buddy;
  std::vector<engine::Ref<engine::GameObject>> list;
  int value = 0;
  // Points at a counter owned by the test, which must live as long as the marker does; when it is
  // null, nothing is counted.
  int* destroyed = nullptr;
  void OnDestroy() override {
    if (destroyed) ++*destroyed;
  }
};

TEST(Destroy, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
  TestWorld world;
  int destroyed = 0;
  auto* go = world.CreateObject("Crate");
  // The lid is never destroyed by name. It goes because its parent does, and its marker brings the
  // count to 2.
  auto* child = world.CreateObject("Lid", go);
  go->AddComponent<Marker>()->destroyed = &destroyed;
  child->AddComponent<Marker>()->destroyed = &destroyed;
  engine::Ref<engine::GameObject> ref = go;
  engine::Ref<engine::GameObject> childRef = child;
  engine::Ref<Marker> marker = go->GetComponent<Marker>();

  world.Destroy(go);
  EXPECT_TRUE(ref);
  // The object can still be found by name in the frame that destroys it; only the step below
  // removes it.
  EXPECT_EQ(world.Find("Crate"), go);
  world.Step(0.1f);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(marker);
  EXPECT_EQ(marker.get(), nullptr);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(world.Find("Crate"), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Destroy, ImmediateDestroyEndsTheObjectAtOnce) {
  TestWorld world;
  int destroyed = 0;
  auto* parent = world.CreateObject("Parent");
  auto* go = world.CreateObject("Crate", parent);
  go->AddComponent<Marker>()->destroyed = &destroyed;
  engine::Ref<engine::GameObject> ref = go;
  world.DestroyImmediate(go);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(destroyed, 1);
  // The parent's child list is updated at once too, without waiting for a step.
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST(Destroy, DelayedDestroyWaitsForGameTime) {
  TestWorld world;
  engine::Ref<engine::GameObject> ref = world.CreateObject("Smoke");
  world.Destroy(ref.get(), 0.5f);
  // Four steps of 0.1 make 0.4 seconds, short of the 0.5 asked for; the fifth step reaches it.
  world.Run(4, 0.1f);
  EXPECT_TRUE(ref);
  world.Step(0.1f);
  EXPECT_FALSE(ref);
}

TEST(Destroy, APendingDestroyIsKnownForTheObjectAndItsSubtreeUntilItLands) {
  TestWorld world;
  auto* crate = world.CreateObject("Crate");
  engine::Ref<engine::GameObject> lid = world.CreateObject("Lid", crate);
  auto* smoke = world.CreateObject("Smoke");
  auto* box = world.CreateObject("Box");
  box->AddComponent<Marker>();
  // After the first step 0.05 seconds of this delay remain, so the smoke is not pending now and is
  // due only in the second step.
  world.Destroy(smoke, 0.15f);
  world.Destroy(box->GetComponent<Marker>());
  EXPECT_FALSE(world.IsDestroyPending(crate));
  world.Destroy(crate);
  EXPECT_TRUE(world.IsDestroyPending(crate));
  // The lid was not passed to Destroy itself; it counts as pending because its parent is.
  EXPECT_TRUE(world.IsDestroyPending(lid.get()));
  // Not yet due, or only a component of it.
  EXPECT_FALSE(world.IsDestroyPending(smoke));
  EXPECT_FALSE(world.IsDestroyPending(box));
  EXPECT_FALSE(world.IsDestroyPending(nullptr));
  world.Step(0.1f);
  EXPECT_FALSE(lid);
  world.Step(0.1f);
  // The destroyed marker has left the box behind, and the box itself was never pending.
  EXPECT_FALSE(world.IsDestroyPending(box));
}

TEST(Destroy, AComponentCanBeDestroyedAlone) {
  TestWorld world;
  auto* go = world.CreateObject("Box");
  engine::Ref<Marker> marker = go->AddComponent<Marker>();
  world.Destroy(marker.get());
  // As with whole objects, the component stays on its object until the frame ends.
  EXPECT_NE(go->GetComponent<Marker>(), nullptr);
  world.Step(0.1f);
  EXPECT_FALSE(marker);
  EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
  // An object cannot lose its transform on its own, so asking for that throws.
  EXPECT_THROW(world.DestroyImmediate(go->transform()), engine::InvalidOperationException);
}

TEST(Ref, ComparesAndConvertsLikeAPointer) {
  TestWorld world;
  auto* go = world.CreateObject("A");
  auto* marker = go->AddComponent<Marker>();
  engine::Ref<Marker> a = marker;
  // A Ref converts to a Ref of a base kind and still points at the same component, so Refs of
  // different kinds compare equal.
  engine::Ref<engine::Behaviour> base = a;
  engine::Ref<engine::Component> asComponent = base;
  EXPECT_TRUE(base == a);
  EXPECT_TRUE(asComponent == marker);
  EXPECT_EQ(base.get(), marker);
  engine::Ref<Marker> empty;
  EXPECT_FALSE(empty);
  EXPECT_TRUE(empty == nullptr);
  // Destroying the object ends its components as well, so the Ref to the marker dies with it.
  world.DestroyImmediate(go);
  EXPECT_TRUE(a == empty);  // a dead Ref equals null
}

// A final kind, which lookups recognise by its exact type.
class FinalMarker final : public Marker {
  ENGINE_CLONEABLE(FinalMarker)

 public:
  FinalMarker() = default;
};

TEST(Lookup, AFinalKindIsFoundExactlyAndAsItsBases) {
  TestWorld world;
  auto* plain = world.CreateObject("Plain");
  plain->AddComponent<Marker>();
  auto* both = world.CreateObject("Both");
  both->AddComponent<Marker>()->value = 1;
  both->AddComponent<FinalMarker>()->value = 2;

  EXPECT_EQ(plain->GetComponent<FinalMarker>(), nullptr);
  // The plain Marker was added to this object first, so the exact kind has to be matched: taking
  // the first Marker would give value 1.
  ASSERT_NE(both->GetComponent<FinalMarker>(), nullptr);
  EXPECT_EQ(both->GetComponent<FinalMarker>()->value, 2);
  EXPECT_EQ(both->GetComponents<Marker>().size(), 2u);
  EXPECT_EQ(both->GetComponents<FinalMarker>().size(), 1u);
  EXPECT_EQ(world.FindObjectsOfType<FinalMarker>().size(), 1u);
  // A lookup by the base kind counts derived ones: one marker on Plain and two on Both make 3.
  EXPECT_EQ(world.FindObjectsOfType<Marker>().size(), 3u);
  EXPECT_EQ(engine::ComponentAs<FinalMarker>(nullptr), nullptr);
}

TEST(Lookup, ComponentsByKindMatchDerivedKinds) {
  TestWorld world;
  auto* root = world.CreateObject("Root");
  // The inactive child comes first, so each lookup below shows by its value whether inactive
  // objects were passed over (2) or included (1).
  auto* off = world.CreateObject("Off", root);
  off->AddComponent<Marker>()->value = 1;
  off->SetActive(false);
  auto* on = world.CreateObject("On", root);
  on->AddComponent<Marker>()->value = 2;

  EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->value, 1);
  EXPECT_EQ(root->GetComponentsInChildren<engine::Behaviour>(true).size(), 2u);
  EXPECT_EQ(on->GetComponent<engine::Behaviour>(), on->GetComponent<Marker>());
  EXPECT_EQ(world.FindObjectOfType<Marker>()->value, 2);
  EXPECT_EQ(world.FindObjectsOfType<Marker>(true).size(), 2u);
  auto* leaf = world.CreateObject("Leaf", on);
  // Leaf has no marker of its own, so the search goes up and stops at On.
  EXPECT_EQ(leaf->GetComponentInParent<Marker>()->value, 2);
  // Type names come without their namespace: Marker sits in an unnamed one here, and Transform in
  // engine.
  EXPECT_EQ(on->GetComponent<Marker>()->typeName(), "Marker");
  EXPECT_EQ(engine::TypeName<engine::Transform>(), "Transform");
}

// Kept lookups hold while the stamp is the one they were made at: every change
// of the list gives a stamp no list has had, copies included.
TEST(Lookup, TheComponentListStampChangesWithEveryChangeOfTheList) {
  TestWorld world;
  auto* box = world.CreateObject("Box");
  std::vector<std::uint64_t> seen{box->componentListStamp()};
  // Compares with every earlier stamp and not just the last one, so a stamp that went back to an
  // old value would fail as well.
  auto expectNew = [&](const char* step, std::uint64_t stamp) {
    SCOPED_TRACE(step);
    for (std::uint64_t earlier : seen) EXPECT_NE(stamp, earlier);
    seen.push_back(stamp);
  };
  // Renaming or moving the object changes its values but not which components it has, so the stamp
  // must stay.
  box->SetName("Crate");
  box->transform()->SetPosition({1.0f, 2.0f, 3.0f});
  EXPECT_EQ(box->componentListStamp(), seen.back());  // not a change of the list

  engine::Ref<Marker> first = box->AddComponent<Marker>();
  expectNew("added", box->componentListStamp());
  box->AddComponent<Marker>();
  expectNew("added a second of the kind", box->componentListStamp());
  world.Destroy(first.get());
  EXPECT_EQ(box->componentListStamp(), seen.back());  // still there until the frame ends
  world.Step(0.1f);
  expectNew("destroyed at the frame's end", box->componentListStamp());
  world.DestroyImmediate(box->GetComponent<Marker>());
  expectNew("destroyed at once", box->componentListStamp());
  box->AddComponent<Marker>();
  expectNew("added again", box->componentListStamp());
  // The last two checks compare across objects. If each object counted its own changes from the
  // same start, two lists could share a number, and a lookup kept for one would seem valid for the
  // other.
  expectNew("a copy", world.Instantiate(*box)->componentListStamp());
  expectNew("another object", world.CreateObject("Other")->componentListStamp());
}

// A kept lookup of a child by name holds while its parent's child list stamp
// is unchanged: every join, leave, reorder or rename of a direct child gives
// one no list has had; what happens further down or to the values does not.
TEST(Lookup, TheChildListStampChangesWithWhatFindingAChildByNameReadsOnly) {
  TestWorld world;
  auto* body = world.CreateObject("Body");
  engine::Transform* list = body->transform();
  std::vector<std::uint64_t> seen{list->childListStamp()};
  auto expectNew = [&](const char* step) {
    // Takes no stamp as an argument, unlike the helper in the test above, because all the checks
    // that use it read the same child list.
    SCOPED_TRACE(step);
    for (std::uint64_t earlier : seen) EXPECT_NE(list->childListStamp(), earlier);
    seen.push_back(list->childListStamp());
  };
  auto expectSame = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(list->childListStamp(), seen.back());
  };
  auto* hips = world.CreateObject("Hips", body);
  expectNew("a child made under it");
  // Leg is a grandchild of Body, so neither its creation nor its renaming touches the list of
  // Body's direct children.
  auto* leg = world.CreateObject("Leg", hips);
  hips->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
  leg->SetName("LeftLeg");
  body->SetName("Corpse");
  body->AddComponent<Marker>();
  expectSame("a grandchild, a move, the body's own name and components");
  auto* spare = world.CreateObject("Spare");
  spare->transform()->SetParent(list);
  expectNew("a child placed under it");
  // Spare joined after Hips, so this swaps the two. The order matters to a search by name when two
  // children share one.
  spare->transform()->SetAsFirstSibling();
  expectNew("a child moved among its siblings");
  // The set of children stays the same, but a search for Hips that succeeded before would now
  // fail, so the stamp has to change.
  hips->SetName("mixamorig:Hips");
  expectNew("a child renamed");
  spare->transform()->SetParent(nullptr);
  expectNew("a child taken away");
  world.Destroy(hips);
  expectSame("a child whose destruction waits for the frame's end");
  world.Step(0.1f);
  expectNew("a destroyed child gone");
  // Spare was taken out from under Body above, so a child made under it is no longer anywhere
  // below Body.
  world.CreateObject("Other", spare);
  expectSame("a child of another object");
  // Both children have left Body by now, so this compares two empty lists: even those must not
  // share a stamp.
  EXPECT_NE(world.Instantiate(*body)->transform()->childListStamp(), list->childListStamp());
}

TEST(Copy, InstantiatingALiveObjectCopiesComponentsAndRemapsInnerRefs) {
  TestWorld world;
  auto* outside = world.CreateObject("Outside");
  auto* root = world.CreateObject("Panel");
  root->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
  auto* icon = world.CreateObject("Icon", root);
  auto* hidden = world.CreateObject("Hidden", root);
  hidden->SetActive(false);
  auto* m = root->AddComponent<Marker>();
  m->value = 7;
  m->target = icon;
  m->buddy = icon->AddComponent<Marker>();
  // One entry lies inside the copied tree and one outside it. In the copy the first must point at
  // the copied icon, while the second must still point at the same outside object.
  m->list = {icon, outside};

  auto* copy = world.Instantiate(*root);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Panel(Clone)");
  ASSERT_EQ(copy->childCount(), 2u);
  // Children are copied in their order, so index 0 is the icon and index 1 the hidden one, which
  // stays inactive.
  auto* copiedIcon = copy->GetChild(0);
  EXPECT_EQ(copiedIcon->name(), "Icon");
  EXPECT_FALSE(copy->GetChild(1)->activeSelf());
  auto* cm = copy->GetComponent<Marker>();
  ASSERT_NE(cm, nullptr);
  EXPECT_NE(cm, m);
  EXPECT_EQ(cm->value, 7);
  EXPECT_EQ(cm->target.get(), copiedIcon);
  EXPECT_EQ(cm->buddy.get(), copiedIcon->GetComponent<Marker>());
  EXPECT_EQ(cm->list[0].get(), copiedIcon);
  EXPECT_EQ(cm->list[1].get(), outside);
  // Redirecting the copy's references must not touch the original's.
  EXPECT_EQ(m->target.get(), icon);
  EXPECT_TRUE(engine::Approximately(copy->transform()->position(), engine::Vector3(1, 2, 3)));
}

// A transform of its own kind, as the interface's rectangle transform is.
class WideTransform : public engine::Transform {
  ENGINE_CLONEABLE(WideTransform)

 public:
  WideTransform() = default;
  float width = 0.0f;
};

TEST(Copy, TheTransformKeepsItsDerivedKind) {
  TestWorld world;
  // The template argument picks the kind of transform the object is made with; it is not added as
  // a second component later.
  auto* panel = world.CreateObject<WideTransform>("Panel");
  auto* wide = dynamic_cast<WideTransform*>(panel->transform());
  ASSERT_NE(wide, nullptr);
  wide->width = 120.0f;
  EXPECT_EQ(panel->GetComponent<WideTransform>(), wide);
  auto* copy = world.Instantiate(*panel, world.CreateObject("Canvas"));
  // A copy made through the base kind would come out as a plain Transform and lose the width; the
  // cast gives null in that case.
  auto* copiedWide = dynamic_cast<WideTransform*>(copy->transform());
  ASSERT_NE(copiedWide, nullptr);
  EXPECT_FLOAT_EQ(copiedWide->width, 120.0f);
  EXPECT_EQ(copy->parent()->name(), "Canvas");
}

// Notes where its object stands when its creation and enable steps run.
class PoseProbe : public engine::Behaviour {
  ENGINE_CLONEABLE(PoseProbe)

 public:
  PoseProbe() = default;
  // The starting values differ from what the test expects, so a step that never ran, or ran
  // without noting anything, cannot pass as correct.
  engine::Vector3 atAwake{-1.0f};
  engine::Vector3 atEnable{-1.0f};
  engine::Vector3 forwardAtEnable{0.0f};
  void Awake() override { atAwake = transform()->position(); }
  void OnEnable() override {
    atEnable = transform()->position();
    forwardAtEnable = transform()->forward();
  }
};

TEST(Copy, PlacedCopiesStandInPlaceBeforeTheirCreationSteps) {
  struct Case {
    const char* name;
    bool fromTemplate;
    bool underParent;
  };
  const Case cases[] = {
      {"template", true, false},
      {"template under a parent", true, true},
      {"live object", false, false},
      {"live object under a parent", false, true},
  };
  const engine::Vector3 spot{5.0f, 0.0f, -3.0f};
  // Turning by 90 degrees about the vertical takes the forward direction from (0, 0, 1) to (1, 0,
  // 0), which is why the x of the noted forward must be 1.
  const engine::Quaternion facing = engine::EulerToRotation({0.0f, 90.0f, 0.0f});
  for (const Case& c : cases) {
    // Each case gets a world of its own, so templates and objects from one case cannot affect the
    // next.
    TestWorld world;
    world.resources().RegisterTemplate("characters/Zombie",
                                       [](engine::World& w, engine::GameObject* parent) {
                                         auto* go = w.CreateObject("Zombie", parent);
                                         // The template places itself far from the spot. A
                                         // creation step that ran before the placing would note a
                                         // position near x = 100.
                                         go->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
                                         go->AddComponent<PoseProbe>();
                                         return go;
                                       });
    auto* list = world.CreateObject("charactersList");
    // The live model stands at (-50, 0, 0) through this parent, so a copy that kept its source's
    // place would be noticed.
    list->transform()->SetPosition({-50.0f, 0.0f, 0.0f});
    auto* model = world.CreateObject("Zombie", list);
    model->AddComponent<PoseProbe>();
    auto* parent = world.CreateObject("Enemies");
    // The parent is moved and turned, so a spot and facing taken as local values would come out
    // wrong. The copy must stand at (5, 0, -3) in the world, whatever it is placed under.
    parent->transform()->SetPosition({1.0f, 2.0f, 3.0f});
    parent->transform()->SetEulerAngles({0.0f, 45.0f, 0.0f});

    engine::GameObject* under = c.underParent ? parent : nullptr;
    engine::GameObject* copy =
        c.fromTemplate ? world.Instantiate(*world.resources().LoadTemplate("characters/Zombie"),
                                           spot, facing, under)
                       : world.Instantiate(*model, spot, facing, under);
    ASSERT_NE(copy, nullptr) << c.name;
    EXPECT_EQ(copy->name(), "Zombie(Clone)") << c.name;
    EXPECT_EQ(copy->parent(), under) << c.name;
    EXPECT_TRUE(engine::Approximately(copy->transform()->position(), spot)) << c.name;
    EXPECT_LT(engine::AngleBetween(copy->transform()->rotation(), facing), 0.01f) << c.name;
    auto* probe = copy->GetComponent<PoseProbe>();
    ASSERT_NE(probe, nullptr) << c.name;
    // The final pose was checked above; these notes show that it was already in place when the
    // creation and enable steps ran, not set afterwards.
    EXPECT_TRUE(engine::Approximately(probe->atAwake, spot)) << c.name;
    EXPECT_TRUE(engine::Approximately(probe->atEnable, spot)) << c.name;
    EXPECT_NEAR(probe->forwardAtEnable.x, 1.0f, 1e-5f) << c.name;
  }
}

}  // namespace
