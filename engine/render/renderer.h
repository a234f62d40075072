#pragma once
// What a drawing backend implements: draw a sorted list, mapping world to screen through the camera
// (nullptr: the default camera at the origin, orthographic size 540).
namespace engine {

class DrawList;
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
  // The list of a scene about to start, drawn through its camera: what it will need (its pictures
  // at their sizes) may be made ready meanwhile, off the main thread, without drawing anything.
  virtual void prefetch(const DrawList& /*list*/, const Camera* /*camera*/) {}
  // A frame has passed without render(): the picture last drawn still shows.
  virtual void unchanged_frame() {}
};

}  // namespace engine
