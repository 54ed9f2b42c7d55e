#pragma once

// PromovaAgent: the game's one contact with the advertising network, on the
// start-up scene (reached as G::O->PromovaAgent). At its first frame it sets
// the network up with the player's consent to personalised adverts (the
// metrics variable `consent_granted`: only 1 is consent): it logs
// "hasConsent: True" or "False", switches the networks "my_target" and
// "mobvista" off (the network wants that before its start), starts it for
// interstitials alone with the Android key, then sets its test mode. Without
// a key the network stays off ("advertising off: no application key").
//
// The keys and the test mode come from the device's settings; none is built
// into the game. The game asks for an interstitial at chosen moments
// (ShowInterstitial), which for now shows nothing: it logs and counts the
// requests only.

#include <string>

#include "game/core/MegaBehavior.h"

class PromovaAgent : public MegaBehavior {
 public:
  static constexpr const char* kConsentVariable = "consent_granted";

  std::string androidAppKey;
  // Not read: the game starts the network with the Android key.
  std::string iOSAppKey;
  bool testingMode = false;

  // Interstitials asked for since the agent was made.
  int interstitialRequests = 0;
  // The set-up ran (with or without a key).
  bool setUp = false;

  // Asks for an interstitial: logged and counted; the network is not called.
  void ShowInterstitial();

 protected:
  // The network's set-up.
  void Start() override;

 private:
  bool ReadConsent();
};
