/*
 * Checks that a message sent by name runs the matching registered operation on a game object's
 * components, and that SendMessage returns how many components took it.
 */
#include <gtest/gtest.h>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

class Host : public engine::Behaviour {};

class Door : public engine::Behaviour {
 public:
  Door() {
    engine::Operations::Register("Open", &Door::Open);
    engine::Operations::Register("SetAngle", &Door::SetAngle);
  }
  void Open() { ++opened; }
  void SetAngle(float a) { angle = a; }
  int opened = 0;
  float angle = 0.0f;
};

TEST(Operations, CalledByNameOnEveryComponentThatHasThem) {
  TestWorld world;
  auto* go = world.CreateObject("Gate");
  auto* door = go->AddComponent<Door>();
  go->AddComponent<Host>();
  EXPECT_EQ(go->SendMessage("Open"), 1u);
  // The int 3 arrives in a float parameter, so the argument is converted on the way.
  EXPECT_EQ(go->SendMessage("SetAngle", 3), 1u);
  EXPECT_EQ(go->SendMessage("Missing"), 0u);
  EXPECT_EQ(door->opened, 1);
  EXPECT_FLOAT_EQ(door->angle, 3.0f);
  door->Invoke("Open", 0.2f);
  // Three frames of 0.1 s outlast the 0.2 s delay.
  world.Run(3, 0.1f);
  EXPECT_EQ(door->opened, 2);
}

}  // namespace
