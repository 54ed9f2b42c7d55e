/*
 * Enters the thirteen text tables in the global record registry, pairing each C++ type with its
 * namespace and class name as text.
 */
#include "game/data/L10nTypes.h"

#include "engine/sql/RecordRegistry.h"

namespace L10nTypes {

// Has no guard of its own against a second run; RegisterRecordTypes calls it once, after the other
// two namespaces. The names are string literals, so renaming a class leaves its registered name
// unchanged.
void RegisterTypes() {
  auto& registry = engine::RecordRegistry::global();
  registry.Register<Generic>("L10nTypes", "Generic");
  registry.Register<Popups>("L10nTypes", "Popups");
  registry.Register<Characters>("L10nTypes", "Characters");
  registry.Register<Targets>("L10nTypes", "Targets");
  registry.Register<TargetsComplite>("L10nTypes", "TargetsComplite");
  registry.Register<Locations>("L10nTypes", "Locations");
  registry.Register<LoaderMain>("L10nTypes", "LoaderMain");
  registry.Register<LoaderMini>("L10nTypes", "LoaderMini");
  registry.Register<Equipment>("L10nTypes", "Equipment");
  registry.Register<Equipment_description>("L10nTypes", "Equipment_description");
  registry.Register<EnemiesTypes>("L10nTypes", "EnemiesTypes");
  registry.Register<Chapters>("L10nTypes", "Chapters");
  registry.Register<Buildings>("L10nTypes", "Buildings");
}

}  // namespace L10nTypes
