#include "game/audio/SimpleAudioManager.h"

#include "engine/core/World.h"

SimpleAudioManager::~SimpleAudioManager() = default;

void SimpleAudioManager::Awake() {
  // The start-up scene gives the manager's object its own source for one-shot effects. Without
  // one, every one-shot is a failed playback ("No such sound: ..."); loops and music still play
  // on sources of their own.
  audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource)
    world().log().Warning("SimpleAudioManager on \"" + name() +
                          "\" has no sound source of its own");
  engine::AudioSource* music = gameObject()->AddComponent<engine::AudioSource>();
  music->volume = musicVolume;
  musicChannel = music;
  clipLinks.clear();
  for (const auto& clip : audioClips) {
    if (!clip) continue;
    // Two clips of one name: the first one is kept, the second named in the log.
    if (!clipLinks.emplace(clip->name, clip).second)
      world().log().Warning("Duplicate sound name: " + clip->name);
  }
}

void SimpleAudioManager::Start() {
  StartMusicRoutine();
}

void SimpleAudioManager::StartMusicRoutine() {
  nextTrack = StartRoutine(MusicRoutine());
}

engine::Routine SimpleAudioManager::MusicRoutine() {
  if (!musicEnabled || musicTracks.empty() || !musicChannel) co_return;
  musicChannel->Stop();
  std::shared_ptr<engine::AudioClip> track = world().random().Pick(musicTracks);
  musicChannel->clip = track;
  musicChannel->Play();
  co_await engine::Wait(track ? track->length : 0.0f);
  StartMusicRoutine();
  co_await engine::NextFrame();
}

void SimpleAudioManager::PlayOneShot(const std::string& name) {
  if (!audioEnabled) return;
  auto found = clipLinks.find(name);
  if (found == clipLinks.end() || !audioSource || !audioSource->isActiveAndEnabled()) {
    world().log().Warning("No such sound: " + name);
    return;
  }
  audioSource->PlayOneShot(found->second, 1.0f);
}

engine::AudioSource* SimpleAudioManager::PlayLoopSound(const std::string& name) {
  if (!audioEnabled) return nullptr;
  auto found = clipLinks.find(name);
  if (found == clipLinks.end()) {
    world().log().Warning("No such sound: " + name);
    return nullptr;
  }
  auto running = loopSounds.find(name);
  if (running != loopSounds.end()) {
    if (running->second) return nullptr;
    loopSounds.erase(running);  // its source was destroyed from outside
  }
  engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
  source->clip = found->second;
  source->loop = true;
  source->Play();
  loopSounds.emplace(name, source);
  return source;
}

void SimpleAudioManager::StopLoopSound(const std::string& name) {
  auto running = loopSounds.find(name);
  if (running == loopSounds.end()) return;
  if (engine::AudioSource* source = running->second.get()) {
    source->Stop();
    world().Destroy(source);
  }
  loopSounds.erase(running);
}

void SimpleAudioManager::SetAudioOnOff(bool onOff) {
  audioEnabled = onOff;
  if (onOff) return;
  for (auto& [loopName, ref] : loopSounds) {
    if (engine::AudioSource* source = ref.get()) {
      source->Stop();
      world().Destroy(source);
    }
  }
  loopSounds.clear();
}

void SimpleAudioManager::SetMusicOnOff(bool onOff) {
  musicEnabled = onOff;
  if (!onOff) {
    if (musicChannel) musicChannel->Stop();
    return;
  }
  // Music that already plays goes on; otherwise the one music routine starts afresh, so there
  // is never more than one routine choosing tracks.
  if (nextTrack.running() && musicChannel && musicChannel->isPlaying()) return;
  nextTrack.Stop();
  StartMusicRoutine();
}

void SimpleAudioManager::StopMusic() {
  if (musicChannel) musicChannel->Stop();
  nextTrack.Stop();
}

void SimpleAudioManager::TestSound() {
  PlayLoopSound("assault-rifle-loop");
}

void SimpleAudioManager::TestSound2() {
  StopLoopSound("assault-rifle-loop");
}
