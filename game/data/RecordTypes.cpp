#include "game/data/RecordTypes.h"

#include <mutex>

#include "game/data/DictTypes.h"
#include "game/data/L10nTypes.h"
#include "game/data/MetricsTypes.h"

void RegisterRecordTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    DictTypes::RegisterTypes();
    MetricsTypes::RegisterTypes();
    L10nTypes::RegisterTypes();
  });
}

namespace {
// Listing the types of a namespace works from the first line of main.
const bool kRegisteredAtStart = (RegisterRecordTypes(), true);
}  // namespace
