#pragma once
// One document from its source text to its PDF.
#include <filesystem>

#include "tools/documents/page_layout.h"

namespace engine::docs {

// Reads the source, lays it out and writes the PDF to `<output>.tmp` before renaming it over `output`,
// so a reader sees the old document or the new one, never half of one; a failed run leaves the old
// file as it was. Creates the output's folder. Returns the page count; throws DocumentError.
int make_document(const std::filesystem::path& source, const std::filesystem::path& output,
                  const DocumentSettings& settings);

}  // namespace engine::docs
