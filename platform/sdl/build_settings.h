#pragma once
// Where the program finds what it needs when the command line does not say: the content folder and
// the default font (the CMake cache setting VETRIK_DEFAULT_FONT).
#include <filesystem>
#include <string>

namespace engine {

// The first folder with a build list (build.yaml) among: content/ beside the program, content/ one
// or two folders above it (a build tree: build/release/vetrik), and the source tree's content/ when
// the build names it (VETRIK_CONTENT_DIR). When none has one, the last candidate (in a build tree,
// the repository's content/), so that the error names the place one would look first.
std::filesystem::path default_content_folder();

// The font file of text labels that name none.
std::string default_font_file();

}  // namespace engine
