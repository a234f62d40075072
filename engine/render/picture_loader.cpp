/*
 * Turns a .png or .svg file into a Sprite of known pixel size without decoding any pixels.
 * load_picture checks the extension, reads the bytes, takes the size from the PNG header or the
 * root svg tag, and holds it against the limits. The SVG helpers scan one text by a shared
 * position and hand out views into it, so the text must outlive them. A failure comes back as
 * false with an error text, which load_picture prefixes with the picture's path.
 */
#include "engine/render/picture_loader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/data/asset_store.h"
#include "engine/data/whole_file.h"
#include "engine/io/crc32.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// Signature, then the IHDR chunk: length, type, 13 bytes of data, checksum.
constexpr std::size_t kPngHeaderBytes = 8 + 4 + 4 + 13 + 4;
// The largest 32-bit int. A double holds it exactly, so a value that passes the comparison also
// fits the cast to int.
constexpr double kMaxSide = 2147483647.0;

// Reads four bytes, highest first: 00 00 01 02 gives 258. The caller makes sure that at + 4 lies
// within the text. The cast through unsigned char keeps bytes from 0x80 up from turning negative
// and flooding the upper bits.
std::uint32_t be32(std::string_view b, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The whole trimmed text must be one finite number: " 12.5 " gives 12.5, while "12a", "+5", "inf"
// and an empty text give nothing.
std::optional<double> parse_number(std::string_view s) {
  s = trim(s);
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// A whole number of pixels from a size, or 0 when it is not a usable one.
int to_pixels(std::optional<double> v) {
  if (!v) return 0;
  const double r = std::round(*v);
  // The range is checked before the cast, which is undefined for a double that does not fit an
  // int. 0.5 rounds to 1 and is usable; 0.4 rounds to 0 and is not.
  return r >= 1 && r <= kMaxSide ? static_cast<int>(r) : 0;
}

// A length attribute: a plain number or one in "px"; other units are not usable here (0).
int parse_length(std::string_view s) {
  s = trim(s);
  // "24 px" works too, since parse_number trims the space left behind; "50%" fails to parse and
  // gives 0.
  if (s.size() >= 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
  return to_pixels(parse_number(s));
}

// The parts of a list of numbers, spaces and/or commas between.
std::vector<std::string_view> split_list(std::string_view s) {
  std::vector<std::string_view> parts;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (is_space(s[i]) || s[i] == ',')) ++i;
    const std::size_t start = i;
    while (i < s.size() && !is_space(s[i]) && s[i] != ',') ++i;
    // A run of separators counts as one, so "0,0, 24  24" has four parts and no empty ones.
    if (i > start) parts.push_back(s.substr(start, i - start));
  }
  return parts;
}

// The width and height of a viewBox "min-x min-y width height", each 0 when it is not a usable size.
bool parse_view_box(std::string_view s, int& w, int& h) {
  const std::vector<std::string_view> parts = split_list(s);
  // False means that the text is not four numbers, and w and h are then left alone. "0 0 0 24" is
  // true with w = 0, so the caller must still test for zero.
  if (parts.size() != 4) return false;
  for (auto p : parts)
    if (!parse_number(p)) return false;
  w = to_pixels(parse_number(parts[2]));
  h = to_pixels(parse_number(parts[3]));
  return true;
}

// Moves past the XML declaration, comments, processing instructions and the doctype before the root
// element; false when the text ends inside one of them.
bool skip_prolog(std::string_view t, std::size_t& pos, std::string& error) {
  // A UTF-8 byte order mark may precede the first tag and is stepped over.
  if (t.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  for (;;) {
    while (pos < t.size() && is_space(t[pos])) ++pos;
    const std::string_view rest = t.substr(pos);
    std::string_view close;
    // The order of these tests matters: a comment also begins with the doctype's two characters,
    // so it has to be recognised first.
    if (rest.starts_with("<?")) {
      close = "?>";
    } else if (rest.starts_with("<!--")) {
      close = "-->";
    } else if (rest.starts_with("<!")) {
      // A doctype, perhaps with an internal subset in brackets.
      int depth = 0;
      std::size_t i = pos + 2;
      for (; i < t.size(); ++i) {
        // A '>' within the brackets closes a declaration of the subset, not the doctype. The depth
        // goes to 1 at '[' and back to 0 at ']', and the next '>' ends the search.
        if (t[i] == '[') ++depth;
        else if (t[i] == ']') --depth;
        else if (t[i] == '>' && depth <= 0) break;
      }
      if (i >= t.size()) {
        error = "SVG file ends inside its doctype";
        return false;
      }
      pos = i + 1;
      continue;
    } else {
      return true;
    }
    const std::size_t end = t.find(close, pos + 2);
    if (end == std::string_view::npos) {
      error = "SVG file ends inside a comment or declaration";
      return false;
    }
    pos = end + close.size();
  }
}

using Attribute = std::pair<std::string_view, std::string_view>;

// The attributes of a tag from just after its name up to its '>' or '/', where `i` is left.
bool read_attributes(std::string_view t, std::size_t& i, std::vector<Attribute>& out, std::string& error) {
  for (;;) {
    while (i < t.size() && is_space(t[i])) ++i;
    if (i >= t.size()) {
      error = "SVG file ends inside its <svg> tag";
      return false;
    }
    if (t[i] == '>' || t[i] == '/') return true;
    const std::size_t name_start = i;
    while (i < t.size() && !is_space(t[i]) && t[i] != '=' && t[i] != '>' && t[i] != '/') ++i;
    const std::string_view attr = t.substr(name_start, i - name_start);
    while (i < t.size() && is_space(t[i])) ++i;
    // An empty name means that the text has a stray '=' here. Refusing it, like a name with no '='
    // after it, also ensures that each turn of the loop moves forward.
    if (attr.empty() || i >= t.size() || t[i] != '=') {
      error = "malformed <svg> tag: an attribute without a value";
      return false;
    }
    ++i;
    while (i < t.size() && is_space(t[i])) ++i;
    if (i >= t.size() || (t[i] != '"' && t[i] != '\'')) {
      error = "malformed <svg> tag: an attribute value without quotes";
      return false;
    }
    // Looks for the same quote character that opened the value, so the other kind of quote, '>'
    // and '/' may stand inside it.
    const std::size_t close = t.find(t[i], i + 1);
    if (close == std::string_view::npos) {
      error = "SVG file ends inside its <svg> tag";
      return false;
    }
    out.emplace_back(attr, t.substr(i + 1, close - i - 1));
    i = close + 1;
  }
}

// Moves past white space and comments.
void skip_comments(std::string_view t, std::size_t& pos) {
  for (;;) {
    while (pos < t.size() && is_space(t[pos])) ++pos;
    if (!t.substr(pos).starts_with("<!--")) return;
    const std::size_t end = t.find("-->", pos + 4);
    // An unclosed comment takes up the rest of the text. pos stops at t.size(), which substr still
    // accepts.
    pos = end == std::string_view::npos ? t.size() : end + 3;
  }
}

// Whether a coordinate of the rect is `expected` user units: absent counts as 0, and 100% as the
// whole view box.
bool is_length(std::optional<std::string_view> v, int expected) {
  if (!v) return expected == 0;
  std::string_view s = trim(*v);
  if (s == "100%") return expected != 0;
  if (s.ends_with("px")) s.remove_suffix(2);
  // An unreadable number is an empty optional, which equals no double, so it gives false. "24" and
  // "24px" both match 24.
  return parse_number(s) == static_cast<double>(expected);
}

}  // namespace

bool read_png_size(std::string_view bytes, PixelSize& size, std::string& error) {
  // Compares as many signature bytes as there are, so a file cut off after four correct bytes is
  // reported as truncated, not as some other format.
  const std::size_t head = std::min(bytes.size(), kPngSignature.size());
  if (bytes.empty() || bytes.substr(0, head) != kPngSignature.substr(0, head)) {
    error = "not a PNG file";
    return false;
  }
  if (bytes.size() < kPngHeaderBytes) {
    error = "truncated PNG file: its header is incomplete";
    return false;
  }
  if (be32(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") {
    error = "damaged PNG file: it does not begin with an IHDR chunk";
    return false;
  }
  // The checksum covers the chunk's type and data, 17 bytes from offset 12, and is stored right
  // after them at 29. The length check above keeps these reads within the text.
  if (crc32(bytes.substr(12, 4 + 13)) != be32(bytes, 29)) {
    error = "damaged PNG file: the IHDR checksum does not match";
    return false;
  }
  const std::uint32_t w = be32(bytes, 16), h = be32(bytes, 20);
  // The sizes are unsigned 32-bit and may exceed an int, so the upper bound has to hold before the
  // casts below.
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
    error = "damaged PNG file: invalid size " + std::to_string(w) + " x " + std::to_string(h);
    return false;
  }
  size = {static_cast<int>(w), static_cast<int>(h)};
  return true;
}

bool read_svg_size(std::string_view t, PixelSize& size, std::string& error) {
  std::size_t pos = 0;
  if (!skip_prolog(t, pos, error)) return false;
  if (pos >= t.size() || t[pos] != '<') {
    error = "not an SVG file: no root element";
    return false;
  }
  std::size_t i = pos + 1;
  while (i < t.size() && !is_space(t[i]) && t[i] != '>' && t[i] != '/') ++i;
  const std::string_view name = t.substr(pos + 1, i - pos - 1);
  // Accepts a namespace prefix, as in "svg:svg".
  if (name != "svg" && !name.ends_with(":svg")) {
    error = "not an SVG file: the root element is <" + std::string(name.substr(0, 40)) + ">, not <svg>";
    return false;
  }

  std::vector<Attribute> attrs;
  if (!read_attributes(t, i, attrs, error)) return false;
  std::optional<std::string_view> width, height, view_box;
  for (const auto& [attr, value] : attrs) {
    if (attr == "width") width = value;
    else if (attr == "height") height = value;
    else if (attr == "viewBox") view_box = value;
  }

  // 0 is "none" (plain ints: through std::optional<int> g++ 12 optimising warns, wrongly, of a read
  // before initialisation).
  int w = width ? parse_length(*width) : 0;
  int h = height ? parse_length(*height) : 0;
  // The viewBox is consulted when a side is missing or unusable, so a malformed one does no harm
  // beside a good width and height. Each side is filled in by itself: width 48 with viewBox "0 0
  // 24 32" gives 48 x 32.
  if ((w == 0 || h == 0) && view_box) {
    int vw = 0, vh = 0;
    if (!parse_view_box(*view_box, vw, vh)) {
      error = "SVG viewBox '" + std::string(view_box->substr(0, 60)) + "' is not four numbers";
      return false;
    }
    if (w == 0) w = vw;
    if (h == 0) h = vh;
  }
  if (w == 0 || h == 0) {
    error = "SVG has no usable size: give the <svg> element width and height in pixels, or a viewBox";
    return false;
  }
  size = {w, h};
  return true;
}

// Whether the picture is provably a single rect of one fill covering its full size. It recognises
// one plain form of text and answers false to everything else, such as rounded corners, a
// transform or a second element, so false means "not shown to be", not "has several colours".
bool svg_is_one_rect(std::string_view t) {
  PixelSize size;
  std::string error;
  std::size_t pos = 0;
  // read_svg_size keeps its position to itself, so the prolog is skipped again here to find the
  // root tag.
  if (!read_svg_size(t, size, error) || !skip_prolog(t, pos, error)) return false;
  std::size_t i = t.find_first_of(" \t\r\n>/", pos);
  std::vector<Attribute> root;
  if (i == std::string_view::npos || !read_attributes(t, i, root, error) || t[i] != '>') return false;
  // Only attributes that cannot change what the rect covers or its colour.
  for (const auto& [attr, value] : root) {
    if (attr == "viewBox") {
      const std::vector<std::string_view> parts = split_list(value);
      // The view box must start at 0, 0 and match the pixel size one to one, because the rect is
      // compared with that size below. A 24 x 24 box shown at 48 x 48 is turned down.
      if (parts.size() != 4 || parse_number(parts[0]) != 0.0 || parse_number(parts[1]) != 0.0 ||
          parse_number(parts[2]) != static_cast<double>(size.width) ||
          parse_number(parts[3]) != static_cast<double>(size.height))
        return false;
    } else if (attr != "width" && attr != "height" && attr != "version" && !attr.starts_with("xmlns")) {
      return false;
    }
  }
  pos = i + 1;
  skip_comments(t, pos);
  // The white space after the name shows that the name ends there; the length test comes first so
  // that the index stays in range.
  if (!t.substr(pos).starts_with("<rect") || pos + 5 >= t.size() || !is_space(t[pos + 5])) return false;
  i = pos + 5;
  std::vector<Attribute> rect;
  if (!read_attributes(t, i, rect, error) || !t.substr(i).starts_with("/>")) return false;
  std::optional<std::string_view> x, y, w, h, fill;
  for (const auto& [attr, value] : rect) {
    // The two opacity attributes are let through because they fade the whole rect evenly; any
    // other unlisted attribute gives false.
    if (attr == "x") x = value;
    else if (attr == "y") y = value;
    else if (attr == "width") w = value;
    else if (attr == "height") h = value;
    else if (attr == "fill") fill = trim(value);
    else if (attr != "fill-opacity" && attr != "opacity") return false;
  }
  if (!is_length(x, 0) || !is_length(y, 0) || !is_length(w, size.width) || !is_length(h, size.height)) return false;
  // The fill must be stated outright. One starting with "url" refers to a paint defined elsewhere,
  // such as a gradient, which may have many colours.
  if (!fill || fill->empty() || *fill == "none" || fill->starts_with("url")) return false;
  pos = i + 2;
  skip_comments(t, pos);
  if (!t.substr(pos).starts_with("</svg>")) return false;
  pos += 6;
  skip_comments(t, pos);
  // Anything but white space and comments after the closing tag leaves pos short of the end and
  // gives false.
  return pos == t.size();
}

std::shared_ptr<Asset> load_picture(const std::filesystem::path& file, const std::string& content_path,
                                    std::string& error) {
  std::string ext = file.extension().string();
  // The lambda takes unsigned char because tolower is undefined for negative values other than
  // EOF. Lower-casing lets ".PNG" match as well.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool png = ext == ".png";
  if (!png && ext != ".svg") {
    error = "picture '" + content_path + "': unsupported file type (use .svg or .png)";
    return nullptr;
  }
  std::string bytes;
  std::string why;
  if (!read_whole_file(file, kMaxPictureFileBytes, bytes, why)) {
    error = "picture '" + content_path + "': " + why;
    return nullptr;
  }
  PixelSize size;
  if (!(png ? read_png_size(bytes, size, why) : read_svg_size(bytes, size, why))) {
    error = "picture '" + content_path + "': " + why;
    return nullptr;
  }
  // The sides are tested first, and the product is formed in long long so that two large ints do
  // not overflow.
  if (size.width > kMaxPictureSide || size.height > kMaxPictureSide ||
      static_cast<long long>(size.width) * size.height > kMaxPicturePixels) {
    error = "picture '" + content_path + "': " + std::to_string(size.width) + " x " + std::to_string(size.height) +
            " pixels is larger than a picture may be (" + std::to_string(kMaxPictureSide) + " pixels on a side, " +
            std::to_string(kMaxPicturePixels) + " in all)";
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(content_path, size.width, size.height);
  // A PNG gets false without its bytes being scanned as SVG text.
  sprite->one_colour(!png && svg_is_one_rect(bytes));
  return sprite;
}

// Ties load_picture to the sprite asset kind in the given store.
void add_picture_loader(AssetStore& store) { store.add_loader(Sprite::asset_kind, load_picture); }

}  // namespace engine
