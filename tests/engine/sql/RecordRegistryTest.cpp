/*
 * Checks how record types are registered and looked up: by full name, by namespace, by table name
 * and by C++ class. Most tests share the global registry, which lives as long as the process, so
 * each uses namespace names of its own to keep its counts independent of the others. One test also
 * covers how a type gathers its columns from a class's field list and reads and writes records
 * through them.
 */
#include "engine/sql/RecordRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "SqlTestTypes.h"

namespace {

using sqltest::BarrelType;
using sqltest::Crate;
using sqltest::CrateType;

TEST(RecordRegistry, KeepsDeclarationOrderAndFindsByFullName) {
  BarrelType();
  auto& registry = engine::RecordRegistry::global();
  const auto types = registry.typesInNamespace("SqlTestTypes");
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0]->name(), "Crate");
  EXPECT_EQ(types[1]->name(), "Barrel");
  EXPECT_EQ(types[1]->fullName(), "SqlTestTypes.Barrel");
  EXPECT_EQ(registry.Find("SqlTestTypes.Barrel"), &BarrelType());
  EXPECT_EQ(registry.Find("SqlTestTypes.Missing"), nullptr);
  EXPECT_EQ(registry.Find("SqlTest"), nullptr);
  EXPECT_TRUE(registry.typesInNamespace("SqlTest").empty());
  // Lookup by C++ class gives the same object as lookup by name, so the addresses can be compared.
  EXPECT_EQ(registry.Find<Crate>(), &CrateType());
  // A second registration of the class is the first one.
  EXPECT_EQ(&registry.Register<Crate>("SqlTestTypes", "Crate"), &CrateType());
}

TEST(RecordRegistry, AClassIsFoundInTheRegistryAskedAndOnceRegistered) {
  auto& registry = engine::RecordRegistry::global();
  // A derived struct counts as a class of its own, so Crate's registration does not answer for it.
  struct Late : sqltest::Crate {};
  // Asked before registration on purpose: this miss must not be remembered, because the same
  // question has to succeed right after Register. The repeated lookup must then give the same
  // answer again.
  EXPECT_EQ(registry.Find<Late>(), nullptr);
  const auto& late = registry.Register<Late>("SqlLateTypes", "Crate");
  EXPECT_EQ(registry.Find<Late>(), &late);
  EXPECT_EQ(registry.Find<Late>(), &late);

  // A registry of its own answers from its own types, whatever the program's found.
  const engine::RecordType* crate = &CrateType();
  engine::RecordRegistry own;
  EXPECT_EQ(registry.Find<Crate>(), crate);
  EXPECT_EQ(own.Find<Crate>(), nullptr);
  // The same class may be registered in two registries. Each one then returns its own description,
  // and neither registration affects the other's lookups.
  const auto& ownCrate = own.Register<Crate>("SqlOwnTypes", "Crate");
  EXPECT_EQ(own.Find<Crate>(), &ownCrate);
  EXPECT_EQ(registry.Find<Crate>(), crate);
  EXPECT_EQ(own.Find<Late>(), nullptr);
}

struct Shelf : engine::Record {
  std::int32_t id = 0;
  std::string top;
  std::string bottom;
  std::int64_t stamp = 0;
};

TEST(RecordRegistry, ATypeTakesItsFieldsFromTheClassList) {
  // Fields of one type can be grouped in an array. RecordFields mixes such arrays with single
  // fields, and they are flattened in order: id, then top and bottom, then stamp, which makes four
  // columns.
  static constexpr std::array<engine::RecordField<Shelf, std::string>, 2> kBoards = {
      {{"top", &Shelf::top}, {"bottom", &Shelf::bottom}}};
  struct Listed : Shelf {
    static auto RecordFields() {
      return std::make_tuple(engine::RecordField{"id", &Shelf::id}, kBoards,
                             engine::RecordField{"stamp", &Shelf::stamp});
    }
  };
  const auto& type = engine::RecordRegistry::global().Register<Listed>("SqlListedTypes", "Shelf");
  ASSERT_EQ(type.columns().size(), 4u);
  const char* names[] = {"id", "top", "bottom", "stamp"};
  const engine::ColumnKind kinds[] = {engine::ColumnKind::Int32, engine::ColumnKind::Text,
                                      engine::ColumnKind::Text, engine::ColumnKind::Int64};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(type.columns()[i].name, names[i]);
    EXPECT_EQ(type.columns()[i].kind, kinds[i]);
  }
  EXPECT_EQ(type.idColumn(), 0);
  EXPECT_EQ(type.FindColumn("bottom"), 2);
  // A column that does not exist gives -1, so the result must be checked before it is used as an
  // index.
  EXPECT_EQ(type.FindColumn("side"), -1);

  // Fields set and read through the type reach the class's members.
  auto row = type.Create();
  type.SetId(*row, 9);
  // These are column indexes, paired with the values by position: 2 is bottom and receives the
  // text, 3 is stamp and receives the 64-bit number.
  const std::size_t fields[] = {2, 3};
  const engine::SqlValue values[] = {std::string_view("oak"), std::int64_t{4102444800}};
  type.SetFields(*row, fields, values);
  const auto& shelf = static_cast<const Listed&>(*row);
  EXPECT_EQ(shelf.id, 9);
  EXPECT_EQ(shelf.bottom, "oak");
  EXPECT_EQ(shelf.stamp, 4102444800);
  EXPECT_EQ(type.GetField(*row, 2).text, "oak");
  EXPECT_EQ(type.GetId(*row), 9);
}

TEST(RecordRegistry, TypesNamedFindsATableNameInEveryNamespace) {
  BarrelType();
  auto& registry = engine::RecordRegistry::global();
  // A separate class is needed, because registering Barrel itself a second time would return its
  // first description instead of adding one.
  struct OtherBarrel : sqltest::Barrel {};
  registry.Register<OtherBarrel>("SqlOtherTypes", "Barrel");
  const auto named = registry.typesNamed("Barrel");
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0]->nameSpace(), "SqlTestTypes");
  EXPECT_EQ(named[1]->nameSpace(), "SqlOtherTypes");
  EXPECT_TRUE(registry.typesNamed("Nothing").empty());
}

}  // namespace
