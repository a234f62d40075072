#pragma once
// The orthographic camera. The world and the UI share one space (1920 x 1080 units, origin at the
// centre, y up); the camera shows 2 * orthographic size units of height around its object's world
// position, always at 16:9, letterboxed inside whatever window it is shown in. Screen pixels have
// their origin at the window's top-left corner and y down. The object's rotation and scale do not
// affect the view.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"

namespace engine {

class Engine;
class Scene;

class Camera : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = Camera;
  Camera() { join_family(family); }

  static constexpr float kAspect = 16.0f / 9.0f;
  static constexpr float kDefaultOrthographicSize = 540.0f;

  float orthographic_size() const { return _orthographicSize; }
  void set_orthographic_size(float s) { _orthographicSize = s; }
  float aspect() const { return kAspect; }
  // The world position at the centre of the view.
  Vec2 center() const;
  // The world rectangle the camera shows.
  Rect world_view() const { return view_of(center(), _orthographicSize); }

  // The largest rect of the given aspect centred in a screen, in pixels (origin top left).
  static Rect letterbox(Vec2 screen_px, float aspect);
  // Where the camera's picture goes in a screen of that size.
  Rect viewport(Vec2 screen_px) const { return letterbox(screen_px, kAspect); }
  // Screen pixels per world unit.
  float pixels_per_unit(Vec2 screen_px) const { return scale_of(_orthographicSize, screen_px); }
  Vec2 screen_to_world(Vec2 screen_px, Vec2 screen_size) const {
    return map_screen_to_world(center(), _orthographicSize, screen_px, screen_size);
  }
  Vec2 world_to_screen(Vec2 world, Vec2 screen_size) const {
    return map_world_to_screen(center(), _orthographicSize, world, screen_size);
  }

  // The first enabled camera on an active object, in hierarchy pre-order, or nullptr.
  static Camera* main(Scene& scene);

  // The mapping without a camera object: a camera at the origin with the default size.
  static Vec2 default_screen_to_world(Vec2 screen_px, Vec2 screen_size) {
    return map_screen_to_world({}, kDefaultOrthographicSize, screen_px, screen_size);
  }
  static Vec2 default_world_to_screen(Vec2 world, Vec2 screen_size) {
    return map_world_to_screen({}, kDefaultOrthographicSize, world, screen_size);
  }
  // Through the scene's main camera, or the default mapping when it has none.
  static Vec2 main_screen_to_world(Scene& scene, Vec2 screen_px, Vec2 screen_size);
  static Vec2 main_world_to_screen(Scene& scene, Vec2 world, Vec2 screen_size);
  // The same for the screen of the scene's engine.
  static Vec2 main_screen_to_world(Scene& scene, Vec2 screen_px);
  static Vec2 main_world_to_screen(Scene& scene, Vec2 world);

  // The size of the screen the engine shows its picture on, from its Display service; without one
  // (headless runs that set none) the design size 1920 x 1080.
  static Vec2 screen_size(const Engine& engine);

  // The mapping for any view centre and size. A screen or size of zero maps everything to the view's
  // centre rather than to infinities.
  static Vec2 map_screen_to_world(Vec2 center, float orthographic_size, Vec2 screen_px, Vec2 screen_size);
  static Vec2 map_world_to_screen(Vec2 center, float orthographic_size, Vec2 world, Vec2 screen_size);
  static Rect view_of(Vec2 center, float orthographic_size);

  static void reflect(TypeBuilder<Camera>& t);

 private:
  static float scale_of(float orthographic_size, Vec2 screen_px);

  float _orthographicSize = kDefaultOrthographicSize;
};

}  // namespace engine
