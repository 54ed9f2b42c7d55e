/*
 * Replays one recorded or scripted change onto a frame's state. Each kind writes only the fields
 * it concerns, so several events applied in order build up one frame.
 */
#include "engine/input/InputEvent.h"

namespace engine {

void InputEvent::ApplyTo(InputFrame& state) const {
  // Pointer events with a button out of range still move the pointer but leave the buttons alone.
  const bool validButton = button >= 0 && button < InputFrame::kPointerButtons;
  switch (kind) {
    case Kind::PointerDown:
      state.pointerPosition = point;
      if (validButton) state.pointerButtons[static_cast<std::size_t>(button)] = true;
      break;
    case Kind::PointerMove:
      state.pointerPosition = point;
      break;
    case Kind::PointerUp:
      if (validButton) state.pointerButtons[static_cast<std::size_t>(button)] = false;
      break;
    case Kind::KeyDown:
      state.SetKey(key, true);
      break;
    case Kind::KeyUp:
      state.SetKey(key, false);
      break;
    case Kind::Axis:
      state.axes[axis] = value;
      break;
    case Kind::Scroll:
      // Added rather than set, so two scroll events of 1 in one frame give 2.
      state.scroll += value;
      break;
    case Kind::TouchDown:
    case Kind::TouchMove:
      // For touch events the button field holds the finger id, which has no range check here.
      state.SetTouch(button, point);
      break;
    case Kind::TouchUp:
      state.RemoveTouch(button);
      break;
  }
}

}  // namespace engine
