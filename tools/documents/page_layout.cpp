/*
 * Turns parsed blocks into a PDF in three passes. Measurer shapes each block into a Piece, which
 * holds a text layout with the boxes of its lines, or a picture scaled to the page. paginate works
 * from those sizes alone and records, as placements, which lines of which piece stand on which
 * page and how far down. write_pdf then draws the placements from the same layouts, so the lines
 * break on paper where they broke when measured. Pieces point at the caller's blocks and
 * placements index the pieces, so both have to stay in place until drawing ends. Heights grow
 * downwards from the top of the page.
 */
#include "tools/documents/page_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <memory>

#include <cairo-pdf.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "tools/documents/document_error.h"
#include "tools/documents/font_set.h"

namespace engine::docs {

namespace {

// A4 in points, the PDF's own unit.
constexpr double page_width = 595.276;
constexpr double page_height = 841.89;
constexpr double text_left = 64;
// 595.276 - 128 = 467.276 points between equal margins.
constexpr double text_width = page_width - 2 * text_left;
constexpr double text_top = 62;
// This puts the lower limit at 767.89 and leaves 705.89 points of height for content; the footer's
// baseline, at 801.89, lies below it.
constexpr double text_bottom = page_height - 74;
constexpr double footer_baseline = page_height - 40;
constexpr double footer_size = 10;
constexpr double list_indent = 24;
constexpr double marker_gap = 7;  // between a list marker and its item's text
// Layout works in pango units; a line that ends a hair below the margin still belongs to the page.
constexpr double fit_slack = 0.01;

// The date the documents carry, so that a rebuild from the same sources gives the same file.
constexpr const char* creation_date = "2026-12-23T00:00:00Z";

struct Rgb {
  double r, g, b;
};
constexpr Rgb gas_blue{0x1E / 255.0, 0x88 / 255.0, 0xE5 / 255.0};
constexpr Rgb text_colour{0x2B / 255.0, 0x3A / 255.0, 0x55 / 255.0};

struct Style {
  bool title_face;
  double size;
  double line_spacing;  // distance of baselines, in font heights
  Rgb colour;
  bool centred;
  // Neighbouring spaces are not added up: the larger of the upper piece's space_after and the
  // lower one's space_before separates them. A heading after a paragraph stands max(9, 26) = 26
  // points below it, not 35.
  double space_before;
  double space_after;
  bool keep_with_next;  // never the last thing on a page
  double indent;
};

// A picture's size and line spacing are 0 because measure makes no text layout for it. A page
// break falls through to the paragraph style, which paginate does not use for it.
Style style_of(BlockKind kind) {
  switch (kind) {
    case BlockKind::title:
      return {true, 26, 1.1, gas_blue, true, 0, 12, true, 0};
    case BlockKind::subtitle:
      return {false, 14, 1.3, text_colour, true, 0, 22, false, 0};
    case BlockKind::heading:
      return {true, 19, 1.1, gas_blue, false, 26, 12, true, 0};
    case BlockKind::subheading:
      return {true, 14.5, 1.15, gas_blue, false, 16, 8, true, 0};
    case BlockKind::bullet:
    case BlockKind::numbered:
      return {false, 13, 1.3, text_colour, false, 4, 4, false, list_indent};
    case BlockKind::picture:
      return {false, 0, 0, text_colour, true, 10, 16, false, 0};
    case BlockKind::paragraph:
    case BlockKind::page_break:
      break;
  }
  return {false, 13, 1.3, text_colour, false, 9, 9, false, 0};
}

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// One deleter with two overloads serves both the drawing context and the surface.
struct CairoDestroy {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct LineBox {
  double top, bottom, baseline, x;  // in the layout's own coordinates, points
};

// One block, measured and ready to draw.
struct Piece {
  // Points into the vector given to write_pdf, which must neither change nor go away while pieces
  // exist.
  const Block* block = nullptr;
  Style style{};
  GObjectPtr<PangoLayout> text;
  GObjectPtr<PangoLayout> marker;  // a list item's bullet or number
  // Stays empty for pictures and page breaks, so span must not be called on those.
  std::vector<LineBox> lines;
  GObjectPtr<RsvgHandle> picture;
  double width = 0;  // a picture's size on the page
  double height = 0;
};

// Lines [first, end) of a piece, or a whole picture, with the page position of its top.
struct Placement {
  std::size_t piece;
  // For a picture, `first` and `end` are both 0.
  std::size_t first;
  std::size_t end;
  double y;
};
using Page = std::vector<Placement>;

// Shapes all text, footers included, through one pango context, so the same resolution and glyph
// settings hold throughout. It keeps references to the fonts, the source name and the settings,
// which must outlive it.
class Measurer {
public:
  Measurer(const FontSet& fonts, const std::string& source_name, const DocumentSettings& settings)
      : fonts_(fonts), source_(source_name), settings_(settings),
        context_(pango_font_map_create_context(fonts.font_map())) {
    // Points are the page's unit; outlines exact, not hinted to a screen's pixel grid.
    pango_cairo_context_set_resolution(context_.get(), 72);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context_.get(), options);
    cairo_font_options_destroy(options);
    // Pango rounds glyph positions to whole units by default; at 72 dots per inch that is a whole
    // point, enough to space letters unevenly.
    pango_context_set_round_glyph_positions(context_.get(), FALSE);
  }

