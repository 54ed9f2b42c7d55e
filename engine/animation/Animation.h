#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// The plain clip player: a list of clips by name, one of which plays at a time. Clips that do
// not loop stop by themselves after their length (divided by their speed) of game time; their
// animation events fire as for the Animator. Updated by the world after the routines.
class Animation : public Behaviour {
  ENGINE_CLONEABLE(Animation)

 public:
  Animation();
  Animation(const Animation& other);
  ~Animation() override;

  // The clip played by Play() and, with `playAutomatically`, at start.
  std::string clip;
  bool playAutomatically = true;

  // Adds a clip, replacing one of the same name.
  void AddClip(AnimationClip animationClip);
  void RemoveClip(std::string_view name);
  const AnimationClip* GetClip(std::string_view name) const;
  int GetClipCount() const { return static_cast<int>(clips_.size()); }

  // Playback speed of one clip (1 unless changed). Unknown names are ignored.
  void SetSpeed(std::string_view name, float speed);
  float GetSpeed(std::string_view name) const;

  // Plays the default clip / the named one from its start. False (and nothing changes) when
  // there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Switches to `name` (the fade is a cut in the headless engine); false for an unknown clip.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f);
  void Stop();
  void Stop(std::string_view name);

  bool isPlaying() const { return playing_ >= 0; }
  bool IsPlaying(std::string_view name) const;
  // Seconds played of the current clip, and its normalised time (0 when nothing plays).
  float time() const { return static_cast<float>(time_); }
  float normalizedTime() const;

  // One update of `deltaTime` game seconds (the world calls it; tests may too).
  void Advance(float deltaTime);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Entry {
    AnimationClip clip;
    float speed = 1.0f;
  };
  int Find(std::string_view name) const;

  std::vector<Entry> clips_;
  int playing_ = -1;
  double time_ = 0.0;
  bool fresh_ = false;
  std::vector<const AnimationEvent*> eventScratch_;
};

}  // namespace engine
