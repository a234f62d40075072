/*
 * Turns the frame's pointer input into UI presses, clicks, drags and selection changes.
 * begin_frame registers the system with an engine; dispatch_pointer then maps the pointer to world
 * units and hands it to press and release. These two share pressed_serial_: press stamps a fresh
 * number on the button, and release clicks only a button that bears the pending one, so no button
 * pointer is kept between them.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/scene.h"
#include "engine/io/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_down_handler.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_raycast.h"

namespace engine {

namespace {

// A view whose viewport misses the point, or which has no content, is passed over, so an outer
// view can still take the drag.
ScrollView* nearest_scroll_view(SceneObject* object, Vec2 world) {
  for (SceneObject* o = object; o; o = o->parent())
    for (ScrollView* s : o->get_components<ScrollView>())
      if (s->is_active_and_enabled() && s->content() && rect_contains_point(s->viewport(), world)) return s;
  return nullptr;
}

}  // namespace

void UiSystem::begin_frame(Engine& engine) {
  // Published once per engine, not every frame.
  if (engine_ == &engine) return;
  engine_ = &engine;
  engine.set_service<UiSystem>(this);
  engine.set_service<Selection>(&selection_);
  // The listener holds a weak_ptr: once this system is destroyed the lock fails, and the captured
  // this is not touched.
  std::weak_ptr<bool> alive = alive_;
  engine.scenes().add_listener([this, alive](int) {
    if (alive.lock()) {
      selection_.clear();
      pressed_serial_ = 0;
    }
  });
}

void UiSystem::dispatch_pointer(Scene& scene) {
  // Asking drops a selection whose object died or went inactive since the last frame.
  selection_.selected();
  Engine& engine = scene.engine();
  const Input* input = engine.find_service<Input>();
  if (!input) return;
  pointer_world_ = Camera::main_screen_to_world(scene, input->pointer_position(), Camera::screen_size(engine));
  if (input->pointer_down()) press(scene, pointer_world_);
  if (input->pointer_up()) release(scene, pointer_world_);
}

void UiSystem::press(Scene& scene, Vec2 world) {
  const UiHit hit = ui_raycast(scene, world);
  // Cleared first, so a press that meets no interactable button also forgets an earlier one.
  pressed_serial_ = 0;
  Button* button = nearest_button(hit.object);
  if (button && button->is_interactable()) {
    pressed_serial_ = ++next_serial_;
    button->press_serial_ = pressed_serial_;
    selection_.set_selected(&button->object());
  } else {
    selection_.set_selected(hit.object);
  }
  if (ScrollView* view = nearest_scroll_view(hit.object, world)) view->begin_drag(world);
  // Handlers run last. What one of them destroys or deactivates stays in memory until step 8, but is
  // no longer called.
  for (PointerDownHandler* h : nearest_pointer_down_handlers(hit.object))
    if (dynamic_cast<Component*>(h)->is_active_and_enabled()) h->on_pointer_down(world);
}

void UiSystem::release(Scene& scene, Vec2 world) {
  // Taken and cleared before the click, so one press yields at most one click.
  const std::uint64_t serial = pressed_serial_;
  pressed_serial_ = 0;
  if (serial == 0) return;
  Button* button = nearest_button(ui_raycast(scene, world).object);
  if (button && button->press_serial_ == serial && button->is_interactable()) button->click();
}

}  // namespace engine
