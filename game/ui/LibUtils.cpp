/*
 * Copies a transform's placement, and for interface rectangles also the rect and anchored
 * position, into plain structs that keep no link to the object.
 */
#include "game/ui/LibUtils.h"

#include "engine/ui/RectTransform.h"

namespace LibUtils {

TransformProps::TransformProps(const engine::Transform& transform)
    : position(transform.position()), localPosition(transform.localPosition()) {}

RectTransformProps::RectTransformProps(const engine::RectTransform& rectTransform)
    : TransformProps(rectTransform), rect(rectTransform.rect()) {
  const engine::Vector2 a = rectTransform.anchoredPosition();
  anchoredPosition = {a.x, a.y, 0.0f};
}

}  // namespace LibUtils
