/*
 * Turns a label's fields into a line layout and that layout into one draw item. Both emit() and
 * preferred_height() go through layout(), which gathers the settings, compares them with the
 * cached ones and measures again only on a difference. Setters therefore just store values, and a
 * change shows at the next call. The caches are mutable members filled from const methods without
 * a lock, so one label must not be laid out from two threads at once.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/ui/font_metrics.h"
#include "engine/ui/utf8.h"

namespace engine {

void Text::reflect(TypeBuilder<Text>& t) {
  t.base<Graphic>()
      .field("_text", &Text::_text)
      .field("_font", &Text::_font)
      .field("_fontSize", &Text::_fontSize, 40)
      .range({1, kMaxFontSize})
      .field("_lineSpacing", &Text::_lineSpacing, 1.0f)
      .field("_alignment", &Text::_alignment, TextAnchor::UpperLeft)
      .field("_horizontalWrap", &Text::_horizontalWrap, HorizontalWrap::Wrap)
      .field("_verticalOverflow", &Text::_verticalOverflow, VerticalOverflow::Overflow)
      .field("_raycastTarget", &Text::_raycastTarget, false);
}

FontMetrics* Text::metrics() const { return engine().find_service<FontMetrics>(); }

TextLayoutSettings Text::settings() const {
  TextLayoutSettings s;
  settings_into(s);
  return s;
}

// Assigns every field, because layout() reuses one object for all labels on a thread and a skipped
// field would keep another label's value.
void Text::settings_into(TextLayoutSettings& s) const {
  if (_font) s.font_file = _font->file();
  else s.font_file.clear();
  s.size = _fontSize;
  s.line_spacing = _lineSpacing;
  s.alignment = _alignment;
  s.horizontal_wrap = _horizontalWrap;
  s.vertical_overflow = _verticalOverflow;
  s.rect_size = object().rect_size();
  // At font size 40 this leaves 4 units free on each side.
  s.inset = kInsetPerFontSize * static_cast<float>(_fontSize);
}

// The returned reference points into cache_, so a later call that finds a change overwrites what
// it refers to.
const TextLayoutResult& Text::layout() const {
  FontMetrics* m = metrics();
  // Compared in place, so that a label drawn every frame unchanged allocates nothing.
  thread_local TextLayoutSettings s;
  settings_into(s);
  const std::string& t = text();
  const bool grows = !_wholeText.empty() && std::string_view(_wholeText).starts_with(t);
  const std::string_view whole = grows ? std::string_view(_wholeText) : std::string_view();
  if (!cache_.valid || cache_.metrics != m || cache_.settings != s || cache_.text != t || cache_.whole != whole) {
    if (!m) {
      cache_.result = TextLayoutResult{};
    } else if (grows) {
      // This key leaves out text(), so typing one more character measures at most the cut line
      // again, not the whole text.
      if (!whole_cache_.valid || whole_cache_.metrics != m || whole_cache_.settings != s || whole_cache_.text != whole) {
        whole_cache_.result = engine::layout(whole, s, *m);
        whole_cache_.valid = true;
        whole_cache_.metrics = m;
        whole_cache_.settings = s;
        whole_cache_.text = whole;
      }
      // The cut counts code points, not bytes: "né" is 3 bytes but passes 2.
      cache_.result = layout_prefix(whole_cache_.result, utf8_length(t), s, *m);
    } else {
      cache_.result = engine::layout(t, s, *m);
    }
    cache_.valid = true;
    cache_.metrics = m;
    cache_.settings = s;
    cache_.text = t;
    cache_.whole = whole;
  }
  return cache_.result;
}

TextLayoutResult Text::layout_of(std::string_view text, const TextLayoutSettings& settings) const {
  FontMetrics* m = metrics();
  return m ? engine::layout(text, settings, *m) : TextLayoutResult{};
}

void Text::emit(DrawList& out, const DrawState& state) const {
  if (!is_active_and_enabled()) return;
  const TextLayoutResult& l = layout();
  // Without a metrics service the layout has no lines, so past this point metrics() is not null.
  if (l.visible_lines == 0) return;
  const SceneObject& o = object();
  const Mat2x3 m = o.world_matrix();
  const Rect rect = o.local_rect();
  const Vec2 scale = o.lossy_scale();
  DrawItem& item = out.add(DrawKind::Text, draw_key(*this), _color, state);
  item.font = metrics()->resolve(cache_.settings.font_file);
  item.font_size = static_cast<float>(_fontSize) * std::abs(scale.y);
  item.line_height = l.line_height * std::abs(scale.y);
  item.lines.resize(l.visible_lines);
  for (std::size_t i = 0; i < l.visible_lines; ++i) {
    const TextLine& line = l.lines[i];
    // Line positions run down from the rect's top while local y runs up: with rect.y -50 and
    // height 100, a line at 40 starts at y 10.
    const Vec2 top_left{rect.x + line.position.x, rect.y + rect.h - line.position.y};
    DrawTextLine& drawn = item.lines[i];
    drawn.text = line.text;
    drawn.origin = m.apply(top_left);
    drawn.width = line.width * std::abs(scale.x);
  }
}

}  // namespace engine
