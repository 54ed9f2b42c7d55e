#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A named parameter of a controller with its value at start (and after a rebind).
struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;  // also the start value of a trigger
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// One test of a transition: If/IfNot read a bool or trigger, the others compare a float or int
// parameter with `threshold`.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

// A way out of a state (or, with an empty `from`, out of any state of the layer). It is taken
// when all its conditions hold and, with `hasExitTime`, once the state's normalised time has
// reached `exitTime`. Triggers it reads are used up when it is taken.
struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  float duration = 0.0f;  // blend seconds; the headless animator switches at once
};

struct AnimatorState {
  std::string name;
  AnimationClip clip;  // length, loop and events of the state's motion
  float speed = 1.0f;
  std::string speedParameter;  // float parameter multiplying `speed`; empty for none
  // Hooks called when the state is entered, updated and left.
  std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view stateName) const;
};

// The state machines of an animated object as plain data. Scene and template builders fill one
// in and hand it to an Animator; several animators may share one controller.
struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  const AnimatorParameter* FindParameter(std::string_view parameterName) const;
};

}  // namespace engine
