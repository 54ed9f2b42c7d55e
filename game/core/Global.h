// Global: the service locator, one per game, on the start-up scene. It holds
// a reference to every manager (set by the start-up scene's builder) and at
// its creation publishes itself as G::O, before any start step runs.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/G.h"

class Settings;
class Variables;
class DataManager;
class LocalizationManager;
class EventsServer;
class StoryManager;
class PopupsManager;
class ObjectsGenerator;
class SceneLoader;
class PlayerData;
class SimpleAudioManager;
class HTTPClient;
class TutorialManager;
class PromovaAgent;

class Global : public engine::Behaviour {
 public:
  engine::Ref<::Settings> Settings;
  engine::Ref<::Variables> Variables;
  engine::Ref<DataManager> Dictionary;
  engine::Ref<DataManager> Metrics;
  engine::Ref<LocalizationManager> L10n;
  engine::Ref<::EventsServer> EventsServer;
  engine::Ref<::StoryManager> StoryManager;
  engine::Ref<::PopupsManager> PopupsManager;
  engine::Ref<::ObjectsGenerator> ObjectsGenerator;
  engine::Ref<::SceneLoader> SceneLoader;
  engine::Ref<::PlayerData> PlayerData;
  engine::Ref<::SimpleAudioManager> SimpleAudioManager;
  engine::Ref<::HTTPClient> HTTPClient;
  engine::Ref<::TutorialManager> TutorialManager;
  engine::Ref<::PromovaAgent> PromovaAgent;
  // The same instance as G::O; nothing reads it.
  static engine::Ref<Global> Objects;

  void Awake() override;
  void OnDestroy() override;
};
