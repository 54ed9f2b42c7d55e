#include "game/net/ServerRequests.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerRequests, StatsCarriesTheDeviceAndProgressInOrder) {
  engine::DeviceInfo device;
  device.uniqueIdentifier = "abc 1";
  device.appVersion = "1.2.3";
  device.platform = "Android";
  EXPECT_EQ(ServerRequests::Stats(device, 12.5f, 100.0f).queryString(),
            "UID=abc+1&money=12.5&scenario=100&game_version=1.2.3&game_platform=Android");
  // A balance past a float's exact whole numbers is sent as the variable holds it.
  EXPECT_EQ(*ServerRequests::Stats(device, 16777217.0, 3.0).Find("money"), "16777217");
}

TEST(ServerRequests, FeedbackSendsTheAnswersAsAJsonArray) {
  const Utils::JSONList::Int answers(std::string_view("[0,1,0,0,1]"));
  const RequestData data = ServerRequests::Feedback(7, answers, "1.0.0/ru");
  EXPECT_EQ(*data.Find("answers"), "[0,1,0,0,1]");
  EXPECT_EQ(data.queryString(),
            "player_id=7&answers=%5B0%2C1%2C0%2C0%2C1%5D&game_version=1.0.0%2Fru");
  // A large id stays a whole number, never an exponent form.
  EXPECT_EQ(*ServerRequests::Feedback(123456789012, answers, "1").Find("player_id"),
            "123456789012");
}

TEST(ServerRequests, TestSendsTheFixedString) {
  EXPECT_EQ(ServerRequests::Test().queryString(), "test_string=Zavek");
  EXPECT_STREQ(ServerRequests::kTest, "test");
}

}  // namespace
