// ScrollRect: a view that scrolls its content by dragging. While a drag lasts, the content's
// anchored position follows the pointer's movement (converted into the view's own units) on
// the enabled axes; with the clamped movement the content cannot be pulled past its edges: a
// content larger than the view always covers it, a smaller one stays at the top left. The
// edges hold whoever moves the content (a child that takes the drag and scrolls it itself):
// after the frame's updates a clamped view pulls a content larger than the view back over it.
// A smaller content is left where code put it; only the view's own scrolling moves it.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  ENGINE_CLONEABLE(ScrollRect)

 public:
  enum class MovementType { Unrestricted, Clamped };

  ScrollRect() = default;
  ~ScrollRect() override;

  // The scrolled rectangle; usually a child of the viewport.
  Ref<RectTransform> content;
  // The visible window; none: the scroll view's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  // Raised with the content's anchored position after every scroll.
  UIEvent<Vector2> onValueChanged;

  // Moves the content by `offset` in view units (then clamps when clamped).
  void ScrollBy(const Vector2& offset);
  // Applies the clamping to the content's current position.
  void Clamp();

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  bool dragging() const { return dragging_; }

 protected:
  // A clamped view pulls a content larger than the view that was moved past its edges back
  // over it (raising onValueChanged when it had to move it).
  void LateUpdate() override;

  ScrollRect(const ScrollRect& other)
      : Behaviour(other),
        IInitializePotentialDragHandler(other),
        IBeginDragHandler(other),
        IDragHandler(other),
        IEndDragHandler(other),
        content(other.content),
        viewport(other.viewport),
        horizontal(other.horizontal),
        vertical(other.vertical),
        movementType(other.movementType),
        onValueChanged(other.onValueChanged) {}

 private:
  RectTransform* viewRect() const;
  // Moves the content back inside the view's edges; with `coverOnly` only along the axes on
  // which it is larger than the view. Returns whether it moved.
  bool ApplyClamp(bool coverOnly);
  // The pointer's position in the view's local space.
  bool PointerInView(const Vector2& screen, Vector2& local) const;

  bool dragging_ = false;
  Vector2 pointerStart_{0.0f, 0.0f};
  Vector2 contentStart_{0.0f, 0.0f};
};

}  // namespace engine
