/*
 * Reads the marks, variant and drawing name that a picture carries on its root svg tag. The file's
 * first bytes are loaded, the tag is cut out of them, and each attribute and mark is parsed
 * strictly, so one malformed mark makes the whole picture count as not drawn.
 */
#include "games/find/drawn_picture.h"

#include <charconv>
#include <fstream>
#include <system_error>

namespace vetrik {

namespace {

bool attribute(std::string_view tag, std::string_view name, std::string& value) {
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const std::size_t value_at = at + name.size();
    // The name must follow white space and be followed by =", so a longer attribute name that
    // merely contains it is passed over and the search goes on.
    if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n') || tag.substr(value_at, 2) != "=\"")
      continue;
    const std::size_t end = tag.find('"', value_at + 2);
    if (end == std::string_view::npos) return false;
    value = std::string(tag.substr(value_at + 2, end - value_at - 2));
    return true;
  }
  return false;
}

// "N x y width height", spaces between.
bool read_mark(std::string_view text, DrawnPicture::Mark& m) {
  float v[4];
  const char* p = text.data();
  const char* end = text.data() + text.size();
  auto skip = [&] {
    while (p < end && *p == ' ') ++p;
  };
  // std::from_chars does not skip leading spaces itself.
  skip();
  auto r = std::from_chars(p, end, m.number);
  if (r.ec != std::errc()) return false;
  p = r.ptr;
  for (float& f : v) {
    skip();
    const auto [next, ec] = std::from_chars(p, end, f);
    if (ec != std::errc()) return false;
    p = next;
  }
  skip();
  m.place = {v[0], v[1], v[2], v[3]};
  return p == end && v[2] > 0 && v[3] > 0;
}

}  // namespace

DrawnRead read_drawn_head(std::string_view head, DrawnPicture& out) {
  const std::size_t open = head.find("<svg");
  const std::size_t close = open == std::string_view::npos ? open : head.find('>', open);
  if (close == std::string_view::npos) return DrawnRead::NotDrawn;
  const std::string_view tag = head.substr(open, close - open);
  std::string marks;
  if (!attribute(tag, "data-marks", marks) || !attribute(tag, "data-variant", out.variant) ||
      !attribute(tag, "data-drawing", out.drawing))
    return DrawnRead::NotDrawn;
  out.marks.clear();
  std::string_view rest = marks;
  while (!rest.empty()) {
    // Tested only while text is left: exactly 256 marks pass, a 257th gives TooMany.
    if (out.marks.size() == kMaxDrawnMarks) return DrawnRead::TooMany;
    const std::size_t semicolon = rest.find(';');
    DrawnPicture::Mark m;
    if (!read_mark(rest.substr(0, semicolon), m)) return DrawnRead::NotDrawn;
    out.marks.push_back(m);
    // A ';' after the last mark leaves nothing to read and is accepted; an empty entry between two
    // marks fails in read_mark.
    rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
  }
  return out.marks.empty() ? DrawnRead::NotDrawn : DrawnRead::Drawn;
}

DrawnRead read_drawn_picture(const std::filesystem::path& file, DrawnPicture& out, std::string& why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = "cannot be opened";
    return DrawnRead::Unreadable;
  }
  std::string head(kDrawnHeadBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the buffer ends the read early, so the text is cut to the bytes that
  // arrived.
  head.resize(static_cast<std::size_t>(in.gcount()));
  return read_drawn_head(head, out);
}

}  // namespace vetrik
