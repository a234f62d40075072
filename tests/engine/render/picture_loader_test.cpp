// Picture sizes read from PNG and SVG files, and clear errors for anything else.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/core/random.h"
#include "engine/data/asset_store.h"
#include "engine/io/crc32.h"
#include "engine/io/temp_dir.h"
#include "engine/render/picture_loader.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

// Picture dimensions are checked from the loading entry points down to the parsers. Sample files
// go through AssetStore, and files named by path go to load_picture, while strings held in memory
// go straight to read_png_size, read_svg_size and svg_is_one_rect. A failed load or size read
// shows as a null pointer or false, with the reason in the caller's error string, which is fresh
// or cleared before a test searches it. png_header supplies a well-formed header, so that a test
// can spoil one part of it.
const std::string kDir = VETRIK_TEST_DATA "/render";

// Binary mode keeps the line-ending bytes inside a PNG signature unchanged. A file that cannot be
// opened gives an empty string, not a test failure here.
std::string read_file(const std::string& name) {
  std::ifstream in(kDir + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// PNG stores integers with the most significant byte first, so 13 becomes the bytes 0, 0, 0, 13.
std::string be32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG signature and IHDR chunk with the given size, its checksum right.
std::string png_header(std::uint32_t w, std::uint32_t h) {
  // The explicit length 5 is needed because the literal contains zero bytes; without it the string
  // would end after the second byte.
  const std::string chunk = "IHDR" + be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
  // The length field counts the data alone, 4 + 4 + 5 = 13, while the checksum covers the type
  // name and the data. The result is 8 + 4 + 17 + 4 = 33 bytes long.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(crc32(chunk));
}

// A null error_part marks a file that must load; otherwise width and height are not looked at.
struct FileCase {
  const char* file;
  int width, height;       // when it loads
  const char* error_part;  // otherwise: a part of the message
};

const FileCase kFiles[] = {
    {"tile_3x2.png", 3, 2, nullptr},
    {"sized.svg", 64, 32, nullptr},  // width and height win over the viewBox; the comment is skipped
    {"px_units.svg", 120, 80, nullptr},
    {"view_box_only.svg", 300, 150, nullptr},
    {"percent_size.svg", 40, 20, nullptr},  // units other than px fall back to the viewBox
    {"no_size.svg", 0, 0, "no usable size"},
    {"html_page.svg", 0, 0, "not <svg>"},
    {"text_named.png", 0, 0, "not a PNG file"},
    {"truncated.png", 0, 0, "truncated"},
};

TEST(PictureLoader, ReadsSizesThroughTheAssetStore) {
  AssetStore store(kDir);
  add_picture_loader(store);
  for (const auto& c : kFiles) {
    SCOPED_TRACE(c.file);
    std::string error;
    auto asset = store.load("picture", c.file, error);
    if (!c.error_part) {
      // Casting a null asset gives null again, so a failed load and an asset of another type both
      // stop at the assertion below, before anything is dereferenced.
      auto sprite = std::dynamic_pointer_cast<const Sprite>(asset);
      ASSERT_NE(sprite, nullptr) << error;
      EXPECT_EQ(sprite->texture(), c.file);
      EXPECT_EQ(sprite->path(), c.file);
      EXPECT_EQ(sprite->texture_width(), c.width);
      EXPECT_EQ(sprite->texture_height(), c.height);
      EXPECT_EQ(sprite->region(), (Rect{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}));
      EXPECT_EQ(sprite->size(), (Vec2{static_cast<float>(c.width), static_cast<float>(c.height)}));
    } else {
      EXPECT_EQ(asset, nullptr);
      EXPECT_NE(error.find(c.error_part), std::string::npos) << error;
      EXPECT_NE(error.find(c.file), std::string::npos) << error;
    }
  }
}

TEST(PictureLoader, RefusesOtherFileTypes) {
  std::string error;
  EXPECT_EQ(load_picture(kDir + "/tile_3x2.jpg", "tile_3x2.jpg", error), nullptr);
  EXPECT_NE(error.find("unsupported"), std::string::npos) << error;
  // The extension's case does not matter; a missing file is an error, not a crash.
  error.clear();
  // The message shows that the upper-case extension was accepted: a refused type would report
  // "unsupported", as above, and not a failure to open.
  EXPECT_EQ(load_picture(kDir + "/missing.SVG", "missing.SVG", error), nullptr);
  EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

// Sizes around the limits, as file headers only: nothing is decoded on either side of them.
TEST(PictureLoader, PicturesBeyondThePixelLimitAreRefusedNamingIt) {
  struct Limit {
    const char* file;
    std::string bytes;
    bool loads;
  };
  // The accepted sizes sit exactly on the total limit: 16384 * 2048 = 33554432. In many.png, 8192
  // * 4097 is one row of 8192 pixels more than that.
  const Limit limits[] = {
      {"long.png", png_header(kMaxPictureSide, 2048), true},
      {"longer.png", png_header(kMaxPictureSide + 1, 1), false},
      {"many.png", png_header(8192, 4097), false},  // each side allowed, the total not
      {"long.svg", "<svg width='2048' height='16384'/>", true},
      {"wide.svg", "<svg viewBox='0 0 20000 10'/>", false},
  };
  test::TempDir dir;
  for (const Limit& l : limits) {
    test::write_file(dir / l.file, l.bytes);
    std::string error;
    const auto picture = load_picture(dir / l.file, l.file, error);
    EXPECT_EQ(picture != nullptr, l.loads) << l.file << ": " << error;
    if (l.loads) continue;
    EXPECT_NE(error.find("picture '" + std::string(l.file) + "': "), std::string::npos) << error;
    EXPECT_NE(error.find("(16384 pixels on a side, 33554432 in all)"), std::string::npos) << error;
  }
}

TEST(PictureLoader, PngHeaderIsCheckedFieldByField) {
  PixelSize size;
  std::string error;
  EXPECT_TRUE(read_png_size(png_header(640, 480), size, error)) << error;
  EXPECT_EQ(size.width, 640);
  EXPECT_EQ(size.height, 480);

  struct Bad {
    std::string bytes;
    const char* error_part;
  };
  std::string wrong_crc = png_header(10, 10);
  // Offset 20 is the first height byte, after 8 bytes of signature, 4 of length, 4 of type and 4
  // of width. The height becomes 5 * 2^24 + 10, yet the message must be about the checksum.
  wrong_crc[20] = 5;  // the height changes, the checksum does not
  std::string not_ihdr = png_header(10, 10);
  // The type name starts at offset 12. The checksum no longer matches either, but the error must
  // name IHDR.
  not_ihdr.replace(12, 4, "IDAT");
  const Bad bad[] = {
      {"", "not a PNG file"},
      {"GIF89a........................................", "not a PNG file"},
      {png_header(0, 10), "invalid size"},
      {png_header(10, 0x80000000u), "invalid size"},
      {wrong_crc, "checksum"},
      {not_ihdr, "IHDR"},
  };
  for (const auto& b : bad) {
    error.clear();
    EXPECT_FALSE(read_png_size(b.bytes, size, error));
    EXPECT_NE(error.find(b.error_part), std::string::npos) << error;
  }
  // Every truncation of a good file is refused with a message.
  const std::string good = read_file("tile_3x2.png");
  // The signature and the IHDR chunk with its checksum take 33 bytes, so lengths 0 to 32 all lack
  // something. The check after the loop shows that exactly 33 are enough.
  for (std::size_t n = 0; n < 33; ++n) {
    error.clear();
    EXPECT_FALSE(read_png_size(good.substr(0, n), size, error)) << n;
    EXPECT_FALSE(error.empty()) << n;
  }
  EXPECT_TRUE(read_png_size(good.substr(0, 33), size, error));
}

TEST(PictureLoader, SvgRootAttributesAndFallbacks) {
  struct Case {
    const char* text;
    int width, height;  // 0: refused
  };
  // Sizes are rounded to whole pixels, so 7.6 gives 8 and 3.4 gives 3. A '>' inside a quoted value
  // must not end the tag, and an svg tag inside a comment must not be taken for the root. Unquoted
  // values and an unfinished root tag are refused.
  const Case cases[] = {
      {"<svg width='10' height='20'/>", 10, 20},
      {"\xEF\xBB\xBF<svg height = \"7.6\"\n width=\"3.4\">", 3, 8},
      {"<svg:svg xmlns:svg='http://www.w3.org/2000/svg' width='5px' height='6px'>", 5, 6},
      {"<svg width='12' viewBox='0 0 100 50'>", 12, 50},  // only the missing dimension comes from it
      {"<svg width='2em' height='3mm' viewBox='  1, 2 , 30 ,40 '>", 30, 40},
      {"<?xml version='1.0'?><!-- <svg width='1' height='1'> --><svg data-x='a>b' width='9' height='9'>", 9, 9},
      {"<svg width='0' height='10'>", 0, 0},
      {"<svg width='-4' height='10' viewBox='0 0 -4 10'>", 0, 0},
      {"<svg width='nan' height='inf'>", 0, 0},
      {"<svg width='1e12' height='10'>", 0, 0},
      {"<svg viewBox='0 0 10'>", 0, 0},
      {"<svg width=10 height=10>", 0, 0},
      {"<svg width='10' height='10'", 0, 0},
      {"<svg width='10' height='10", 0, 0},
      {"<!-- never closed <svg width='10' height='10'>", 0, 0},
      {"<!DOCTYPE svg [ <!ENTITY a 'b'> ", 0, 0},
      {"hello <svg width='10' height='10'>", 0, 0},
      {"", 0, 0},
      {"<svgx width='10' height='10'>", 0, 0},
  };
  for (const auto& c : cases) {
    PixelSize size;
    std::string error;
    const bool ok = read_svg_size(c.text, size, error);
    // The expected width doubles as the flag: 0 means that the text must be refused.
    EXPECT_EQ(ok, c.width > 0) << c.text << ": " << error;
    if (ok) {
      EXPECT_EQ(size.width, c.width) << c.text;
      EXPECT_EQ(size.height, c.height) << c.text;
    } else {
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
}

TEST(PictureLoader, OneRectCoveringTheViewBoxIsOneColour) {
  struct Case {
    const char* text;
    bool one_colour;
  };
  // A true result needs a single self-closing rect with its own plain fill that covers the whole
  // viewBox; comments and white space around it are allowed. With viewBox '1 0 8 4' the visible x
  // range is 1 to 9, but the rect ends at 8. An open and close rect pair gives false even though
  // it would paint the same.
  const Case cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>\n"
       "  <rect x='0' y='0' width='64' height='64' fill='#2B3A55' fill-opacity='0.55'/>\n</svg>\n",
       true},
      {"<!-- a fade --><svg width='8' height='4'><!-- c --><rect width='100%' height='4px' fill='red'/></svg>", true},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='red'/><circle r='1'/></svg>", false},
      {"<svg width='8' height='4'><rect x='1' width='8' height='4' fill='red'/></svg>", false},
      {"<svg width='8' height='4'><rect width='7' height='4' fill='red'/></svg>", false},
      {"<svg width='8' height='4'><rect width='8' height='4'/></svg>", false},  // no fill of its own
      {"<svg width='8' height='4'><rect width='8' height='4' fill='none'/></svg>", false},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='url(#g)'/></svg>", false},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='red' stroke='blue'/></svg>", false},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='red' transform='scale(0.5)'/></svg>", false},
      {"<svg width='8' height='4' viewBox='1 0 8 4'><rect width='8' height='4' fill='red'/></svg>", false},
      {"<svg width='8' height='4' viewBox='0 0 8 8'><rect width='8' height='4' fill='red'/></svg>", false},
      {"<svg width='8' height='4' style='opacity:0.5'><rect width='8' height='4' fill='red'/></svg>", false},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='red'></rect></svg>", false},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='red'/>", false},
      {"<svg width='8' height='4'><rect width='8' height='4' fill='red'/></svg><svg/>", false},
  };
  for (const auto& c : cases) EXPECT_EQ(svg_is_one_rect(c.text), c.one_colour) << c.text;
  // Cut short anywhere before its closing tag, the file is not one (and reading it never crashes).
  const std::string whole = cases[0].text;
  // The loop stops short of the prefix that lacks just the final newline, because that one already
  // holds the complete closing tag.
  for (std::size_t n = 0; n + 1 < whole.size(); ++n) EXPECT_FALSE(svg_is_one_rect(whole.substr(0, n))) << n;
}

TEST(PictureLoader, TruncatedAndRandomFilesNeverCrash) {
  const std::string svg = read_file("sized.svg");
  // This is the position just past the root tag's '>', so a prefix of n characters contains the
  // whole tag exactly when n >= tag_end.
  const std::size_t tag_end = svg.find("viewBox=\"0 0 16 8\">") + std::string("viewBox=\"0 0 16 8\">").size();
  PixelSize size;
  std::string error;
  for (std::size_t n = 0; n <= svg.size(); ++n) {
    const bool ok = read_svg_size(svg.substr(0, n), size, error);
    // The size is known once the root tag is complete, and not before.
    EXPECT_EQ(ok, n >= tag_end) << n << ": " << error;
  }
  // The fixed seed repeats the same inputs on each run, so a failing round can be reproduced.
  Random r(11);
  for (int round = 0; round < 500; ++round) {
    std::string bytes(static_cast<std::size_t>(r.range(0, 80)), '\0');
    for (char& ch : bytes) ch = static_cast<char>(r.range(0, 256));
    if (round % 2) bytes = std::string("\x89PNG\r\n\x1a\n", 8) + bytes;
    // Prefixes let some rounds get past the first check of a parser. Round 1 starts with the PNG
    // signature, round 6 with the svg tag, and round 3 has the tag in front of the signature.
    if (round % 3 == 0) bytes = "<svg " + bytes;
    EXPECT_FALSE(read_png_size(bytes, size, error));
    EXPECT_FALSE(read_svg_size(bytes, size, error));
  }
}

}  // namespace
}  // namespace engine
