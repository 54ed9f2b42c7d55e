/*
 * Plays one clip at a time from a list searched by name, and fires the clip's events as its time
 * passes them. Awake registers the player with the world's AnimationSystem, whose update calls
 * Advance; Play only picks the clip and resets the clock, so time and events move on at the next
 * Advance. The playing clip is held as an index into the list, with -1 for none, so code that
 * shrinks or reorders the list has to correct that index.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationSystem.h"

namespace engine {

Animation::Animation() = default;

// A copy plays nothing yet; it starts its default clip at its own start.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip(other.clip),
      playAutomatically(other.playAutomatically),
      clips_(other.clips_) {}

Animation::~Animation() = default;

void Animation::Awake() {
  AnimationSystem::Register(*this);
}

void Animation::Start() {
  if (playAutomatically && !clip.empty() && !isPlaying()) Play();
}

void Animation::OnDestroy() {
  AnimationSystem::Unregister(*this);
}

int Animation::Find(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].clip.name == name) return static_cast<int>(i);
  return -1;
}

void Animation::AddClip(AnimationClip animationClip) {
  int at = Find(animationClip.name);
  if (at >= 0) {
    clips_[at].clip = std::move(animationClip);
    return;
  }
  // Growing the list moves the clips; the playing one is kept by index.
  clips_.push_back(Entry{std::move(animationClip), 1.0f});
}

void Animation::RemoveClip(std::string_view name) {
  int at = Find(name);
  if (at < 0) return;
  // Erasing shifts the later clips down by one: with clip 3 playing, removing clip 1 makes it clip
  // 2.
  if (playing_ == at)
    playing_ = -1;
  else if (playing_ > at)
    --playing_;
  clips_.erase(clips_.begin() + at);
}

// The pointer goes into the clip list, so adding or removing a clip may leave it dangling.
const AnimationClip* Animation::GetClip(std::string_view name) const {
  int at = Find(name);
  return at >= 0 ? &clips_[at].clip : nullptr;
}

void Animation::SetSpeed(std::string_view name, float speed) {
  int at = Find(name);
  if (at >= 0) clips_[at].speed = speed;
}

float Animation::GetSpeed(std::string_view name) const {
  int at = Find(name);
  return at >= 0 ? clips_[at].speed : 1.0f;
}

bool Animation::Play() {
  return Play(clip);
}

bool Animation::Play(std::string_view name) {
  int at = Find(name);
  if (at < 0) return false;
  playing_ = at;
  time_ = 0.0;
  // Lets the next Advance count events at time 0, and tells an Advance that is busy firing events
  // that the clip was restarted.
  fresh_ = true;
  return true;
}

bool Animation::CrossFade(std::string_view name, float) {
  return Play(name);
}

void Animation::Stop() {
  playing_ = -1;
  time_ = 0.0;
}

void Animation::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
  return playing_ >= 0 && clips_[playing_].clip.name == name;
}

// A looping clip counts past 1: 5 seconds into a 2-second loop gives 2.5.
float Animation::normalizedTime() const {
  if (playing_ < 0) return 0.0f;
  float length = clips_[playing_].clip.length;
  return length > 0.0f ? static_cast<float>(time_ / length) : 1.0f;
}

void Animation::Advance(float deltaTime) {
  if (playing_ < 0) return;
  int at = playing_;
  const AnimationClip& c = clips_[at].clip;
  // A clip without length covers 0 to 1 in a single update, so unless it loops it ends at once.
  double before = c.length > 0.0f ? time_ / c.length : 0.0;
  time_ += static_cast<double>(deltaTime) * clips_[at].speed;
  double after = c.length > 0.0f ? time_ / c.length : 1.0;
  bool includeFrom = fresh_;
  fresh_ = false;
  // Decided before any event fires, because a handler may change the list that `c` points into.
  bool ended = !c.loop && after >= 1.0;

  eventScratch_.clear();
  c.EventsBetween(before, after, includeFrom, eventScratch_);
  if (eventScratch_.empty()) {
    if (ended) Stop();
    return;
  }
  // Copied: an event may add or remove clips.
  std::vector<AnimationEvent> fired;
  for (const AnimationEvent* e : eventScratch_) fired.push_back(*e);
  for (const AnimationEvent& e : fired) {
    AnimationSystem::Fire(*this, e);
    // An event may switch, restart or stop the clip; the rest of this clip's events are then
    // dropped (a restart sets fresh_ again).
    if (playing_ != at || fresh_ || !alive()) return;
  }
  if (ended && playing_ == at) Stop();
}

}  // namespace engine
