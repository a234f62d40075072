#pragma once
// The source texts of the documents, read into blocks; the markup itself is described in main.cpp.
#include <string>
#include <string_view>
#include <vector>

namespace engine::docs {

enum class BlockKind { title, subtitle, heading, subheading, paragraph, bullet, numbered, picture, page_break };

struct Block {
  BlockKind kind = BlockKind::paragraph;
  // The words (a paragraph's lines joined by single spaces, a list item without its marker), or a
  // picture's path inside the content folder.
  std::string text;
  int number = 0;  // a numbered item's number
  int line = 0;    // the source line the block starts on, so later errors can point at it

  bool operator==(const Block&) const = default;
};

// Throws DocumentError naming `file_name` and the line at fault.
std::vector<Block> parse_markup(std::string_view source, const std::string& file_name);

}  // namespace engine::docs
