/*
 * Checks the JSON wrapper: parsing gives either a whole document or nothing, and a view over the
 * result reads values leniently, falling back to the caller's default. The tests go from refused
 * text and nesting limits through conversions and member order to writing. The last one feeds
 * random and damaged text through the same parse, view and write path.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using engine::JsonValue;
using engine::JsonView;
using engine::ParseJson;
using engine::WriteJson;

TEST(Json, TextThatIsNotJsonGivesNoNode) {
  for (const char* text : {"", "   ", "[1,2", "{\"a\":}", "{'a':1}", "[1,]", "nul", "\"open",
                           "1e999", "[1] [2]", "{\"a\":1,}", "\xff\xfe"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseJson(text).has_value());
  }
}

TEST(Json, NestingIsBoundedAndBracketsInStringsDoNotCount) {
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  // The same 200 levels pass when the caller allows 200, so the default limit lies below that.
  EXPECT_FALSE(ParseJson(deep).has_value());
  EXPECT_TRUE(ParseJson(deep, 200).has_value());
  EXPECT_FALSE(ParseJson(std::string(100000, '[')).has_value());

  // The parsed string holds 500 brackets, one escaped quote and one brace, 502 characters in all,
  // while the real nesting is a single array.
  const std::string quoted = "[\"" + std::string(500, '[') + "\\\"{\"]";
  const auto parsed = ParseJson(quoted);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(JsonView(parsed)[0].AsString().size(), 502u);
}

TEST(Json, ReadsConvertLenientlyWithDefaults) {
  const auto doc = ParseJson(
      R"({"i":7,"neg":-3,"f":1.75,"s":"1.5","si":" 42 ","word":"abc","t":true,"f0":false,)"
      R"("big":1e30,"huge":18446744073709551615,"null":null,"arr":[1],"obj":{},"st":"TRUE"})");
  ASSERT_TRUE(doc.has_value());
  const JsonView v(doc);

  EXPECT_EQ(v["i"].AsInt(), 7);
  EXPECT_EQ(v["neg"].AsInt(), -3);
  EXPECT_EQ(v["f"].AsInt(), 1);
  EXPECT_DOUBLE_EQ(v["f"].AsDouble(), 1.75);
  EXPECT_DOUBLE_EQ(v["s"].AsDouble(), 1.5);
  EXPECT_FLOAT_EQ(v["s"].AsFloat(), 1.5f);
  EXPECT_EQ(v["s"].AsInt(), 1);
  EXPECT_EQ(v["si"].AsInt(), 42);
  // The default is used only when no number can be had: "abc" gives 9, while "1.5" is cut to 1 and
  // " 42 " is read despite its spaces.
  EXPECT_EQ(v["word"].AsInt(9), 9);
  EXPECT_EQ(v["t"].AsInt(), 1);
  // Numbers too large for the type stop at its maximum instead of wrapping; "huge" is one less
  // than 2 to the 64th.
  EXPECT_EQ(v["big"].AsInt(), std::numeric_limits<int>::max());
  EXPECT_EQ(v["big"].AsInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(v["huge"].AsInt64(), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(v["null"].AsInt(5), 5);
  EXPECT_EQ(v["arr"].AsInt(5), 5);
  EXPECT_EQ(v["missing"].AsInt(5), 5);
  // A missing member gives a view that can be indexed further, so a chain needs no check at each
  // step.
  EXPECT_EQ(v["missing"]["deeper"][3].AsDouble(2.5), 2.5);

  EXPECT_TRUE(v["t"].AsBool());
  EXPECT_FALSE(v["f0"].AsBool(true));
  EXPECT_TRUE(v["i"].AsBool());
  EXPECT_TRUE(v["st"].AsBool());
  EXPECT_TRUE(v["word"].AsBool(true));

  EXPECT_EQ(v["word"].AsString(), "abc");
  EXPECT_EQ(v["i"].AsString(), "7");
  EXPECT_EQ(v["t"].AsString(), "true");
  EXPECT_EQ(v["obj"].AsString("x"), "x");
  EXPECT_EQ(v["obj"].ToJson(), "{}");
  // A missing value writes as no text at all, which tells it apart from an empty object.
  EXPECT_EQ(v["missing"].ToJson(), "");
}

TEST(Json, ArraysAndObjectsKeepTheirOrder) {
  const auto doc = ParseJson(R"({"z":[3,"4",[5]],"a":{"k":"v"},"m":1})");
  ASSERT_TRUE(doc.has_value());
  const JsonView v(doc);

  EXPECT_EQ(v.Size(), 3u);
  const auto members = v.Members();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].first, "z");
  EXPECT_EQ(members[1].first, "a");
  EXPECT_EQ(members[2].first, "m");

  const auto elements = v["z"].Elements();
  ASSERT_EQ(elements.size(), 3u);
  EXPECT_EQ(elements[1].AsInt(), 4);
  EXPECT_TRUE(elements[2].IsArray());
  EXPECT_FALSE(v["z"][3].Exists());
  EXPECT_FALSE(v["z"][-1].Exists());
  // A name used on an array, or an index used on an object, finds nothing and raises no error.
  EXPECT_FALSE(v["z"]["k"].Exists());
  EXPECT_FALSE(v["a"][0].Exists());
  EXPECT_TRUE(v.Has("m"));
  EXPECT_EQ(v["m"].Size(), 0u);
  EXPECT_TRUE(JsonView(v["a"])["k"].IsString());
  EXPECT_EQ(v.ToJson(), R"({"z":[3,"4",[5]],"a":{"k":"v"},"m":1})");
}

TEST(Json, WritesCompactTextAndSurvivesBadUtf8) {
  JsonValue value = JsonValue::object();
  value["b"] = 2;
  value["a"] = JsonValue::array({1, "x\"y", 1.5});
  // Members come out in the order they were added, b before a, not sorted.
  EXPECT_EQ(WriteJson(value), R"({"b":2,"a":[1,"x\"y",1.5]})");

  const auto back = ParseJson(WriteJson(value));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, value);

  const JsonValue broken = std::string("ok\xff");
  EXPECT_NO_THROW({ EXPECT_FALSE(WriteJson(broken).empty()); });
}

TEST(Json, RandomAndMangledTextNeverThrows) {
  // The fixed seed makes each run try the same texts, so a failure can be repeated.
  std::mt19937 rng(20261230);
  const std::string seed = R"({"a":[1,2.5,"3",{"b":[true,false,null]}],"c":"\u00e9\n"})";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    if (round % 3 == 0) {
      text.resize(rng() % 64);
      for (char& c : text) c = static_cast<char>(rng() % 256);
    } else if (round % 3 == 1) {
      // The added 1 lets the cut length reach the full text as well as zero.
      text = seed.substr(0, rng() % (seed.size() + 1));
    } else {
      text = seed;
      // The literal has ten characters, and index 10 picks its closing zero byte, so a NUL can
      // land in the text too.
      for (int k = 0; k < 3; ++k) text[rng() % text.size()] = "[]{}\",:\\x0"[rng() % 11];
    }
    EXPECT_NO_THROW({
      const auto parsed = ParseJson(text);
      const JsonView v(parsed);
      (void)v["a"][0].AsInt();
      (void)v["c"].AsString();
      (void)v.ToJson();
      for (const auto& [key, member] : v.Members()) (void)member.AsDouble();
    });
  }
}

}  // namespace
