/*
 * Reads the palette file into an ordered list of names and colours, and explains failed lookups.
 * read fetches the document and passes it to parse, which skips bad entries and keeps the rest.
 * The file_ state records how the reading went, so that missing can word its reason to match.
 */
#include "engine/data/yaml/palette.h"

#include "engine/data/yaml/yaml_file.h"
#include "engine/data/yaml/yaml_values.h"

namespace engine {

namespace {

// Plain ASCII comparison, independent of the locale.
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

Palette Palette::read(const AssetStore& store, LoadErrors& errors) {
  YamlNode root;
  std::filesystem::path file;
  std::string problem;
  const YamlFile::Result r = YamlFile::read(store, kFile, root, file, problem, errors);
  if (r == YamlFile::Result::Ok) return parse(root, errors);
  Palette palette;
  // A missing file is no error: the palette stays empty with its state at None.
  if (r == YamlFile::Result::Missing) return palette;
  // Only this outcome has its message added here; read was given errors for its own reports.
  if (r == YamlFile::Result::Unreachable) errors.add(kFile, problem);
  palette.file_ = File::Unreadable;
  return palette;
}

Palette Palette::parse(const YamlNode& root, LoadErrors& errors) {
  Palette palette;
  palette.file_ = File::Read;
  if (ValueReader::is_null(root)) return palette;
  if (!root.is_map()) {
    errors.add(kFile, root.mark(), "a palette is a map of colour names to colours, got " + ValueReader::describe(root));
    return palette;
  }
  // Each colour may name one written above it.
  const ValueReader reader(nullptr, &palette);
  for (const auto& entry : root) {
    const YamlNode& key = entry.first;
    if (!key.is_scalar() || !is_name(key.scalar())) {
      errors.add(
          kFile, key.mark(),
          ValueReader::describe(key) + " is not a colour name (letters, digits and '_', starting with a letter)");
      continue;
    }
    const std::string& name = key.scalar();
    if (palette.find(name)) {
      errors.add(kFile, key.mark(), "'" + name + "' written twice");
      continue;
    }
    Color colour;
    std::string error;
    if (!reader.color(entry.second, colour, error)) {
      errors.add(kFile, ValueReader::mark_of(entry.second, key), name + ": " + error);
      continue;
    }
    // Added only after a successful read, so a name whose colour was refused may be written again
    // without counting as a repeat.
    palette.colours_.emplace_back(name, colour);
  }
  return palette;
}

// "ink_2" passes; "2ink", "_ink" and the empty string do not.
bool Palette::is_name(std::string_view text) {
  if (text.empty() || !is_letter(text.front())) return false;
  for (const char c : text)
    if (!is_letter(c) && !(c >= '0' && c <= '9') && c != '_') return false;
  return true;
}

// The pointer leads into colours_, so it does not survive adding another colour.
const Color* Palette::find(std::string_view name) const {
  for (const auto& [n, colour] : colours_)
    if (n == name) return &colour;
  return nullptr;
}

std::string Palette::missing(std::string_view name) const {
  std::string what = "'";
  what += name;
  what += "' is not in the palette (";
  const std::string file = kFile;
  if (file_ == File::None) return what + "there is no " + file + ")";
  if (file_ == File::Unreadable) return what + file + " cannot be read)";
  if (colours_.empty()) return what + file + " names no colours)";
  std::string list;
  for (const auto& entry : colours_) list += (list.empty() ? "" : ", ") + entry.first;
  return what + file + ": " + list + ")";
}

}  // namespace engine
