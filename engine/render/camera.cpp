/*
 * Converts between world units and screen pixels at a fixed aspect, and finds the camera a scene
 * is viewed through. Both directions use the same scale and the same picture midpoint, so they
 * undo each other as long as the scale is not zero. The main_ functions choose the view and, where
 * no screen size is passed, ask the engine for one before calling the same mappings.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/display.h"

namespace engine {

Vec2 Camera::center() const { return object().world_position(); }

Rect Camera::letterbox(Vec2 screen_px, float aspect) {
  const float w = screen_px.x > 0 ? screen_px.x : 0;
  const float h = screen_px.y > 0 ? screen_px.y : 0;
  // The empty rect still sits at the middle of the screen, so its height yields a scale of zero
  // while its centre stays usable.
  if (w == 0 || h == 0 || !(aspect > 0)) return {w / 2, h / 2, 0, 0};
  if (w > h * aspect) {
    // Wider than the picture: bars left and right.
    const float vw = h * aspect;
    // A 2000 x 900 screen at 16:9 gives a picture 1600 wide, with a bar of 200 on each side.
    return {(w - vw) / 2, 0, vw, h};
  }
  const float vh = w / aspect;
  return {0, (h - vh) / 2, w, vh};
}

float Camera::scale_of(float orthographic_size, Vec2 screen_px) {
  if (!(orthographic_size > 0)) return 0;
  // The orthographic size is half the visible height, hence the 2. A picture 1080 pixels high
  // shows size 540 at 1 pixel per unit and size 270 at 2.
  return letterbox(screen_px, kAspect).h / (2 * orthographic_size);
}

Vec2 Camera::map_screen_to_world(Vec2 center, float orthographic_size, Vec2 screen_px, Vec2 screen_size) {
  const float scale = scale_of(orthographic_size, screen_size);
  if (scale == 0) return center;
  const Vec2 mid = letterbox(screen_size, kAspect).center();
  // The y term is subtracted because screen y runs down and world y runs up. On a 1920 x 1080
  // screen with size 540 centred on the origin, pixel (960, 0) maps to (0, 540).
  return {center.x + (screen_px.x - mid.x) / scale, center.y - (screen_px.y - mid.y) / scale};
}

Vec2 Camera::map_world_to_screen(Vec2 center, float orthographic_size, Vec2 world, Vec2 screen_size) {
  const float scale = scale_of(orthographic_size, screen_size);
  const Vec2 mid = letterbox(screen_size, kAspect).center();
  // No check for a zero scale is needed here, since multiplying by it leaves just the midpoint.
  return {mid.x + (world.x - center.x) * scale, mid.y - (world.y - center.y) * scale};
}

Rect Camera::view_of(Vec2 center, float orthographic_size) {
  // h and w are half extents, so size 540 gives a view of 1920 x 1080 units.
  const float h = orthographic_size > 0 ? orthographic_size : 0;
  const float w = h * kAspect;
  return {center.x - w, center.y - h, 2 * w, 2 * h};
}

Camera* Camera::main(Scene& scene) {
  // Asked several times a frame; the answer only changes with the hierarchy (enabled flags included).
  static std::uint64_t cached_scene = 0, cached_version = 0;
  // One slot serves all scenes, so asking about two scenes in turn walks the hierarchy each time.
  // The pointer is returned only while serial and version both match, and a null result is
  // remembered as well.
  static Camera* cached = nullptr;
  if (cached_scene == scene.serial() && cached_version == scene.hierarchy_version()) return cached;
  Camera* found = nullptr;
  scene.visit([&](SceneObject& o) {
    // Once a camera is found, objects still visited are turned away at once, so a later one cannot
    // replace the first.
    if (found || !o.active_in_hierarchy()) return false;
    for (Camera* c : o.get_components<Camera>())
      if (c->enabled()) {
        found = c;
        break;
      }
    return !found;
  });
  cached_scene = scene.serial();
  cached_version = scene.hierarchy_version();
  cached = found;
  return found;
}

Vec2 Camera::main_screen_to_world(Scene& scene, Vec2 screen_px, Vec2 screen_size) {
  if (const Camera* c = main(scene)) return c->screen_to_world(screen_px, screen_size);
  return default_screen_to_world(screen_px, screen_size);
}

Vec2 Camera::main_world_to_screen(Scene& scene, Vec2 world, Vec2 screen_size) {
  if (const Camera* c = main(scene)) return c->world_to_screen(world, screen_size);
  return default_world_to_screen(world, screen_size);
}

Vec2 Camera::main_screen_to_world(Scene& scene, Vec2 screen_px) {
  return main_screen_to_world(scene, screen_px, screen_size(scene.engine()));
}

Vec2 Camera::main_world_to_screen(Scene& scene, Vec2 world) {
  return main_world_to_screen(scene, world, screen_size(scene.engine()));
}

Vec2 Camera::screen_size(const Engine& engine) {
  if (const Display* d = engine.find_service<Display>()) return d->screen_size();
  return {1920, 1080};
}

void Camera::reflect(TypeBuilder<Camera>& t) {
  // A view under a unit high magnifies past anything a picture can show.
  t.field("_orthographicSize", &Camera::_orthographicSize, kDefaultOrthographicSize)
      .range({1, FieldRange::kMaxUnits});
}

}  // namespace engine
