/*
 * Builds the what() text as "file:line: message", or "file: message" when the line is not
 * positive, and keeps file and line separately for callers.
 */
#include "tools/documents/document_error.h"

namespace engine::docs {

namespace {

std::string located(const std::string& file, int line, const std::string& message) {
  std::string where = file;
  if (line > 0) {
    where += ':';
    where += std::to_string(line);
  }
  return where + ": " + message;
}

}  // namespace

DocumentError::DocumentError(const std::string& file, int line, const std::string& message)
    : std::runtime_error(located(file, line, message)), file_(file), line_(line) {}

}  // namespace engine::docs
