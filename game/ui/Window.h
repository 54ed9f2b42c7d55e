#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/core/MegaObject.h"
#include "game/ui/TransitionEvent.h"

class Window;

// A listener of a window's opening or closing; it gets the window that raises it.
using WindowEvent = std::function<void(Window* window)>;
// The listeners of one of a window's events: Add returns an id that Remove takes; they are
// called in the order they were added.
using WindowEventList = engine::Signal<Window*>;

// The base of the pop-up windows made from templates. At its first frame it hides its body
// ("Content") far below the screen; Open darkens the backdrop ("Background"), slides the body up
// while it fades in and raises `eventOpen` half a second later; Close fades the whole window out
// over a quarter second, raises `eventClose` and destroys the window's object.
class Window : public MegaObject {
  ENGINE_CLONEABLE(Window)

 public:
  Window() = default;
  // A copy keeps its close button, not the listeners or the state of the original.
  Window(const Window& other) : MegaObject(other), buttonClose(other.buttonClose) {}
  ~Window() override;

  engine::Ref<engine::GameObject> buttonClose;
  WindowEventList eventOpen;
  WindowEventList eventClose;
  engine::Ref<::MegaObject> content;

  // Starts the opening sequence; call it once, right after creating the window.
  void Open();
  // Starts the closing sequence. A window that is already closing ignores further calls.
  void Close();
  // The start-up placement; a derived window with start-up work of its own calls it from its
  // Start, once.
  void Initialize();
  // The window's listener on the tweens' completion; only the closing sequence registers it.
  void OnClose(const std::string& transitionName, engine::GameObject* obj);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  ::MegaObject* Part(const char* name);
  void Raise(WindowEventList& event);

  bool closing_ = false;
  TransitionEvent onClose_;
};
