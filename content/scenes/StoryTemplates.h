#pragma once

// The object templates of the story, by resource path: the story popup that
// the popup queue shows (a character's picture, the text, the task line with
// its icon and text, and the button, with the popup's and the button's
// animations), and the raid results window the queue opens when a raid ends.
// RegisterStoryTemplates adds them to a world's resources; the start-up scene
// hands the popup to the queue.

namespace engine {
class GameObject;
class World;
}  // namespace engine

struct StoryTemplatePaths {
  static constexpr const char* kPopup = "StoryPopup";
  static constexpr const char* kRaidResults = "RaidWindow/RaidCompletedWnd";
  static constexpr const char* kHandSprite = "hand";
};

// Registers every template above (again: the same templates), the tasks
// window's, and the story's sprites.
void RegisterStoryTemplates(engine::World& world);

// The tutorial's hand under `parent`, hidden: the finger "THand" over the
// ring "THighlight", each with an animator whose bool "Play" starts its
// pointing loop.
engine::GameObject* BuildTutorialHand(engine::World& world, engine::GameObject* parent);
