// The vetrik program: the game in a window (or headless, for CI), and its content check.
#include <iostream>

#include "games/register_game_types.h"
#include "app/scene_contract.h"
#include "level/panel_start.h"

#include "platform/sdl/build_settings.h"
#include "platform/sdl/content_check.h"
#include "platform/sdl/options.h"
#include "platform/sdl/program.h"

// Parses the command line, then takes one path: print the usage or the version, check the content
// without playing, or run the game. A bad command line exits with 2, help and version with 0, the
// check with 0 or 1, and a played run with whatever Program::run returns.
int main(int argc, char** argv) {
  vetrik::register_game_types();
  engine::ProgramOptions options;
  std::string error;
  if (!engine::parse_options(argc, argv, options, error)) {
    std::cerr << "vetrik: " << error << "\n\n" << engine::usage_text("vetrik");
    return 2;
  }
  if (options.help) {
    std::cout << engine::usage_text("vetrik");
    return 0;
  }
  if (options.version) {
    std::cout << "vetrik " << VETRIK_VERSION << '\n';
    return 0;
  }
  // The game's check of a scene's content, for --check and for every scene played.
  const auto contract = [](const std::string& file, engine::Scene& scene, std::vector<std::string>& problems) {
    vetrik::ContractReport report(file);
    vetrik::check_scene_contract(scene, report);
    // Appended rather than assigned, so problems already in the caller's list stay.
    problems.insert(problems.end(), report.problems().begin(), report.problems().end());
  };
  if (options.check) {
    const auto content = options.content.empty() ? engine::default_content_folder() : options.content;
    const auto font = options.font.empty() ? engine::default_font_file() : options.font;
    const engine::ContentReport report = engine::check_content(content, font, contract);
    // Problems go to stderr and the closing summary to stdout, so a script can split them.
    for (const std::string& p : report.problems) std::cerr << p << '\n';
    std::cout << content.string() << ": " << report.summary() << '\n';
    return report.ok() ? 0 : 1;
  }
  // The options are moved from here: nothing below may read them again.
  engine::Program program(std::move(options), std::cerr);
  program.set_panel_opener([](engine::Scene& scene, const std::string& panel, std::string& why) {
    return vetrik::open_level_at_panel(scene, panel, why);
  });
  program.set_scene_checker(contract);
  return program.run();
}
