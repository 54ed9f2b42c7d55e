/*
 * Checks which addresses the browser wrapper agrees to open and how it builds query strings. Open
 * answers true or false, and the headless recorder behind it must list just the accepted
 * addresses, in call order.
 */
#include <gtest/gtest.h>

#include "engine/platform/SystemBrowser.h"

namespace engine {
namespace {

TEST(SystemBrowserTest, OpensOnlyWellFormedAddresses) {
  struct Case {
    const char* address;
    bool opens;
  };
  // The refused rows cover an empty string, a missing or empty scheme, nothing after the colon, a
  // scheme that starts with a digit or holds a space, and a space, line feed or DEL byte later on.
  const Case cases[] = {
      {"https://example.org/page?x=1", true},
      {"market://details?id=com.example.game", true},
      {"mailto:someone@example.org", true},
      {"", false},
      {"no-scheme-here", false},
      {":nothing", false},
      {"https:", false},
      {"1http://x", false},
      {"ht tp://x", false},
      {"https://x/a b", false},
      {"https://x/\n", false},
      {"https://x/\x7f", false},
  };
  SystemBrowser browser;
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    EXPECT_EQ(browser.Open(c.address), c.opens) << c.address;
    if (c.opens) expected.push_back(c.address);
  }
  EXPECT_EQ(browser.headless()->opened(), expected);
}

TEST(SystemBrowserTest, QueryValuesAreEncoded) {
  EXPECT_EQ(SystemBrowser::WithQuery("market://details", "id", "com.example.game"),
            "market://details?id=com.example.game");
  // The address already has a question mark, so the new pair joins with an ampersand. Escaping the
  // value's own & and = keeps it from splitting into a second pair.
  EXPECT_EQ(SystemBrowser::WithQuery("https://x/?a=1", "q", "a b&c=d"),
            "https://x/?a=1&q=a%20b%26c%3Dd");
  // Encoding goes byte by byte, so one character of two UTF-8 bytes becomes two escapes.
  EXPECT_EQ(SystemBrowser::EncodeQueryValue("\xC3\xA9"), "%C3%A9");
}

}  // namespace
}  // namespace engine
