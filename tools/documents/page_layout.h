#pragma once
// Lays the blocks of a document out on A4 pages and draws them into a PDF.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/documents/markup.h"

namespace engine::docs {

struct DocumentSettings {
  std::filesystem::path content_dir;  // pictures are named by their paths inside it
  std::filesystem::path title_font;   // the title and the headings
  std::filesystem::path body_font;    // everything else
};

// Writes `pdf_file` itself (make_document makes that atomic) and returns the number of pages. Throws
// DocumentError naming `source_name` and the block's line for a picture that is missing or unreadable
// and for text its font has no glyph for, or naming a font file or the PDF when those fail.
int write_pdf(const std::vector<Block>& blocks, const std::string& source_name,
              const DocumentSettings& settings, const std::filesystem::path& pdf_file);

}  // namespace engine::docs
