#pragma once
// A text label that can justify its text: every line of a paragraph but its last is widened with
// extra spaces until it fills the label's width. It keeps the raw text, font and settings of a plain
// label and only replaces what is drawn. The widening only inserts spaces and asks the label's own
// layout (the one drawing uses) whether a line still fits, so it needs no font metrics of its own.
//
// The justified text is computed at the first read after the raw text changed, with the settings of
// that moment; a later change of the label's size alone does not recompute it. Writing the text is
// the plain label's setter: it never justifies by itself.
#include <string>
#include <vector>

#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class TextJustified : public engine::Text {
 public:
  // When false the label shows its raw text, as a plain label.
  bool m_Justified = false;

  // What the label draws: the raw text, or (justifying) the justified text, recomputed first when the
  // raw text changed since the last computation.
  const std::string& text() const override;

  // Captures the label's settings for its current rect and justifies the raw text with them.
  void StartJustification() const;
  // Lays out the raw text and widens every line that neither ends the text nor a paragraph.
  void Justify() const;
  // One cut line widened to the label's width; lines of fewer than two words come back unchanged.
  std::string FillLine(const std::string& line) const;

  // The words joined by `spaceCount` spaces each (none when spaceCount <= 0).
  static std::string GenerateSentenceWithSpace(const std::vector<std::string>& words, int spaceCount);
  // As GenerateSentenceWithSpace, with `extraSpaces` gaps one space wider, spread evenly over the gaps.
  static std::string GenerateSentenceWithExtraSpaces(const std::vector<std::string>& words, int spaceCount,
                                                     int extraSpaces);

  // The last justified text and the raw text it was computed from.
  const std::string& justified_text() const { return m_JustifiedText; }
  const std::string& last_justified_text() const { return m_lastJustifiedText; }
  // How many justifications have run in the label's life.
  int justification_count() const { return justification_count_; }

  static void reflect(engine::TypeBuilder<TextJustified>& t);

 private:
  // Reading the text of a label is logically const; the justification is a cache of it.
  mutable std::string m_JustifiedText;
  mutable std::string m_lastJustifiedText;
  // Hides Text::settings() for callers that hold a TextJustified; they call it as Text::settings().
  mutable engine::TextLayoutSettings settings;
  mutable bool justifying = false;
  mutable int justification_count_ = 0;
};

// Sets the text of the label on the object, justified or plain; nothing without one.
void set_label(engine::SceneObject* label, const std::string& text);

}  // namespace vetrik
