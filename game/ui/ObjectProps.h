// ObjectProps: keeps snapshots of its own object's placement and rectangle, for inspecting an
// interface layout while the game runs. The snapshots are rebuilt when the component is enabled
// and once a frame, after the frame's own updates.
#pragma once

#include "game/core/MegaObject.h"
#include "game/ui/LibUtils.h"

class ObjectProps : public MegaObject {
  ENGINE_CLONEABLE(ObjectProps)

 public:
  ObjectProps() = default;

  LibUtils::TransformProps transformProps;
  LibUtils::RectTransformProps rectTransformProps;

  // Rebuilds both snapshots from the object as it is now.
  void Rebuild();

  void OnEnable() override;
  void LateUpdate() override;

 protected:
  ObjectProps(const ObjectProps& other) = default;
};
