/*
 * Turns command-line arguments into WAV files. It resolves the names to catalog entries, creates
 * the folder, then renders, encodes and writes one sound at a time. A failed write ends the run,
 * and sounds written before it stay on disk.
 */
#include "tools/sounds/sound_gen.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "tools/sounds/sound_catalog.h"
#include "tools/sounds/wav_file.h"

namespace vetrik::sounds {

namespace {

void usage(std::ostream& err) {
  err << "usage: vetrik_sound_gen OUTPUT_DIR [NAME...]\n  NAME is one of:";
  for (const SoundInfo& s : sound_catalog()) err << ' ' << s.file_name;
  err << "\n  (with or without .wav); without names every sound is written\n";
}

}  // namespace

int run_sound_gen(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  // No options exist, so a leading dash gets the usage text instead of becoming a folder name.
  if (args.empty() || args[0].empty() || args[0].starts_with('-')) {
    usage(err);
    return 2;
  }
  std::vector<const SoundInfo*> chosen;
  for (const std::string& name : args.subspan(1)) {
    const SoundInfo* s = find_sound(name);
    if (!s) {
      err << "vetrik_sound_gen: no sound named '" << name << "'\n";
      usage(err);
      return 2;
    }
    // A repeated name is kept, so that sound is rendered, written and counted twice.
    chosen.push_back(s);
  }
  if (chosen.empty()) {
    for (const SoundInfo& s : sound_catalog()) chosen.push_back(&s);
  }

  const std::filesystem::path dir = args[0];
  std::error_code ec;
  // An existing folder makes this return false without an error, so only ec tells failure apart.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    err << "vetrik_sound_gen: " << dir.string() << ": cannot create the folder (" << ec.message() << ")\n";
    return 1;
  }
  for (const SoundInfo* s : chosen) {
    const std::string bytes = wav_bytes(to_pcm16(s->render()), sample_rate);
    std::string error;
    if (!write_file_atomically(dir / s->file_name, bytes, error)) {
      err << "vetrik_sound_gen: " << error << '\n';
      return 1;
    }
  }
  out << "vetrik_sound_gen: wrote " << chosen.size() << (chosen.size() == 1 ? " sound" : " sounds") << " to "
      << dir.string() << '\n';
  return 0;
}

}  // namespace vetrik::sounds
