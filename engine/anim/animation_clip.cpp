#include "engine/anim/animation_clip.h"

namespace engine {

// The names clip files use; the order matches the enums.
std::vector<std::string> enum_names(WrapMode) { return {"once", "loop", "ping_pong", "clamp_forever"}; }

std::vector<std::string> enum_names(CurveProperty) {
  return {"position.x", "position.y", "scale.x", "scale.y", "rotation", "color.r",
          "color.g",    "color.b",    "color.a", "group.alpha", "active", "sprite"};
}

std::vector<std::string> enum_names(Interpolation) { return {"linear", "constant", "smooth"}; }

}  // namespace engine
