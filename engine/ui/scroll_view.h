#pragma once
// A scroll view: a content object moved inside a viewport (its own object unless `_viewport` names
// another), clipped by a rect mask on the viewport (added at start when missing).
//
// Bounds, checked every frame: on each axis, content larger than the viewport can move only between
// its top (left) edge at the viewport's top (left) and its bottom (right) edge at the viewport's
// bottom (right). Content no higher than the viewport sticks to its top; content no wider stays
// inside it where it was placed. Content placed out of bounds is brought back at the next update, on
// both axes whichever ones can be dragged.
//
// Dragging: a press on a UI object inside the viewport that belongs to the scroll view (its nearest
// scroll view) starts a drag; once the pointer has moved a few units the content follows it on the
// enabled axes and the press no longer clicks the button it began on.
//
// The vertical normalized position is 0 with the content's bottom at the viewport's bottom and 1 with
// its top at the viewport's top (1 whenever the content fits); `_verticalNormalizedPosition` is
// applied at start and kept up to date afterwards.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {

class SceneObject;

class ScrollView : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = ScrollView;
  ScrollView() { join_family(family); }

  // How far, in world units, the pointer must move before a press becomes a drag.
  static constexpr float kDragThreshold = 12.0f;

  SceneObject* content() const { return _content; }
  void set_content(SceneObject* c) { _content = c; }
  // The viewport: `_viewport`, or the scroll view's own object.
  SceneObject& viewport() const { return _viewport ? *_viewport : object(); }
  void set_viewport(SceneObject* v) { _viewport = v; }
  bool vertical() const { return _vertical; }
  void set_vertical(bool v) { _vertical = v; }
  bool horizontal() const { return _horizontal; }
  void set_horizontal(bool h) { _horizontal = h; }

  float vertical_normalized_position() const;
  // Clamped to 0..1; moves the content at once.
  void set_vertical_normalized_position(float position);

  // Moves the content back within bounds.
  void clamp_content();
  // The content's rect in the viewport's own space (axis-aligned bounds).
  Rect content_bounds() const;

  // Called by the UI system for a press at a world point inside the viewport.
  void begin_drag(Vec2 world);
  bool dragging() const { return dragging_; }

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<ScrollView>& t);

 protected:
  SceneObject* _content = nullptr;
  SceneObject* _viewport = nullptr;
  bool _vertical = true;
  bool _horizontal = false;
  float _verticalNormalizedPosition = 1;

 private:
  // Moves the content by a vector given in the viewport's space.
  void move_content(Vec2 viewport_delta);
  void follow_pointer();

  bool dragging_ = false;  // a press began in the viewport and is held
  bool moving_ = false;    // the drag passed the threshold and moves the content
  Vec2 press_world_;
  Vec2 last_world_;
};

}  // namespace engine
