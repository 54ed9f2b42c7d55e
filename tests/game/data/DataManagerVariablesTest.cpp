/*
 * Checks the named variables of a data store, each a number with an optional text that is also
 * offered parsed as JSON. The declaration passed on opening is matched against the Variables
 * table, and reads and writes then go by name. Opening the same file twice stands for a restart,
 * which shows what was stored and which names the new declaration drops. Failures are compared by
 * their message text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/json/Json.h"
#include "support/DataStoreFixtures.h"
#include "support/TestHelpers.h"

namespace {

using testdata::OpenStore;
using testdata::StoreFailureOf;
using testdata::StoreOptions;

// Open uses the same file each time within a test, so a second call finds what the first store
// wrote. The log is shared by these stores and, as a fixture member, outlives those a test body
// holds.
class DataManagerVariables : public ::testing::Test {
 protected:
  std::unique_ptr<DataManager> Open(std::vector<DataVariableInitializer> declaration,
                                    bool caching = true) {
    StoreOptions options;
    options.variables = std::move(declaration);
    options.caching = caching;
    return OpenStore(folder.File("metrics.db"), options, &log);
  }
  testdata::TempFolder folder;
  std::vector<std::string> log;
};

TEST_F(DataManagerVariables, DeclarationSyncInsertsNewKeepsStoredAndDeletesUndeclared) {
  {
    auto store = Open({{"health", 100, std::nullopt}, {"old", 1, std::nullopt}});
    store->SetVariable("health", 40);
  }
  // Health is stored as 40, so the declared 80 is ignored; a declared value counts only for a name
  // that is not in the file yet. The name old is no longer declared and is deleted.
  auto store = Open({{"health", 80, std::nullopt}, {"incident_date", 0, std::string("june")}});
  EXPECT_EQ(store->GetVariable("health").number, 40.0);
  EXPECT_EQ(store->GetVariable("incident_date").text, std::optional<std::string>("june"));
  EXPECT_EQ(StoreFailureOf([&] { store->GetVariable("old"); }),
            "Variable with name 'old' is not exists");
}

TEST_F(DataManagerVariables, EmptyDeclarationLeavesNoTable) {
  auto store = Open({});
  EXPECT_FALSE(store->tables.count("Variables"));
  // Without the table every read and write says so first, before looking at
  // the value (no text included).
  DataVariable whole;
  whole.name = "health";
  // A typed pointer variable, so that the call goes the way of a C string that happens to be null.
  const char* noText = nullptr;
  const struct {
    const char* what;
    std::function<void()> action;
  } cases[] = {
      {"read", [&] { store->GetVariable("health"); }},
      {"number read", [&] { store->GetVariableNumber("health"); }},
      {"number", [&] { store->SetVariable("health", 1); }},
      {"boolean", [&] { store->SetVariable("health", false); }},
      {"text", [&] { store->SetVariable("health", std::string("x")); }},
      {"no text", [&] { store->SetVariable("health", std::optional<std::string>()); }},
      {"null pointer", [&] { store->SetVariable("health", noText); }},
      {"whole variable", [&] { store->SetVariable(whole); }},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoreFailureOf(c.action), "Table Variables is not detected") << c.what;
  }
}

// A variable has two halves, number and text. Writing one keeps the other, and a boolean goes into
// the number as 1 or 0.
TEST_F(DataManagerVariables, EachWriteKeepsTheOtherHalf) {
  for (bool caching : {true, false}) {
    testdata::TempFolder local;
    StoreOptions options;
    options.caching = caching;
    options.variables = {{"slot", 3, std::string("word")}};
    auto store = OpenStore(local.File("m.db"), options);
    store->SetVariable("slot", 5);
    EXPECT_EQ(store->GetVariable("slot").text, std::optional<std::string>("word"));
    EXPECT_EQ(store->GetVariable("slot").number, 5.0);
    store->SetVariable("slot", std::string("other"));
    EXPECT_EQ(store->GetVariable("slot").number, 5.0);
    store->SetVariable("slot", true);
    EXPECT_EQ(store->GetVariable("slot").number, 1.0);
    // In C++ a string literal converts to bool ahead of std::string, so this checks that the
    // literal is stored as text and not as true.
    store->SetVariable("slot", "text");
    EXPECT_EQ(store->GetVariable("slot").text, std::optional<std::string>("text"));
    EXPECT_EQ(StoreFailureOf([&] { store->SetVariable("slot", std::optional<std::string>()); }),
              "Unknown variable type 'null'");
    const char* noText = nullptr;
    EXPECT_EQ(StoreFailureOf([&] { store->SetVariable("slot", noText); }),
              "Unknown variable type 'null'");
    // A refused write leaves the variable as it was.
    EXPECT_EQ(store->GetVariable("slot").text, std::optional<std::string>("text"));

    DataVariable whole;
    whole.name = "slot";
    whole.number = 2.5;
    // Writing a whole variable replaces both halves: the missing text clears the stored one, and
    // without text there is no parsed node.
    store->SetVariable(whole);
    const auto back = store->GetVariable("slot");
    EXPECT_EQ(back.number, 2.5);
    EXPECT_FALSE(back.text);
    EXPECT_FALSE(back.node);
  }
}

TEST_F(DataManagerVariables, TheNumberAloneReadsWhatTheWholeVariableReads) {
  for (bool caching : {true, false}) {
    SCOPED_TRACE(caching ? "cached" : "read from the file");
    testdata::TempFolder local;
    StoreOptions options;
    options.caching = caching;
    options.variables = {{"slot", 3, std::string("word")}, {"main_scenario_id", 7, std::nullopt}};
    auto store = OpenStore(local.File("m.db"), options);
    // Both stores stay open on one file, each with its own cache, so a write through one is not
    // announced to the other.
    auto other = OpenStore(local.File("m.db"), options);
    EXPECT_EQ(store->GetVariableNumber("slot"), 3.0);
    EXPECT_EQ(store->GetVariableNumber(std::string("main_scenario_id")), 7.0);
    store->SetVariable("slot", 5.5);
    EXPECT_EQ(store->GetVariableNumber("slot"), 5.5);
    // A second store on the file: the cache keeps what it read, the file gives what is stored.
    other->SetVariable("slot", 8);
    EXPECT_EQ(store->GetVariableNumber("slot"), store->GetVariable("slot").number);
    // The store wrote 5.5 and the other one 8 after it. With caching the first store goes on
    // returning 5.5; without it, the read finds 8 in the file.
    EXPECT_EQ(store->GetVariableNumber("slot"), caching ? 5.5 : 8.0);
    EXPECT_EQ(StoreFailureOf([&] { store->GetVariableNumber("gone"); }),
              "Variable with name 'gone' is not exists");
  }
}

// Both values need double precision. A 32-bit float would round 1767225601 to 1767225600 and
// 123456789.25 to 123456792.
TEST_F(DataManagerVariables, NumbersKeepEverySecondAndUnit) {
  auto store = Open({{"game_start_time", 0, std::nullopt}, {"wood_rubles", 0, std::nullopt}});
  store->SetVariable("game_start_time", 1767225601LL);
  store->SetVariable("wood_rubles", 123456789.25);
  auto reopened = Open({{"game_start_time", 0, std::nullopt}, {"wood_rubles", 0, std::nullopt}});
  EXPECT_EQ(reopened->GetVariable("game_start_time").number, 1767225601.0);
  EXPECT_EQ(reopened->GetVariable("wood_rubles").number, 123456789.25);
}

TEST_F(DataManagerVariables, ReadsAreDetachedCopiesWithTheTextParsed) {
  auto store = Open({{"routes", 0, std::string("[3, 4]")}, {"broken", 0, std::string("[3,")}});
  auto first = store->GetVariable("routes");
  auto second = store->GetVariable("routes");
  ASSERT_TRUE(first.node);
  // Index 1 is the second element of the parsed text [3, 4].
  EXPECT_EQ(first.node.View()[1].AsInt(), 4);
  // Changing the returned copy must reach neither the copy read earlier nor the store.
  first.number = 99;
  first.text = "changed";
  EXPECT_EQ(second.number, 0.0);
  EXPECT_EQ(store->GetVariable("routes").text, std::optional<std::string>("[3, 4]"));

  // Text that does not parse is no failure: it is returned as stored, and only the node stays
  // empty.
  const auto broken = store->GetVariable("broken");
  EXPECT_EQ(broken.text, std::optional<std::string>("[3,"));
  EXPECT_FALSE(broken.node);
}

// An undeclared name is usable for as long as this store is open, but the next open deletes it
// because the declaration does not list it.
TEST_F(DataManagerVariables, WritingAnUndeclaredNameInsertsItAndWarns) {
  auto store = Open({{"health", 1, std::nullopt}});
  store->SetVariable("typo_name", 3);
  EXPECT_EQ(store->GetVariable("typo_name").number, 3.0);
  EXPECT_FALSE(log.empty());
  auto reopened = Open({{"health", 1, std::nullopt}});
  EXPECT_THROW(reopened->GetVariable("typo_name"), DataManagerException);
}

}  // namespace
