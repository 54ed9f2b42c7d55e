#pragma once

// Small operations used across the game: the additive scene switch, fitting
// interface images and windows to the screen, the record types of a namespace,
// colours written in HTML notation, Unix time, and typed JSON lists and
// dictionaries. Apart from the one-shot listener of GoToScene none of them
// keeps state between calls.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class RecordType;
class Transform;
class World;
}  // namespace engine

class Utils {
 public:
  class UNIXTime;
  struct JSONDict;
  struct JSONList;

  // The start-up scene that holds the managers; it is never switched away.
  static constexpr std::string_view kGlobalsScene = "Globals";

  // Loads `name` beside the loaded scenes, makes it the active scene and
  // unloads the scene that was active before (unless that is "Globals").
  // "Globals" itself does nothing. A name that fails to load leaves every
  // scene as it was, logs why and returns false. Without a world: the
  // running one.
  static bool GoToScene(const std::string& name);
  static bool GoToScene(engine::World& world, const std::string& name);

  // Sets `image`'s scale so that it covers `Canvas`: y the canvas-to-image
  // height ratio, x the larger of the width and height ratios, z kept; under
  // a parent whose y scale p is below 1 (and not 0), x and y grow by 1/p.
  // Logs the measures it used. Without either object, either rect
  // transform, or an image of no extent: nothing.
  static void adjustImageSize(engine::GameObject* image, engine::GameObject* Canvas);

  // Scales a window body by the screen's height-to-width ratio: 0.57..0.65
  // gives 0.9, 0.65..0.73 gives 0.8, 0.73..0.8 gives 0.75, 0.8..0.9 gives 0.7
  // (ends inclusive, a later range winning at a shared end; the third
  // component is 0). Outside those ranges, or without a transform, nothing.
  static void ScaleAdaptive(engine::Transform* transform);

  // Every record type registered under exactly `nameSpace`, in declaration order.
  static std::vector<const engine::RecordType*> GetTypesInNamespace(std::string_view nameSpace);

  // "#" and six hexadecimal digits give red, green and blue with alpha 1;
  // eight digits add alpha as the last pair. Any other text gives (0, 0, 0, 0).
  static engine::Color ColorHexToRGB(std::string_view hexColor);
  // A stored number as a whole number, cut toward zero; values beyond int
  // are held at its ends and a value that is not a number reads 0.
  static int TruncToInt(double value);
};

#include "game/core/JSONDict.h"
#include "game/core/JSONList.h"
#include "game/core/UNIXTime.h"
