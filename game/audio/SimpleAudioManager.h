#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/MegaBehavior.h"

// Plays every sound of the game by name: one-shot effects on its own sound source, looping
// effects (one loop per name at a time, each on a source of its own) and background music
// picked at random from the track list, one track after the other. Reached as
// G::O->SimpleAudioManager; the settings window switches effects and music on and off.
//
// It lives on one start-up object for the whole run and is not copied with objects.
class SimpleAudioManager : public MegaBehavior {
 public:
  SimpleAudioManager() = default;
  ~SimpleAudioManager() override;

  bool audioEnabled = true;
  bool musicEnabled = true;
  float musicVolume = 0.5f;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClips;
  std::vector<std::shared_ptr<engine::AudioClip>> musicTracks;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> clipLinks;
  std::map<std::string, engine::Ref<engine::AudioSource>> loopSounds;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioSource> musicChannel;
  engine::RoutineHandle nextTrack;

  // Plays the clip `name` once over whatever plays; "No such sound: <name>" when unknown.
  void PlayOneShot(const std::string& name);
  // Starts the loop `name` and returns its source; none when effects are off, the name is
  // unknown, or that loop already runs.
  engine::AudioSource* PlayLoopSound(const std::string& name);
  void StopLoopSound(const std::string& name);
  void SetAudioOnOff(bool onOff);
  void SetMusicOnOff(bool onOff);
  void StopMusic();
  void TestSound();
  void TestSound2();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine MusicRoutine();
  void StartMusicRoutine();
};
