/*
 * Checks that request fields come out in insertion order with form-style escaping, that setting a
 * key again replaces its value in place, and that status names match their enumerators.
 */
#include "game/net/RequestData.h"

#include <gtest/gtest.h>

#include "game/net/RequestStatus.h"

namespace {

TEST(RequestData, QueryStringKeepsFieldOrderAndEscapes) {
  RequestData data;
  EXPECT_EQ(data.queryString(), "");
  data.Add("UID", "dev 1");
  // Left as they are, & and = would read as field separators and # would end the query, so each
  // has to become a percent code.
  data.Add("money", "a&b=c#d");
  data["scenario"] = "12";
  EXPECT_EQ(data.CreateQueryString(), "UID=dev+1&money=a%26b%3Dc%23d&scenario=12");
}

TEST(RequestData, SettingAKeyAgainKeepsItsPlace) {
  RequestData data{{"b", "1"}, {"a", "2"}};
  data.Add("b", "3");
  EXPECT_EQ(data.Count(), 2u);
  EXPECT_EQ(data.queryString(), "b=3&a=2");
  ASSERT_NE(data.Find("a"), nullptr);
  EXPECT_EQ(*data.Find("a"), "2");
  EXPECT_FALSE(data.ContainsKey("c"));
}

TEST(RequestStatus, NamesAreTheEnumNames) {
  EXPECT_EQ(RequestStatusName(RequestStatus::OK), "OK");
  EXPECT_EQ(RequestStatusName(RequestStatus::NoConnection), "NoConnection");
  EXPECT_EQ(RequestStatusName(RequestStatus::ServerNotResponding), "ServerNotResponding");
  EXPECT_EQ(RequestStatusName(RequestStatus::BadRequest), "BadRequest");
  EXPECT_EQ(static_cast<int>(RequestStatus::BadRequest), 3);
}

}  // namespace
