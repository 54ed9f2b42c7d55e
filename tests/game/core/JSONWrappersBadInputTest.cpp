/*
 * Feeds damaged text to the JSON list and dictionary wrappers, reading it and writing it back, and
 * requires that nothing throws. Chosen samples come first, then their prefixes, then random
 * strings.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "game/core/JSONDict.h"
#include "game/core/JSONList.h"

namespace {

// Outside text of every shape goes through every wrapper: nothing throws, and
// the sanitizers see no fault.
void ReadEverything(const std::string& text) {
  (void)Utils::JSONList::Int(text).ToJSON();
  (void)Utils::JSONList::Vector(text).ToJSON();
  (void)Utils::JSONDict::Float(text).ToJSON();
  (void)Utils::JSONDict::Int(text).ToJSON();
  (void)Utils::JSONDict::String(text).ToJSON();
}

TEST(JSONWrappersBadInput, MalformedTruncatedDeepAndRandomTextNeverThrows) {
  // The samples cover numbers too large for their type (18446744073709551616 is 2 to the 64th),
  // nesting thousands of levels deep, a lone surrogate, a broken escape and invalid UTF-8.
  const std::string samples[] = {
      R"({"a":[1,2,{"b":"c"}],"d":[[1,2,3],[4,5]],"e":"\u00e9","f":1e308})",
      R"([[1,"2",3],[4.5,null],[true,false],{"x":1}])",
      R"({"a":1e999,"b":-1e999,"c":18446744073709551616,"d":"NaN","e":"inf"})",
      std::string(10000, '[') + std::string(10000, ']'),
      std::string(5000, '{') + "\"a\":" + std::string(5000, '}'),
      "[\"\\ud800\",\"\\uZZZZ\",\"\xc3\x28\"]",
  };
  for (const std::string& sample : samples) {
    SCOPED_TRACE(sample.substr(0, 40));
    EXPECT_NO_THROW(ReadEverything(sample));
    // Cutting at each of the first 200 positions ends the text inside strings, numbers and
    // escapes.
    for (std::size_t cut = 0; cut < sample.size() && cut < 200; ++cut)
      EXPECT_NO_THROW(ReadEverything(sample.substr(0, cut)));
  }

  std::mt19937 rng(3);
  const std::string alphabet = "[]{}\",:0123456789.-eE\\tfnul ";
  // Even rounds use JSON characters to get deeper into the parser, odd rounds any byte. The fixed
  // seed makes a failure repeatable.
  for (int round = 0; round < 2000; ++round) {
    std::string text(rng() % 48, ' ');
    for (char& c : text)
      c = round % 2 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
    EXPECT_NO_THROW(ReadEverything(text));
  }
}

}  // namespace
