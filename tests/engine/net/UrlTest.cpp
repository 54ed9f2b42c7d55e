/*
 * Checks the splitting of web addresses from a table of good ones and a list of bad ones.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace {

struct GoodCase {
  const char* address;
  const char* scheme;
  const char* host;
  int port;
  const char* target;
};

class UrlParseTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(UrlParseTest, SplitsTheAddress) {
  const GoodCase& c = GetParam();
  const auto url = engine::Url::Parse(c.address);
  // Stops here on failure, as the lines below would read an empty optional.
  ASSERT_TRUE(url.has_value()) << c.address;
  EXPECT_EQ(url->scheme, c.scheme);
  EXPECT_EQ(url->host, c.host);
  EXPECT_EQ(url->port, c.port);
  EXPECT_EQ(url->target, c.target);
}

// Scheme and host come out in lower case while the path keeps its case. A missing port follows the
// scheme, 80 or 443, and a missing path becomes "/", even before a query. The fragment is dropped,
// and spaces and line breaks are escaped so that they cannot split a request line.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlParseTest,
    ::testing::Values(GoodCase{"http://example.org", "http", "example.org", 80, "/"},
                      GoodCase{"HTTPS://Example.org/Zavek/", "https", "example.org", 443,
                               "/Zavek/"},
                      GoodCase{"http://127.0.0.1:8080/Zavek/test.php?type=server_time", "http",
                               "127.0.0.1", 8080, "/Zavek/test.php?type=server_time"},
                      GoodCase{"http://[::1]:81/a", "http", "[::1]", 81, "/a"},
                      GoodCase{"http://h?x=1", "http", "h", 80, "/?x=1"},
                      GoodCase{"http://h/p#frag", "http", "h", 80, "/p"},
                      GoodCase{"http://h/a b\r\nX: y", "http", "h", 80, "/a%20b%0D%0AX:%20y"}));

TEST(UrlParse, RejectsWhatIsNotAnAbsoluteWebAddress) {
  // Ports run from 1 to 65535, so 0 and 65536 fail, as does a colon with no number.
  for (const char* address : {"", "example.org/x", "ftp://h/", "http://", "http:///p", "http://h:/",
                              "http://h:0/", "http://h:65536/", "http://h:8x/", "http://user:pw@h/",
                              "http://[::1/", "http://h h/", "http://[zz]/"}) {
    EXPECT_FALSE(engine::Url::Parse(address).has_value()) << address;
  }
}

TEST(UrlParse, OriginNamesSchemeHostAndPort) {
  EXPECT_EQ(engine::Url::Parse("https://h/x")->origin(), "https://h:443");
}

}  // namespace
