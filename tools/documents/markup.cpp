/*
 * Turns a document's source text into a flat list of blocks in one pass over its lines.
 * parse_markup cuts the text at line feeds and hands each line with its number to a Parser, which
 * tells the construct from the line's first characters and either starts a block or adds words to
 * the last one. Between lines the parser keeps the blocks so far and what the last line left open,
 * which decides whether further text may join it. The first fault throws, so the caller gets the
 * whole list or none.
 */
#include "tools/documents/markup.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "tools/documents/document_error.h"

namespace engine::docs {

namespace {

// The lead byte gives the number of bytes to follow and the top bits of the code, and each further
// byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    char32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    }
    if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      return false;
    }
    // The last byte of the sequence is at i + extra, so one cut short by the end of the line is
    // refused before the loop reads past it.
    if (i + extra >= s.size()) {
      return false;
    }
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        return false;
      }
      code = (code << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not text.
    constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    // `least` is indexed by the number of extra bytes: C0 80 decodes to 0, below the 0x80 a
    // two-byte form must reach, and is refused.
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// Counting '\r' as a space lets trim strip it from the ends of lines that finish with CR LF.
bool is_space(char c) { return c == ' ' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && is_space(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

// Runs of spaces inside a line become one, so the source may be aligned however its author likes.
void append_words(std::string& to, std::string_view words) {
  for (const char c : words) {
    if (c == ' ' && (to.empty() || to.back() == ' ')) {
      continue;
    }
    to += c;
  }
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// "12. text" gives 12 and the text; anything else gives 0.
int numbered_marker(std::string_view line, std::string_view& text) {
  std::size_t digits = 0;
  while (digits < line.size() && is_digit(line[digits])) {
    ++digits;
  }
  // At most three digits, so a sentence opening with "2026. " is plain text, and the stoi below
  // cannot overflow.
  if (digits == 0 || digits > 3 || line.size() < digits + 2 || line[digits] != '.' ||
      line[digits + 1] != ' ') {
    return 0;
  }
  text = trim(line.substr(digits + 2));
  return std::stoi(std::string(line.substr(0, digits)));
}

// Compares whole path components, so "a/../b" is caught while "a..b" passes. The path must not be
// empty, as front() is read at once; directive checks that first.
bool escapes_content(std::string_view path) {
  if (path.front() == '/') {
    return true;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") {
      return true;
    }
    start = end + 1;
  }
  return false;
}

class Parser {
public:
  explicit Parser(const std::string& file_name) : file_(file_name) {}

  void line(std::string_view raw, int number) {
    number_ = number;
    if (!valid_utf8(raw)) {
      fail("the text is not valid UTF-8");
    }
    if (raw.find('\t') != std::string_view::npos) {
      fail("a tab; indent with spaces");
    }
    const std::string_view text = trim(raw);
    if (text.empty()) {
      // A blank line adds no block; it only stops later lines from joining the last one.
      open_ = Open::nothing;
      return;
    }
    // Tested on the raw line, since `text` has already lost its indent.
    if (raw.front() == ' ') {
      continuation(text);
      return;
    }
    if (text.front() == '#') {
      heading(text);
      return;
    }
    if (blocks_.empty()) {
      fail("a document begins with its title line, '# Title'");
    }
    if (text.front() == '[') {
      directive(text);
      return;
    }
    std::string_view item;
    if (text == "-" || text.starts_with("- ")) {
      list_item(BlockKind::bullet, 0, trim(text.substr(1)));
      return;
    }
    if (const int n = numbered_marker(text, item); n > 0) {
      const Block* last = blocks_.empty() ? nullptr : &blocks_.back();
      // Compares with the last block rather than with open_, so blank lines between items do not
      // break the count, but any other block does: after item 2 and a paragraph, "3. text" fails
      // and the list has to restart at 1.
      const bool counts_on = last != nullptr && last->kind == BlockKind::numbered && n == last->number + 1;
      if (n != 1 && !counts_on) {
        fail("item " + std::to_string(n) + ": a numbered list counts 1, 2, 3 and so on");
      }
      list_item(BlockKind::numbered, n, item);
      return;
    }
    if (open_ == Open::item) {
      fail("an unindented line after a list item: indent it to continue the item, or leave a blank "
           "line before a new paragraph");
    }
    if (open_ == Open::paragraph) {
      blocks_.back().text += ' ';
      append_words(blocks_.back().text, text);
      return;
    }
    // Text right under the title line, with no blank line between, is the title's subtitle.
    push(open_ == Open::title ? BlockKind::subtitle : BlockKind::paragraph, text);
    // A subtitle takes this state too, so the lines after it join it until a blank line.
    open_ = Open::paragraph;
  }

  std::vector<Block> finish() {
    if (blocks_.empty()) {
      number_ = 0;
      fail("the document is empty; it begins with its title line, '# Title'");
    }
    return std::move(blocks_);
  }

private:
  // What the next line may join: plain text joins a paragraph, indented text joins an item, and
  // `title` turns the next plain line into a subtitle.
  enum class Open { nothing, title, paragraph, item };

  [[noreturn]] void fail(const std::string& message) const { throw DocumentError(file_, number_, message); }

  void push(BlockKind kind, std::string_view text, int n = 0) {
    Block block;
    block.kind = kind;
    append_words(block.text, text);
    block.number = n;
    block.line = number_;
    blocks_.push_back(std::move(block));
  }

  void continuation(std::string_view text) {
    if (open_ != Open::item) {
      fail("an indented line continues a list item, and there is none open here");
    }
    if (text == "-" || text.starts_with("- ")) {
      fail("lists do not nest");
    }
    blocks_.back().text += ' ';
    append_words(blocks_.back().text, text);
  }

  void heading(std::string_view text) {
    std::size_t level = 0;
    while (level < text.size() && text[level] == '#') {
      ++level;
    }
    if (level > 3) {
      fail("headings are '#' (the title), '##' and '###'");
    }
    // "##Heading", with no space, gives empty words just as a bare "##" does, so both end in the
    // same error.
    const std::string_view words = level < text.size() && text[level] == ' ' ? trim(text.substr(level)) : "";
    if (words.empty()) {
      fail("a heading is its '#' marks, a space and its text");
    }
    if (level == 1 && !blocks_.empty()) {
      fail("the title line, '# Title', comes first and only once");
    }
    if (level > 1 && blocks_.empty()) {
      fail("a document begins with its title line, '# Title'");
    }
    push(level == 1 ? BlockKind::title : level == 2 ? BlockKind::heading : BlockKind::subheading, words);
    open_ = level == 1 ? Open::title : Open::nothing;
  }

  void directive(std::string_view text) {
    if (text.back() != ']') {
      fail("a line beginning with '[' is a directive and ends with ']': [picture: PATH] or [new page]");
    }
    // The text begins with '[' and ends with ']', so it has at least two characters and the
    // subtraction cannot wrap.
    const std::string_view inner = trim(text.substr(1, text.size() - 2));
    if (inner == "new page") {
      push(BlockKind::page_break, "");
    } else if (inner.starts_with("picture:")) {
      const std::string_view path = trim(inner.substr(8));
      if (path.empty()) {
        fail("[picture: PATH] needs the picture's path inside the content folder");
      }
      if (escapes_content(path)) {
        fail("the picture's path '" + std::string(path) + "' leaves the content folder");
      }
      push(BlockKind::picture, path);
    } else {
      fail("unknown directive '" + std::string(text) + "': write [picture: PATH] or [new page]");
    }
    open_ = Open::nothing;
  }

  void list_item(BlockKind kind, int n, std::string_view text) {
    if (text.empty()) {
      fail("an empty list item");
    }
    push(kind, text, n);
    open_ = Open::item;
  }

  // Held by reference: the name passed in must outlive the parser.
  const std::string& file_;
  int number_ = 0;
  Open open_ = Open::nothing;
  std::vector<Block> blocks_;
};

}  // namespace

std::vector<Block> parse_markup(std::string_view source, const std::string& file_name) {
  Parser parser(file_name);
  int number = 0;
  std::size_t start = 0;
  while (start < source.size()) {
    // A last line without a line feed runs to the end of the text, and a final line feed opens no
    // extra empty line.
    const std::size_t end = std::min(source.find('\n', start), source.size());
    parser.line(source.substr(start, end - start), ++number);
    start = end + 1;
  }
  return parser.finish();
}

}  // namespace engine::docs
