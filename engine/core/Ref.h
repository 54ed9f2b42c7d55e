// Ref<T>: the weak handle to an engine object (game object or component).
// It reads false once its object is destroyed, so anything that outlives one
// call holds a Ref instead of a raw pointer. Usable as a field with an
// incomplete T; T only has to be complete where the Ref is dereferenced or
// built from a pointer.
//
// Copies of objects: while the world copies a subtree, every Ref that a
// component's copy constructor copies is noted, and after the copy it is
// pointed at the copy of its target when that target lies inside the copied
// subtree. Refs to anything outside keep their target.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object;

namespace detail {

// Shared between an object and every Ref to it; cleared when the object dies.
struct RefHandle {
  Object* object = nullptr;
};

// Set while the world copies a subtree (see above).
class CloneContext;
extern thread_local CloneContext* tCloneContext;
void NoteRefSlot(std::shared_ptr<RefHandle>* slot);
void ForgetRefSlot(std::shared_ptr<RefHandle>* slot);

const std::shared_ptr<RefHandle>& HandleOf(const Object* object);

}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null Ref reads like a null pointer
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(
      U* object) {  // NOLINT: pointers convert to Refs implicitly
    if (object) handle_ = detail::HandleOf(static_cast<const Object*>(object));
  }
  Ref(const Ref& other) : handle_(other.handle_) { Note(); }
  Ref(Ref&& other) noexcept : handle_(std::move(other.handle_)) { Note(); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : handle_(other.rawHandle()) {  // NOLINT
    Note();
  }
  ~Ref() {
    if (detail::tCloneContext) detail::ForgetRefSlot(&handle_);
  }
  Ref& operator=(const Ref& other) {
    handle_ = other.handle_;
    Note();
    return *this;
  }
  Ref& operator=(Ref&& other) noexcept {
    handle_ = std::move(other.handle_);
    Note();
    return *this;
  }
  Ref& operator=(std::nullptr_t) {
    handle_.reset();
    return *this;
  }

  // The object, or nullptr once it is destroyed (or when never set).
  T* get() const {
    Object* object = handle_ ? handle_->object : nullptr;
    return object ? static_cast<T*>(object) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return handle_ && handle_->object; }
  bool alive() const { return handle_ && handle_->object; }
  void reset() { handle_.reset(); }

  // Two Refs are equal when they name the same live object; dead Refs equal null.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return LiveObject() == other.LiveObject();
  }
  bool operator==(std::nullptr_t) const { return !alive(); }
  template <class U>
  requires std::is_convertible_v<U*, T*>
  bool operator==(const U* object) const { return get() == object; }

  const std::shared_ptr<detail::RefHandle>& rawHandle() const { return handle_; }
  const Object* LiveObject() const { return handle_ ? handle_->object : nullptr; }

 private:
  void Note() {
    if (detail::tCloneContext) detail::NoteRefSlot(&handle_);
  }
  std::shared_ptr<detail::RefHandle> handle_;
};

}  // namespace engine
