#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// An effect that emits particles, as state: whether it plays, whether it emits, and for how
// long. A looping system plays until stopped; a one-shot one stops by itself once `duration`
// seconds of game time have passed since Play. Switching emission off keeps the system playing
// (particles already out live on) but no new ones appear.
//
// Play and Stop act on the particle systems of the child objects too unless told otherwise.
class ParticleSystem : public Behaviour {
  ENGINE_CLONEABLE(ParticleSystem)

 public:
  ParticleSystem() = default;

  // Seconds of one cycle.
  float duration = 5.0f;
  bool loop = true;
  // Starts playing when the object first becomes active.
  bool playOnAwake = true;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  // Plays from the start again: same as Stop then Play.
  void Restart(bool withChildren = true);

  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_; }
  // Playing, emission on, and shown (enabled on an active object).
  bool isEmitting() const { return playing_ && emissionEnabled_ && isActiveAndEnabled(); }
  // Seconds played in the current run.
  float time() const { return elapsed_; }

  bool emissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

  void Awake() override;
  void Update() override;

 protected:
  ParticleSystem(const ParticleSystem& other);

 private:
  void PlaySelf();
  void StopSelf();

  bool emissionEnabled_ = true;
  bool playing_ = false;
  float elapsed_ = 0.0f;
};

}  // namespace engine
