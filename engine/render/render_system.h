#pragma once
// Step 9 of the frame: builds the scene's draw list and hands it to the renderer, if one is set
// (headless runs have none), telling it first when the scene is another than last time. The last
// list stays readable for tests and the headless harness.
#include <cstdint>

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Renderer* renderer = nullptr) : renderer_(renderer) {}

  Renderer* renderer() const { return renderer_; }
  void set_renderer(Renderer* r) { renderer_ = r; }
  const DrawList& last_list() const { return list_; }

  void draw(Scene& scene) override;

 private:
  Renderer* renderer_;
  DrawList list_;
  std::uint64_t scene_serial_ = 0;  // of the scene last drawn; serials start at 1
};

}  // namespace engine
