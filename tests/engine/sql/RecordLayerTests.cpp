/*
 * Runs the record layer against real SQLite files in a temporary folder. Two record structs are
 * described to the global registry once per process, and the fixture opens a new database for each
 * test. The tests then create tables from those descriptions, move rows in and out as records, and
 * check that failures surface as SQLite exceptions. Descriptions outlive the single test, while
 * the database does not.
 */
#include <gtest/gtest.h>

#include <cctype>

#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Transaction.h>

#include "engine/sql/RecordRegistry.h"
#include "engine/sql/SqlConnection.h"
#include "support/DataTestFiles.h"

namespace {

// Has a field of each C++ type mapped here: 32-bit and 64-bit integers, text, float and double.
// The defaults matter, because a column that is absent or NULL is expected to read as these
// values.
struct Crate : engine::Record {
  std::int32_t id = 0;
  std::string label;
  float weight = 0.0f;
  std::int64_t stamp = 0;
  double exact = 0.0;
};

struct Barrel : engine::Record {
  std::int32_t id = 0;
  std::int32_t volume = 0;
};

// The function-local static runs the registration on the first call only, so each later call, from
// any test, returns the same object. Tests compare its address, so it must not be registered anew.
const engine::RecordType& CrateType() {
  static const engine::RecordType& type = []() -> const engine::RecordType& {
    auto t = std::make_unique<engine::RecordTypeOf<Crate>>("SqlTestTypes", "Crate");
    t->Add("id", &Crate::id)
        .Add("label", &Crate::label)
        .Add("weight", &Crate::weight)
        .Add("stamp", &Crate::stamp)
        .Add("exact", &Crate::exact);
    return engine::RecordRegistry::Global().Register(std::move(t));
  }();
  return type;
}

const engine::RecordType& BarrelType() {
  static const engine::RecordType& type = []() -> const engine::RecordType& {
    auto t = std::make_unique<engine::RecordTypeOf<Barrel>>("SqlTestTypes", "Barrel");
    t->Add("id", &Barrel::id).Add("volume", &Barrel::volume);
    return engine::RecordRegistry::Global().Register(std::move(t));
  }();
  return type;
}

class RecordLayer : public ::testing::Test {
 protected:
  // Crate must be registered before Barrel, since the registry test expects that order. After the
  // first test in the process these two calls change nothing.
  void SetUp() override {
    CrateType();
    BarrelType();
    db = std::make_unique<engine::SqlConnection>(folder.File("t.db"),
                                                 engine::SqlOpenMode::ReadWriteCreate);
  }
  // Declared before db so that it is destroyed after it: the connection closes its file while the
  // folder object still exists.
  testdata::TempFolder folder;
  std::unique_ptr<engine::SqlConnection> db;
};

TEST_F(RecordLayer, RegistryKeepsDeclarationOrderAndFindsByFullName) {
  const auto types = engine::RecordRegistry::Global().TypesInNamespace("SqlTestTypes");
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0]->Name(), "Crate");
  EXPECT_EQ(types[1]->Name(), "Barrel");
  EXPECT_EQ(engine::RecordRegistry::Global().Find("SqlTestTypes.Barrel"), &BarrelType());
  EXPECT_EQ(engine::RecordRegistry::Global().Find("SqlTestTypes.Missing"), nullptr);
  // A namespace name, or only the beginning of one, is not a match; Find needs the full name with
  // the dot.
  EXPECT_EQ(engine::RecordRegistry::Global().Find("SqlTest"), nullptr);
  EXPECT_TRUE(engine::RecordRegistry::Global().TypesInNamespace("SqlTest").empty());
  EXPECT_EQ(engine::RecordRegistry::Global().Of<Crate>(), &CrateType());
}

TEST_F(RecordLayer, CreatedTableDeclaresTheColumnsInOrder) {
  db->CreateTable(CrateType());
  const auto info = db->TableInfo("Crate");
  ASSERT_EQ(info.size(), 5u);
  const char* names[] = {"id", "label", "weight", "stamp", "exact"};
  const char* types[] = {"integer", "varchar(140)", "float", "bigint", "float"};
  for (std::size_t i = 0; i < info.size(); ++i) {
    EXPECT_EQ(info[i].name, names[i]);
    std::string declared = info[i].type;
    // The declared type may be reported in capitals, so it is lowered before comparing. The cast
    // to unsigned char is needed because tolower is undefined for negative values.
    for (auto& c : declared) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(declared, types[i]);
  }
  EXPECT_EQ(info[0].pk, 1);
  EXPECT_EQ(info[0].notnull, 1);
  EXPECT_EQ(info[1].pk, 0);
  EXPECT_EQ(db->ListTables(), std::vector<std::string>{"Crate"});
}

