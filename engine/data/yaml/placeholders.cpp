/*
 * Copies a template string in one pass, swapping known placeholders for the cell's numbers; row 1,
 * column 2 of 4 columns gives index 6 and number 7.
 */
#include "engine/data/yaml/placeholders.h"

namespace engine {

std::string Placeholders::apply(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      // Without a match only the brace is copied and scanning resumes right after it, so "{{row}}"
      // in row 2 becomes "{2}".
      const std::size_t close = text.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view name = text.substr(i + 1, close - i - 1);
        const int* value = nullptr;
        int number = index_ + 1;
        if (name == "row")
          value = &row_;
        else if (name == "col")
          value = &col_;
        else if (name == "index")
          value = &index_;
        else if (name == "number")
          value = &number;
        if (value) {
          out += std::to_string(*value);
          i = close + 1;
          continue;
        }
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace engine
