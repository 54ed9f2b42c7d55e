/*
 * Checks the lists that are read from and written to JSON arrays, one of integers and one of
 * three-component vectors. Text that is not a complete array gives an empty list, while a bad
 * element inside a good array still takes a place.
 */
#include "game/core/JSONList.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using IntList = Utils::JSONList::Int;
using VectorList = Utils::JSONList::Vector;

TEST(JSONListInt, ReadsAndWritesBack) {
  struct Case {
    std::optional<std::string> text;
    std::vector<int> values;
    std::string written;
  };
  // In the last row each odd element keeps its position: "4" converts, 2.9 and -2.9 are cut toward
  // zero, true counts as 1, and null, "x" and the nested array give 0.
  const Case cases[] = {
      {"[1,2,3]", {1, 2, 3}, "[1,2,3]"},
      {" [ 3 , 7,12 ] ", {3, 7, 12}, "[3,7,12]"},
      {std::nullopt, {}, "[]"},
      {"", {}, "[]"},
      {"0", {}, "[]"},
      {"{\"a\":1}", {}, "[]"},
      {"[1,2", {}, "[]"},
      {"[\"4\",2.9,-2.9,true,null,\"x\",[5]]", {4, 2, -2, 1, 0, 0, 0}, "[4,2,-2,1,0,0,0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<missing>"));
    const IntList list(c.text);
    EXPECT_EQ(static_cast<const std::vector<int>&>(list), c.values);
    EXPECT_EQ(list.ToJSON(), c.written);
  }
}

TEST(JSONListInt, BuiltInCodeWritesCompactArray) {
  IntList list;
  list.push_back(10);
  list.push_back(11);
  list.push_back(12);
  EXPECT_EQ(list.ToJSON(), "[10,11,12]");
  EXPECT_EQ(IntList(list.ToJSON()), list);
}

TEST(JSONListVector, FillsMissingComponentsAndIgnoresExtraOnes) {
  // Even the bare 5, which is no array, yields a zero vector, so the list size matches the outer
  // array.
  const VectorList list("[[1,2],[1,2,3,4],[],[\"0.5\",\"-2\",\"7\"],5]");
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list[0], engine::Vector3(1, 2, 0));
  EXPECT_EQ(list[1], engine::Vector3(1, 2, 3));
  EXPECT_EQ(list[2], engine::Vector3(0, 0, 0));
  EXPECT_EQ(list[3], engine::Vector3(0.5f, -2, 7));
  EXPECT_EQ(list[4], engine::Vector3(0, 0, 0));
}

TEST(JSONListVector, WritesComponentsAsDecimalStringsAndReadsThemBack) {
  VectorList list;
  list.emplace_back(1.0f, 2.5f, 0.0f);
  // Very small and large components must be written in plain decimals, without an exponent.
  list.emplace_back(-0.1f, 0.00001f, 1000000.0f);
  const std::string json = list.ToJSON();
  EXPECT_EQ(json, R"([["1","2.5","0"],["-0.1","0.00001","1000000"]])");
  const VectorList back(json);
  EXPECT_EQ(static_cast<const std::vector<engine::Vector3>&>(back),
            static_cast<const std::vector<engine::Vector3>&>(list));
  EXPECT_EQ(VectorList(std::nullopt).ToJSON(), "[]");
}

}  // namespace
