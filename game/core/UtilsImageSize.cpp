// Utils::adjustImageSize: fits a background image to the interface canvas so that it covers it.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TextForm.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Utils.h"

void Utils::adjustImageSize(engine::GameObject* image, engine::GameObject* Canvas) {
  if (!image || !Canvas) return;
  auto* imageRect = dynamic_cast<engine::RectTransform*>(image->transform());
  auto* canvasRect = dynamic_cast<engine::RectTransform*>(Canvas->transform());
  if (!imageRect || !canvasRect) return;
  const engine::Rect imageSize = imageRect->rect();
  const engine::Rect canvasSize = canvasRect->rect();
  // An image without extent cannot be fitted: the ratios would be infinite.
  if (imageSize.width == 0.0f || imageSize.height == 0.0f) return;

  engine::Log& log = image->world().log();
  const float scaleW = canvasSize.width / imageSize.width;
  const float scaleH = canvasSize.height / imageSize.height;
  log.Info("scaleBGvalueW: " + engine::ToText(scaleW));
  log.Info("scaleBGvalueH: " + engine::ToText(scaleH));

  // An image under a shrunk parent is enlarged by as much, so it still covers the canvas. A
  // parent flattened to 0 is left out rather than making the image infinitely large.
  const engine::GameObject* parent = image->parent();
  const float p = parent ? parent->transform()->localScale().y : 1.0f;
  const float k = (p < 1.0f && p != 0.0f) ? 1.0f / p : 1.0f;
  const engine::Vector3 current = imageRect->localScale();
  log.Info("parentScale: " + engine::ToText(p));
  log.Info("prarentSubscaler: " + engine::ToText(k));
  log.Info("currentScaleValue: " + engine::ToText(current));

  const float W = scaleW * k;
  const float H = scaleH * k;
  imageRect->SetLocalScale({std::max(W, H), H, current.z});
}
