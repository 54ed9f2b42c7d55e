/*
 * Gives each listener made from a callable an id of its own and keeps lists of listeners, in which
 * removal goes by that id.
 */
#include "game/ui/TransitionEvent.h"

#include <atomic>

std::uint64_t TransitionEvent::NextId() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

void TransitionEventList::Add(const TransitionEvent& listener) {
  if (listener) listeners_.push_back(listener);
}

bool TransitionEventList::RemoveId(std::uint64_t listenerId) {
  if (listenerId == 0) return false;
  for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it)
    if (it->id() == listenerId) {
      // A reverse iterator's base() lies one past its element, so stepping on first yields the
      // forward iterator of the match itself.
      listeners_.erase(std::next(it).base());
      return true;
    }
  return false;
}

void TransitionEventList::Invoke(const std::string& transitionName, engine::GameObject* obj) const {
  if (listeners_.empty()) return;
  const std::vector<TransitionEvent> snapshot = listeners_;
  for (const auto& listener : snapshot) listener(transitionName, obj);
}
