/*
 * Reads one content file into a YamlNode, sorting failures by who reports them. read() resolves a
 * content path through the store and passes the resulting file to parse(), which checks it, loads
 * it whole and runs the YamlParser. Missing and Unreachable leave the report to the caller, while
 * Malformed is already in errors.
 */
#include "engine/data/yaml/yaml_file.h"

#include <system_error>

#include "engine/data/whole_file.h"
#include "engine/data/yaml/yaml_parser.h"

namespace engine {

YamlFile::Result YamlFile::parse(const std::filesystem::path& file, const std::string& label, YamlNode& root,
                                 std::string& problem, LoadErrors& errors) {
  std::error_code ec;
  // With an error code the check does not throw; a directory or a failed query counts as missing
  // too.
  if (!std::filesystem::is_regular_file(file, ec)) {
    problem = "not found";
    return Result::Missing;
  }
  std::string content;
  if (!read_whole_file(file, max_file_bytes, content, problem)) return Result::Unreachable;
  YamlParser parser(content);
  // Text without a document is not an error: root becomes undefined and the result is Ok.
  if (!parser.next(root)) root = YamlNode();
  YamlNode second;
  // Asking for a second document also reads the rest of the text, so a syntax error after the
  // first one is found.
  if (!parser.failed() && parser.next(second)) {
    errors.add(label, second.mark(), "a content file holds one YAML document");
    return Result::Malformed;
  }
  if (!parser.failed()) return Result::Ok;
  errors.add(label, parser.error().mark, parser.error().message);
  return Result::Malformed;
}

bool YamlFile::parse_reported(const std::filesystem::path& file, const std::string& label, YamlNode& root,
                              LoadErrors& errors) {
  std::string problem;
  const Result r = parse(file, label, root, problem, errors);
  if (r == Result::Missing || r == Result::Unreachable) errors.add(label, problem);
  return r == Result::Ok;
}

YamlFile::Result YamlFile::read(const AssetStore& store, const std::string& content_path, YamlNode& root,
                                std::filesystem::path& file, std::string& problem, LoadErrors& errors) {
  if (!store.resolve(content_path, file, problem)) return Result::Unreachable;
  return parse(file, content_path, root, problem, errors);
}

}  // namespace engine
