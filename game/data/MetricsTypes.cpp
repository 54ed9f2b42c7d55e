/*
 * Enters the thirteen player progress tables in the global record registry, pairing each C++ type
 * with its namespace and class name as text.
 */
#include "game/data/MetricsTypes.h"

#include "engine/sql/RecordRegistry.h"

namespace MetricsTypes {

// Equipment, Targets, Buildings and Popups also exist in L10nTypes. Inside this namespace the bare
// names mean the metrics classes, and the first argument keeps the registered names apart.
void RegisterTypes() {
  auto& registry = engine::RecordRegistry::global();
  registry.Register<Inventory>("MetricsTypes", "Inventory");
  registry.Register<Equipment>("MetricsTypes", "Equipment");
  registry.Register<EquipmentUnlock>("MetricsTypes", "EquipmentUnlock");
  registry.Register<Targets>("MetricsTypes", "Targets");
  registry.Register<Buildings>("MetricsTypes", "Buildings");
  registry.Register<Production>("MetricsTypes", "Production");
  registry.Register<Popups>("MetricsTypes", "Popups");
  registry.Register<DailyRewards>("MetricsTypes", "DailyRewards");
  registry.Register<ChestsOpenTime>("MetricsTypes", "ChestsOpenTime");
  registry.Register<GenericChestsOpenTime>("MetricsTypes", "GenericChestsOpenTime");
  registry.Register<CharactersPermanentHP>("MetricsTypes", "CharactersPermanentHP");
  registry.Register<SceneOpeningNumber>("MetricsTypes", "SceneOpeningNumber");
  registry.Register<SpecialOfferLog>("MetricsTypes", "SpecialOfferLog");
}

}  // namespace MetricsTypes
