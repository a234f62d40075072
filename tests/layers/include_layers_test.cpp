// The include directions of the layers the README states: the engine's folders in their order (a
// folder uses only those before it), the engine never reaching the platform or the game, the game
// reaching SDL only through the engine, the game's folders in their order (app, level, dialogue, the
// shared game pieces, the families, the registration of them all), and each family of mini-games
// standing on its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The area of the including file picks which rules apply in forbidden.
enum class Area { Engine, Platform, Game, Tools, Program };

struct Layer {
  Area area;
  int rank;            // engine and game: the order of their folders; platform: fonts, host, then the two backends
  std::string family;  // games/<family>/ of the mini-games, or ""
};

// The engine's folders, lowest first; engine/data/yaml (the loader) comes last.
const std::vector<std::string> kEngineOrder = {"core", "data", "io", "render", "ui", "anim", "physics"};
// The game's folders, lowest first: the application and its scene flow, the level shell (which
// knows its current game and its dialogue player only through the interfaces it declares), the
// dialogues, the pieces every family of mini-games stands on, the families side by side, and the
// registration of the whole game (the files at the top of games/).
enum GameRank { kApp, kLevel, kDialogue, kCommon, kFamily, kGamesTop };

std::optional<Layer> layer_of(const std::string& path) {
  auto under = [&](const std::string& dir) { return path.rfind(dir + "/", 0) == 0; };
  if (under("engine/data/yaml")) return Layer{Area::Engine, static_cast<int>(kEngineOrder.size()), ""};
  for (std::size_t i = 0; i < kEngineOrder.size(); ++i)
    if (under("engine/" + kEngineOrder[i])) return Layer{Area::Engine, static_cast<int>(i), ""};
  // The program puts the engine, the platform and the game together.
  if (under("platform/sdl/program")) return Layer{Area::Program, 0, ""};
  if (under("platform/fonts")) return Layer{Area::Platform, 0, ""};
  if (under("platform/host")) return Layer{Area::Platform, 1, ""};
  if (under("platform/headless")) return Layer{Area::Platform, 2, "headless"};
  if (under("platform/sdl")) return Layer{Area::Platform, 2, "sdl"};
  if (under("games/common")) return Layer{Area::Game, kCommon, ""};
  if (under("games")) {
    const std::string rest = path.substr(6);
    const auto slash = rest.find('/');
    if (slash == std::string::npos) return Layer{Area::Game, kGamesTop, ""};
    return Layer{Area::Game, kFamily, rest.substr(0, slash)};
  }
  if (under("app")) return Layer{Area::Game, kApp, ""};
  if (under("level")) return Layer{Area::Game, kLevel, ""};
  if (under("dialogue")) return Layer{Area::Game, kDialogue, ""};
  if (under("tools")) return Layer{Area::Tools, 0, ""};
  return std::nullopt;
}

// Why a file may not include another of the project ("" when it may).
std::string forbidden(const std::string& file, const std::string& include) {
  const auto from = layer_of(file);
  const auto to = layer_of(include);
  if (!from || !to) return "";
  switch (from->area) {
    case Area::Engine:
      if (to->area != Area::Engine) return "the engine knows nothing of the platform, the game or the tools";
      if (to->rank > from->rank) return "an engine folder uses only the folders before it";
      return "";
    case Area::Platform:
      if (to->area == Area::Engine) return "";
      if (to->area != Area::Platform) return "the platform knows nothing of the game or the tools";
      if (to->rank > from->rank || (to->rank == from->rank && to->family != from->family))
        return "a platform folder uses only the engine and the platform folders before it";
      return "";
    case Area::Game:
      if (to->area == Area::Platform) return "the game reaches the platform only through the engine";
      if (to->area == Area::Tools) return "the game does not use the build's tools";
      if (to->area != Area::Game) return "";
      if (from->rank == kFamily && to->rank == kFamily && to->family != from->family)
        return "a family of mini-games does not use another family";
      if (to->rank > from->rank) return "a folder of the game uses only the folders before it";
      return "";
    case Area::Tools:
      return to->area == Area::Tools ? "" : "the build's tools stand on their own";
    case Area::Program:
      return to->area == Area::Tools ? "the program does not use the build's tools" : "";
  }
  return "";
}

// SDL's own headers belong to the platform's font and SDL folders alone, and to the pictures tool,
// which proves the differences' pictures on their pixels as the game's SDL2_image rasterizes them.
bool may_include_sdl(const std::string& file) {
  return file.rfind("platform/fonts/", 0) == 0 ||
         (file.rfind("platform/sdl/", 0) == 0 && file.rfind("platform/sdl/program/", 0) != 0) ||
         file.rfind("tools/pictures/", 0) == 0;
}

