/*
 * Carries one document through its stages in order: the whole source is read into memory, parsed
 * into blocks, drawn into a temporary file, and that file is renamed over the output. Parsing
 * comes before the first change on disk, so a markup error leaves not even a new folder behind.
 */
#include "tools/documents/document_file.h"

#include <fstream>
#include <iterator>
#include <string>

#include "tools/documents/document_error.h"
#include "tools/documents/markup.h"

namespace engine::docs {

int make_document(const std::filesystem::path& source, const std::filesystem::path& output,
                  const DocumentSettings& settings) {
  const std::string source_name = source.string();
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    throw DocumentError(source_name, 0, "cannot read the source text");
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::vector<Block> blocks = parse_markup(text, source_name);

  std::error_code error;
  if (output.has_parent_path()) {
    std::filesystem::create_directories(output.parent_path(), error);
    if (error) {
      throw DocumentError(output.parent_path().string(), 0, "cannot create the folder: " + error.message());
    }
  }
  std::filesystem::path temporary = output;
  temporary += ".tmp";
  int pages = 0;
  try {
    pages = write_pdf(blocks, source_name, settings, temporary);
  } catch (...) {
    std::filesystem::remove(temporary, error);
    throw;
  }
  std::filesystem::rename(temporary, output, error);
  if (error) {
    // Copied before the removal below, which reuses `error` and would overwrite the reason the
    // rename failed.
    const std::string why = error.message();
    std::filesystem::remove(temporary, error);
    throw DocumentError(output.string(), 0, "cannot replace the file: " + why);
  }
  return pages;
}

}  // namespace engine::docs
