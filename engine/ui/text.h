#pragma once
// A text label: UTF-8 text laid out in its object's rect with a font, size, spacing, alignment and
// wrapping, drawn in the graphic's colour. Drawing reads text(), so a derived label may show
// something other than the stored text. The layout is cached and recomputed only when the text, a
// setting or the rect size changed. Fonts are measured by the engine's FontMetrics service; without
// one the layout is empty.
#include <string>
#include <string_view>

#include "engine/data/type_registry.h"
#include "engine/render/graphic.h"
#include "engine/ui/font.h"
#include "engine/ui/raycast_target.h"
#include "engine/ui/text_layout.h"

namespace engine {

class FontMetrics;

class Text : public Graphic, public RaycastTarget {
 public:
  // Content files may not write a font size beyond the height of the whole reference picture.
  static constexpr int kMaxFontSize = 1080;
  // Every label keeps this much of its font size free at its rect's left and right edges: a glyph
  // that ends a full line (justified ones always do) would otherwise touch the edge, or be cut by a
  // mask there.
  static constexpr float kInsetPerFontSize = 0.1f;

  virtual const std::string& text() const { return _text; }
  virtual void set_text(std::string text) { _text = std::move(text); }
  // The text that text() grows into a character at a time (a sentence being typed out): while
  // text() is the start of it, the label lays out the whole and draws only text()'s characters, each
  // where the whole puts it, so that a growing word never hops to the next line. Empty for none.
  const std::string& whole_text() const { return _wholeText; }
  void set_whole_text(std::string whole) { _wholeText = std::move(whole); }

  const AssetRef<Font>& font() const { return _font; }
  void set_font(AssetRef<Font> font) { _font = std::move(font); }
  int font_size() const { return _fontSize; }
  void set_font_size(int size) { _fontSize = size; }
  float line_spacing() const { return _lineSpacing; }
  void set_line_spacing(float spacing) { _lineSpacing = spacing; }
  TextAnchor alignment() const { return _alignment; }
  void set_alignment(TextAnchor a) { _alignment = a; }
  HorizontalWrap horizontal_wrap() const { return _horizontalWrap; }
  void set_horizontal_wrap(HorizontalWrap w) { _horizontalWrap = w; }
  VerticalOverflow vertical_overflow() const { return _verticalOverflow; }
  void set_vertical_overflow(VerticalOverflow v) { _verticalOverflow = v; }
  bool raycast_target() const override { return _raycastTarget; }
  void set_raycast_target(bool r) { _raycastTarget = r; }

  // The label's current settings, its object's rect size included.
  TextLayoutSettings settings() const;
  // The same into s, whose string keeps its buffer.
  void settings_into(TextLayoutSettings& s) const;
  // The layout of text() with the current settings (cut from the whole text's while it grows into
  // that).
  const TextLayoutResult& layout() const;
  // The height the whole text needs in the label's current width.
  float preferred_height() const { return layout().preferred_height; }
  // The layout any text would get with the given settings (for labels that try candidate strings).
  TextLayoutResult layout_of(std::string_view text, const TextLayoutSettings& settings) const;

  void emit(DrawList& out, const DrawState& state) const override;

  static void reflect(TypeBuilder<Text>& t);

 protected:
  std::string _text;
  AssetRef<Font> _font;
  int _fontSize = 40;
  float _lineSpacing = 1;
  TextAnchor _alignment = TextAnchor::UpperLeft;
  HorizontalWrap _horizontalWrap = HorizontalWrap::Wrap;
  VerticalOverflow _verticalOverflow = VerticalOverflow::Overflow;
  bool _raycastTarget = false;
  std::string _wholeText;

 private:
  FontMetrics* metrics() const;

  struct Cache {
    bool valid = false;
    const FontMetrics* metrics = nullptr;
    std::string text;
    TextLayoutSettings settings;
    std::string whole;  // the whole text cut to text(); empty when text() is laid out by itself
    TextLayoutResult result;
  };
  mutable Cache cache_;
  // The whole text's own layout, kept while it is typed out so that each step only cuts it.
  mutable Cache whole_cache_;
};

}  // namespace engine
