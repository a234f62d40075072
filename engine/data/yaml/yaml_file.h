#pragma once
// Reading one content file as a YAML document. Problems reaching the file are returned for the
// caller to report where the file was named; problems inside it are reported with their positions.
// Content paths go through AssetStore::resolve, so a file outside the content folder is never read.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/data/asset_store.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/yaml_node.h"

namespace engine {

class YamlFile {
 public:
  // The largest content file (a prefab) takes 17 KB.
  static constexpr std::uintmax_t max_file_bytes = 8u << 20;

  enum class Result {
    Ok,
    Missing,      // no such file
    Unreachable,  // refused (outside the content folder) or unreadable: `problem` says why
    Malformed,    // not YAML, or more than one document: already reported with its position
  };

  // label is the name error lines give the file (its content path).
  static Result parse(const std::filesystem::path& file, const std::string& label, YamlNode& root,
                      std::string& problem, LoadErrors& errors);
  // parse, with a problem reaching the file reported under label too; true when the document is read.
  static bool parse_reported(const std::filesystem::path& file, const std::string& label, YamlNode& root,
                             LoadErrors& errors);
  static Result read(const AssetStore& store, const std::string& content_path, YamlNode& root,
                     std::filesystem::path& file, std::string& problem, LoadErrors& errors);
};

}  // namespace engine
