/*
 * Checks the ordered dictionaries that are read from and written to JSON objects. Float and Int
 * convert each member to a number, while String keeps the member's JSON text. Most tests build a
 * dictionary from text, look members up and compare ToJSON, which also shows that order is kept.
 */
#include "game/core/JSONDict.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using FloatDict = Utils::JSONDict::Float;
using IntDict = Utils::JSONDict::Int;
using StringDict = Utils::JSONDict::String;

TEST(JSONDict, FloatAndIntReadMembersAsNumbersInOrder) {
  // A quoted number is converted, and "x", which is no number, becomes 0 instead of being dropped.
  const std::string text = R"({"z":1.5,"a":"2.25","m":-3,"bad":"x"})";
  const FloatDict floats(text);
  ASSERT_EQ(floats.size(), 4u);
  EXPECT_EQ(floats.begin()->first, "z");
  EXPECT_FLOAT_EQ(*floats.find("z"), 1.5f);
  EXPECT_FLOAT_EQ(*floats.find("a"), 2.25f);
  EXPECT_FLOAT_EQ(*floats.find("bad"), 0.0f);
  EXPECT_EQ(floats.ToJSON(), R"({"z":1.5,"a":2.25,"m":-3,"bad":0})");

  // The same text read as integers loses its fractions: 1.5 gives 1 and "2.25" gives 2.
  const IntDict ints(text);
  EXPECT_EQ(*ints.find("z"), 1);
  EXPECT_EQ(*ints.find("a"), 2);
  EXPECT_EQ(*ints.find("m"), -3);
  EXPECT_EQ(ints.ToJSON(), R"({"z":1,"a":2,"m":-3,"bad":0})");
  EXPECT_EQ(IntDict(ints.ToJSON()).ToJSON(), ints.ToJSON());
}

TEST(JSONDict, FloatsWriteTheirShortestForm) {
  FloatDict floats;
  floats["tenth"] = 0.1f;
  floats["whole"] = 3.0f;
  EXPECT_EQ(floats.ToJSON(), R"({"tenth":0.1,"whole":3})");
  EXPECT_FLOAT_EQ(*FloatDict(floats.ToJSON()).find("tenth"), 0.1f);
}

TEST(JSONDict, StringKeepsEachMembersJsonTextAndRoundTrips) {
  const std::string text = R"({"name":"Jo \"J\"","n":12,"list":[1,2],"o":{"k":null}})";
  const StringDict dict(text);
  // The stored value still has its outer quotes and escapes, which is why writing it back gives
  // the same text.
  EXPECT_EQ(*dict.find("name"), R"("Jo \"J\"")");
  EXPECT_EQ(*dict.find("n"), "12");
  EXPECT_EQ(*dict.find("list"), "[1,2]");
  EXPECT_EQ(*dict.find("o"), R"({"k":null})");
  EXPECT_EQ(dict.ToJSON(), text);
  EXPECT_EQ(StringDict(dict.ToJSON()).ToJSON(), text);

  StringDict built;
  // A value set in code has no quotes of its own, so ToJSON adds them; parsed values go out as
  // they stand.
  built["greeting"] = "hello";
  EXPECT_EQ(built.ToJSON(), R"({"greeting":"hello"})");
}

TEST(JSONDict, TextThatIsNotAnObjectGivesAnEmptyDictionary) {
  for (const std::optional<std::string>& text :
       {std::optional<std::string>{}, std::optional<std::string>{""},
        std::optional<std::string>{"[1,2]"}, std::optional<std::string>{"{\"a\":"},
        std::optional<std::string>{"7"}}) {
    SCOPED_TRACE(text.value_or("<missing>"));
    EXPECT_TRUE(FloatDict(text).empty());
    EXPECT_TRUE(IntDict(text).empty());
    EXPECT_TRUE(StringDict(text).empty());
    EXPECT_EQ(IntDict(text).ToJSON(), "{}");
  }
}

TEST(JSONDict, OrderedEntriesCanBeChangedAndRemoved) {
  IntDict dict;
  dict["b"] = 1;
  dict["a"] = 2;
  // Writing to a key that exists replaces its value, so "b" ends as a single entry with 3.
  dict["b"] = 3;
  EXPECT_TRUE(dict.contains("a"));
  EXPECT_TRUE(dict.erase("a"));
  EXPECT_FALSE(dict.erase("a"));
  EXPECT_EQ(dict.find("a"), nullptr);
  EXPECT_EQ(dict.ToJSON(), R"({"b":3})");
}

}  // namespace