  Piece measure(const Block& block) const {
    Piece piece;
    piece.block = &block;
    piece.style = style_of(block.kind);
    if (block.kind == BlockKind::picture) {
      load_picture(piece);
    } else if (block.kind != BlockKind::page_break) {
      const PangoFontDescription* face = piece.style.title_face ? fonts_.title() : fonts_.body();
      // The lines wrap in the width left after the indent, so their x positions count from the
      // indented edge and draw_text adds the indent back.
      piece.text = layout(block.text, face, piece.style.size, piece.style, text_width - piece.style.indent);
      check_glyphs(piece.text.get(), block, piece.style.title_face);
      piece.lines = line_boxes(piece.text.get());
      if (block.kind == BlockKind::bullet || block.kind == BlockKind::numbered) {
        const std::string mark =
            block.kind == BlockKind::bullet ? std::string("\u2022") : std::to_string(block.number) + ".";
        // Set at the size of the item's text, so that the marker matches the line whose baseline
        // it shares.
        piece.marker = layout(mark, fonts_.body(), piece.style.size, piece.style, list_indent);
        check_glyphs(piece.marker.get(), block, false);
      }
    }
    return piece;
  }

  // The paragraph style aligns it left; write_pdf centres it from the width of its line.
  GObjectPtr<PangoLayout> footer(int page) const {
    return layout(std::to_string(page), fonts_.body(), footer_size, style_of(BlockKind::paragraph), text_width);
  }

private:
  GObjectPtr<PangoLayout> layout(const std::string& text, const PangoFontDescription* face, double size,
                                 const Style& style, double width) const {
    GObjectPtr<PangoLayout> result(pango_layout_new(context_.get()));
    // The face belongs to the FontSet and is shared by all blocks, so the size is set on a copy.
    PangoFontDescription* font = pango_font_description_copy(face);
    // Pango counts sizes in 1/1024 of a point: 14.5 becomes 14848.
    pango_font_description_set_size(font, static_cast<int>(size * PANGO_SCALE));
    pango_layout_set_font_description(result.get(), font);
    pango_font_description_free(font);
    pango_layout_set_width(result.get(), pango_units_from_double(width));
    pango_layout_set_wrap(result.get(), PANGO_WRAP_WORD);
    pango_layout_set_alignment(result.get(), style.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    pango_layout_set_line_spacing(result.get(), static_cast<float>(style.line_spacing));
    pango_layout_set_text(result.get(), text.data(), static_cast<int>(text.size()));
    return result;
  }

  // Every run must be set in the block's own face: a glyph from the other file, or none at all,
  // would show as a wrong letter or a box in the PDF.
  void check_glyphs(PangoLayout* layout, const Block& block, bool title_face) const {
    const char* wanted = pango_font_description_get_family(title_face ? fonts_.title() : fonts_.body());
    const char* text = pango_layout_get_text(layout);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    std::string fault;
    do {
      const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(iter);
      if (run == nullptr) {
        // In a do-while loop this jumps to the condition, so the iterator still moves on. A null
        // run marks the end of a line, not the end of the text.
        continue;
      }
      PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
      const bool same = g_ascii_strcasecmp(pango_font_description_get_family(used), wanted) == 0;
      pango_font_description_free(used);
      for (int i = 0; fault.empty() && i < run->glyphs->num_glyphs; ++i) {
        if (!same || (run->glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0) {
          // The run's byte offset in the text plus the cluster's offset in the run finds the
          // character: a run at byte 10 with a cluster at 3 gives byte 13. In a run set in another
          // family, the first glyph is the one reported.
          fault = character(text + run->item->offset + run->glyphs->log_clusters[i]);
        }
      }
    } while (fault.empty() && pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
    if (!fault.empty()) {
      throw DocumentError(source_, block.line,
                          std::string("the ") + (title_face ? "title" : "body") + " font (" + wanted +
                              ") has no glyph for " + fault);
    }
  }

  static std::string character(const char* at) {
    const gunichar code = g_utf8_get_char(at);
    // Room for "U+", the six digits of the largest code point and the closing zero.
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    const char* end = g_utf8_next_char(at);
    std::string quoted = "'";
    quoted.append(at, end);
    return quoted + "' (" + name + ")";
  }

  static std::vector<LineBox> line_boxes(PangoLayout* layout) {
    std::vector<LineBox> lines;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
      PangoRectangle logical;
      pango_layout_iter_get_line_extents(iter, nullptr, &logical);
      lines.push_back({pango_units_to_double(logical.y), pango_units_to_double(logical.y + logical.height),
                       pango_units_to_double(pango_layout_iter_get_baseline(iter)),
                       pango_units_to_double(logical.x)});
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    // With spacing between lines, a line reaches down to where the next one begins.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      // The space between two lines thus belongs to the upper one, and the height of several lines
      // is a single subtraction in span. The last line keeps its own bottom.
      lines[i].bottom = lines[i + 1].top;
    }
    return lines;
  }

  void load_picture(Piece& piece) const {
    const Block& block = *piece.block;
    const std::filesystem::path file = settings_.content_dir / block.text;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
      throw DocumentError(source_, block.line,
                          "picture " + block.text + " not found in " + settings_.content_dir.string());
    }
    GError* failure = nullptr;
    piece.picture.reset(rsvg_handle_new_from_file(file.c_str(), &failure));
    if (!piece.picture) {
      const std::string why = failure != nullptr ? failure->message : "unknown error";
      g_clear_error(&failure);
      throw DocumentError(source_, block.line, "picture " + block.text + " cannot be read: " + why);
    }
    double width = 0;
    double height = 0;
    // A picture sized only in relative units such as percentages has no size in pixels. Zero is
    // refused too, since the scale below divides by both numbers.
    if (rsvg_handle_get_intrinsic_size_in_pixels(piece.picture.get(), &width, &height) == FALSE ||
        width <= 0 || height <= 0) {
      throw DocumentError(source_, block.line, "picture " + block.text + " has no width and height of its own");
    }
    // As wide as the text, unless it would then be taller than a page holds.
    const double scale = std::min(text_width / width, (text_bottom - text_top) / height);
    piece.width = width * scale;
    piece.height = height * scale;
  }

  const FontSet& fonts_;
  const std::string& source_;
  const DocumentSettings& settings_;
  GObjectPtr<PangoContext> context_;
};

// Needs first < end; `end` is one past the last line counted.
double span(const Piece& piece, std::size_t first, std::size_t end) {
  return piece.lines[end - 1].bottom - piece.lines[first].top;
}

bool is_break(const Piece& piece) { return piece.block->kind == BlockKind::page_break; }

// How much of the page the start of the piece after `i` needs, so that a heading keeps it company.
double start_of_next(const std::vector<Piece>& pieces, std::size_t i) {
  if (i + 1 >= pieces.size() || is_break(pieces[i + 1])) {
    // At the end of the document or before a page break there is no text to stay with.
    return 0;
  }
  const Piece& next = pieces[i + 1];
  const double gap = std::max(pieces[i].style.space_after, next.style.space_before);
  if (next.picture) {
    return gap + next.height;
  }
  if (next.style.keep_with_next) {
    // Headings in a row add up: a chapter heading above a subheading asks for the whole subheading
    // and also for what the subheading itself needs after it.
    return gap + span(next, 0, next.lines.size()) + start_of_next(pieces, i + 1);
  }
  return gap + span(next, 0, std::min<std::size_t>(2, next.lines.size()));
}

// Fills pages from top to bottom in one pass, without going back to a finished page. `y` is the
// lower edge of what has been placed, and `gap` is the space_after of the last piece, held back
// until the next piece's space_before is known.
std::vector<Page> paginate(const std::vector<Piece>& pieces) {
  std::vector<Page> pages(1);
  double y = text_top;
  double gap = 0;
  const auto page_empty = [&] { return pages.back().empty(); };
  const auto new_page = [&] {
    pages.emplace_back();
    y = text_top;
  };
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (is_break(piece)) {
      // A break on a page with nothing on it is ignored, so breaks in a row, or one straight after
      // a full page was closed, leave no blank page.
      if (!page_empty()) {
        new_page();
      }
      continue;
    }
    // The first piece on a page gets no space above it and starts exactly at text_top.
    double before = page_empty() ? 0 : std::max(gap, piece.style.space_before);
    gap = piece.style.space_after;
    if (piece.picture) {
      // On an empty page the picture is placed without the test, since moving on would only leave
      // a blank page; its scale already limits it to the height of a page.
      if (!page_empty() && y + before + piece.height > text_bottom + fit_slack) {
        new_page();
        before = 0;
      }
      pages.back().push_back({i, 0, 0, y + before});
      y += before + piece.height;
      continue;
    }
    const std::size_t count = piece.lines.size();
    // Moves the heading over before any of its lines is placed. On an empty page a move would gain
    // no room, so the heading goes straight to the loop below.
    if (piece.style.keep_with_next && !page_empty() &&
        y + before + span(piece, 0, count) + start_of_next(pieces, i) > text_bottom + fit_slack) {
      new_page();
      before = 0;
    }
    std::size_t first = 0;
    while (first < count) {
      // Ends up as the index of the first line that does not fit.
      std::size_t fit = first;
      while (fit < count && y + before + span(piece, first, fit + 1) <= text_bottom + fit_slack) {
        ++fit;
      }
      if (fit == count) {
        pages.back().push_back({i, first, count, y + before});
        y += before + span(piece, first, count);
        break;
      }
      // A paragraph leaves neither one line alone at the foot of a page nor one at the top of the next.
      std::size_t take = fit - first;
      // Gives up one line so that two go over together: of 5 lines with 4 fitting, 3 stay and 2
      // move. Of 3 lines with 2 fitting, only 1 would stay, so the next test moves them all.
      if (count - fit == 1) {
        take = take > 0 ? take - 1 : 0;
      }
      if (take < 2) {
        take = 0;
      }
      if (take == 0 && page_empty()) {
        // An empty page must take something, or the loop would open pages without end. Here the
        // rule about single lines yields, and a line taller than the page is placed all the same.
        take = std::max<std::size_t>(fit - first, 1);
      }
      if (take > 0) {
        pages.back().push_back({i, first, first + take, y + before});
      }
      new_page();
      before = 0;
      // When nothing was taken, the same lines are tried again at the top of the new page.
      first += take;
    }
  }
  // A page break at the end of the document opens a page that nothing fills. The size test keeps
  // one page even when there is nothing to place.
  if (pages.size() > 1 && page_empty()) {
    pages.pop_back();
  }
  return pages;
}

void set_colour(cairo_t* cr, Rgb colour) { cairo_set_source_rgb(cr, colour.r, colour.g, colour.b); }

// Pango draws a single line from its left end on the baseline and ignores the layout's alignment,
// so callers work out x themselves.
void draw_line(cairo_t* cr, PangoLayout* layout, std::size_t line, double x, double baseline) {
  cairo_move_to(cr, x, baseline);
  pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, static_cast<int>(line)));
}

