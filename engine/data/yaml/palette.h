#pragma once
// The named colours of a content folder. Its palette file, palette.yaml at the top of the folder,
// maps names to colours:
//
//   ink: "#2B3A55"                # any form a colour field takes (yaml_values.h)
//   clear: [1, 1, 1, 0]
//   text: ink                     # or a name written above it
//
// and a colour field may then write a name instead of the colour:  _color: ink
//
// Names are letters, digits and '_', starting with a letter. A folder without the file has an empty
// palette. Each scene or prefab load reads the file again, so a broken palette fails every load.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/asset_store.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/yaml_node.h"

namespace engine {

class Palette {
 public:
  static constexpr const char* kFile = "palette.yaml";

  // The palette of the store's content folder. Its problems go to errors; the colours that read are
  // kept.
  static Palette read(const AssetStore& store, LoadErrors& errors);
  // The palette a parsed palette file describes.
  static Palette parse(const YamlNode& root, LoadErrors& errors);

  static bool is_name(std::string_view text);
  // nullptr when the palette has no colour of that name.
  const Color* find(std::string_view name) const;
  // Why name gives no colour, listing the names there are.
  std::string missing(std::string_view name) const;

 private:
  enum class File { None, Unreadable, Read };

  std::vector<std::pair<std::string, Color>> colours_;  // in the order written
  File file_ = File::None;
};

}  // namespace engine
