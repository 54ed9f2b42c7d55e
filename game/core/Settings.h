// Settings: the tunable settings of the game, one component on the start-up
// scene. The start-up scene's builder may set other values; the defaults
// below hold when it sets nothing. A "none" default is an empty list or an
// unset reference.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Stock;

class Settings : public engine::Behaviour {
 public:
  // Settings of the not-enough-currency window.
  struct NoMoneyWndSettings {
    engine::Ref<Stock> moneyStock;
    engine::Ref<Stock> goldStock;
    engine::Ref<Stock> goldShopStock;
    float necessaryOldPrice = 0.0f;
    float necessaryNewPrice = 0.0f;
  };

  std::string appVersion = "1.0.0/ru";
  float enemyHPMultplier = 0.1f;
  float energyFillTime = 15.0f;
  // The popups after whose closing the rate-the-game window comes (the
  // wolf hunt's popup of the sample story).
  std::vector<int> rateGameAfterPopups{4};
  std::vector<int> showAdsAfterPopups;
  int lastMainScenario = 0;
  float machineGunFood = 1.0f;
  float pistolFood = 1.0f;
  float meleeFood = 1.0f;
  float throwingFood = 1.0f;
  float runDistanceToEnemy = 15.0f;
  float ghostAttackDistance = 7.0f;
  float bossMutantRotationSpeed = 1.0f;
  float bossMutantFlameDistance = 6.0f;
  float bossMutantWaveDistance = 6.0f;
  float bossMutantWaveTime = 0.5f;
  NoMoneyWndSettings noMoneyWndSettings;
  // The maker's two social pages, offered on the chapter screen.
  std::string firstSocialPage = "https://raidgame.example/community";
  std::string secondSocialPage = "https://raidgame.example/news";
};
