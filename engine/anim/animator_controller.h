#pragma once
// The state machine of an animator as data (content/animators/*.yaml): states that play clips and
// transitions taken on a trigger or when the state's clip ends.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/data/asset.h"

namespace engine {

struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;  // may be empty: the state holds still
  float speed = 1;
};

struct AnimatorTransition {
  std::string from;     // a state name, or "any"
  std::string to;
  std::string trigger;  // taken when this trigger is set; empty: taken when the clip ends
};

class AnimatorController : public Asset {
 public:
  static constexpr const char* asset_kind = "animator";

  std::string name;
  std::string default_state;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  // The clips of its states.
  void visit_parts(const std::function<void(const std::shared_ptr<const Asset>&)>& visit) const override {
    for (const AnimatorState& s : states)
      if (s.clip) visit(s.clip);
  }

  const AnimatorState* state(const std::string& n) const {
    for (const auto& s : states)
      if (s.name == n) return &s;
    return nullptr;
  }
};

}  // namespace engine
