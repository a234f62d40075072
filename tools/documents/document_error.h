#pragma once
// The one error the document tool reports: what went wrong, and where in which file.
#include <stdexcept>
#include <string>

namespace engine::docs {

class DocumentError : public std::runtime_error {
public:
  // `line` 0 names the file alone (a font or a source that cannot be read at all).
  DocumentError(const std::string& file, int line, const std::string& message);

  const std::string& file() const { return file_; }
  int line() const { return line_; }

private:
  std::string file_;
  int line_;
};

}  // namespace engine::docs
