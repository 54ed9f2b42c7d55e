/*
 * Pins the names, order and columns of the record types that RegisterRecordTypes puts into the
 * global registry. Two helpers turn a namespace or a type into a plain list of strings, and the
 * tests compare those lists with literals. The metrics tables are spelled out in full, while the
 * larger dictionary and text tables are sampled by column index and size. A renamed, moved or
 * added column in a pinned table therefore fails here before it can meet an existing file.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/sql/RecordRegistry.h"
#include "game/data/RecordTypes.h"

namespace {

// Registers on each call, so a test works alone or after others. The exact lists below also
// require that repeated registration adds no type twice.
std::vector<std::string> Names(const std::string& nameSpace) {
  RegisterRecordTypes();
  std::vector<std::string> names;
  for (const auto* type : engine::RecordRegistry::global().typesInNamespace(nameSpace)) {
    names.push_back(type->name());
  }
  return names;
}

std::vector<std::string> Columns(const std::string& fullName) {
  RegisterRecordTypes();
  std::vector<std::string> columns;
  const auto* type = engine::RecordRegistry::global().Find(fullName);
  // An unknown type yields one readable entry instead of a null dereference, so the failed
  // comparison prints the missing name.
  if (!type) return {"<no type " + fullName + ">"};
  for (const auto& column : type->columns()) columns.push_back(column.name);
  return columns;
}

// Every table of the player's progress. A type missing from the registry would
// have its table dropped at the next version change, with the player's rows.
TEST(RecordTypes, EveryMetricsTableIsRegistered) {
  // Vectors compare element by element, so a changed order fails just as a missing table does.
  EXPECT_EQ(Names("MetricsTypes"),
            (std::vector<std::string>{
                "Inventory", "Equipment", "EquipmentUnlock", "Targets", "Buildings", "Production",
                "Popups", "DailyRewards", "ChestsOpenTime", "GenericChestsOpenTime",
                "CharactersPermanentHP", "SceneOpeningNumber", "SpecialOfferLog"}));
  // The map serves only to pair a table with its columns; the order of the tables was settled by
  // the check above.
  const std::map<std::string, std::vector<std::string>> columns = {
      {"Inventory", {"id", "item_id", "count", "placement"}},
      {"Equipment", {"id", "place", "number"}},
      {"EquipmentUnlock", {"id", "item_id", "param1_level", "param2_level"}},
      {"Targets",
       {"id", "target_dict_id", "completed", "enemies_id", "enemies_number", "enemies_total",
        "item_id", "item_number", "sender", "got_prize"}},
      {"Buildings", {"id", "is_built", "is_production_unlocked"}},
      {"Production", {"id", "recipe_id", "item_id", "building_id", "date_start", "date_end"}},
      {"Popups", {"id", "popup_dict_id", "count"}},
      {"DailyRewards", {"id", "date", "number", "status"}},
      {"ChestsOpenTime", {"id", "open_time", "item_id"}},
      {"GenericChestsOpenTime", {"id", "open_time", "item_id", "chest_id"}},
      {"CharactersPermanentHP", {"id", "hp"}},
      {"SceneOpeningNumber", {"id", "scene_name", "openings", "date"}},
      {"SpecialOfferLog", {"id", "window_id", "date", "is_finished"}},
  };
  for (const auto& [table, expected] : columns) {
    EXPECT_EQ(Columns("MetricsTypes." + table), expected) << table;
  }
  const auto* production = engine::RecordRegistry::global().Find("MetricsTypes.Production");
  // Index 4 is date_start: id, recipe_id, item_id and building_id take 0 to 3. It has to be a
  // 64-bit column.
  EXPECT_EQ(production->columns()[4].kind, engine::ColumnKind::Int64);
}

TEST(RecordTypes, DictionaryAndTextTablesAreRegisteredInOrder) {
  EXPECT_EQ(
      Names("DictTypes"),
      (std::vector<std::string>{
          "Equipment",     "EnemiesTypes",  "EnemiesRoutes",  "FriendlyRoutes",  "MainScenario",
          "ExtraScenario", "Targets",       "Popups",         "OnLevelManifest", "OnLevelEvents",
          "OnLevelZone",   "StartZones",    "Levels",         "Recipes",         "Buildings",
          "AmmoUpgrade",   "Shop",          "Special_offers", "DailyRewards",    "AdEvents",
          "Characters",    "Chapters_list", "Locations",      "LoaderMain",      "LoaderMini"}));
  EXPECT_EQ(
      Names("L10nTypes"),
      (std::vector<std::string>{"Generic", "Popups", "Characters", "Targets", "TargetsComplite",
                                "Locations", "LoaderMain", "LoaderMini", "Equipment",
                                "Equipment_description", "EnemiesTypes", "Chapters", "Buildings"}));
}

// The spellings are part of the schema, odd ones included, so correcting one in the record type
// would change a column name.
TEST(RecordTypes, ColumnsKeepTheirSpelling) {
  // The index counts from zero and includes the id column.
  struct Case {
    const char* type;
    std::size_t index;
    const char* column;
  };
  const Case cases[] = {
      {"DictTypes.Equipment", 10, "colore_type"},
      {"DictTypes.Equipment", 18, "rate_of_fire"},
      {"DictTypes.MainScenario", 4, "enemys_routes_id"},
      {"DictTypes.Targets", 18, "target_complite_text"},
      {"DictTypes.StartZones", 4, "Scene_name"},
      {"DictTypes.OnLevelZone", 3, "PersonOrBuilding_id"},
      {"DictTypes.Buildings", 7, "ItemsToBuild"},
      {"DictTypes.OnLevelManifest", 11, "OnLevelAnimals"},
      {"DictTypes.Recipes", 13, "comment"},
      {"L10nTypes.Generic", 0, "key"},
      {"L10nTypes.Generic", 1, "id"},
      {"L10nTypes.Generic", 12, "English"},
      {"L10nTypes.Popups", 43, "Unknown"},
  };
  for (const auto& c : cases) {
    const auto columns = Columns(c.type);
    // Stops before an index past the end. A missing type gives a list of one entry, so its cases
    // with an index above 0 end here with the type's name.
    ASSERT_LT(c.index, columns.size()) << c.type;
    EXPECT_EQ(columns[c.index], c.column) << c.type;
    // L10nTypes.Generic starts with key and has id second; the other sampled types must start with
    // id.
    if (std::string(c.type) != "L10nTypes.Generic") {
      EXPECT_EQ(columns[0], "id") << c.type;
    }
  }
  // The sizes fix the end of each list. Equipment has 19 columns, so rate_of_fire at index 18 is
  // the last one; Popups has 44, so Unknown at 43 is last as well.
  EXPECT_EQ(Columns("DictTypes.Equipment").size(), 19u);
  EXPECT_EQ(Columns("DictTypes.Targets").size(), 22u);
  EXPECT_EQ(Columns("L10nTypes.Popups").size(), 44u);
}

}  // namespace
