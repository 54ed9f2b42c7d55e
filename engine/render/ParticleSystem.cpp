/*
 * Runs a particle effect as a small state machine: Play and Stop set the playing flag and the
 * clock, and Update advances the clock and ends a one-shot run.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// The playing flag and the clock are left out, so a copy starts stopped at zero even when its
// source is mid-run.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other),
      duration(other.duration),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      emissionEnabled_(other.emissionEnabled_) {}

void ParticleSystem::Awake() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  elapsed_ += world().time().deltaTime();
  if (!loop && elapsed_ >= duration) StopSelf();
}

void ParticleSystem::PlaySelf() {
  // Play on a running system keeps its clock; Restart gets back to zero because it stops first.
  if (!playing_) elapsed_ = 0.0f;
  playing_ = true;
}

void ParticleSystem::StopSelf() {
  playing_ = false;
  elapsed_ = 0.0f;
}

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlaySelf();
    return;
  }
  for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    system->PlaySelf();
  }
}

void ParticleSystem::Stop(bool withChildren) {
  if (!withChildren) {
    StopSelf();
    return;
  }
  for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
    system->StopSelf();
  }
}

void ParticleSystem::Restart(bool withChildren) {
  Stop(withChildren);
  Play(withChildren);
}

}  // namespace engine
