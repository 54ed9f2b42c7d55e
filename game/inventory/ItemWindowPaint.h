#pragma once

// Small drawing steps the item windows share: colours given as 0-255
// channels, images tinted and texts written on objects that may be absent
// (an absent object is skipped: the windows' scene data leaves some out), and
// the removal rule of the grids (an object that goes is detached and switched
// off at once and destroyed at the end of the frame, so a grid rebuilt in the
// same step no longer sees it).

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class TextGraphic;
}  // namespace engine

class ItemWindowPaint {
 public:
  // A colour of 0-255 channels.
  static engine::Color Bytes(int r, int g, int b, int a = 255);
  // The grey of a switched-off button.
  static engine::Color Grey();

  static engine::Image* ImageOf(engine::GameObject* object);
  static engine::TextGraphic* TextOf(engine::GameObject* object);
  static void Tint(engine::GameObject* object, const engine::Color& color);
  static void SetSprite(engine::GameObject* object, const std::shared_ptr<engine::Sprite>& sprite);
  // The text's colour and, when given, its text.
  static void Write(engine::GameObject* object, const engine::Color& color,
                    const std::string* text = nullptr);
  static void Write(engine::GameObject* object, const std::string& text);
  static void SetFontSize(engine::GameObject* object, float size);
  // The image's alpha, its colour kept.
  static void SetAlpha(engine::GameObject* object, float alpha);
  static void Remove(engine::GameObject* object);
};
