/*
 * Overwrites both snapshot fields whole on every rebuild, so outside edits to them do not last.
 */
#include "game/ui/ObjectProps.h"

void ObjectProps::Rebuild() {
  transformProps = LibUtils::TransformProps(*transform());
  if (engine::RectTransform* rt = rectTransform()) {
    rectTransformProps = LibUtils::RectTransformProps(*rt);
  } else {
    // Without a rectangle only the placement part has meaning.
    rectTransformProps = LibUtils::RectTransformProps();
    // Assigns only the base part; rect and anchoredPosition keep the defaults.
    static_cast<LibUtils::TransformProps&>(rectTransformProps) = transformProps;
  }
}

void ObjectProps::OnEnable() {
  Rebuild();
}

void ObjectProps::LateUpdate() {
  Rebuild();
}