TEST_F(RecordLayer, RowsRoundTripAndUpdateDeleteWorkById) {
  db->CreateTable(CrateType());
  Crate a;
  a.id = 3;
  // The quotes and the SQL text would break or change the statement if the label were pasted into
  // it, so this row only survives when the value is kept apart from the statement.
  a.label = "it's \"quoted\"; DROP TABLE Crate";
  a.weight = 1.5f;
  // Larger than 2147483647, so the value is lost if it passes through 32 bits at any point.
  a.stamp = 4102444800LL;
  // 0.1 stored as a float and widened again would differ, so this shows that double precision is
  // kept.
  a.exact = 0.1;
  db->Insert(CrateType(), a);
  EXPECT_EQ(db->LastId(CrateType()), 3);

  auto back = std::static_pointer_cast<Crate>(db->SelectById(CrateType(), 3));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->label, a.label);
  EXPECT_FLOAT_EQ(back->weight, 1.5f);
  EXPECT_EQ(back->stamp, 4102444800LL);
  EXPECT_DOUBLE_EQ(back->exact, 0.1);

  back->label = "changed";
  EXPECT_EQ(db->Update(CrateType(), *back), 1);
  Crate ghost;
  // No row has this id: the update reports 0 changed rows and neither throws nor inserts.
  ghost.id = 99;
  EXPECT_EQ(db->Update(CrateType(), ghost), 0);
  EXPECT_EQ(std::static_pointer_cast<Crate>(db->SelectAll(CrateType()).at(0))->label, "changed");

  EXPECT_EQ(db->Delete(CrateType(), 99), 0);
  EXPECT_EQ(db->Delete(CrateType(), 3), 1);
  EXPECT_EQ(db->SelectById(CrateType(), 3), nullptr);
  // An empty table gives 0 as its last id.
  EXPECT_EQ(db->LastId(CrateType()), 0);
}

TEST_F(RecordLayer, ReadingMatchesColumnsByName) {
  // Columns in another order, one missing, one extra, and NULLs.
  db->Execute("CREATE TABLE Crate (extra TEXT, exact REAL, label TEXT, id INTEGER PRIMARY KEY)");
  db->Execute("INSERT INTO Crate VALUES ('x', 2.5, 'one', 1)");
  db->Execute("INSERT INTO Crate VALUES (NULL, NULL, NULL, 2)");
  const auto rows = db->SelectAll(CrateType());
  ASSERT_EQ(rows.size(), 2u);
  auto first = std::static_pointer_cast<Crate>(rows[0]);
  auto second = std::static_pointer_cast<Crate>(rows[1]);
  EXPECT_EQ(first->id, 1);
  EXPECT_EQ(first->label, "one");
  EXPECT_DOUBLE_EQ(first->exact, 2.5);
  // The table has no weight or stamp column, so both fields keep their default; the extra column
  // is ignored.
  EXPECT_EQ(first->weight, 0.0f);
  EXPECT_EQ(first->stamp, 0);
  EXPECT_EQ(second->id, 2);
  EXPECT_EQ(second->label, "");
  EXPECT_EQ(second->exact, 0.0);
}

TEST_F(RecordLayer, TransactionsRollBackUnlessCommitted) {
  db->CreateTable(BarrelType());
  {
    // Leaving the scope without commit rolls back in the transaction's destructor, so the same id
    // can be inserted again in the second block.
    SQLite::Transaction transaction(db->Database());
    Barrel b;
    b.id = 1;
    db->Insert(BarrelType(), b);
  }
  EXPECT_EQ(db->CountRows("Barrel"), 0);
  {
    SQLite::Transaction transaction(db->Database());
    Barrel b;
    b.id = 1;
    db->Insert(BarrelType(), b);
    transaction.commit();
  }
  EXPECT_EQ(db->CountRows("Barrel"), 1);
}

TEST_F(RecordLayer, DuplicateIdFailsWithTheDatabaseError) {
  db->CreateTable(BarrelType());
  Barrel b;
  b.id = 1;
  db->Insert(BarrelType(), b);
  EXPECT_THROW(db->Insert(BarrelType(), b), SQLite::Exception);
  // The kept statement is usable again after the failure.
  b.id = 2;
  EXPECT_NO_THROW(db->Insert(BarrelType(), b));
}

TEST_F(RecordLayer, OpenFailuresAreClear) {
  EXPECT_THROW(engine::SqlConnection(folder.File("missing.db"), engine::SqlOpenMode::ReadOnly),
               SQLite::Exception);
  // The bytes lack the header of an SQLite file. Opening does not read them yet, so the error only
  // appears with the first statement.
  testdata::WriteBytes(folder.File("text.db"), std::string(4096, 'x'));
  engine::SqlConnection notDb(folder.File("text.db"), engine::SqlOpenMode::ReadWrite);
  EXPECT_THROW(notDb.ListTables(), SQLite::Exception);
}

TEST(QuoteIdentifier, DoublesInnerQuotes) {
  EXPECT_EQ(engine::QuoteIdentifier("a"), "\"a\"");
  EXPECT_EQ(engine::QuoteIdentifier("a\"b"), "\"a\"\"b\"");
}

}  // namespace
