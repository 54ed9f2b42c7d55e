#include "game/ui/BuildingBar.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGraphic.h"

void BuildingBar::SetValue(int value) {
  if (value < 0 || value > 100) return;
  value_ = value;
  if (label) label->SetText(std::to_string(value) + "%");
  if (!fill) return;
  const float width = fill->rect().width;
  engine::Vector2 at = fill->anchoredPosition();
  at.x = -width * (1.0f - static_cast<float>(value) / 100.0f);
  fill->SetAnchoredPosition(at);
}
