/*
 * Checks named delayed calls on a behaviour: Invoke queues a callback under a key, frames count
 * its delay down, and cancelling the key or destroying the owner drops it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/KernelTestWorld.h"

namespace {

using testing_support::TestWorld;

class Host : public engine::Behaviour {};

struct Fixture {
  TestWorld world;
  Host* host = world.CreateObject("Host")->AddComponent<Host>();
};

TEST(DelayedCall, RunsOnceAfterItsDelayAndCanBeCancelledByKey) {
  Fixture f;
  std::vector<std::string> calls;
  f.host->Invoke("ShowNext", 0.15f, [&] { calls.push_back("ShowNext"); });
  f.host->Invoke("Other", 0.15f, [&] { calls.push_back("Other"); });
  EXPECT_TRUE(f.host->IsInvoking("ShowNext"));
  f.host->CancelInvoke("Other");
  f.world.Step(0.1f);
  EXPECT_TRUE(calls.empty());
  // The 0.15 s delay is not reached at 0.1 s but is at 0.2 s; the further frames show that the
  // call does not repeat.
  f.world.Run(3, 0.1f);
  EXPECT_EQ(calls, std::vector<std::string>{"ShowNext"});
  EXPECT_FALSE(f.host->IsInvoking("ShowNext"));
}

TEST(DelayedCall, ZeroDelayWaitsForTheNextFrameAndDestroyCancels) {
  Fixture f;
  int calls = 0;
  f.host->Invoke("now", 0.0f, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  f.world.Step(0.1f);
  EXPECT_EQ(calls, 1);
  f.host->Invoke("later", 1.0f, [&] { ++calls; });
  f.world.DestroyImmediate(f.host->gameObject());
  f.world.Run(20, 0.1f);
  EXPECT_EQ(calls, 1);
}

}  // namespace
