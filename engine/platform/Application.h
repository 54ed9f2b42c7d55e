#pragma once

#include <functional>

#include "engine/core/Signal.h"

namespace engine {

class World;

// The application's standing on the device, per world: focus and pause. The device back end (or
// a test) reports changes here; they are passed on once per change, to every enabled behaviour of
// an active object (focus: those that mix in ApplicationFocusReceiver; pause: every behaviour's
// OnApplicationPause, through the world) and then to the listeners added here, in order.
// Reports that change nothing are dropped, as a device sends each change once.
// It also holds the frame rate the game asks the device for; a headless run records it and
// keeps to its own frame time.
class Application {
 public:
  explicit Application(World& world) : world_(world) {}

  static Application& Of(World& world);

  bool hasFocus() const { return hasFocus_; }
  bool paused() const;

  // Frames per second asked of the device; -1 (the default) leaves it to the device.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  ListenerId AddFocusListener(std::function<void(bool)> listener) {
    return focusListeners_.Add(std::move(listener));
  }
  bool RemoveFocusListener(ListenerId id) { return focusListeners_.Remove(id); }
  ListenerId AddPauseListener(std::function<void(bool)> listener) {
    return pauseListeners_.Add(std::move(listener));
  }
  bool RemovePauseListener(ListenerId id) { return pauseListeners_.Remove(id); }

 private:
  World& world_;
  bool hasFocus_ = true;
  int targetFrameRate_ = -1;
  Signal<bool> focusListeners_;
  Signal<bool> pauseListeners_;
};

}  // namespace engine
