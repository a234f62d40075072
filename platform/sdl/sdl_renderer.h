#pragma once
// Draws the engine's draw list with SDL_Renderer. The camera's 16:9 view is letterboxed into the
// renderer's output (its size in real pixels, so HiDPI screens are drawn at full resolution); the
// bars stay black and nothing is drawn into them. Everything is alpha-blended (opaque fills are
// simply copied, which comes to the same).
//
// - Quads: the picture's region through SDL_RenderGeometry onto the item's four corners (rotation
//   and mirroring come through), tinted by the item's colour; without a picture, a filled quad of
//   the colour. SVG pictures are rasterized for the sizes they are drawn at (texture_cache.h). When
//   SDL's software renderer draws, a turned picture is one rotated copy instead (see copy_turned).
// - Text: each line rendered in the item's colour at its on-screen pixel size, with the same TTF
//   font the layout measured, stretched to the width the layout measured for it (text_cache.h) and
//   placed with its box's top-left corner at the line's origin: at every window size a line fills
//   the very box the layout gave it. Text
//   larger than kMaxTextPixels, or lines wider than kMaxTextWidth, are left out: no screen shows
//   them, and their pictures would take gigabytes.
// - Meshes: triangles with their vertex colours.
// - Clipping: an item's world clip becomes the renderer's clip rect (within the letterbox).
// - Whatever a scene holds, no coordinate reaches an int out of its range: clips and plain fills
//   are cut to the letterbox first, items with a corner that is not finite are left out, and so
//   are triangles far beyond the screen when SDL's software renderer draws them itself (our
//   compositor and the GPU renderers clip them).
//
// On SDL's software renderer of a window whose surface has 32-bit pixels, the frame is drawn into
// that surface by our own compositor (soft_compositor.h) rather than through SDL's blitters, which
// blend on one thread a pixel at a time: the same items in the same colours (to a rounding),
// several times faster; triangle edges (turned pictures, lines) follow their exact corners at pixel
// centres, as GPUs draw them. Pictures are then kept as pixels rather than SDL textures.
//
// render() clears and draws; presenting is the caller's. save_screenshot() reads back what render()
// drew, so call it before presenting. Destroy this object before the SDL_Renderer it draws with.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "platform/sdl/draw_problems.h"
#include "platform/sdl/soft_compositor.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/texture_cache.h"

namespace engine {

class AssetStore;
class TtfFontMetrics;
struct DrawItem;
class Sprite;

class SdlRenderer : public Renderer {
 public:
  // Text is drawn up to this pixel size, in lines up to this many pixels wide.
  static constexpr float kMaxTextPixels = 4096;
  static constexpr float kMaxTextWidth = 16384;

  SdlRenderer(SDL_Renderer* renderer, AssetStore& assets, TtfFontMetrics& fonts);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void render(const DrawList& list, const Camera* camera) override;
  // Pictures and lines of text that the new scene does not draw soon are released.
  void scene_started() override;
  bool needs_redraw() const override;
  // Starts rasterizing the first frame's pictures at the sizes it draws them at, then the other
  // pictures at their natural sizes (texture_cache.h).
  void prefetch(const DrawList& first_frame, const std::vector<AssetRef<Sprite>>& pictures,
                const Camera* camera) override;
  void unchanged_frame() override {
    pictures_.idle_frame();
    texts_.idle_frame();
  }
  // The current frame's pixels to a PNG file; false with the reason otherwise.
  bool save_screenshot(const std::string& png_file, std::string& error);

  // Problems met while drawing, each once (also logged through SDL).
  const std::vector<std::string>& problems() const { return problems_.messages(); }
  TextureCache& pictures() { return pictures_; }
  TextCache& texts() { return texts_; }
  // Whether frames are drawn by our own compositor (see above).
  bool composites() const { return compositor_ != nullptr; }

 private:
  // World to output pixels for one frame.
  struct Mapping {
    Vec2 origin;      // where the world's origin lands
    float scale = 0;  // output pixels per world unit
    Vec2 apply(Vec2 w) const { return {origin.x + w.x * scale, origin.y - w.y * scale}; }
  };

  // Sets this frame's letterbox and mapping for a camera; false when nothing can show through it.
  bool map_through(const Camera* camera, Vec2 screen);
  // Screen pixels per texture pixel of a picture's region drawn onto the corners (bottom-left,
  // bottom-right, top-right, top-left), which an upright picture snaps to whole pixels.
  static float picture_scale(SDL_FPoint (&corners)[4], const Rect& region);
  // The window surface the software renderer draws into, when our compositor can draw there too.
  static SDL_Surface* compositor_target(SDL_Renderer* renderer);
  // Sets the clip for an item; false when nothing of it can show.
  bool clip_to(const DrawItem& item);
  void draw_quad(const DrawItem& item);
  void draw_text(const DrawItem& item);
  void draw_mesh(const DrawItem& item);
  // An upright quad within a pixel of a texture's size (its region's) takes exactly that size, so
  // that it is a plain copy rather than a stretch.
  static void fit_to_texture(SDL_Vertex (&v)[4], float width, float height);
  // On the software renderer, a turned picture as one rotated copy: its triangle sampler is both
  // slower and coarser. False when the quad is not a rectangle.
  bool copy_turned(SDL_Texture* texture, const Sprite& sprite, const SDL_Vertex (&v)[4], SDL_Color color);
  // Opaque fills need no blending, which the software renderer does pixel by pixel.
  void set_blend(SDL_BlendMode mode);
  // Drawing through the compositor when there is one, else through SDL_Renderer.
  // Fills between the edges, screen pixels from the top left.
  void fill(float x0, float y0, float x1, float y1, SDL_Color color);
  void geometry(const CachedTexture* texture, const SDL_Vertex* v, int n, const int* indices, int count);
  bool visible(float x0, float y0, float x1, float y1) const;

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::unique_ptr<SoftCompositor> compositor_;
  DrawProblems problems_;
  TextureCache pictures_;
  TextCache texts_;

  SDL_Point drawn_size_{0, 0};  // the output's size when last drawn
  Rect viewport_;  // this frame's letterbox, in output pixels
  Mapping map_;
  SDL_Rect clip_{};       // the clip rect in force
  bool clip_set_ = false;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;  // the draw blend mode in force
  std::vector<SDL_Vertex> vertices_;  // reused for meshes
};

}  // namespace engine
