/*
 * Runs one state machine per controller layer: it moves the current state's normalised time on,
 * fires clip events and state hooks, and picks transitions from the parameter values. Play,
 * CrossFade and transitions only leave a pending state in the layer, which the next Advance takes
 * up through Exit and Enter. Layers hold raw pointers into the controller, so it must stay alive
 * and unchanged while bound. Hooks and events can call back into the animator, so code after such
 * a call checks the layer again before using it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationSystem.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Awake() {
  AnimationSystem::Register(*this);
}

void Animator::OnDestroy() {
  AnimationSystem::Unregister(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The layers still point into the previous controller, so they are rebuilt at once.
  Rebind();
}

void Animator::Rebind() {
  stopped_ = false;
  layers_.clear();
  values_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    Value v;
    v.type = p.type;
    v.f = p.defaultFloat;
    v.i = p.defaultInt;
    v.b = p.defaultBool;
    values_.emplace_back(p.name, v);
  }
  for (const auto& l : controller_->layers) {
    Layer layer;
    layer.data = &l;
    // An empty default name picks the layer's first state, and so does, below, a name that matches
    // no state. A layer without states keeps a null current state, and Advance passes over it.
    layer.current = l.defaultState.empty() ? (l.states.empty() ? nullptr : &l.states.front())
                                           : l.FindState(l.defaultState);
    if (!layer.current && !l.states.empty()) layer.current = &l.states.front();
    layers_.push_back(layer);
  }
}

// The first entry with the name decides: if its type differs the result is null, even when a later
// entry of the same name would fit.
Animator::Value* Animator::FindValue(std::string_view name, AnimatorParameterType type) {
  for (auto& [n, v] : values_)
    if (n == name) return v.type == type ? &v : nullptr;
  return nullptr;
}

const Animator::Value* Animator::FindValue(std::string_view name) const {
  for (const auto& [n, v] : values_)
    if (n == name) return &v;
  return nullptr;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Float)) v->f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Int)) v->i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = FindValue(name, AnimatorParameterType::Bool)) v->b = value;
}

// The trigger stays set, and GetBool reads it as true, until a transition uses it up or
// ResetTrigger or Rebind clears it.
void Animator::SetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger)) v->b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = FindValue(name, AnimatorParameterType::Trigger)) v->b = false;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = FindValue(name);
  return v && v->type == AnimatorParameterType::Float ? v->f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = FindValue(name);
  return v && v->type == AnimatorParameterType::Int ? v->i : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = FindValue(name);
  return v && (v->type == AnimatorParameterType::Bool || v->type == AnimatorParameterType::Trigger)
             ? v->b
             : false;
}

bool Animator::HasParameter(std::string_view name) const {
  return FindValue(name) != nullptr;
}

// Gives the index of the layer to act on, or -1. A layer named by number must have the state
// itself; a negative number takes the first layer that has it.
int Animator::ResolveLayer(std::string_view stateName, int layer) const {
  if (layer >= 0) {
    if (layer >= layerCount() || !layers_[layer].data->FindState(stateName)) return -1;
    return layer;
  }
  for (int i = 0; i < layerCount(); ++i)
    if (layers_[i].data->FindState(stateName)) return i;
  return -1;
}

void Animator::Request(std::string_view stateName, int layer, double normalizedTime,
                       bool keepIfCurrent, const char* operation) {
  int index = ResolveLayer(stateName, layer);
  if (index < 0) {
    AnimationSystem::Log(*this, std::string(operation) + ": no state '" + std::string(stateName) +
                                    "' on layer " + std::to_string(layer));
    return;
  }
  // Comes after the lookup, so a request for an unknown state does not resume a stopped animator.
  stopped_ = false;
  Layer& l = layers_[index];
  // There is one pending slot per layer: of several requests before the next update, the last one
  // wins.
  l.pending = l.data->FindState(stateName);
  l.pendingTime = normalizedTime;
  l.pendingKeepTime = keepIfCurrent;
}

// Crossing to the state that is already current enters it again, with its exit and enter hooks,
// whereas Play without a time lets it run on.
void Animator::CrossFade(std::string_view stateName, float, int layer, float normalizedTimeOffset) {
  Request(stateName, layer, normalizedTimeOffset, false, "CrossFade");
}

void Animator::Play(std::string_view stateName, int layer) {
  Request(stateName, layer, 0.0, true, "Play");
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  Request(stateName, layer, normalizedTime, false, "Play");
}

int Animator::GetLayerIndex(std::string_view layerName) const {
  for (int i = 0; i < layerCount(); ++i)
    if (layers_[i].data->name == layerName) return i;
  return -1;
}

std::string Animator::GetLayerName(int layer) const {
  return layer >= 0 && layer < layerCount() ? layers_[layer].data->name : std::string();
}

// The parameter scales the state's own speed: speed 2 with the parameter at 0.5 gives 1. A
// parameter that is missing or not a float reads as 0 and so holds the state still.
float Animator::StateSpeed(const AnimatorState& state) const {
  float s = state.speed;
  if (!state.speedParameter.empty()) s *= GetFloat(state.speedParameter);
  return s;
}

AnimatorStateInfo Animator::InfoOf(const Layer& layer, int index) const {
  AnimatorStateInfo info;
  info.layer = index;
  if (!layer.current) return info;
  info.name = layer.current->name;
  info.normalizedTime = static_cast<float>(layer.normalized);
  info.length = layer.current->clip.length;
  info.loop = layer.current->clip.loop;
  info.speed = StateSpeed(*layer.current);
  return info;
}

// A layer out of range gives a default info with that layer number, so the queries built on this
// one need no range check.
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    AnimatorStateInfo none;
    none.layer = layer;
    return none;
  }
  return InfoOf(layers_[layer], layer);
}

std::string Animator::CurrentStateName(int layer) const {
  return GetCurrentAnimatorStateInfo(layer).name;
}

float Animator::NormalizedTime(int layer) const {
  return GetCurrentAnimatorStateInfo(layer).normalizedTime;
}

bool Animator::IsInState(std::string_view stateName, int layer) const {
  return GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

bool Animator::HasState(int layer, std::string_view stateName) const {
  return layer >= 0 && layer < layerCount() && layers_[layer].data->FindState(stateName);
}

void Animator::Enter(int index) {
  // Hooks may change the animator (even rebind it); keep the controller alive and re-check.
  auto keep = controller_;
  const AnimatorState* state = layers_[index].current;
  // Set before the hooks run, so if one of them forces another state, Exit still runs this state's
  // exit hooks.
  layers_[index].entered = true;
  if (!state) return;
  AnimatorStateInfo info = InfoOf(layers_[index], index);
  for (const auto& hook : state->behaviours) {
    if (index >= layerCount() || layers_[index].current != state) return;
    if (hook) hook->OnStateEnter(*this, info, index);
  }
}

void Animator::Exit(int index) {
  // Holds the controller while its hook list is walked, since a hook may bind another one and drop
  // the last reference.
  auto keep = controller_;
  const AnimatorState* state = layers_[index].current;
  // A state that was not entered gets no exit hooks: after Rebind and then Play of another state,
  // the next update leaves the default state silently.
  if (!state || !layers_[index].entered) return;
  AnimatorStateInfo info = InfoOf(layers_[index], index);
  for (const auto& hook : state->behaviours) {
    if (index >= layerCount() || layers_[index].current != state) return;
    if (hook) hook->OnStateExit(*this, info, index);
  }
}

void Animator::Switch(int index, const AnimatorState* to, double normalizedTime) {
  Exit(index);
  // An exit hook may have bound a controller with fewer layers.
  if (index >= layerCount()) return;
  Layer& l = layers_[index];
  l.current = to;
  l.normalized = normalizedTime;
  l.fresh = true;
  l.entered = false;
  Enter(index);
}

void Animator::ForceState(std::string_view stateName, int layer, float normalizedTime) {
  int index = ResolveLayer(stateName, layer);
  if (index < 0) {
    AnimationSystem::Log(*this, "ForceState: no state '" + std::string(stateName) + "'");
    return;
  }
  // Drops an earlier request, which the next Advance would otherwise switch to in place of this
  // state.
  layers_[index].pending = nullptr;
  Switch(index, layers_[index].data->FindState(stateName), normalizedTime);
}

void Animator::FireEvent(const AnimationEvent& event) {
  AnimationSystem::Fire(*this, event);
}

// Every condition must hold, and an empty list holds. An unknown parameter fails its condition,
// even in the IfNot mode.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const auto& c : t.conditions) {
    const Value* v = FindValue(c.parameter);
    if (!v) return false;
    // Integers are compared as floats, so beyond 16777216 neighbouring values can count as equal.
    // Equals and NotEqual compare exactly, without a tolerance.
    float number = v->type == AnimatorParameterType::Int ? static_cast<float>(v->i) : v->f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v->b;
        break;
      case AnimatorConditionMode::IfNot:
        ok = !v->b;
        break;
      case AnimatorConditionMode::Greater:
        ok = number > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = number < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        ok = number == c.threshold;
        break;
      case AnimatorConditionMode::NotEqual:
        ok = number != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Clears only the triggers named by the transition taken. Values are shared by the layers, so a
// trigger used up by layer 0 is already gone when layer 1 is evaluated in the same update.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const auto& c : t.conditions)
    if (Value* v = FindValue(c.parameter, AnimatorParameterType::Trigger)) v->b = false;
}

void Animator::EvaluateTransitions(int index) {
  Layer& l = layers_[index];
  // A state already asked for, say by a hook in this update, goes before any transition.
  if (!l.current || l.pending) return;
  // Transitions from any state are looked at first, then those of the current state, each in
  // the order the controller lists them. A transition from any state never re-enters the
  // state that is already current.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& t : l.data->transitions) {
      bool anyState = t.from.empty();
      if ((pass == 0) != anyState) continue;
      if (!anyState && t.from != l.current->name) continue;
      if (anyState && t.to == l.current->name) continue;
      // The time counts finished loops, so an exit time of 0.9 is met at 0.95 and also at 1.2, not
      // just near the end of each loop.
      if (t.hasExitTime && l.normalized < t.exitTime) continue;
      // With neither a condition nor an exit time nothing would hold the transition back, so it is
      // not taken.
      if (t.conditions.empty() && !t.hasExitTime) continue;
      if (!ConditionsHold(t)) continue;
      // Looked up before the triggers are consumed, so a transition to an unknown state does not
      // cost a trigger.
      const AnimatorState* to = l.data->FindState(t.to);
      if (!to) continue;
      ConsumeTriggers(t);
      l.pending = to;
      l.pendingTime = 0.0;
      l.pendingKeepTime = false;
      return;
    }
  }
}

void Animator::Advance(float deltaTime) {
  if (!controller_ || stopped_) return;
  auto keep = controller_;
  for (int index = 0; index < layerCount(); ++index) {
    // Switch first: a state asked for since the last update becomes current now.
    if (layers_[index].pending) {
      Layer& l = layers_[index];
      const AnimatorState* to = l.pending;
      // Cleared before the switch, so a request made by an exit or enter hook survives for the
      // next update.
      l.pending = nullptr;
      // Play without a time on the running state ends here, leaving its time alone. If that state
      // was not entered yet, the switch goes ahead so that its enter hooks run.
      if (!(l.pendingKeepTime && to == l.current && l.entered)) Switch(index, to, l.pendingTime);
    } else if (!layers_[index].entered) {
      // After Rebind the default state is current but not entered; its enter hooks run here.
      Enter(index);
    }
    if (index >= layerCount() || !layers_[index].current) continue;

    Layer& l = layers_[index];
    const AnimatorState& state = *l.current;
    double before = l.normalized;
    double after = before;
    // Seconds of clip time to play: 0.5 s at animator speed 2 and state speed 1 gives 1, which
    // moves a 4-second clip on by 0.25.
    double rate = static_cast<double>(deltaTime) * speed * StateSpeed(state);
    if (state.clip.length > 0.0f)
      after = before + rate / state.clip.length;
    else if (rate > 0.0)
      after = std::max(before, 1.0);  // a clip without length is over as soon as it plays
    else if (rate < 0.0)
      after = 0.0;
    // Played backwards (a negative speed), time runs down to the clip's start and holds there.
    if (rate < 0.0) after = std::max(after, 0.0);
    // The start of the clip counts once, at the first update that plays time in this state.
    bool includeFrom = l.fresh && rate > 0.0;
    if (rate > 0.0) l.fresh = false;
    // Stored before events and hooks run, so they read the new time and a state they force keeps
    // its own.
    l.normalized = after;

    eventScratch_.clear();
    state.clip.EventsBetween(before, after, includeFrom, eventScratch_);
    // A handler that leads back into Advance would clear the scratch list during this loop, so the
    // loop walks a copy.
    std::vector<const AnimationEvent*> fired(eventScratch_);
    for (const AnimationEvent* e : fired) {
      AnimationSystem::Fire(*this, *e);
      // Once a handler has made another state current, the old state's remaining events are
      // dropped. Play and CrossFade only set the pending state, so after them the rest still fire.
      if (index >= layerCount() || layers_[index].current != &state) break;
    }
    if (index >= layerCount() || layers_[index].current != &state) continue;

    AnimatorStateInfo info = InfoOf(layers_[index], index);
    for (const auto& hook : state.behaviours) {
      if (index >= layerCount() || layers_[index].current != &state) break;
      if (hook) hook->OnStateUpdate(*this, info, index);
    }
    // Comes last and looks at whichever state is current by now; the transition it picks is
    // carried out by the next update.
    if (index < layerCount()) EvaluateTransitions(index);
  }
}

}  // namespace engine
