/*
 * Puts the 25 dictionary row classes into the one registry that RecordRegistry::global() returns,
 * each under the group name "DictTypes" and its own class name. No row is read here: the template
 * argument hands over the type, and the type's static RecordFields() describes its columns.
 */
#include "game/data/DictTypes.h"

#include "engine/sql/RecordRegistry.h"

namespace DictTypes {

void RegisterTypes() {
  auto& registry = engine::RecordRegistry::global();
  // These names are plain strings that the compiler does not tie to the type beside them. Renaming
  // a class leaves its string as it was, and a class added to the header is registered here only
  // once it has its own line.
  registry.Register<Equipment>("DictTypes", "Equipment");
  registry.Register<EnemiesTypes>("DictTypes", "EnemiesTypes");
  registry.Register<EnemiesRoutes>("DictTypes", "EnemiesRoutes");
  registry.Register<FriendlyRoutes>("DictTypes", "FriendlyRoutes");
  registry.Register<MainScenario>("DictTypes", "MainScenario");
  registry.Register<ExtraScenario>("DictTypes", "ExtraScenario");
  registry.Register<Targets>("DictTypes", "Targets");
  registry.Register<Popups>("DictTypes", "Popups");
  registry.Register<OnLevelManifest>("DictTypes", "OnLevelManifest");
  registry.Register<OnLevelEvents>("DictTypes", "OnLevelEvents");
  registry.Register<OnLevelZone>("DictTypes", "OnLevelZone");
  registry.Register<StartZones>("DictTypes", "StartZones");
  registry.Register<Levels>("DictTypes", "Levels");
  registry.Register<Recipes>("DictTypes", "Recipes");
  registry.Register<Buildings>("DictTypes", "Buildings");
  registry.Register<AmmoUpgrade>("DictTypes", "AmmoUpgrade");
  registry.Register<Shop>("DictTypes", "Shop");
  registry.Register<Special_offers>("DictTypes", "Special_offers");
  registry.Register<DailyRewards>("DictTypes", "DailyRewards");
  registry.Register<AdEvents>("DictTypes", "AdEvents");
  registry.Register<Characters>("DictTypes", "Characters");
  registry.Register<Chapters_list>("DictTypes", "Chapters_list");
  registry.Register<Locations>("DictTypes", "Locations");
  registry.Register<LoaderMain>("DictTypes", "LoaderMain");
  registry.Register<LoaderMini>("DictTypes", "LoaderMini");
}

}  // namespace DictTypes
