#pragma once

// The requests the game sends to its server: the method names and the fields
// of each, in the order they are sent. Numbers kept in metrics variables are
// sent in their shortest text form with a "." ("12.5", "100"), from the
// variable's double, so that a balance of 16777217 is sent as it is.

#include <cstdint>
#include <string>

#include "engine/core/Device.h"
#include "game/core/JSONList.h"
#include "game/net/RequestData.h"

class ServerRequests {
 public:
  static constexpr const char* kStats = "stats";
  static constexpr const char* kFeedback = "feedback";
  static constexpr const char* kTest = "test";

  // The player's progress: UID, money (wood_rubles), scenario
  // (main_scenario_id), game_version and game_platform of the device.
  static RequestData Stats(const engine::DeviceInfo& device, double woodRubles,
                           double mainScenarioId);
  // The problems the player ticked in the rate window: player_id (the metrics
  // variable id, as a whole number), answers as a JSON array of one 0/1 flag
  // per problem, game_version (the settings' version text).
  static RequestData Feedback(std::int64_t playerId, const Utils::JSONList::Int& answers,
                              const std::string& appVersion);
  // The debug panel's check that the server answers.
  static RequestData Test();
};
