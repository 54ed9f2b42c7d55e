#pragma once

// The scenes the game ships with, registered by name with a world's scene
// manager: the start-up scene "Globals", the loading screen "LoadingScene",
// the level scenes named by the StartZones table, the chapter screen
// "ContinueGame", and the tester's scenes "DraftScene1" and "DraftScene2"
// (ChapterScenes.h).

#include <string>
#include <vector>

namespace engine {
class World;
class Scene;
}  // namespace engine

// Registers every scene below, and the level templates the level scenes use.
void RegisterGameScenes(engine::World& world);

// The level scenes. "SampleScene" holds a small level with the base (see
// SampleScene.cpp), "Street" the street beyond it (StreetScene.cpp);
// "ContinueGame" the chapter screen.
// "MedicineAria" and "Street-part3" hold the machine gun and the tram ride
// (StagedScenes.cpp).
const std::vector<std::string>& LevelSceneNames();

void BuildGlobalsScene(engine::World& world, engine::Scene& scene);
void BuildLoadingScene(engine::World& world, engine::Scene& scene);
void BuildSampleScene(engine::World& world, engine::Scene& scene);
void BuildStreetScene(engine::World& world, engine::Scene& scene);
void BuildMedicineAriaScene(engine::World& world, engine::Scene& scene);
void BuildStreetPart3Scene(engine::World& world, engine::Scene& scene);
