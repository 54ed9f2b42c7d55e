/*
 * Builds the shipped dictionary and localization databases in a temporary folder, opens them
 * read-only and checks that their content fits the code that reads it. The first two tests compare
 * tables and columns with the registered record types and look up a few rows. The story test opens
 * both stores and follows ids from table to table; many columns keep ids as JSON text, which Ids
 * turns into integers before expectIds looks them up. The last test changes a row in memory and
 * compares the store's view with the file's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/json/Json.h"
#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "support/DataStoreFixtures.h"
#include "support/StartupBundledData.h"

namespace {

// Opens a bundled database, built from the SQL text shipped in content/data as
// the build does, read-only as the game's stores open them. `path` receives
// the built file.
std::unique_ptr<DataManager> OpenBundled(const testdata::TempFolder& folder,
                                         const std::string& name, const std::string& nameSpace,
                                         std::string* path = nullptr) {
  startup_test::BuildBundledDatabase(folder, name);
  const auto built = folder.File(name + ".db");
  if (path) *path = built;
  testdata::StoreOptions options;
  options.nameSpace = nameSpace;
  options.readOnly = true;
  return testdata::OpenStore(built, options);
}

// The ids of a JSON-list column: "0" is the empty list; anything that is not
// an array of integers gives none.
std::optional<std::vector<int>> Ids(const std::string& text) {
  // Tested before parsing, because "0" is valid JSON for a number and would be turned away below
  // as not being an array.
  if (text == "0") return std::vector<int>{};
  const auto parsed = engine::ParseJson(text);
  const engine::JsonView list(parsed);
  if (!list.IsArray()) return std::nullopt;
  std::vector<int> ids;
  for (const auto& element : list.Elements()) {
    // One element of another kind spoils the whole list: [3, 7] gives 3 and 7, while [3, "7"] or
    // [3, 7.5] gives nullopt rather than the part that could be read.
    if (!element.Raw()->is_number_integer()) return std::nullopt;
    ids.push_back(element.AsInt());
  }
  return ids;
}

// Walks the types registered for the namespace, so a table in the file without a record type goes
// unnoticed here. Names are compared as ordered lists: the same columns in another order fail too.
// A missing table ends this helper through ASSERT_TRUE, but the calling test goes on.
void ExpectTablesMatchTheRecordTypes(DataManager& store, const std::string& nameSpace) {
  for (const auto* type : engine::RecordRegistry::global().typesInNamespace(nameSpace)) {
    ASSERT_TRUE(store.tables.count(type->name())) << type->name();
    std::vector<std::string> columns;
    for (const auto& column : store.tables.at(type->name()).columns) columns.push_back(column.name);
    std::vector<std::string> expected;
    for (const auto& column : type->columns()) expected.push_back(column.name);
    EXPECT_EQ(columns, expected) << type->name();
    // An empty table would let a loop over its rows pass without checking anything.
    EXPECT_FALSE(store.cache.at(type->name()).empty()) << type->name() << " has no rows";
  }
}

TEST(BundledData, DictionaryMatchesItsRecordTypes) {
  testdata::TempFolder folder;
  auto store = OpenBundled(folder, "dictionary", "DictTypes");
  ExpectTablesMatchTheRecordTypes(*store, "DictTypes");
  EXPECT_EQ(store->dbInfo->Get("db_version")->number, 1.0);

  // A few references that must hold for the story to start.
  for (const auto& scenario : store->GetTableData<DictTypes::MainScenario>()) {
    // Id 0 means the scenario has no target or popup, so the lookup is skipped and the first half
    // of the check lets it pass. With targets_id 5, exists must have been set by a row 5 in
    // Targets.
    bool exists = false;
    if (scenario->targets_id) store->GetRowData<DictTypes::Targets>(scenario->targets_id, exists);
    EXPECT_TRUE(!scenario->targets_id || exists) << scenario->id;
    if (scenario->popups_id) store->GetRowData<DictTypes::Popups>(scenario->popups_id, exists);
    EXPECT_TRUE(!scenario->popups_id || exists) << scenario->id;
  }
  // Some zone's range must take in scenario 0: a range of 0 to 3 does, one of 1 to 3 does not.
  EXPECT_TRUE(store->Find<DictTypes::StartZones>(
      [](const auto& zone) { return zone.main_scenario_min <= 0 && zone.main_scenario_max >= 0; }));
}

TEST(BundledData, LocalizationHoldsEveryGenericKeyInRussianAndEnglish) {
  testdata::TempFolder folder;
  auto store = OpenBundled(folder, "localization", "L10nTypes");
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
    ASSERT_TRUE(row) << key;
    EXPECT_FALSE(row->English.empty()) << key;
    EXPECT_FALSE(row->Russian.empty()) << key;
  }
  // months_2 is in the list above, so the loop has already proved that this row exists and it can
  // be read without a check.
  auto months = store->Find<L10nTypes::Generic>([](const auto& g) { return g.key == "months_2"; });
  const auto parsed = engine::ParseJson(months->Russian);
  EXPECT_EQ(engine::JsonView(parsed).Size(), 12u);
}

// The sample story must be playable by the rules its readers apply: each task
// of a kind the story engine completes, prizes as [value, type] pairs, every
// id in a list or a text column naming a row that exists, and no friendly
// route that switches back to the scenario that sent it (that would send it
// again, for ever).
TEST(BundledData, SampleStoryIsCoherent) {
  testdata::TempFolder folder;
  auto dict = OpenBundled(folder, "dictionary", "DictTypes");
  auto texts = OpenBundled(folder, "localization", "L10nTypes");

  // The tag is an empty value that only carries the row type, which the lambda takes back out with
  // decltype. The answer comes from exists, not from the returned row.
  auto has = [](DataManager& store, auto tag, int id) {
    bool exists = false;
    store.GetRowData<typename decltype(tag)::type>(id, exists);
    return exists;
  };
  using Item = std::type_identity<DictTypes::Equipment>;
  using Kind = std::type_identity<DictTypes::EnemiesTypes>;
  // ASSERT_TRUE leaves only this lambda, so text that is no list is reported once and the
  // remaining checks of the row still run. "0" gives an empty list and passes without a lookup; a
  // place that needs at least one id must check that itself.
  auto expectIds = [&](const std::string& text, auto tag, const std::string& where) {
    const auto ids = Ids(text);
    ASSERT_TRUE(ids) << where << ": '" << text << "' is not a JSON list";
    for (int id : *ids) EXPECT_TRUE(has(*dict, tag, id)) << where << ": no row " << id;
  };

  // Kinds 6, 33, 41, 42 and 51 have no case in the switch below, so of such a task only the prizes
  // and texts are checked further.
  const std::set<int> taskKinds = {1, 2, 6, 11, 12, 31, 32, 33, 34, 41, 42, 51};
  for (const auto& task : dict->GetTableData<DictTypes::Targets>()) {
    const std::string where = "task " + std::to_string(task->id);
    EXPECT_TRUE(taskKinds.count(task->target_type)) << where << " kind " << task->target_type;
    switch (task->target_type) {
      case 1:
      case 11:
      case 12:
        EXPECT_GT(task->finish_zone, 0) << where;
        EXPECT_FALSE(task->location_name.empty()) << where;
        break;
      case 2:
        expectIds(task->enemy_type, Kind{}, where);
        // expectIds accepts an empty list, but a kind 2 task must name an enemy kind. value_or
        // turns unreadable text into an empty list, so it fails here as well instead of being
        // dereferenced.
        EXPECT_FALSE(Ids(task->enemy_type).value_or(std::vector<int>{}).empty()) << where;
        EXPECT_GT(task->enemy_number, 0) << where;
        break;
      // Kind 32 needs its zone to exist and then falls through to the item checks it shares with
      // 31 and 34.
      case 32:
        EXPECT_TRUE(has(*dict, std::type_identity<DictTypes::OnLevelZone>{}, task->finish_zone))
            << where;
        [[fallthrough]];
      case 31:
      case 34:
        EXPECT_TRUE(has(*dict, Item{}, task->item_id)) << where;
        EXPECT_GT(task->item_number, 0) << where;
        break;
      default:
        break;
    }
    // A prize list such as [[5, 1], [100, 2]] reads as value 5 of type 1, then value 100 of type
    // 2: row 5 must exist in Equipment, while 100 only has to be positive. Ids cannot be used, as
    // its elements must be integers and not pairs.
    const auto prizes = engine::ParseJson(task->prize_id);
    const engine::JsonView list(prizes);
    EXPECT_TRUE(list.IsArray()) << where << " prize " << task->prize_id;
    for (const auto& pair : list.Elements()) {
      // The shape is checked first because the lines below index elements 0 and 1; a malformed
      // pair is reported and the next one is still checked.
      if (!pair.IsArray() || pair.Size() != 2u) {
        ADD_FAILURE() << where << " prize " << task->prize_id << " is not made of pairs";
        continue;
      }
      const int value = pair[0].AsInt();
      const int type = pair[1].AsInt();
      EXPECT_TRUE(type >= 1 && type <= 3) << where << " prize " << task->prize_id;
      EXPECT_GT(value, 0) << where << " prize " << task->prize_id;
      if (type == 1) {
        EXPECT_TRUE(has(*dict, Item{}, value)) << where << " prize item " << value;
      }
    }
    EXPECT_TRUE(has(*texts, std::type_identity<L10nTypes::Targets>{}, task->target_text_id))
        << where;
    // This text is optional, so 0 skips the lookup, whereas target_text_id above must name a row.
    if (task->target_complite_text_id) {
      EXPECT_TRUE(has(*texts, std::type_identity<L10nTypes::TargetsComplite>{},
                      task->target_complite_text_id))
          << where;
    }
  }

  for (const auto& scenario : dict->GetTableData<DictTypes::MainScenario>()) {
    // Scenarios without a friendly route have 0 here. For scenario 4 the route may lead to 5, but
    // a route leading to 4 fails.
    if (!scenario->friendly_routes_id) continue;
    const auto route = dict->GetRowData<DictTypes::FriendlyRoutes>(scenario->friendly_routes_id);
    EXPECT_NE(route->next_main_scenario, scenario->id) << "main scenario " << scenario->id;
  }
  for (const auto& kind : dict->GetTableData<DictTypes::EnemiesTypes>()) {
    const std::string where = "kind " + std::to_string(kind->id);
    for (const auto* list : {&kind->hat_id, &kind->body_armor_id, &kind->mask_id, &kind->weapons_id,
                             &kind->pack_id, &kind->loot_drop}) {
      expectIds(*list, Item{}, where);
    }
    expectIds(kind->character_id, std::type_identity<DictTypes::Characters>{}, where);
    EXPECT_TRUE(has(*texts, std::type_identity<L10nTypes::EnemiesTypes>{}, kind->name_text_id))
        << where;
  }
  for (const auto& route : dict->GetTableData<DictTypes::EnemiesRoutes>()) {
    expectIds(route->enemy_type, Kind{}, "enemy route " + std::to_string(route->id));
  }
  for (const auto& route : dict->GetTableData<DictTypes::FriendlyRoutes>()) {
    expectIds(route->friendly_type, Kind{}, "friendly route " + std::to_string(route->id));
  }
  for (const auto& manifest : dict->GetTableData<DictTypes::OnLevelManifest>()) {
    const std::string where = "manifest " + std::to_string(manifest->id);
    expectIds(manifest->main_scenario_exceptions, std::type_identity<DictTypes::MainScenario>{},
              where);
    expectIds(manifest->OnLevelZones, std::type_identity<DictTypes::OnLevelZone>{}, where);
    expectIds(manifest->OnLevelEvents, std::type_identity<DictTypes::OnLevelEvents>{}, where);
    expectIds(manifest->EnemiesRoutes, std::type_identity<DictTypes::EnemiesRoutes>{}, where);
    expectIds(manifest->FriendlyRoutes, std::type_identity<DictTypes::FriendlyRoutes>{}, where);
  }
  for (const auto& event : dict->GetTableData<DictTypes::OnLevelEvents>()) {
    const std::string where = "level event " + std::to_string(event->id);
    expectIds(event->EnemiesRoutes, std::type_identity<DictTypes::EnemiesRoutes>{}, where);
    expectIds(event->FriendlyRoutes, std::type_identity<DictTypes::FriendlyRoutes>{}, where);
    expectIds(event->targets_id, std::type_identity<DictTypes::Targets>{}, where);
    // Searchable objects open only for an open task of the event.
    if (event->event_type == 31 || event->event_type == 33) {
      // expectIds above accepts "0", so the two event types that need a task are checked for a
      // non-empty list as well.
      EXPECT_FALSE(Ids(event->targets_id).value_or(std::vector<int>{}).empty()) << where;
    }
    if (event->event_type == 31) {
      EXPECT_TRUE(has(*dict, Item{}, event->item_id)) << where;
    }
  }
  for (const auto& zone : dict->GetTableData<DictTypes::OnLevelZone>()) {
    expectIds(zone->target_id, std::type_identity<DictTypes::Targets>{},
              "zone " + std::to_string(zone->id));
  }
  for (const auto& shop : dict->GetTableData<DictTypes::Shop>()) {
    expectIds(shop->items, Item{}, "shop " + std::to_string(shop->id));
  }
  for (const auto& offer : dict->GetTableData<DictTypes::Special_offers>()) {
    expectIds(offer->items, Item{}, "offer " + std::to_string(offer->id));
  }

  // Texts the readers look up by a dictionary column.
  auto expectTexts = [&]<class Row, class Text>(std::type_identity<Row>, std::type_identity<Text>,
                                                std::type_identity_t<std::int32_t Row::*> column) {
    // The column parameter is wrapped in std::type_identity_t so that it takes no part in
    // deduction: Row comes from the first tag alone, and a pointer to a member inherited from a
    // base class still converts.
    for (const auto& row : dict->GetTableData<Row>())
      EXPECT_TRUE(has(*texts, std::type_identity<Text>{}, (*row).*column))
          << typeid(Row).name() << " " << row->id;
  };
  // For Equipment and Locations the dictionary row's own id is also the id of its text, so both
  // tables must number their rows alike. The other types name the text in a column of its own.
  expectTexts(Item{}, std::type_identity<L10nTypes::Equipment>{}, &DictTypes::Equipment::id);
  expectTexts(std::type_identity<DictTypes::Popups>{}, std::type_identity<L10nTypes::Popups>{},
              &DictTypes::Popups::main_text_id);
  expectTexts(std::type_identity<DictTypes::Characters>{},
              std::type_identity<L10nTypes::Characters>{},
              &DictTypes::Characters::characters_text_id);
  expectTexts(std::type_identity<DictTypes::Buildings>{},
              std::type_identity<L10nTypes::Buildings>{}, &DictTypes::Buildings::name_text_id);
  expectTexts(std::type_identity<DictTypes::Locations>{},
              std::type_identity<L10nTypes::Locations>{}, &DictTypes::Locations::id);
  expectTexts(std::type_identity<DictTypes::LoaderMain>{},
              std::type_identity<L10nTypes::LoaderMain>{}, &DictTypes::LoaderMain::text_id);
  expectTexts(std::type_identity<DictTypes::LoaderMini>{},
              std::type_identity<L10nTypes::LoaderMini>{}, &DictTypes::LoaderMini::text_id);
}

// Readers overwrite working texts such as an item's `name` with the localised
// text in memory; every later reader of that row sees it, and the read-only
// file keeps its own text.
TEST(BundledData, ANameOverwrittenInMemoryIsWhatLaterReadersSee) {
  testdata::TempFolder folder;
  std::string path;
  auto store = OpenBundled(folder, "dictionary", "DictTypes", &path);
  // Written through the returned row with no UpdateRowData, so only the object in memory changes.
  store->GetRowData<DictTypes::Equipment>(1)->name = "Нож";
  EXPECT_EQ(store->GetRowData<DictTypes::Equipment>(1)->name, "Нож");
  // Lookup by id, the whole table and a search must lead to the same object; a copy of the stored
  // text would still say Knife. front() relies on row 1 being the first row.
  EXPECT_EQ(store->GetTableData<DictTypes::Equipment>().front()->name, "Нож");
  EXPECT_EQ(store->Find<DictTypes::Equipment>([](const auto& row) { return row.id == 1; })->name,
            "Нож");
  // A connection of its own reads the file past the store's rows in memory.
  engine::SqlConnection file(path, engine::SqlOpenMode::ReadOnly);
  EXPECT_EQ(file.QueryScalar<std::string>("SELECT name FROM Equipment WHERE id = 1"), "Knife");
}

}  // namespace
