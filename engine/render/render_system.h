#pragma once
// Step 9 of the frame: builds the scene's draw list and, when the picture it describes differs from
// the one last drawn, hands it to the renderer, if one is set (headless runs have none), telling it
// first when the scene is another than last time, and asks the display to present the new picture.
// A frame whose list looks like the last one draws and presents nothing: a still screen costs no
// drawing at all, while its frame still runs for the game's logic. The last list stays readable for
// tests and the headless harness.
#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/data/asset.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer;
class Display;
class Sprite;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(Renderer* renderer = nullptr) : renderer_(renderer) {}

  Renderer* renderer() const { return renderer_; }
  // A new renderer has drawn nothing yet: its first frame is a scene's first for it.
  void set_renderer(Renderer* r) {
    renderer_ = r;
    invalid_ = true;
    scene_serial_ = 0;
  }
  const DrawList& last_list() const { return shown_; }

  // Whether the last frame drew a new picture.
  bool drew() const { return drew_; }
  // Pictures drawn since the start.
  std::uint64_t frames_drawn() const { return frames_drawn_; }
  // The next frame draws whatever its list (the window was shown again, its contents were lost).
  void invalidate() { invalid_ = true; }
  // Draws the last list again now, for a backend whose picture cannot be read back once presented
  // (a screenshot of a frame that drew nothing). Presents nothing.
  void redraw(Scene& scene);

  // A scene built ahead of its load, with the pictures it uses: the renderer makes them ready, those
  // of its first frame at the sizes they are drawn at, first.
  void prefetch(Scene& scene, const std::vector<AssetRef<Sprite>>& pictures);

  void begin_frame(Engine& engine) override { engine_ = &engine; }
  void draw(Scene& scene) override;

 private:
  // What else decides the picture besides the list: the main camera's view.
  struct View {
    bool camera = false;
    Vec2 center;
    float size = 0;
    bool operator==(const View&) const = default;
  };
  static View view_of(Scene& scene);

  Renderer* renderer_;
  Engine* engine_ = nullptr;
  DrawList building_;  // this frame's list while it is built
  DrawList shown_;     // the list last built, which is the picture last drawn
  View shown_view_;
  bool invalid_ = true;
  bool drew_ = false;
  std::uint64_t frames_drawn_ = 0;
  std::uint64_t scene_serial_ = 0;  // of the scene last drawn; serials start at 1
};

}  // namespace engine
