// A label filled from one metrics variable when enabled or asked.

#include "game/hud/SimpleTextFill.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/TextGraphic.h"
#include "support/PlayerDataWorld.h"

namespace {

class SimpleTextFillTest : public player_test::PlayerDataWorld {};

TEST_F(SimpleTextFillTest, TheVariablesTextOrNumberBetweenPrefixAndPostfix) {
  metrics().SetVariable("label_number", 12.5);
  metrics().SetVariable("label_text", std::string("Ivan"));
  metrics().SetVariable("label_both", 3);
  // A second write under the same name, this time text, leaves the number in place: the cases
  // below read 3 as Number and "three" as String.
  metrics().SetVariable("label_both", std::string("three"));
  using Type = SimpleTextFill::varType;
  const struct {
    const char* key;
    Type type;
    const char* text;
  } cases[] = {
      {"label_number", Type::Auto, "[12.5]"},
      {"label_number", Type::String, "[12.5]"},
      {"label_text", Type::Auto, "[Ivan]"},
      {"label_text", Type::String, "[Ivan]"},
      {"label_both", Type::Number, "[3]"},
      {"label_both", Type::String, "[three]"},
      {"", Type::Auto, "kept"},
      {"no_such_variable", Type::Auto, "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(static_cast<int>(c.type)));
    engine::GameObject* holder = world.CreateObject("Label");
    // The holder is inactive while the fields are set, so switching it on is what fills the label,
    // with key, prefix, postfix and type already in place.
    holder->SetActive(false);
    // This starting text shows whether the fill wrote at all. With an empty key or an unknown
    // variable it must survive without even the brackets.
    holder->AddComponent<engine::Text>()->SetText("kept");
    auto* fill = holder->AddComponent<SimpleTextFill>();
    fill->VariablesKey = c.key;
    fill->prefix = "[";
    fill->postfix = "]";
    fill->VariableType = c.type;
    holder->SetActive(true);
    EXPECT_EQ(holder->GetComponent<engine::Text>()->text(), c.text);
  }
  EXPECT_TRUE(Logged("no_such_variable"));
}

TEST_F(SimpleTextFillTest, ForceUpdateReadsTheVariableAgain) {
  metrics().SetVariable("label_number", 1);
  engine::GameObject* holder = world.CreateObject("Label");
  auto* text = holder->AddComponent<engine::RichText>();
  auto* fill = holder->AddComponent<SimpleTextFill>();
  fill->VariablesKey = "label_number";
  // The component was added to an active holder before it had a key, so the fill has to be asked
  // for.
  fill->forceUpdate();
  EXPECT_EQ(text->text(), "1");
  metrics().SetVariable("label_number", 2);
  // A changed variable does not reach the label by itself; the old text stays until the next
  // forceUpdate.
  EXPECT_EQ(text->text(), "1");
  fill->forceUpdate();
  EXPECT_EQ(text->text(), "2");
}

}  // namespace
