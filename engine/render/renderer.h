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
};

}  // namespace engine
