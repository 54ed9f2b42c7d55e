#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A sound source on an object: one clip played with Play (looping or not) and any number of
// overlapping one-shots. Nothing is heard in the headless engine; every play and stop goes to
// the world's AudioOutput, and whether a sound still plays follows the clip's length on the game
// clock (so a paused game clock holds sounds too).
class AudioSource : public Behaviour {
  ENGINE_CLONEABLE(AudioSource)

 public:
  AudioSource() = default;
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1.0f;  // 0..1
  bool mute = false;
  // Starts `clip` when the source starts.
  bool playOnAwake = false;

  // Plays `clip` from its start (restarting it when it plays). Nothing happens without a clip
  // or on a disabled source or inactive object (logged).
  void Play();
  // Stops the clip and every one-shot of this source.
  void Stop();
  // Plays `oneShot` once at volume × `volumeScale`, over whatever already plays.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

  // True while the clip (or a one-shot) is sounding.
  bool isPlaying() const;
  // Seconds played of the clip (wrapped for a loop); 0 when it does not play.
  float time() const;

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CanPlay(const char* what) const;
  // The clip started by Play is still sounding at game time `now`.
  bool ClipSounding(double now) const;
  double Now() const;

  bool playing_ = false;
  double startedAt_ = 0.0;
  std::vector<double> oneShotEnds_;
};

}  // namespace engine
