#include "game/characters/WaypointManager.h"

#include <charconv>

namespace {

constexpr std::string_view kNamePrefix = "Waypoint";

}  // namespace

int WaypointManager::NumberOf(std::string_view name) {
  if (!name.starts_with(kNamePrefix)) return 0;
  const std::string_view digits = name.substr(kNamePrefix.size());
  int number = 0;
  const auto [end, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return failed == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

void WaypointManager::Awake() {
  waypointID = NumberOf(name());
}