void draw_text(cairo_t* cr, const Piece& piece, const Placement& at) {
  // Moves layout heights to page heights so that the first line drawn has its top at at.y. If a
  // continued paragraph's line has its top at 60 and goes to 62, the shift is 2 and a baseline at
  // 75 is drawn at 77.
  const double shift = at.y - piece.lines[at.first].top;
  const double left = text_left + piece.style.indent;
  set_colour(cr, piece.style.colour);
  for (std::size_t line = at.first; line < at.end; ++line) {
    draw_line(cr, piece.text.get(), line, left + piece.lines[line].x, piece.lines[line].baseline + shift);
  }
  // An item that runs on to another page shows its marker only beside its first line.
  if (piece.marker && at.first == 0) {
    PangoRectangle logical;
    pango_layout_get_extents(piece.marker.get(), nullptr, &logical);
    const double width = pango_units_to_double(logical.width);
    set_colour(cr, gas_blue);
    // Markers are aligned by their right ends: with the text at 64 + 24 = 88, both "9." and "10."
    // end at 81.
    draw_line(cr, piece.marker.get(), 0, left - marker_gap - width, piece.lines[0].baseline + shift);
  }
}

void draw_picture(cairo_t* cr, const Piece& piece, const Placement& at, const std::string& source) {
  const RsvgRectangle viewport{text_left + (text_width - piece.width) / 2, at.y, piece.width, piece.height};
  // Strokes may reach past a picture's edge; the game shows only what lies inside it, and so does the page.
  cairo_save(cr);
  cairo_rectangle(cr, viewport.x, viewport.y, viewport.width, viewport.height);
  cairo_clip(cr);
  GError* failure = nullptr;
  const gboolean drawn = rsvg_handle_render_document(piece.picture.get(), cr, &viewport, &failure);
  // Restored before the result is looked at, so the clip does not reach what is drawn next.
  cairo_restore(cr);
  if (drawn == FALSE) {
    const std::string why = failure != nullptr ? failure->message : "unknown error";
    g_clear_error(&failure);
    throw DocumentError(source, piece.block->line, "picture " + piece.block->text + " cannot be drawn: " + why);
  }
}

