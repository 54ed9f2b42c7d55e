#pragma once

// The managers of the start-up scene that the characters call, reached
// through G::O. A small world without them (a test's scene) gets nullptr, or
// nothing done, so a character without the managers still lives and dies.

#include <string>

class DataManager;
class EventsServer;
class PlayerData;
class Variables;

namespace character_services {

EventsServer* Bus();
DataManager* Metrics();
PlayerData* Player();
Variables* RunVariables();
// Plays a one-shot sound by name.
void PlaySound(const std::string& name);
// Stops a looping sound by name.
void StopLoopSound(const std::string& name);

}  // namespace character_services
