#pragma once

// The slots of the start-up scene's list of scene names.
enum class SceneIndex { Scene0 = 0, Scene1, Scene2, Scene3, Scene4, Scene5, Scene6, Scene7 };

inline constexpr int kSceneIndexCount = 8;
