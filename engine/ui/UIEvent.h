// UIEvent<Args...>: a multicast event of the interface (a button's click, a row's tap, a drag
// with its phase) to which scene builders and code add listeners. Listeners run in the order
// they were added; a raise works on the list as it stood when the raise began, so listeners may
// add or remove listeners (their own included) while it runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Names one added listener, for RemoveListener. 0 is never a valid id.
  using ListenerId = std::uint64_t;

  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    const ListenerId id = ++lastId_;
    listeners_.push_back({id, std::make_shared<Listener>(std::move(listener))});
    return id;
  }
  // Removes the listener; an unknown id does nothing. Returns whether one was removed.
  bool RemoveListener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (it->id == id) {
        listeners_.erase(it);
        return true;
      }
    }
    return false;
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  template <class... CallArgs>
  void Invoke(CallArgs&&... args) const {
    if (listeners_.empty()) return;
    if (listeners_.size() == 1) {
      // The common case: no snapshot needed beyond keeping the one listener alive.
      auto keep = listeners_.front().fn;
      (*keep)(args...);
      return;
    }
    const auto snapshot = listeners_;
    for (const auto& entry : snapshot) (*entry.fn)(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
