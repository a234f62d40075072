// The pictures of the whole path, as the program reports them in its --timings file: each scene's
// pictures are made once for each size it draws them at, the first of them while the scene before
// it still shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform_test_support.h"

namespace engine {
namespace {

TEST(PlatformRasters, EachSceneMakesEachPictureOnceAndNeverOneAFewPixelsAcross) {
  test::TempDir dir("rasters");
  std::filesystem::create_directories(dir / "data");
  const auto r = test::run_program({"--headless", "--replay", VETRIK_TEST_DATA "/sdl/replays/whole_path.txt",
                                    "--data-dir", (dir / "data").string(), "--timings", (dir / "t.txt").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;

  // A scene's pictures are made from the frame it is built ahead (prepare) on, until the next
  // scene is; the first frame it shows is its `first` line.
  struct Line {
    std::string kind;
    std::uint64_t frame = 0;
    std::string scene, file;
    int w = 0, h = 0;
  };
  std::vector<Line> lines;
  std::istringstream text(test::read_text(dir / "t.txt"));
  for (std::string l; std::getline(text, l);) {
    std::istringstream in(l);
    Line line;
    in >> line.kind >> line.frame;
    if (line.kind == "prepare") in >> line.scene;
    if (line.kind == "raster") in >> line.w >> line.h >> line.file;
    std::string time;
    if (line.kind == "first") in >> time >> line.scene;
    lines.push_back(line);
  }
  // Scenes by the frame they were built ahead, and by the frame they first showed.
  std::map<std::uint64_t, std::string> prepared;
  std::map<std::string, std::uint64_t> first_shown;
  for (const Line& l : lines) {
    if (l.kind == "prepare") prepared[l.frame] = l.scene;
    if (l.kind == "first") first_shown.emplace(l.scene, l.frame);
  }
  const int scenes = static_cast<int>(prepared.size());
  int made = 0;
  std::map<std::string, std::set<std::tuple<std::string, int, int>>> by_scene;
  std::map<std::string, int> ahead_of_their_scene;
  std::set<std::string> files_made;
  for (const Line& l : lines) {
    if (l.kind != "raster") continue;
    ++made;
    const auto at = prepared.upper_bound(l.frame);
    const std::string scene = at == prepared.begin() ? "(the first scene)" : std::prev(at)->second;
    EXPECT_TRUE(by_scene[scene].emplace(l.file, l.w, l.h).second)
        << l.file << " made twice at " << l.w << " x " << l.h << " for " << scene << " (frame " << l.frame << ")";
    // One-colour pictures are sampled at 8 pixels; nothing else is made that small.
    if (l.w > 8 || l.h > 8) {
      EXPECT_GE(std::max(l.w, l.h), 16) << l.file << " made at " << l.w << " x " << l.h << " (frame " << l.frame << ")";
    }
    const auto shown = first_shown.find(scene);
    const bool ahead = shown != first_shown.end() && l.frame < shown->second;
    if (ahead) ++ahead_of_their_scene[scene];
    // A picture's first raster is made ahead of the scene that first shows it: drawing only makes
    // the other sizes its animations or a later scene reach (a kept picture drawn smaller there).
    if (files_made.emplace(l.file).second && scene != "(the first scene)" && (l.w > 8 || l.h > 8)) {
      EXPECT_TRUE(ahead) << l.file << " was first made for " << scene << " while it showed (frame " << l.frame << ")";
    }
  }
  EXPECT_GE(scenes, 4) << "the path's scenes are not built ahead";
  EXPECT_GT(made, 0);
  for (const char* s : {"Title", "Menu", "Story", "Level1", "LevelSelect"})
    EXPECT_GT(ahead_of_their_scene[s], 0) << s << " had none of its pictures made before it showed";
}

}  // namespace
}  // namespace engine
