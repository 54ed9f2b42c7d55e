// Internal to the engine: the Refs noted while the world copies a subtree.
#pragma once

#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Ref.h"

namespace engine::detail {

class CloneContext {
 public:
  std::unordered_set<std::shared_ptr<RefHandle>*> slots;
};

// Makes `context` the current one for its lifetime.
class CloneScope {
 public:
  explicit CloneScope(CloneContext& context) : previous_(tCloneContext) {
    tCloneContext = &context;
  }
  ~CloneScope() { tCloneContext = previous_; }
  CloneScope(const CloneScope&) = delete;
  CloneScope& operator=(const CloneScope&) = delete;

 private:
  CloneContext* previous_;
};

}  // namespace engine::detail
