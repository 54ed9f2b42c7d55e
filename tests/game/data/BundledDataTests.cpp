/*
 * Checks the shipped dictionary and localization data against the record types that read it. Both
 * tests run the SQL text from the source tree into a new database file, open it read-only through
 * a DataManager, compare tables and columns, then look up rows the game relies on. The source tree
 * is found through GAME_SOURCE_DIR; without that variable BuildFromSource gives an empty path and
 * the tests are skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "support/DataStoreFixtures.h"

namespace {

// Builds a database from the SQL text shipped in content/data, as the build does.
std::string BuildFromSource(const testdata::TempFolder& folder, const std::string& name) {
  const char* root = std::getenv("GAME_SOURCE_DIR");
  if (!root) return {};
  const auto path = folder.File(name + ".db");
  const auto sql = testdata::ReadBytes(std::string(root) + "/content/data/" + name + ".sql");
  // The connection ends with the function, so the path handed back names a file that this writer
  // has already let go.
  engine::SqlConnection db(path, engine::SqlOpenMode::ReadWriteCreate);
  db.Database().exec(sql);
  return path;
}

// Both column lists are compared in order, so a renamed, added or moved column fails. The loop
// starts from the registered types: a table in the file that has no type is not reported.
void ExpectTablesMatchTheRecordTypes(DataManager& store, const std::string& nameSpace) {
  for (const auto* type : engine::RecordRegistry::Global().TypesInNamespace(nameSpace)) {
    // ASSERT_TRUE leaves this helper when a table is missing, before at() would throw on its name;
    // the test that called it carries on.
    ASSERT_TRUE(store.tables.count(type->Name())) << type->Name();
    std::vector<std::string> columns;
    for (const auto& column : store.tables.at(type->Name()).columns) columns.push_back(column.name);
    std::vector<std::string> expected;
    for (const auto& column : type->Columns()) expected.push_back(column.name);
    EXPECT_EQ(columns, expected) << type->Name();
    EXPECT_FALSE(store.cache.at(type->Name()).empty()) << type->Name() << " has no rows";
  }
}

TEST(BundledData, DictionaryMatchesItsRecordTypes) {
  testdata::TempFolder folder;
  const auto path = BuildFromSource(folder, "dictionary");
  if (path.empty()) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
  testdata::StoreOptions options;
  options.nameSpace = "DictTypes";
  options.readOnly = true;
  auto store = testdata::OpenStore(path, options);
  ExpectTablesMatchTheRecordTypes(*store, "DictTypes");
  EXPECT_EQ(store->dbInfo->Get("db_version")->number, 1.0);

  // A few references that must hold for the story to start.
  for (const auto& scenario : store->GetTableData<DictTypes::MainScenario>()) {
    // A zero id means there is nothing to look up, and the check then passes whatever exists
    // holds. The two lookups share exists, which is why both checks test their own id first.
    bool exists = false;
    if (scenario->targets_id) store->GetRowData<DictTypes::Targets>(scenario->targets_id, exists);
    EXPECT_TRUE(!scenario->targets_id || exists) << scenario->id;
    if (scenario->popups_id) store->GetRowData<DictTypes::Popups>(scenario->popups_id, exists);
    EXPECT_TRUE(!scenario->popups_id || exists) << scenario->id;
  }
  // Scenario 0 must fall inside a zone's range, ends included: 0 to 2 passes, 1 to 2 does not.
  EXPECT_TRUE(store->Find<DictTypes::StartZones>(
      [](const auto& zone) { return zone.main_scenario_min <= 0 && zone.main_scenario_max >= 0; }));
}

TEST(BundledData, LocalizationHoldsEveryGenericKeyInRussianAndEnglish) {
  testdata::TempFolder folder;
  const auto path = BuildFromSource(folder, "localization");
  if (path.empty()) GTEST_SKIP() << "GAME_SOURCE_DIR is not set";
  testdata::StoreOptions options;
  options.nameSpace = "L10nTypes";
  options.readOnly = true;
  auto store = testdata::OpenStore(path, options);
  ExpectTablesMatchTheRecordTypes(*store, "L10nTypes");
  const char* keys[] = {"additional_tasks",
                        "backpack",
                        "buy",
                        "by_days",
                        "character_target_top",
                        "completed",
                        "currency",
                        "daily_reward_available",
                        "daily_reward_collected",
                        "daily_reward_missed",
                        "ends_days",
                        "equipped",
                        "golden_shop_title",
                        "information",
                        "item_broken",
                        "item_desc_info",
                        "loading",
                        "made_in",
                        "main_tasks",
                        "months_2",
                        "most_necessary",
                        "need_bigger_backpack",
                        "need_item_banner",
                        "need_medical_item_banner",
                        "no_gold_title",
                        "no_money_title",
                        "out_of_ammo",
                        "outfit",
                        "rate_tittle2",
                        "required",
                        "restore",
                        "revard",
                        "sell",
                        "sleepisend_push",
                        "sleepisend_push_tittle",
                        "to_bed",
                        "to_campfire",
                        "too_hungry",
                        "too_tired",
                        "weapon",
                        "your_target"};
  for (const char* key : keys) {
    auto row = store->Find<L10nTypes::Generic>([&](const auto& g) { return g.key == key; });
    // row is read on the next two lines, so a missing key ends the test here with its name.
    ASSERT_TRUE(row) << key;
    EXPECT_FALSE(row->English.empty()) << key;
    EXPECT_FALSE(row->Russian.empty()) << key;
  }
  // The loop has already proved that months_2 exists, so the result is used without a check. Its
  // Russian text must parse as JSON with twelve entries.
  auto months = store->Find<L10nTypes::Generic>([](const auto& g) { return g.key == "months_2"; });
  const auto parsed = engine::ParseJson(months->Russian);
  EXPECT_EQ(engine::JsonView(parsed).Size(), 12u);
}

}  // namespace
