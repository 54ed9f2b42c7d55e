#pragma once

// A listener of the event bus: one operation of one target object. Its
// identity is the pair (target, operation), so registering the same pair twice
// gives two entries and one removal takes both away. The target is held by a
// Ref: once it is destroyed the callback reads as dead and is skipped.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/events/GameEvent.h"

template <GameEvent T>
class EventCallback {
 public:
  template <class C>
  requires std::derived_from<C, engine::Object> EventCallback(std::type_identity_t<C>* target,
                                                              void (C::*operation)(T&))
      : target_(target), thunk_(&Call<C, void (C::*)(T&)>) {
    Store(operation);
  }
  template <class C>
  requires std::derived_from<C, engine::Object> EventCallback(std::type_identity_t<C>* target,
                                                              void (C::*operation)(const T&))
      : target_(target), thunk_(&Call<C, void (C::*)(const T&)>) {
    Store(operation);
  }

  // False once the target is destroyed (or when it never was set).
  bool Alive() const { return target_.alive(); }
  bool SameAs(const EventCallback& other) const {
    return target_.LiveObject() == other.target_.LiveObject() && thunk_ == other.thunk_ &&
           operation_ == other.operation_;
  }
  // The live target, or nullptr once it is destroyed.
  engine::Object* Target() const { return target_.get(); }
  // Calls the operation on `target`, which must be this callback's live
  // target. Everything the call needs is copied first, so the callback may
  // be moved while its operation runs.
  void CallOn(engine::Object* target, T& event) const { thunk_(target, operation_, event); }
  void operator()(T& event) const {
    if (engine::Object* target = Target()) CallOn(target, event);
  }

 private:
  // Member function pointers of any class fit in two words with g++ and clang.
  using OperationBytes = std::array<unsigned char, 2 * sizeof(void*)>;
  using Thunk = void (*)(engine::Object*, OperationBytes, T&);

  template <class Pointer>
  void Store(Pointer operation) {
    static_assert(sizeof(Pointer) <= sizeof(OperationBytes));
    std::memcpy(operation_.data(), &operation, sizeof(Pointer));
  }
  template <class C, class Pointer>
  static void Call(engine::Object* target, OperationBytes bytes, T& event) {
    Pointer operation;
    std::memcpy(&operation, bytes.data(), sizeof(Pointer));
    (static_cast<C*>(target)->*operation)(event);
  }

  engine::Ref<engine::Object> target_;
  // One thunk per (class, signature), so it tells operations of different
  // classes apart where the pointer bytes alone might not.
  Thunk thunk_ = nullptr;
  OperationBytes operation_{};
};
