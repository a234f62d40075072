#include "engine/render/render_system.h"

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderSystem::draw(Scene& scene) {
  build_draw_list(scene, list_);
  if (!renderer_) return;
  if (scene.serial() != scene_serial_) {
    scene_serial_ = scene.serial();
    renderer_->scene_started();
  }
  renderer_->render(list_, Camera::main(scene));
}

}  // namespace engine
