/*
 * Checks form encoding on two levels: single texts run from a table through EscapeFormComponent,
 * and lists of pairs joined by EncodeForm.
 */
#include "engine/net/FormEncoding.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
  const char* text;
  const char* escaped;
};

class EscapeFormComponentTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeFormComponentTest, EscapesEverythingButUnreserved) {
  EXPECT_EQ(engine::EscapeFormComponent(GetParam().text), GetParam().escaped);
}

// A space becomes +, so a real plus has to become %2B to stay distinct. Text outside ASCII is
// escaped byte by byte: the two bytes D0 96 give %D0%96.
INSTANTIATE_TEST_SUITE_P(Cases, EscapeFormComponentTest,
                         ::testing::Values(EscapeCase{"", ""}, EscapeCase{"Zavek", "Zavek"},
                                           EscapeCase{"a-b_c.d~e", "a-b_c.d~e"},
                                           EscapeCase{"a b", "a+b"}, EscapeCase{"a&b", "a%26b"},
                                           EscapeCase{"k=v", "k%3Dv"}, EscapeCase{"#1", "%231"},
                                           EscapeCase{"1+1", "1%2B1"}, EscapeCase{"50%", "50%25"},
                                           EscapeCase{"[1,2]", "%5B1%2C2%5D"},
                                           EscapeCase{"\xD0\x96", "%D0%96"},
                                           EscapeCase{"a\r\nb", "a%0D%0Ab"}));

TEST(EncodeForm, JoinsEscapedPairsInTheirOrder) {
  EXPECT_EQ(engine::EncodeForm({}), "");
  // b stays ahead of a: pairs are not sorted.
  EXPECT_EQ(engine::EncodeForm({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
  // An empty value keeps its equals sign.
  EXPECT_EQ(engine::EncodeForm({{"a key", "x&y=z#w"}, {"e", ""}}), "a+key=x%26y%3Dz%23w&e=");
}

}  // namespace
