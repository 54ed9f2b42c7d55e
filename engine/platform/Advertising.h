#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Kinds of advert as flags of the mask given at initialisation.
enum class AdKind : int { Interstitial = 3, Rewarded = 128 };

// The advertising network SDK as the game uses it. A device back end forwards to the SDK; the
// headless one records the calls and answers loads and shows itself.
class AdvertisingBackend {
 public:
  virtual ~AdvertisingBackend() = default;
  virtual void DisableNetwork(const std::string& network) = 0;
  virtual void Initialise(const std::string& appKey, int adKinds, bool consent) = 0;
  virtual void SetTesting(bool testing) = 0;
  virtual void Load(AdKind kind) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  // Shows a loaded advert; onClosed(finished) is called when the player leaves it (finished is
  // true when a rewarded advert was watched to its end).
  virtual void Show(AdKind kind, std::function<void(bool finished)> onClosed) = 0;
};

class HeadlessAdvertisingBackend : public AdvertisingBackend {
 public:
  void DisableNetwork(const std::string& network) override;
  void Initialise(const std::string& appKey, int adKinds, bool consent) override;
  void SetTesting(bool testing) override;
  void Load(AdKind kind) override;
  bool IsLoaded(AdKind kind) const override;
  void Show(AdKind kind, std::function<void(bool finished)> onClosed) override;

  // Every call in order, as short texts: "disable my_target", "initialise 3 consent",
  // "initialise 3 no-consent", "testing on", "load interstitial", "show rewarded", ...
  // The application key is kept apart (appKey()) and never written into the call list.
  const std::vector<std::string>& calls() const { return calls_; }
  const std::string& appKey() const { return appKey_; }
  bool consent() const { return consent_; }
  bool testing() const { return testing_; }

  // What the pretend network does: whether loads succeed (default yes) and whether the player
  // watches rewarded adverts to the end (default yes).
  void SetLoadsSucceed(bool succeed) { loadsSucceed_ = succeed; }
  void SetWatchesToEnd(bool watches) { watchesToEnd_ = watches; }

 private:
  std::vector<std::string> calls_;
  std::string appKey_;
  bool consent_ = false;
  bool testing_ = false;
  bool loadsSucceed_ = true;
  bool watchesToEnd_ = true;
  bool interstitialLoaded_ = false;
  bool rewardedLoaded_ = false;
};

// The facade the game talks to. Keys come from the caller's settings; none is built in.
// Calls that cannot be honoured are refused with false and change nothing:
// networks can only be disabled before initialisation, initialisation needs a non-empty key and
// happens once, and adverts are loaded and shown only after it and only for kinds in its mask.
class Advertising {
 public:
  explicit Advertising(std::shared_ptr<AdvertisingBackend> backend = nullptr);

  bool DisableNetwork(std::string_view network);
  bool Initialise(std::string_view appKey, int adKinds, bool consent);
  void SetTesting(bool testing);

  bool initialised() const { return initialised_; }
  bool consent() const { return consent_; }
  int adKinds() const { return adKinds_; }

  bool LoadInterstitial() { return Load(AdKind::Interstitial); }
  bool IsInterstitialLoaded() const { return IsLoaded(AdKind::Interstitial); }
  // Shows a loaded interstitial; false (and nothing shown) when none is loaded.
  bool ShowInterstitial(std::function<void()> onClosed = nullptr);

  bool LoadRewarded() { return Load(AdKind::Rewarded); }
  bool IsRewardedLoaded() const { return IsLoaded(AdKind::Rewarded); }
  // Shows a loaded rewarded advert; onClosed(rewarded) says whether it was watched to the end.
  bool ShowRewarded(std::function<void(bool rewarded)> onClosed = nullptr);

  // The service of a world (made on first use, recording into a headless back end).
  static Advertising& Of(World& world);
  // Hands the calls from now on to another back end (none: a fresh headless one).
  void SetBackend(std::shared_ptr<AdvertisingBackend> backend);

  AdvertisingBackend& backend() { return *backend_; }
  HeadlessAdvertisingBackend* headless() { return headless_; }

 private:
  bool Allowed(AdKind kind) const;
  bool Load(AdKind kind);
  bool IsLoaded(AdKind kind) const;

  std::shared_ptr<AdvertisingBackend> backend_;
  HeadlessAdvertisingBackend* headless_ = nullptr;
  bool initialised_ = false;
  bool consent_ = false;
  int adKinds_ = 0;
};

}  // namespace engine
