#pragma once
// The three pixel spaces a pointer position passes through:
// - window coordinates, as SDL reports mouse positions (on HiDPI screens fewer than the pixels);
// - output pixels, the renderer's drawable (what the engine's Input and Display speak);
// - the reference picture of replay files: 1920 x 1080 over the letterboxed 16:9 picture,
//   origin top left, y down, whatever the window's size.
#include "engine/core/math.h"

namespace engine {

inline constexpr Vec2 kReferencePicture{1920.0f, 1080.0f};

// Scales window coordinates to output pixels (they differ on HiDPI screens).
Vec2 window_to_output(Vec2 window_point, Vec2 window_size, Vec2 output_size);
// A point of the reference picture to output pixels through the letterbox of an output of that size.
Vec2 reference_to_output(Vec2 reference, Vec2 output_size);
// The inverse: output pixels to the reference picture (points in the bars fall outside 0..1920).
Vec2 output_to_reference(Vec2 output, Vec2 output_size);

}  // namespace engine
