/*
 * Keeps a process-wide table from operation name to one entry per component type, filled by Add
 * and read by Call and Has. One mutex guards the table, and FindEntry relies on its callers to
 * hold it. Call runs the operation only after releasing that lock.
 */
#include "engine/core/Operations.h"

#include "engine/core/Component.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
  std::type_index type;
  bool (*matches)(const Component&);
  Operations::Invoker invoke;
};

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::vector<Entry>, std::less<>> byName;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// Callers hold the registry lock.
const Entry* FindEntry(const Component& component, std::string_view name) {
  Registry& r = TheRegistry();
  auto it = r.byName.find(name);
  if (it == r.byName.end()) return nullptr;
  // The most derived registration wins: exact type first, then any match.
  const std::type_index actual(typeid(component));
  for (const Entry& e : it->second)
    if (e.type == actual) return &e;
  // Reached when the exact type has no entry, as for a subclass that inherits the operation; the
  // first match in registration order is taken.
  for (const Entry& e : it->second)
    if (e.matches(component)) return &e;
  return nullptr;
}

}  // namespace

void Operations::Add(std::type_index type, std::string name, Matcher matcher, Invoker invoker) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto& list = r.byName[std::move(name)];
  for (const Entry& e : list)
    if (e.type == type) return;
  list.push_back(Entry{type, matcher, std::move(invoker)});
}

bool Operations::Call(Component& component, std::string_view name, const MessageArg& arg) {
  // The invoker is copied out because the mutex isn't recursive: an operation may construct a
  // component that registers, or call another operation by name. The copy also stays valid if the
  // entry list grows meanwhile.
  Invoker invoke;
  {
    std::lock_guard lock(TheRegistry().mutex);
    const Entry* entry = FindEntry(component, name);
    if (!entry) return false;
    invoke = entry->invoke;
  }
  invoke(component, arg);
  return true;
}

bool Operations::Has(const Component& component, std::string_view name) {
  std::lock_guard lock(TheRegistry().mutex);
  return FindEntry(component, name) != nullptr;
}

}  // namespace engine
