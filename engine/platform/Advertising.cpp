/*
 * Puts a gate between the game and an advertising back end. Advertising checks its own state
 * first: calls that come at the wrong time, or for a kind outside the mask given to Initialise,
 * return false before the back end is touched. Loaded state lives in the back end, so each show
 * asks it first. The headless back end writes down each call and answers loads and shows at once
 * from two preset switches.
 */
#include "engine/platform/Advertising.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

namespace {

const char* KindName(AdKind kind) {
  return kind == AdKind::Interstitial ? "interstitial" : "rewarded";
}

}  // namespace

void HeadlessAdvertisingBackend::DisableNetwork(const std::string& network) {
  calls_.push_back("disable " + network);
}

void HeadlessAdvertisingBackend::Initialise(const std::string& appKey, int adKinds, bool consent) {
  appKey_ = appKey;
  consent_ = consent;
  calls_.push_back("initialise " + std::to_string(adKinds) +
                   (consent ? " consent" : " no-consent"));
}

void HeadlessAdvertisingBackend::SetTesting(bool testing) {
  testing_ = testing;
  calls_.push_back(testing ? "testing on" : "testing off");
}

void HeadlessAdvertisingBackend::Load(AdKind kind) {
  calls_.push_back(std::string("load ") + KindName(kind));
  (kind == AdKind::Interstitial ? interstitialLoaded_ : rewardedLoaded_) = loadsSucceed_;
}

bool HeadlessAdvertisingBackend::IsLoaded(AdKind kind) const {
  return kind == AdKind::Interstitial ? interstitialLoaded_ : rewardedLoaded_;
}

// Showing uses up the loaded advert, so the next show needs another Load.
void HeadlessAdvertisingBackend::Show(AdKind kind, std::function<void(bool finished)> onClosed) {
  calls_.push_back(std::string("show ") + KindName(kind));
  (kind == AdKind::Interstitial ? interstitialLoaded_ : rewardedLoaded_) = false;
  // Runs after the loaded flag is cleared, so a Load made inside the callback is kept. An
  // interstitial always reports false here.
  if (onClosed) onClosed(kind == AdKind::Rewarded && watchesToEnd_);
}

Advertising::Advertising(std::shared_ptr<AdvertisingBackend> backend) {
  SetBackend(std::move(backend));
}

Advertising& Advertising::Of(World& world) {
  return world.GetService<Advertising>();
}

void Advertising::SetBackend(std::shared_ptr<AdvertisingBackend> backend) {
  headless_ = nullptr;
  backend_ = std::move(backend);
  if (!backend_) {
    auto headless = std::make_shared<HeadlessAdvertisingBackend>();
    // The raw pointer is taken before the move empties the local one; backend_ keeps the object
    // alive.
    headless_ = headless.get();
    backend_ = std::move(headless);
  }
}

bool Advertising::DisableNetwork(std::string_view network) {
  if (initialised_ || network.empty()) return false;
  backend_->DisableNetwork(std::string(network));
  return true;
}

bool Advertising::Initialise(std::string_view appKey, int adKinds, bool consent) {
  if (initialised_ || appKey.empty()) return false;
  // Set before the back end is called, so a nested Initialise is already refused.
  initialised_ = true;
  consent_ = consent;
  adKinds_ = adKinds;
  backend_->Initialise(std::string(appKey), adKinds, consent);
  return true;
}

void Advertising::SetTesting(bool testing) {
  backend_->SetTesting(testing);
}

bool Advertising::Allowed(AdKind kind) const {
  // A kind may span several bits and all must be in the mask: Interstitial is 3, so mask 1 gives 1
  // & 3 = 1 and is refused, while 131 allows both kinds.
  const int flag = static_cast<int>(kind);
  return initialised_ && (adKinds_ & flag) == flag;
}

bool Advertising::Load(AdKind kind) {
  if (!Allowed(kind)) return false;
  backend_->Load(kind);
  return true;
}

bool Advertising::IsLoaded(AdKind kind) const {
  return Allowed(kind) && backend_->IsLoaded(kind);
}

bool Advertising::ShowInterstitial(std::function<void()> onClosed) {
  if (!IsLoaded(AdKind::Interstitial)) return false;
  // The wrapper is never empty, even when the caller passed no callback, so the check for one sits
  // inside it.
  backend_->Show(AdKind::Interstitial, [onClosed = std::move(onClosed)](bool) {
    if (onClosed) onClosed();
  });
  return true;
}

bool Advertising::ShowRewarded(std::function<void(bool rewarded)> onClosed) {
  if (!IsLoaded(AdKind::Rewarded)) return false;
  backend_->Show(AdKind::Rewarded, std::move(onClosed));
  return true;
}

}  // namespace engine
