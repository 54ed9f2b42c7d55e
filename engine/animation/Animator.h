#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays an AnimatorController on its object: one current state per layer, parameters that drive
// transitions, state hooks, and animation events that call operations by name on the object's
// components. The world updates every enabled animator once a frame after the routines; the
// pose itself is not computed (nothing is drawn), only time, states and events.
//
// A state change asked for by CrossFade or Play, or by a transition, takes effect at the next
// animator update: first the exit hooks of the old state, then the enter hooks of the new one.
//
// A negative speed (the animator's times the state's) plays a state backwards: its normalised
// time runs down to 0 and holds there. Events fire only while time runs forwards.
class Animator : public Behaviour {
  ENGINE_CLONEABLE(Animator)

 public:
  Animator();
  ~Animator() override;

  // Binds a controller and starts every layer in its default state (entered at the next update).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  // Parameters. Writing or reading a name the controller does not have is ignored (reads give
  // 0 / false), as is a write of the wrong kind.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Moves `layer` (-1: the first layer that has the state) to `stateName`, starting at
  // `normalizedTimeOffset`. The blend time is kept for the record; the switch is a cut.
  // An unknown state is logged and ignored.
  void CrossFade(std::string_view stateName, float seconds, int layer = -1,
                 float normalizedTimeOffset = 0.0f);
  // Moves `layer` to `stateName` at `normalizedTime`. Without a time, a state that is already
  // current keeps playing and any other state starts from 0.
  void Play(std::string_view stateName, int layer = -1);
  void Play(std::string_view stateName, int layer, float normalizedTime);

  // Playback speed of the whole animator (states multiply their own speed into it).
  float speed = 1.0f;

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view layerName) const;  // -1 when missing
  std::string GetLayerName(int layer) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  std::string CurrentStateName(int layer = 0) const;
  float NormalizedTime(int layer = 0) const;
  bool IsInState(std::string_view stateName, int layer = 0) const;
  bool HasState(int layer, std::string_view stateName) const;

  // Back to the start: default states (entered again at the next update) and default parameters.
  void Rebind();
  // Holds every layer where it is (no time, events, hooks or transitions) until the next Play,
  // CrossFade or Rebind.
  void StopPlayback() { stopped_ = true; }
  bool playbackStopped() const { return stopped_; }

  // One animator update of `deltaTime` game seconds (the world calls it; tests may too).
  void Advance(float deltaTime);

  // For tests and tools: switch `layer` to a state at once (exit and enter hooks run now), or
  // fire an event as if a clip had reached it.
  void ForceState(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
  void FireEvent(const AnimationEvent& event);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Layer {
    const AnimatorLayer* data = nullptr;
    const AnimatorState* current = nullptr;
    double normalized = 0.0;
    bool entered = false;  // enter hooks of `current` ran
    bool fresh = true;     // no time played in `current` yet
    const AnimatorState* pending = nullptr;
    double pendingTime = 0.0;
    bool pendingKeepTime = false;
  };
  struct Value {
    AnimatorParameterType type = AnimatorParameterType::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };

  Value* FindValue(std::string_view name, AnimatorParameterType type);
  const Value* FindValue(std::string_view name) const;
  int ResolveLayer(std::string_view stateName, int layer) const;
  void Request(std::string_view stateName, int layer, double normalizedTime, bool keepIfCurrent,
               const char* operation);
  AnimatorStateInfo InfoOf(const Layer& layer, int index) const;
  float StateSpeed(const AnimatorState& state) const;
  void Switch(int index, const AnimatorState* to, double normalizedTime);
  void Enter(int index);
  void Exit(int index);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void ConsumeTriggers(const AnimatorTransition& transition);
  void EvaluateTransitions(int index);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Layer> layers_;
  std::vector<std::pair<std::string, Value>> values_;
  std::vector<const AnimationEvent*> eventScratch_;
  bool stopped_ = false;
};

}  // namespace engine
