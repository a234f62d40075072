#pragma once
// Reads YAML text into YamlNode trees (yaml_node.h), one document at a time.
//
// The text is read by libyaml's event parser; the tree is built without recursion, so nesting costs
// heap, never stack. A problem stops the parse: a syntax error (libyaml's own words, at its
// position), an alias whose anchor was not defined before it, or collections nested deeper than
// kMaxDepth (real content stays far below; runaway nesting would only make libyaml slow).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/yaml/yaml_node.h"

namespace engine {

class YamlParser {
 public:
  static constexpr std::size_t kMaxDepth = 1000;

  struct Error {
    std::string message;
    YamlMark mark;
  };

  // The text must outlive the parser (it is read as it goes).
  explicit YamlParser(std::string_view text);
  ~YamlParser();
  YamlParser(const YamlParser&) = delete;
  YamlParser& operator=(const YamlParser&) = delete;

  // Reads the next document into root. False at the end of the text, or on a problem (then failed()
  // and error() say what and where); nothing further is read after a problem.
  bool next(YamlNode& root);
  bool failed() const { return failed_; }
  const Error& error() const { return error_; }

 private:
  struct State;

  std::unique_ptr<State> state_;
  bool failed_ = false;
  bool done_ = false;
  Error error_;
};

}  // namespace engine
