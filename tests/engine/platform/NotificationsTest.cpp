/*
 * Checks the notification front end against a headless back end that records requests. A
 * default-constructed Notifications offers that recorder through headless(), so the tests schedule
 * or cancel and then read its pending list and call counters. When a back end is passed in,
 * headless() is null and the test reads its own pointer instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/platform/Notifications.h"

namespace engine {
namespace {

TEST(NotificationsTest, ScheduledNotificationsKeepTheirContentUntilCancelled) {
  Notifications notifications;
  const int first =
      notifications.Schedule(900, "Rested", "Energy is full", {0, 0, 0, 1}, "icon_clock");
  const int second = notifications.Schedule(60, "Again", "", {1, 0, 0, 1}, "icon_bell");
  auto* recorded = notifications.headless();
  ASSERT_NE(recorded, nullptr);
  ASSERT_EQ(recorded->pending().size(), 2u);
  EXPECT_LT(first, second);
  const auto& n = recorded->pending()[0];
  EXPECT_EQ(n.id, first);
  EXPECT_DOUBLE_EQ(n.delaySeconds, 900);
  EXPECT_EQ(n.title, "Rested");
  EXPECT_EQ(n.body, "Energy is full");
  EXPECT_EQ(n.color, Color::Black());
  EXPECT_EQ(n.smallIcon, "icon_clock");

  // Cancelling empties the list that n refers into, so n must not be read from here on. The
  // counters are running totals: scheduleCalls stays at 2 although nothing is pending.
  notifications.CancelAll();
  EXPECT_TRUE(recorded->pending().empty());
  EXPECT_EQ(recorded->cancelAllCalls(), 1);
  EXPECT_EQ(recorded->scheduleCalls(), 2);
}

TEST(NotificationsTest, UnusableDelaysFireAtOnce) {
  Notifications notifications;
  // A negative, a not-a-number and an infinite delay are each expected to be stored as 0 seconds.
  for (double delay : {-5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    notifications.Schedule(delay, "t", "b", {1, 1, 1, 1}, "icon");
  }
  for (const auto& n : notifications.headless()->pending()) EXPECT_EQ(n.delaySeconds, 0.0);
}

TEST(NotificationsTest, GivenBackEndReceivesTheCalls) {
  auto device = std::make_shared<HeadlessNotificationBackend>();
  Notifications notifications(device);
  EXPECT_EQ(notifications.headless(), nullptr);
  notifications.Schedule(1, "a", "b", {1, 1, 1, 1}, "c");
  EXPECT_EQ(device->pending().size(), 1u);
}

}  // namespace
}  // namespace engine
