/*
 * Converts pointer positions between spaces: window to output by scale alone, output to and from
 * the reference picture by the letterbox's offset and scale.
 */
#include "platform/sdl/pointer_mapping.h"

#include "engine/render/camera.h"

namespace engine {

Vec2 window_to_output(Vec2 window_point, Vec2 window_size, Vec2 output_size) {
  // An axis without a size keeps its coordinate unscaled instead of dividing by zero.
  const float sx = window_size.x > 0 ? output_size.x / window_size.x : 1.0f;
  const float sy = window_size.y > 0 ? output_size.y / window_size.y : 1.0f;
  return {window_point.x * sx, window_point.y * sy};
}

Vec2 reference_to_output(Vec2 reference, Vec2 output_size) {
  const Rect box = Camera::letterbox(output_size, Camera::kAspect);
  return {box.x + reference.x * box.w / kReferencePicture.x, box.y + reference.y * box.h / kReferencePicture.y};
}

Vec2 output_to_reference(Vec2 output, Vec2 output_size) {
  const Rect box = Camera::letterbox(output_size, Camera::kAspect);
  // An empty picture has no inverse, so the answer is its centre, (960, 540).
  if (box.w <= 0 || box.h <= 0) return kReferencePicture / 2;
  return {(output.x - box.x) * kReferencePicture.x / box.w, (output.y - box.y) * kReferencePicture.y / box.h};
}

}  // namespace engine