// A heading in the PDF's outline, so a reader can jump to its chapter.
void add_outline(cairo_surface_t* surface, const Piece& piece, std::size_t page, double y) {
  char target[96];
  // Page indexes here start at 0, while link targets count pages from 1.
  std::snprintf(target, sizeof target, "page=%zu pos=[%.1f %.1f]", page + 1, text_left, y);
  cairo_pdf_surface_add_outline(surface, CAIRO_PDF_OUTLINE_ROOT, piece.block->text.c_str(), target,
                                static_cast<cairo_pdf_outline_flags_t>(0));
}

}  // namespace

int write_pdf(const std::vector<Block>& blocks, const std::string& source_name,
              const DocumentSettings& settings, const std::filesystem::path& pdf_file) {
  // Declared before the measurer and the pieces, so it is destroyed after the layouts that use its
  // fonts.
  const FontSet fonts(settings.title_font, settings.body_font);
  const Measurer measurer(fonts, source_name, settings);
  // Everything is measured before the file is opened, so a fault in the source writes nothing.
  std::vector<Piece> pieces;
  pieces.reserve(blocks.size());
  for (const Block& block : blocks) {
    pieces.push_back(measurer.measure(block));
  }
  const std::vector<Page> pages = paginate(pieces);

  // Cairo returns a surface even when the file cannot be opened and keeps the error in it; the
  // status check at the end reports it.
  const std::unique_ptr<cairo_surface_t, CairoDestroy> surface(
      cairo_pdf_surface_create(pdf_file.c_str(), page_width, page_height));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, creation_date);
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "vetrik_documents");
  for (const Block& block : blocks) {
    if (block.kind == BlockKind::title) {
      cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, block.text.c_str());
    }
  }
  const std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
  for (std::size_t number = 0; number < pages.size(); ++number) {
    for (const Placement& at : pages[number]) {
      const Piece& piece = pieces[at.piece];
      if (piece.picture) {
        draw_picture(cr.get(), piece, at, source_name);
        continue;
      }
      draw_text(cr.get(), piece, at);
      // Only '##' headings enter the outline, and the test on `first` gives one that is split over
      // two pages a single entry.
      if (piece.block->kind == BlockKind::heading && at.first == 0) {
        add_outline(surface.get(), piece, number, at.y);
      }
    }
    // The first page carries the title; the numbers begin on the second.
    if (number > 0) {
      const GObjectPtr<PangoLayout> footer = measurer.footer(static_cast<int>(number + 1));
      PangoRectangle logical;
      pango_layout_line_get_extents(pango_layout_get_line_readonly(footer.get(), 0), nullptr, &logical);
      set_colour(cr.get(), text_colour);
      draw_line(cr.get(), footer.get(), 0, text_left + (text_width - pango_units_to_double(logical.width)) / 2,
                footer_baseline);
    }
    cairo_show_page(cr.get());
  }
  // Finishing writes out the rest of the file, so a late failure such as a full disk shows in the
  // status only after this call. It also completes the file before the caller renames it.
  cairo_surface_finish(surface.get());
  if (const cairo_status_t status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
    throw DocumentError(pdf_file.string(), 0, std::string("cannot write the PDF: ") + cairo_status_to_string(status));
  }
  return static_cast<int>(pages.size());
}

}  // namespace engine::docs
