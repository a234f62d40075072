#pragma once
// The UI's share of the frame (step 3): it maps the input pointer to world units through the scene's
// main camera (or the default mapping) and the display's screen size, and then
// - on pointer down: finds the UI object under the pointer (ui_raycast.h), remembers the nearest
//   interactable button as pressed, makes the button (or else the object hit, or nothing) the
//   selection, calls the nearest pointer-down handlers, and starts a drag of the nearest scroll view
//   whose viewport holds the pointer;
// - on pointer up: clicks the pressed button if the pointer is on that same button and it is still
//   interactable.
// A press and a release within one frame are a tap of that frame.
//
// Install it as a system; it publishes itself and its Selection as engine services at its first frame:
//   UiSystem ui;
//   engine.add_system(ui);
#include <cstdint>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/selection.h"

namespace engine {

class UiSystem : public EngineSystem {
 public:
  UiSystem() = default;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void begin_frame(Engine& engine) override;
  void dispatch_pointer(Scene& scene) override;

  Selection& selection() { return selection_; }
  const Selection& selection() const { return selection_; }
  // This frame's pointer position in world units.
  Vec2 pointer_world() const { return pointer_world_; }
  // Forgets the pending press, so that its release clicks nothing (a drag took it over).
  void cancel_press() { pressed_serial_ = 0; }

 private:
  void press(Scene& scene, Vec2 world);
  void release(Scene& scene, Vec2 world);

  Selection selection_;
  Vec2 pointer_world_;
  std::uint64_t next_serial_ = 0;
  std::uint64_t pressed_serial_ = 0;  // 0: no press pending
  Engine* engine_ = nullptr;
  // Lets the scene-load listener, which the engine keeps, know whether this system still exists.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
