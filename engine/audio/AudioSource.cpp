/*
 * Models playback as arithmetic on the game clock: Play stores a start time, PlayOneShot an end
 * time, and the queries compare these with the current time. No callback marks the end of a sound,
 * so playing_ stays true after a clip has run out and ClipSounding has to decide. Plays, and stops
 * that cut something off, are passed to the world's AudioOutput.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/World.h"

namespace engine {

// A copy starts silent; it plays when its own code (or playOnAwake) says so.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      mute(other.mute),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() = default;

double AudioSource::Now() const {
  return world().time().timeAsDouble();
}

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  world().log().Warning(std::string("Can not ") + what + ": the sound source on \"" + name() +
                        "\" is disabled or inactive");
  return false;
}

void AudioSource::Start() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
  // The clip is tested first, so a source without one returns before CanPlay can log a warning.
  if (!clip || !CanPlay("play")) return;
  playing_ = true;
  startedAt_ = Now();
  world().GetService<AudioOutput>().Record(
      {AudioAction::Play, clip->name, name(), volume, loop, mute, startedAt_});
}

void AudioSource::Stop() {
  // Read before the state is cleared, because isPlaying depends on it; sounds that already ran out
  // leave no stop record.
  bool sounding = isPlaying();
  playing_ = false;
  oneShotEnds_.clear();
  if (!sounding) return;
  world().GetService<AudioOutput>().Record(
      {AudioAction::Stop, clip ? clip->name : std::string(), name(), volume, loop, mute, Now()});
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !CanPlay("play a one-shot")) return;
  double now = Now();
  // Ended one-shots are dropped only here and in Stop, which keeps the list from growing with
  // every shot.
  std::erase_if(oneShotEnds_, [now](double end) { return end <= now; });
  oneShotEnds_.push_back(now + std::max(0.0f, oneShot->length));
  world().GetService<AudioOutput>().Record(
      {AudioAction::PlayOneShot, oneShot->name, name(), volume * volumeScale, false, mute, now});
}

bool AudioSource::ClipSounding(double now) const {
  return playing_ && clip && (loop || now - startedAt_ < clip->length);
}

bool AudioSource::isPlaying() const {
  if (!gameObject()) return false;
  double now = Now();
  if (ClipSounding(now)) return true;
  return std::any_of(oneShotEnds_.begin(), oneShotEnds_.end(),
                     [now](double end) { return end > now; });
}

float AudioSource::time() const {
  // Only the clip counts: a one-shot still sounding after the clip ended leaves it at 0.
  if (!gameObject() || !ClipSounding(Now())) return 0.0f;
  double played = Now() - startedAt_;
  // Wraps to the current pass: 5 seconds into a 2 second loop gives 1. A zero length would make
  // fmod return NaN.
  if (loop && clip->length > 0.0f) played = std::fmod(played, static_cast<double>(clip->length));
  return static_cast<float>(played);
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace engine
