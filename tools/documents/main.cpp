// vetrik_documents SOURCE.txt OUTPUT.pdf --content CONTENT_DIR --title-font FILE --body-font FILE
//
// Makes one of the documents the game opens in a browser (the privacy policy, the companion book)
// from its source text under documents/: A4 pages, the title and headings in the title font and gas
// blue, the text in the body font, page numbers from the second page on, chapters in the outline.
//
// The source text is UTF-8, one construct per line:
//
//   # Title                 the document's title; the first line that is not blank, and only once
//   Text                    right under the title line, with no blank line between: its subtitle
//   ## Heading              a chapter or section heading
//   ### Heading             a smaller heading inside a chapter
//   Any other text          a paragraph; the lines that follow it join it, until a blank line
//   - Text                  an item of a bulleted list
//   1. Text                 an item of a numbered list, counting 1, 2, 3 from its first item
//     text                  an indented line continues the list item above it
//   [picture: PATH]         a picture (SVG) from the content folder, as wide as the text, its
//                           proportions kept
//   [new page]              what follows begins on a new page
//
// Blank lines separate blocks; runs of spaces count as one. Headings stay on the page of the text
// they open, and a paragraph leaves no single line alone at the foot or the top of a page.
//
// Errors name the file and line and end the run with status 1: a line this markup does not know, a
// picture that does not exist, a character the fonts have no glyph for. Wrong arguments give status 2.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "tools/documents/document_error.h"
#include "tools/documents/document_file.h"

namespace {

constexpr const char* usage =
    "usage: vetrik_documents SOURCE.txt OUTPUT.pdf --content CONTENT_DIR --title-font FILE --body-font FILE\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::vector<std::string> files;
  engine::docs::DocumentSettings settings;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    std::filesystem::path* option = arg == "--content"      ? &settings.content_dir
                                    : arg == "--title-font" ? &settings.title_font
                                    : arg == "--body-font"  ? &settings.body_font
                                                            : nullptr;
    if (option != nullptr && i + 1 < args.size()) {
      *option = args[++i];
    } else if (option == nullptr && !arg.starts_with("--")) {
      files.push_back(arg);
    } else {
      std::cerr << "vetrik_documents: " << (option != nullptr ? "no value after " : "unknown option ") << arg
                << "\n" << usage;
      return 2;
    }
  }
  if (files.size() != 2 || settings.content_dir.empty() || settings.title_font.empty() ||
      settings.body_font.empty()) {
    std::cerr << usage;
    return 2;
  }
  try {
    engine::docs::make_document(files[0], files[1], settings);
  } catch (const engine::docs::DocumentError& error) {
    std::cerr << "vetrik_documents: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
