// Object: the base of everything a Ref can point at (game objects and
// components). It carries the handle shared with Refs and a creation number
// that gives a stable order wherever one is needed.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class World;

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // False once destroyed (DestroyImmediate, or the end of the frame of Destroy).
  bool alive() const { return handle_->object != nullptr; }
  // Creation number within the process; later objects have larger numbers.
  std::uint64_t instanceId() const { return instanceId_; }
  // A number never handed out before, from the same count as creation numbers.
  static std::uint64_t NewNumber() { return nextNumber_++; }
  // Where that count stands. It hands out the creation numbers and the
  // component and child list stamps, so while it stands still no object or
  // component has been made anywhere and no component or child list has
  // changed: every kept lookup that checks those stamps still holds.
  static std::uint64_t NumbersHandedOut() { return nextNumber_.load(std::memory_order_relaxed); }
  // Text form for logs: the object's name.
  virtual std::string ToString() const = 0;

 protected:
  Object();
  // A copy is a new object: new handle, new creation number.
  Object(const Object&);

 private:
  friend class World;
  friend const std::shared_ptr<detail::RefHandle>& detail::HandleOf(const Object*);
  void MarkDead() { handle_->object = nullptr; }

  static inline std::atomic<std::uint64_t> nextNumber_{1};

  std::shared_ptr<detail::RefHandle> handle_;
  std::uint64_t instanceId_;
};

}  // namespace engine
