#pragma once
// What a drawing backend implements: draw a sorted list, mapping world to screen through the camera
// (nullptr: the default camera at the origin, orthographic size 540).
#include <vector>

#include "engine/data/asset.h"

namespace engine {

class DrawList;
class Sprite;
class Camera;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void render(const DrawList& list, const Camera* camera) = 0;
  // Another scene is drawn from the next render() on: what only the scenes before it drew may go.
  virtual void scene_started() {}
  // Whether the picture shown is out of date although the list has not changed: the output has
  // another size, or pictures the last frame had to leave out are ready now.
  virtual bool needs_redraw() const { return false; }
  // A scene about to start: the list of its first frame drawn through its camera, and every picture
  // it uses (shown later, or set by its code). What it will need may be made ready meanwhile, off
  // the main thread, without drawing anything; what the scene before it made ready and never
  // drew may go.
  virtual void prefetch(const DrawList& /*first_frame*/, const std::vector<AssetRef<Sprite>>& /*pictures*/,
                        const Camera* /*camera*/) {}
  // A frame has passed without render(): the picture last drawn still shows.
  virtual void unchanged_frame() {}
};

}  // namespace engine
