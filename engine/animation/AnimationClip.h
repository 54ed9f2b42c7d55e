#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A call made by a clip when its playback passes a point in time: the operation `function` is
// called by name on the components of the animated object, with at most one argument.
struct AnimationEvent {
  float normalizedTime = 0.0f;  // 0 = start of the clip, 1 = its end
  std::string function;
  std::optional<int> intParameter;
  std::optional<std::string> stringParameter;
};

// The timing side of an animation clip: what the headless engine needs to know of it.
struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds at speed 1
  bool loop = false;
  std::vector<AnimationEvent> events;  // any order; fired in time order

  // The events whose time lies in the played span (from, to] of normalised time, where the
  // integer part of a normalised time counts finished loops. With `includeFrom` the start of the
  // span counts too (the first update after entering the clip). A clip that does not loop plays
  // its events once: the span is cut at 1. Events are appended in the order they are passed.
  void EventsBetween(double from, double to, bool includeFrom,
                     std::vector<const AnimationEvent*>& out) const;
};

}  // namespace engine
