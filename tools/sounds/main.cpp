// vetrik_sound_gen OUTPUT_DIR [NAME...]: synthesises the game's sounds as WAV files.
#include <iostream>
#include <string>
#include <vector>

#include "tools/sounds/sound_gen.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return vetrik::sounds::run_sound_gen(args, std::cout, std::cerr);
}
