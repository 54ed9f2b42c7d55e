#pragma once

// Database rows and level records that events carry. Events hold the very row
// objects their raisers have (shared, never copied), so they only need these
// names; the types themselves are defined with the data store and the level
// furniture.

#include <string_view>
#include <vector>

namespace DictTypes {
class Popups;
class Targets;
class FriendlyRoutes;
class EnemiesRoutes;
}  // namespace DictTypes

namespace MetricsTypes {
class Inventory;
}  // namespace MetricsTypes

// One material a bridge needs (level furniture).
struct BridgeComponents;

// How the bus's trace names a row an event carries.
template <class R>
inline constexpr std::string_view kEventRecordName = "record";
template <>
inline constexpr std::string_view kEventRecordName<DictTypes::Popups> = "DictTypes.Popups";
template <>
inline constexpr std::string_view kEventRecordName<DictTypes::Targets> = "DictTypes.Targets";
template <>
inline constexpr std::string_view kEventRecordName<DictTypes::FriendlyRoutes> =
    "DictTypes.FriendlyRoutes";
template <>
inline constexpr std::string_view kEventRecordName<DictTypes::EnemiesRoutes> =
    "DictTypes.EnemiesRoutes";
template <>
inline constexpr std::string_view kEventRecordName<MetricsTypes::Inventory> =
    "MetricsTypes.Inventory";
template <>
inline constexpr std::string_view kEventRecordName<std::vector<BridgeComponents>> =
    "List(BridgeComponents)";
