// Signal: a list of listeners with add and remove by id, called in the order
// they were added. Used for the engine's notifications (scene loaded, ...).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Listener listener) {
    ListenerId id = ++lastId_;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  bool Remove(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->first == id) {
        listeners_.erase(it);
        return true;
      }
    return false;
  }
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

  // Calls every listener through `call(listener)` (the world passes its guard);
  // listeners added or removed during the call take effect next time.
  template <class Call>
  void ForEach(Call&& call) const {
    auto copy = listeners_;
    for (auto& entry : copy) call(entry.second);
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