TEST(IncludeLayers, TheRulesTellWhatMayIncludeWhat) {
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"engine/ui/text.cpp", "engine/render/graphic.h", true},
      {"engine/render/graphic.h", "engine/ui/text.h", false},
      {"engine/data/yaml/scene_builder.cpp", "engine/physics/collider.h", true},
      {"engine/physics/collider.cpp", "engine/data/yaml/yaml_node.h", false},
      {"engine/core/scene.cpp", "app/application_controller.h", false},
      {"engine/io/input.cpp", "platform/sdl/sdl_input.h", false},
      {"platform/sdl/program.cpp", "platform/host/engine_host.h", true},
      {"platform/host/engine_host.cpp", "platform/sdl/sdl_app.h", false},
      {"platform/headless/harness.cpp", "platform/sdl/sdl_app.h", false},
      {"level/level_canvas_controller.cpp", "games/common/game_controller.h", false},
      {"level/level_canvas_controller.cpp", "games/choice/viktorina_controller.h", false},
      {"level/level_canvas_controller.cpp", "dialogue/dialogue_controller.h", false},
      {"level/level_canvas_controller.cpp", "app/level_changer_controller.h", true},
      {"app/anim_controller.h", "dialogue/sentence.h", false},
      {"dialogue/dialogue_panel_controller.cpp", "level/level_canvas_controller.h", true},
      {"games/common/game_controller.cpp", "level/level_canvas_controller.h", true},
      {"games/common/line_drag.cpp", "games/lines/index.h", false},
      {"games/choice/viktorina_controller.cpp", "level/level_canvas_controller.h", true},
      {"games/choice/viktorina_controller.cpp", "games/common/game_controller.h", true},
      {"games/lines/polez_iskop_controller.cpp", "games/lines/index.h", true},
      {"games/lines/polez_iskop_controller.cpp", "games/choice/otvet.h", false},
      {"games/choice/chisla_game_controller.cpp", "games/register_games.h", false},
      {"games/register_games.cpp", "games/lines/register_lines_games.h", true},
      {"app/main_menu_controller.cpp", "platform/sdl/sdl_app.h", false},
      {"platform/sdl/program/main.cpp", "games/register_game_types.h", true},
      {"platform/sdl/sdl_app.cpp", "games/register_game_types.h", false},
      {"tools/sounds/synth.cpp", "engine/core/math.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forbidden(c.file, c.include).empty(), c.allowed) << c.file << " -> " << c.include;
  EXPECT_TRUE(may_include_sdl("platform/sdl/sdl_window.cpp"));
  EXPECT_FALSE(may_include_sdl("engine/io/input.cpp"));
  EXPECT_FALSE(may_include_sdl("app/main_menu_controller.cpp"));
  EXPECT_TRUE(may_include_sdl("tools/pictures/difference_proof.cpp"));
  EXPECT_FALSE(may_include_sdl("tools/maze/maze_picture.cpp"));
}

TEST(IncludeLayers, EverySourceFileFollowsThem) {
  const fs::path root = VETRIK_SOURCE_DIR;
  // Group 1 is the path between the quotes. The match starts at the beginning of the line, so an
  // include behind a // is skipped, while spaces around the # are accepted.
  const std::regex project_include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const std::regex sdl_include(R"re(^\s*#\s*include\s*<(SDL[^>]*)>)re");
  // Faults are gathered over the whole walk, so one run lists them all instead of stopping at the
  // first.
  std::vector<std::string> faults;
  int files = 0;
  // A folder missing from the source tree makes the iterator throw, which fails the test; renaming
  // a top folder means changing this list and layer_of together.
  for (const char* top : {"engine", "platform", "app", "level", "dialogue", "games", "tools"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      ++files;
      // Relative to the root and with forward slashes on every platform, the form that layer_of
      // compares.
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::string line;
      // Counts from 1, so that the reported numbers agree with an editor's.
      for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        // A line is either a quoted include or one in angle brackets; the SDL rule is tried only
        // when the first pattern doesn't match.
        if (std::regex_search(line, m, project_include)) {
          const std::string why = forbidden(file, m[1].str());
          if (!why.empty()) faults.push_back(file + ":" + std::to_string(n) + ": " + m[1].str() + ": " + why);
        } else if (std::regex_search(line, m, sdl_include) && !may_include_sdl(file)) {
          faults.push_back(file + ":" + std::to_string(n) + ": <" + m[1].str() +
                           ">: SDL is reached only through the engine's interfaces");
        }
      }
    }
  }
  // Without this, a walk that found no sources would report no faults and pass.
  EXPECT_GT(files, 100);
  std::string all;
  for (const std::string& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " includes against the layers:" << all;
}

}  // namespace
