#include "engine/data/yaml/yaml_file.h"

#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace engine {

YamlFile::Result YamlFile::parse(const std::filesystem::path& file, const std::string& label, YAML::Node& root,
                                 std::string& problem, LoadErrors& errors) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "not found";
    return Result::Missing;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) {
    problem = "cannot read the file";
    return Result::Unreachable;
  }
  try {
    std::vector<YAML::Node> docs = YAML::LoadAll(text.str());
    if (docs.size() > 1) {
      errors.add(label, docs[1].Mark(), "a content file holds one YAML document");
      return Result::Malformed;
    }
    root = docs.empty() ? YAML::Node() : docs.front();
    return Result::Ok;
  } catch (const YAML::Exception& e) {
    errors.add(label, e.mark, e.msg);
  } catch (const std::exception& e) {
    errors.add(label, e.what());
  }
  return Result::Malformed;
}

YamlFile::Result YamlFile::read(const AssetStore& store, const std::string& content_path, YAML::Node& root,
                                std::filesystem::path& file, std::string& problem, LoadErrors& errors) {
  if (!store.resolve(content_path, file, problem)) return Result::Unreachable;
  return parse(file, content_path, root, problem, errors);
}

}  // namespace engine
