// The packaged databases that the build writes into <build>/data, one for each
// SQL text in content/data, hold what that text gives today: the same tables,
// with the same columns and the same number of rows, as a database built from
// it afresh. A stale or half-built file fails here instead of in a game run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sql/SqlConnection.h"
#include "support/StartupBundledData.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The SQL texts of the packaged data, by name.
std::vector<std::string> SqlTextNames() {
  std::vector<std::string> names;
  const fs::path folder = fs::path(startup_test::SourceDir()) / "content" / "data";
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".sql") names.push_back(entry.path().stem().string());
  }
  return names;
}

void ExpectSameColumns(const std::vector<engine::SqlColumnInfo>& built,
                       const std::vector<engine::SqlColumnInfo>& fresh) {
  ASSERT_EQ(built.size(), fresh.size());
  for (std::size_t i = 0; i < fresh.size(); ++i) {
    SCOPED_TRACE(fresh[i].name);
    EXPECT_EQ(built[i].name, fresh[i].name);
    EXPECT_EQ(built[i].type, fresh[i].type);
    EXPECT_EQ(built[i].notnull, fresh[i].notnull);
    EXPECT_EQ(built[i].dflt_value, fresh[i].dflt_value);
    EXPECT_EQ(built[i].pk, fresh[i].pk);
  }
}

TEST(BundledDatabasesTest, EachSqlTextIsBuiltIntoTheDataFolderAsItReadsToday) {
  const char* buildDir = std::getenv("GAME_BUILD_DIR");
  ASSERT_NE(buildDir, nullptr) << "GAME_BUILD_DIR is not set (ctest sets it)";
  const std::vector<std::string> names = SqlTextNames();
  ASSERT_FALSE(names.empty()) << "no SQL text under " << startup_test::SourceDir();

  const testing_support::TempFolder folder;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const fs::path shipped = fs::path(buildDir) / "data" / (name + ".db");
    ASSERT_TRUE(fs::is_regular_file(shipped)) << shipped;
    startup_test::BuildBundledDatabase(folder, name);
    engine::SqlConnection fresh(folder.File(name + ".db"), engine::SqlOpenMode::ReadOnly);
    engine::SqlConnection built(shipped.string(), engine::SqlOpenMode::ReadOnly);

    const std::vector<std::string> tables = fresh.ListTables();
    EXPECT_FALSE(tables.empty());
    ASSERT_EQ(built.ListTables(), tables);
    for (const std::string& table : tables) {
      SCOPED_TRACE(table);
      ExpectSameColumns(built.ListColumns(table), fresh.ListColumns(table));
      EXPECT_EQ(built.CountRows(table), fresh.CountRows(table));
    }
  }
}

}  // namespace
