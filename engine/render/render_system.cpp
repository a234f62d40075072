/*
 * Turns a scene into a draw list each frame and calls the renderer only when something visible may
 * have changed. draw() builds into one list, compares it with the previous one and swaps the two.
 * The remembered view and scene serial cover changes the list alone does not show.
 */
#include "engine/render/render_system.h"

#include <utility>

#include "engine/core/scene.h"
#include "engine/io/display.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/renderer.h"

namespace engine {

RenderSystem::View RenderSystem::view_of(Scene& scene) {
  const Camera* camera = Camera::main(scene);
  if (!camera) return {};
  return {true, camera->center(), camera->orthographic_size()};
}

void RenderSystem::draw(Scene& scene) {
  build_draw_list(scene, building_);
  const View view = view_of(scene);
  // Read before the serial is updated below. set_renderer() zeroes it, so a new renderer gets
  // scene_started() too.
  const bool other_scene = scene.serial() != scene_serial_;
  drew_ = invalid_ || other_scene || view != shown_view_ || !building_.looks_like(shown_) ||
          (renderer_ && renderer_->needs_redraw());
  // Both lists keep their buffers: the one shown last is built into next time.
  std::swap(building_, shown_);
  if (!drew_) {
    if (renderer_) renderer_->unchanged_frame();
    return;
  }
  shown_view_ = view;
  invalid_ = false;
  scene_serial_ = scene.serial();
  ++frames_drawn_;
  if (renderer_) {
    if (other_scene) renderer_->scene_started();
    renderer_->render(shown_, Camera::main(scene));
  }
  if (Display* display = engine_ ? engine_->find_service<Display>() : nullptr) display->present();
}

void RenderSystem::prefetch(Scene& scene, const std::vector<AssetRef<Sprite>>& pictures) {
  if (!renderer_) return;
  // A local list, so preparing another scene leaves shown_, and the next draw()'s comparison,
  // alone.
  DrawList first_frame;
  build_draw_list(scene, first_frame);
  renderer_->prefetch(first_frame, pictures, Camera::main(scene));
}

void RenderSystem::redraw(Scene& scene) {
  if (renderer_) renderer_->render(shown_, Camera::main(scene));
}

}  // namespace engine
