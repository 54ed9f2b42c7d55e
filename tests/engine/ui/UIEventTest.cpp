/*
 * Changes an event's listener list from inside a running raise and checks that the raise still
 * calls the listeners it began with.
 */
#include "engine/ui/UIEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(UIEventTest, ListenersRunInOrderAndARaiseUsesTheListAsItWas) {
  UIEvent<int> event;
  std::vector<std::string> calls;
  UIEvent<int>::ListenerId second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    // Captured by reference, so it holds the id assigned after this listener was added.
    event.RemoveListener(second);
    event.AddListener([&](int) { calls.push_back("late"); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Invoke(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7"}));
  EXPECT_FALSE(event.RemoveListener(second));
  EXPECT_EQ(event.AddListener(nullptr), 0u);
  UIEvent<> empty;
  empty.Invoke();
}

}  // namespace
}  // namespace engine
