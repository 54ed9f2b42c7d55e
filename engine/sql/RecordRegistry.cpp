#include "engine/sql/RecordRegistry.h"

namespace engine {

RecordRegistry& RecordRegistry::Global() {
  static RecordRegistry registry;
  return registry;
}

const RecordType& RecordRegistry::Register(std::unique_ptr<RecordType> type) {
  std::lock_guard lock(mutex_);
  for (const auto& known : types_) {
    if (known->Type() == type->Type() ||
        (known->Namespace() == type->Namespace() && known->Name() == type->Name())) {
      return *known;
    }
  }
  types_.push_back(std::move(type));
  byClass_.emplace(types_.back()->Type(), types_.back().get());
  return *types_.back();
}

std::vector<const RecordType*> RecordRegistry::TypesInNamespace(std::string_view nameSpace) const {
  std::lock_guard lock(mutex_);
  std::vector<const RecordType*> result;
  for (const auto& type : types_) {
    if (type->Namespace() == nameSpace) result.push_back(type.get());
  }
  return result;
}

const RecordType* RecordRegistry::Find(std::string_view fullName) const {
  const auto dot = fullName.rfind('.');
  if (dot == std::string_view::npos) return nullptr;
  return Find(fullName.substr(0, dot), fullName.substr(dot + 1));
}

const RecordType* RecordRegistry::Find(std::string_view nameSpace, std::string_view name) const {
  std::lock_guard lock(mutex_);
  for (const auto& type : types_) {
    if (type->Namespace() == nameSpace && type->Name() == name) return type.get();
  }
  return nullptr;
}

const RecordType* RecordRegistry::Find(std::type_index type) const {
  std::lock_guard lock(mutex_);
  const auto found = byClass_.find(type);
  return found == byClass_.end() ? nullptr : found->second;
}

}  // namespace engine
