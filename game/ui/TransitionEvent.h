#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class GameObject;
}

// A listener of the tweens' start and completion: it gets the tween's name ("FadeOut",
// "MoveLocal", ...) and the scene object that carries the tween's target. Copies of one
// listener are the same listener: adding a copy adds it again, removing a copy removes it.
class TransitionEvent {
 public:
  using Function = std::function<void(const std::string& transitionName, engine::GameObject* obj)>;

  TransitionEvent() = default;
  template <class F>
  requires std::is_invocable_v<F&, const std::string&, engine::GameObject*> TransitionEvent(
      F function)  // NOLINT: a callable reads as a listener
      : id_(NextId()), function_(std::make_shared<const Function>(std::move(function))) {}

  void operator()(const std::string& transitionName, engine::GameObject* obj) const {
    if (function_ && *function_) (*function_)(transitionName, obj);
  }
  explicit operator bool() const { return function_ != nullptr; }
  bool operator==(const TransitionEvent& other) const { return id_ == other.id_; }
  std::uint64_t id() const { return id_; }

 private:
  static std::uint64_t NextId();
  std::uint64_t id_ = 0;
  std::shared_ptr<const Function> function_;
};

// One of the two global callbacks of the tweens. Listeners are called in the order they were
// added; a raise works on the list as it was when the raise began, so a listener removed
// meanwhile still receives it, and one added meanwhile waits for the next raise.
class TransitionEventList {
 public:
  void Add(const TransitionEvent& listener);
  // Removes the last added copy of `listener`; false when it is not there.
  bool Remove(const TransitionEvent& listener) { return RemoveId(listener.id()); }
  bool RemoveId(std::uint64_t listenerId);
  void Invoke(const std::string& transitionName, engine::GameObject* obj) const;
  std::size_t size() const { return listeners_.size(); }
  void Clear() { listeners_.clear(); }

 private:
  std::vector<TransitionEvent> listeners_;
};
