#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/MovementJoystick.h"

namespace engine {

class World;
class ScriptedInput;

enum class TouchPhase { Began, Moved, Stationary, Ended };

// A finger as game code sees it in one frame. A finger that lifted is reported once more, in the
// frame it lifted, with the phase Ended and its last position.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f, 0.0f};
  glm::vec2 deltaPosition{0.0f, 0.0f};
  TouchPhase phase = TouchPhase::Began;
};

// The input service of one world: keys, the pointer, touches, the movement stick and named axes,
// all read as they stood at the start of the current frame. The world updates it first thing in
// every frame, before any behaviour runs, so every reader of one frame sees the same values and
// the interface's pointer callbacks of a frame agree with the queries of that frame.
//
// Named axes:
//   "Horizontal", "Vertical": keys (A/D and the arrows, W/S and the arrows), the movement stick
//       and any value fed in by the source, summed and clamped to -1..1; no smoothing, so a
//       replayed run gives the same numbers.
//   "Pointer X", "Pointer Y": the primary pointer's movement since the previous frame in screen
//       pixels times `pointerSensitivity`.
//   "Scroll Wheel": the wheel movement of this frame in notches.
// Any other name reads the value fed in by the source under that name, 0 when there is none.
class Input {
 public:
  static constexpr std::string_view kHorizontal = "Horizontal";
  static constexpr std::string_view kVertical = "Vertical";
  static constexpr std::string_view kPointerX = "Pointer X";
  static constexpr std::string_view kPointerY = "Pointer Y";
  static constexpr std::string_view kScrollWheel = "Scroll Wheel";

  // A service without a world (tests of the service alone); call BeginFrame by hand.
  Input();
  // The service of `world`: it reads its source at the start of each of the world's frames.
  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input service of a world (created on first use, lives as long as the world).
  static Input& Of(World& world);

  // Installs the source of the following frames (none: input keeps its last state).
  void SetSource(std::shared_ptr<InputSource> source);
  const std::shared_ptr<InputSource>& source() const { return source_; }
  // A scripted source for tests and tools: installs one unless the current source is one.
  ScriptedInput& Script();
  // Plays a recorded input file (see InputRecording) from the next frame on. Returns "" when it
  // was installed, else why not (the current source is then kept).
  std::string PlayRecording(const std::string& path);

  // Reads the source and derives this frame's edges, deltas and axes. Called by the world at the
  // start of each frame; tests without a world may call it directly.
  void BeginFrame();
  // Frames read so far.
  std::int64_t frameCount() const { return frameCount_; }

  float GetAxis(std::string_view name) const;

  bool GetKey(KeyCode key) const { return current_.IsHeld(key); }
  bool GetKeyDown(KeyCode key) const { return current_.IsHeld(key) && !previous_.IsHeld(key); }
  bool GetKeyUp(KeyCode key) const { return !current_.IsHeld(key) && previous_.IsHeld(key); }
  // The number key (0..9) that went down this frame, the lowest first; -1 for none.
  int NumberKeyDown() const;

  glm::vec2 pointerPosition() const { return current_.pointerPosition; }
  glm::vec2 pointerDelta() const { return current_.pointerPosition - previous_.pointerPosition; }
  bool GetPointerButton(int button) const;
  bool GetPointerButtonDown(int button) const;
  bool GetPointerButtonUp(int button) const;
  // "The primary pointer went down this frame": the same frame in which the interface delivers
  // its pointer-down callback.
  bool PrimaryPointerWentDown() const { return GetPointerButtonDown(0); }
  bool PrimaryPointerWentUp() const { return GetPointerButtonUp(0); }
  bool PrimaryPointerHeld() const { return GetPointerButton(0); }

  // Named buttons: "Fire1" is the primary pointer button (a tap or a click). An unknown name is
  // never held.
  static constexpr std::string_view kFire1 = "Fire1";
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;

  float scrollDelta() const { return current_.scroll; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The touch at `index` (0 .. touchCount() - 1); out of range gives a default Touch.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  MovementJoystick& joystick() { return joystick_; }
  const MovementJoystick& joystick() const { return joystick_; }

  // Factor from pointer pixels to the "Pointer X" / "Pointer Y" axes.
  float pointerSensitivity = 0.1f;

  // The raw state of this frame and of the frame before (for recorders and tools).
  const InputFrame& state() const { return current_; }
  const InputFrame& previousState() const { return previous_; }

 private:
  float KeyAxis(KeyCode negativeA, KeyCode negativeB, KeyCode positiveA, KeyCode positiveB) const;
  void DeriveTouches();

  std::shared_ptr<InputSource> source_;
  std::int64_t sourceFrame_ = 0;
  std::int64_t frameCount_ = 0;
  InputFrame previous_;
  InputFrame current_;
  std::vector<Touch> touches_;
  MovementJoystick joystick_;
};

}  // namespace engine
