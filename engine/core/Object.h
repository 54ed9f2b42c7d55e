// Object: the base of everything a Ref can point at (game objects and
// components). It carries the handle shared with Refs and a creation number
// that gives a stable order wherever one is needed.
#pragma once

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

  std::shared_ptr<detail::RefHandle> handle_;
  std::uint64_t instanceId_;
};

}  // namespace engine
