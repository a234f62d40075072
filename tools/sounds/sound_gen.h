#pragma once
// The command line of vetrik_sound_gen: OUTPUT_DIR [NAME...].
#include <ostream>
#include <span>
#include <string>

namespace vetrik::sounds {

// Writes every sound into the folder args[0], or only those named after it; checks every name
// before writing anything. Returns the exit status: 0 done, 1 a file could not be written,
// 2 a bad command line (with the reason and the usage on `err`).
int run_sound_gen(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace vetrik::sounds
