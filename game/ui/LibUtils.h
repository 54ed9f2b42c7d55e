// Snapshots of an object's placement, kept by ObjectProps for inspection.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace LibUtils {

struct TransformProps {
  engine::Vector3 position{0.0f, 0.0f, 0.0f};
  engine::Vector3 localPosition{0.0f, 0.0f, 0.0f};

  TransformProps() = default;
  explicit TransformProps(const engine::Transform& transform);
};

struct RectTransformProps : TransformProps {
  // The anchored x and y, z 0.
  engine::Vector3 anchoredPosition{0.0f, 0.0f, 0.0f};
  engine::Rect rect;

  RectTransformProps() = default;
  explicit RectTransformProps(const engine::RectTransform& rectTransform);
};

}  // namespace LibUtils
