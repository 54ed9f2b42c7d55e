/*
 * Packs game values into the fields of each server request, turning numbers into text first
 * because a field holds only strings.
 */
#include "game/net/ServerRequests.h"

#include "engine/core/TextForm.h"

RequestData ServerRequests::Stats(const engine::DeviceInfo& device, double woodRubles,
                                  double mainScenarioId) {
  // std::to_string would write 12.5 as "12.500000", hence engine::ToText for the doubles.
  return RequestData{{"UID", device.uniqueIdentifier},
                     {"money", engine::ToText(woodRubles)},
                     {"scenario", engine::ToText(mainScenarioId)},
                     {"game_version", device.appVersion},
                     {"game_platform", device.platform}};
}

RequestData ServerRequests::Feedback(std::int64_t playerId, const Utils::JSONList::Int& answers,
                                     const std::string& appVersion) {
  return RequestData{{"player_id", std::to_string(playerId)},
                     {"answers", answers.ToJSON()},
                     {"game_version", appVersion}};
}

RequestData ServerRequests::Test() {
  return RequestData{{"test_string", "Zavek"}};
}
