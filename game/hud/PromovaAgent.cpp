/*
 * Reads the consent first because it is handed over in the Initialise call; a failed read counts
 * as a refusal and does not stop the set-up. After that the agent keeps no link to the network,
 * and later requests only raise a counter.
 */
#include "game/hud/PromovaAgent.h"

#include "engine/platform/Advertising.h"
#include "game/core/G.h"
#include "game/core/Global.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerException.h"

namespace {

constexpr const char* kNetworksOff[] = {"my_target", "mobvista"};

}  // namespace

bool PromovaAgent::ReadConsent() {
  DataManager* metrics = G::O ? G::O->Metrics.get() : nullptr;
  if (!metrics) {
    world().log().Warning("PromovaAgent: no metrics store, so no consent");
    return false;
  }
  try {
    // An exact comparison: 0, 2 or 0.5 all mean no consent.
    return metrics->GetVariable(kConsentVariable).number == 1;
  } catch (const DataManagerException& missing) {
    world().log().Warning(std::string("PromovaAgent: ") + missing.what() + ", so no consent");
    return false;
  }
}

void PromovaAgent::Start() {
  setUp = true;
  const bool consent = ReadConsent();
  world().log().Info(std::string("hasConsent: ") + (consent ? "True" : "False"));
  engine::Advertising& ads = engine::Advertising::Of(world());
  // Comes before the key is looked at, so the two networks are switched off even when no key is
  // set.
  for (const char* network : kNetworksOff) ads.DisableNetwork(network);
  if (androidAppKey.empty()) {
    world().log().Info("advertising off: no application key");
    return;
  }
  ads.Initialise(androidAppKey, static_cast<int>(engine::AdKind::Interstitial), consent);
  ads.SetTesting(testingMode);
}

void PromovaAgent::ShowInterstitial() {
  ++interstitialRequests;
  world().log().Info("ShowInterstitial: request " + std::to_string(interstitialRequests) +
                     ", nothing shown");
}
