/*
 * Changes the look of window objects through their Image or TextGraphic component. The setters
 * look the component up by ImageOf or TextOf and do nothing when the object or the component is
 * absent, so callers can pass optional scene objects unchecked. Remove acts on the object itself.
 */
#include "game/inventory/ItemWindowPaint.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextGraphic.h"

engine::Color ItemWindowPaint::Bytes(int r, int g, int b, int a) {
  // Dividing by 255 maps the channels to 0 to 1: 70 becomes about 0.275 and 255 exactly 1. Values
  // outside 0-255 are not clamped.
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

engine::Color ItemWindowPaint::Grey() {
  return Bytes(70, 70, 70);
}

engine::Image* ItemWindowPaint::ImageOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

engine::TextGraphic* ItemWindowPaint::TextOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::TextGraphic>() : nullptr;
}

void ItemWindowPaint::Tint(engine::GameObject* object, const engine::Color& color) {
  if (engine::Image* image = ImageOf(object)) image->SetColor(color);
}

void ItemWindowPaint::SetSprite(engine::GameObject* object,
                                const std::shared_ptr<engine::Sprite>& sprite) {
  if (engine::Image* image = ImageOf(object)) image->SetSprite(sprite);
}

void ItemWindowPaint::Write(engine::GameObject* object, const engine::Color& color,
                            const std::string* text) {
  engine::TextGraphic* label = TextOf(object);
  if (!label) return;
  label->SetColor(color);
  // A null text changes only the colour, while an empty string is still passed on and replaces the
  // label's text.
  if (text) label->SetText(*text);
}

void ItemWindowPaint::Write(engine::GameObject* object, const std::string& text) {
  if (engine::TextGraphic* label = TextOf(object)) label->SetText(text);
}

void ItemWindowPaint::SetFontSize(engine::GameObject* object, float size) {
  if (engine::TextGraphic* label = TextOf(object)) label->SetFontSize(size);
}

void ItemWindowPaint::SetAlpha(engine::GameObject* object, float alpha) {
  engine::Image* image = ImageOf(object);
  if (!image) return;
  // The colour is read back first because SetColor takes all four channels at once.
  engine::Color color = image->color();
  color.a = alpha;
  image->SetColor(color);
}

void ItemWindowPaint::Remove(engine::GameObject* object) {
  if (!object) return;
  object->SetActive(false);
  // Destroy alone would leave the object under its parent until the frame ends, and a count or
  // layout made before then would still meet it.
  object->transform()->SetParent(nullptr, true);
  object->world().Destroy(object);
}
