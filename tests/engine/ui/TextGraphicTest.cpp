/*
 * Gives the same strings to a plain and a rich text and compares the lengths and the width they
 * report.
 */
#include "engine/ui/TextGraphic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/InterfaceTestScene.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using interface_test::MakeBox;
using interface_test::MakeCanvas;

TEST(TextTest, PlainAndRichTextsAreDistinctKindsAndMeasureVisibleCharacters) {
  testing_support::TestWorld world;
  GameObject* canvas = MakeCanvas(world);
  auto* plain = MakeBox(world, "Plain", canvas, {0, 0}, {100, 100}, false)->AddComponent<Text>();
  auto* rich = MakeBox(world, "Rich", canvas, {0, 0}, {100, 100}, false)->AddComponent<RichText>();
  EXPECT_EQ(plain->GetComponent<RichText>(), nullptr);
  EXPECT_EQ(rich->GetComponent<Text>(), nullptr);
  struct Case {
    std::string text;
    std::size_t plainLength;
    std::size_t richLength;
  };
  // The tags take 15 + 8 characters, so 25 plain ones leave 2 rich; a lone "<" opens no tag, and
  // the Cyrillic word counts as 6 characters, not as its 12 UTF-8 bytes.
  const std::vector<Case> cases = {
      {"", 0, 0},      {"Hello", 5, 5},  {"<color=#ff0000>Hi</color>", 25, 2},
      {"a < b", 5, 5}, {"Привет", 6, 6},
  };
  for (const auto& c : cases) {
    plain->SetText(c.text);
    rich->SetText(c.text);
    EXPECT_EQ(rich->text(), c.text);
    EXPECT_EQ(plain->visibleLength(), c.plainLength) << c.text;
    EXPECT_EQ(rich->visibleLength(), c.richLength) << c.text;
  }
  rich->SetFontSize(20);
  rich->SetText("<b>abcd</b>");
  // Four visible characters come to 40 at size 20, 10 each; the tags add no width.
  EXPECT_FLOAT_EQ(rich->preferredWidth(), 40.0f);
}

}  // namespace
}  // namespace engine
