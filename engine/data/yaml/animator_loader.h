#pragma once
// Animator state machines from YAML (content/animators/*.yaml, asset kind "animator"):
//
//   animator: LevelChanger        # the name (default: the file's stem)
//   default: FadeIn               # required: the state it starts in
//   states:                       # names unique; "any" is reserved
//     - {name: FadeIn, clip: clips/fade_in.yaml}
//     - {name: Idle}              # no clip: the state holds still
//     - {name: FadeOut, clip: clips/fade_out.yaml, speed: 1}   # speed >= 0, default 1
//   transitions:
//     - {from: FadeIn, to: Idle}                  # no trigger: taken when FadeIn's clip ends
//     - {from: any, to: FadeOut, trigger: FadeOut}  # from any state; needs a trigger
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/data/asset_store.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/yaml_node.h"

namespace engine {

class AnimatorLoader {
 public:
  explicit AnimatorLoader(AssetStore& store) : store_(store) {}

  // The animator in a file (label names it in error lines); nullptr when it has any problem.
  std::shared_ptr<AnimatorController> load_file(const std::filesystem::path& file, const std::string& label,
                                                LoadErrors& errors);
  std::shared_ptr<AnimatorController> build(const YamlNode& root, const std::string& label, LoadErrors& errors);

 private:
  AssetStore& store_;
};

}  // namespace engine
