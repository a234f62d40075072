#pragma once
// Animation clips from YAML (content/clips/*.yaml, asset kind "clip"):
//
//   clip: OshibkaAnim             # the clip's name (default: the file's stem)
//   length: 0.5                   # seconds; default: the last key or event time
//   wrap: once                    # once | loop | ping_pong | clamp_forever
//   curves:
//     - path: Bar                 # child path from the animated object; default "" (itself)
//       property: color.a         # position.x/y, scale.x/y, rotation, color.r/g/b/a, group.alpha,
//                                 # active, sprite
//       interpolation: linear     # linear (default) | constant | smooth
//       keys: [[0, 1], [0.25, 0.5], [0.5, 0]]     # [time, value], times strictly ascending
//     - property: sprite
//       keys: [[0, pictures/a.svg], [0.2, pictures/b.svg]]   # values are pictures
//   events:                       # times never going back
//     - {time: 0.1, call: Oshibka}
//     - {time: 0.3, call: SetLevel, arg: 3}    # arg as in calls: int, float or string
//
// An `active` key's value is true / false or a number (on above 0.5). Position keys stay within
// 1000000 units either way and scale keys within 10000 (field_range.h).
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/data/asset_store.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/yaml_node.h"

namespace engine {

class ClipLoader {
 public:
  explicit ClipLoader(AssetStore& store) : store_(store) {}

  // The clip in a file (label names it in error lines); nullptr when it has any problem.
  std::shared_ptr<AnimationClip> load_file(const std::filesystem::path& file, const std::string& label,
                                           LoadErrors& errors);
  // The clip a parsed document describes; nullptr when it has any problem.
  std::shared_ptr<AnimationClip> build(const YamlNode& root, const std::string& label, LoadErrors& errors);

 private:
  AssetStore& store_;
};

}  // namespace engine
