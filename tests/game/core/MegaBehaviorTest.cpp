/*
 * Checks child lookup, cached components, sizes, printing and delayed calls in MegaBehavior and
 * MegaObject. A lookup by name alone goes through a map that is built once, while a lookup with a
 * starting object searches the tree afresh, so the two can differ. Many tests share Tree, a small
 * hierarchy with two objects named "Icon" that makes the difference visible.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/MegaBehavior.h"
#include "game/core/MegaObject.h"
#include "support/TestHelpers.h"
#include "support/TestWorld.h"

namespace {

using testing_support::MessageOf;
using testing_support::TestWorld;

class BuildingBar : public MegaBehavior {};
class Panel : public MegaBehavior {};

// Root
//   A
//     Icon      (first in depth-first order)
//   B
//     C
//       Icon    (visited last)
struct Tree {
  // Members are initialised in the order they are declared, so the world must come first and each
  // parent before its children. The pointers are only borrowed from the world.
  TestWorld world;
  engine::GameObject* root = world.CreateObject("Root");
  engine::GameObject* a = world.CreateObject("A", root);
  engine::GameObject* firstIcon = world.CreateObject("Icon", a);
  engine::GameObject* b = world.CreateObject("B", root);
  engine::GameObject* c = world.CreateObject("C", b);
  engine::GameObject* lastIcon = world.CreateObject("Icon", c);
  Panel* panel = root->AddComponent<Panel>();
};

TEST(MegaBehavior, TheMapKeepsTheLastNamesakeAndTheSearchFindsTheFirst) {
  Tree t;
  // Both objects named "Icon" land under one key and the later visit overwrites the earlier, so
  // the map gives the one under C. The search stops at its first match, the one under A.
  EXPECT_EQ(t.panel->GetChild("Icon"), t.lastIcon);
  EXPECT_EQ(t.panel->GetChild("Icon", t.root), t.firstIcon);
  EXPECT_EQ(t.panel->GetChild("Icon", t.b), t.lastIcon);
  EXPECT_EQ(t.panel->GetChild("Nothing", t.root), nullptr);
  EXPECT_EQ(t.panel->GetChild("Icon", static_cast<engine::GameObject*>(nullptr)), nullptr);
  // The root has five descendants and is not counted itself; the shared name leaves four keys.
  EXPECT_EQ(t.panel->children().size(), 4u);  // two objects share "Icon"
}

TEST(MegaBehavior, TheSearchMovesOnToTheNextSiblingWhenASubtreeHasNoMatch) {
  Tree t;
  t.world.CreateObject("Deep", t.b);
  // A comes first and holds no "Deep", so the search must go on to B instead of ending with A's
  // empty result.
  EXPECT_EQ(t.panel->GetChild("Deep", t.root)->parent(), t.b);
}

TEST(MegaBehavior, TheMapIsBuiltOnceAndLaterChildrenNeedTheFreshSearch) {
  Tree t;
  t.c->SetActive(false);  // inactive descendants are in the map too
  // This first lookup by name builds the map, so "Late", created afterwards, is not in it.
  EXPECT_EQ(t.panel->GetChild("C"), t.c);
  auto* late = t.world.CreateObject("Late", t.a);
  // A name missing from the map throws.
  EXPECT_NE(
      MessageOf<engine::KeyNotFoundException>([&] { t.panel->GetChild("Late"); }).find("'Late'"),
      std::string::npos);
  EXPECT_EQ(t.panel->GetChild("Late", t.root), late);
  t.panel->children().Rescan();  // adds what is new, drops nothing
  EXPECT_EQ(t.panel->GetChild("Late"), late);
  EXPECT_EQ(t.panel->GetChild("Icon"), t.lastIcon);
}

TEST(MegaBehavior, GenericLookupsByTypeNameAndByName) {
  Tree t;
  // Without a name the type's own name is the key. This call also builds the panel's map before
  // the bar exists, so the lookups below go through another component.
  EXPECT_EQ(MessageOf<ChildNotFoundException>([&] { t.panel->GetChild<BuildingBar>(); }),
            "No child with name 'BuildingBar'");
  auto* barObject = t.world.CreateObject("BuildingBar", t.root);
  auto* bar = barObject->AddComponent<BuildingBar>();
  auto* lookup = t.root->AddComponent<BuildingBar>();  // a second MegaBehavior with a fresh map
  EXPECT_EQ(lookup->GetChild<BuildingBar>(), bar);
  EXPECT_EQ(lookup->GetChild<Panel>("A"), nullptr);  // found, but has no Panel
  EXPECT_EQ(lookup->GetChild<BuildingBar>("BuildingBar", t.root), bar);
  // A missing object throws here, whereas an object that lacks the wanted component gives null, as
  // with "A" above.
  EXPECT_THROW(lookup->GetChild<BuildingBar>("Missing", t.root), ChildNotFoundException);
}

TEST(MegaBehavior, GetMegaChildAddsAMegaObjectOnceAndFindsNothingForUnknownNames) {
  Tree t;
  ASSERT_EQ(t.a->GetComponent<MegaObject>(), nullptr);
  // "A" has no MegaObject yet, so the call adds one; the repeated call must return that same
  // component, not a second.
  MegaObject* first = t.panel->GetMegaChild("A");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject(), t.a);
  EXPECT_EQ(t.panel->GetMegaChild("A"), first);
  EXPECT_EQ(t.a->GetComponents<MegaObject>().size(), 1u);
  // An unknown name gives null, unlike the plain GetChild by name, which throws.
  EXPECT_EQ(t.panel->GetMegaChild("Nothing"), nullptr);
  EXPECT_EQ(t.panel->GetMegaChild("Icon", t.root)->gameObject(), t.firstIcon);
  // The starting point may also be a MegaObject, and the search then runs below the object it sits
  // on.
  EXPECT_EQ(t.panel->GetMegaChild("Icon", first)->gameObject(), t.firstIcon);
  EXPECT_EQ(t.panel->GetMegaChild("Nothing", t.root), nullptr);
}

TEST(MegaBehavior, MegaObjectPropertyIsLookedUpAgainAfterDestruction) {
  Tree t;
  EXPECT_EQ(t.panel->MegaObject(), nullptr);
  auto* mega = t.root->AddComponent<MegaObject>();
  EXPECT_EQ(t.panel->MegaObject(), mega);
  t.world.DestroyImmediate(mega);
  // A remembered component that has been destroyed must not be returned. The property looks again
  // and finds nothing, then finds the replacement added next.
  EXPECT_EQ(t.panel->MegaObject(), nullptr);
  auto* again = t.root->AddComponent<MegaObject>();
  EXPECT_EQ(t.panel->MegaObject(), again);
}

TEST(MegaBehavior, SizesComeFromTheRectangleFirstThenTheMeshRenderer) {
  TestWorld world;
  auto* both = world.CreateObject<engine::RectTransform>("Both");
  // This object has a rectangle of 120 by 40 and a mesh of 3 by 4 by 5. The rectangle wins, and
  // the size has a depth of 0.
  static_cast<engine::RectTransform*>(both->transform())->SetSize({120.0f, 40.0f});
  both->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
      engine::Bounds(engine::Vector3(0.0f), engine::Vector3(3.0f, 4.0f, 5.0f)));
  auto* mesh = world.CreateObject("Mesh");
  mesh->AddComponent<engine::MeshRenderer>()->SetLocalBounds(
      engine::Bounds(engine::Vector3(0.0f), engine::Vector3(3.0f, 4.0f, 5.0f)));
  auto* plain = world.CreateObject("Plain");
  auto* probe = plain->AddComponent<Panel>();

  EXPECT_TRUE(engine::Approximately(MegaBehavior::GetSize(both), engine::Vector3(120, 40, 0)));
  EXPECT_TRUE(
      engine::Approximately(MegaBehavior::GetSize(mesh->transform()), engine::Vector3(3, 4, 5)));
  // With neither a rectangle nor a mesh the size is zero, and a null object gives the same.
  EXPECT_TRUE(engine::Approximately(probe->size(), engine::Vector3(0, 0, 0)));
  EXPECT_TRUE(engine::Approximately(
      MegaBehavior::GetSize(static_cast<engine::GameObject*>(nullptr)), engine::Vector3(0, 0, 0)));
}

TEST(MegaBehavior, PrintJoinsTextFormsWithAnEmptyPieceForAMissingValue) {
  Tree t;
  t.panel->print("first", nullptr, "last");
  // An empty optional behaves like nullptr: it prints nothing but keeps its separators, so the
  // positions of the other values can still be read.
  t.panel->print(1, 2.5f, true, std::optional<int>(), "e");
  const auto& lines = t.world.log().lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "first, , last");
  EXPECT_EQ(lines[1].text, "1, 2.5, True, , e");
}

TEST(MegaBehavior, PerformWithDelayRunsAtTheNextRoutineStepAndNotAfterDeactivation) {
  Tree t;
  int calls = 0;
  // Even a delay of 0 does not call at once; the action waits for the next step.
  t.panel->PerformWithDelay(0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  t.world.Step(0.1f);
  EXPECT_EQ(calls, 1);

  // Three steps reach 0.3 of the 0.5 seconds. Switching the object off drops the waiting call, and
  // switching it on does not bring it back, although ten more steps go well past the delay.
  t.panel->PerformWithDelay(0.5f, [&] { ++calls; });
  t.world.Run(3, 0.1f);
  t.root->SetActive(false);
  t.root->SetActive(true);
  t.world.Run(10, 0.1f);
  EXPECT_EQ(calls, 1);

  t.panel->PerformWithDelay(0.2f, [&] { ++calls; });
  // Destroying just the component cancels its pending call too, while its object lives on.
  t.world.DestroyImmediate(t.panel);
  t.world.Run(5, 0.1f);
  EXPECT_EQ(calls, 1);
}

TEST(MegaObject, FirstUseOfChildrenPutsAMegaObjectOnEveryDescendant) {
  TestWorld world;
  auto* panel = world.CreateObject("Panel");
  for (int i = 0; i < 5; ++i) {
    auto* row = world.CreateObject("Row" + std::to_string(i), panel);
    world.CreateObject("Label" + std::to_string(i), row);
  }
  auto* mega = panel->AddComponent<MegaObject>();
  // The first call to children() adds the missing components. Five rows with a label each give 10
  // entries, and the panel's own MegaObject makes 11 in the hierarchy.
  const auto& children = mega->children();
  EXPECT_EQ(children.size(), 10u);
  EXPECT_EQ(panel->GetComponentsInChildren<MegaObject>().size(), 11u);  // the panel's own too
  EXPECT_EQ(children.at("Label3")->gameObject()->parent()->name(), "Row3");
  EXPECT_THROW(children.at("Nothing"), engine::KeyNotFoundException);
  // GetChild keeps using the object map.
  EXPECT_EQ(mega->GetChild("Row1")->name(), "Row1");
}

TEST(MegaObject, ComponentGettersAreCachedAndLookedUpAgainWhenDestroyed) {
  TestWorld world;
  auto* go = world.CreateObject<engine::RectTransform>("Button");
  auto* mega = go->AddComponent<MegaObject>();
  // Finding nothing is not remembered: the image added next is returned by the same getter.
  EXPECT_EQ(mega->image(), nullptr);
  auto* image = go->AddComponent<engine::Image>();
  EXPECT_EQ(mega->image(), image);
  world.DestroyImmediate(image);
  // The cached image is gone, so the getter looks again and reports null until a replacement is
  // added.
  EXPECT_EQ(mega->image(), nullptr);
  auto* replacement = go->AddComponent<engine::Image>();
  EXPECT_EQ(mega->image(), replacement);
  ASSERT_NE(mega->rectTransform(), nullptr);
  mega->rectTransform()->SetSize({30.0f, 20.0f});
  EXPECT_FLOAT_EQ(mega->rect().width, 30.0f);
  EXPECT_EQ(mega->button(), nullptr);
  EXPECT_EQ(mega->animator(), nullptr);
}

}  // namespace
