#pragma once
// Contract tests by table: each case changes the real content in a copy of the content folder (one
// or more exact replacements, each of a text found exactly once) and names the problem the game's
// check must then report. The unchanged content must pass, so each case shows its own fault only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "games/register_game_types.h"
#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/io/temp_dir.h"
#include "platform/headless/harness.h"

namespace game_test {

struct ContentEdit {
  std::string file;  // a content path
  std::string from;  // found exactly once in the file
  std::string to;
};

struct BrokenContent {
  const char* what;
  std::vector<ContentEdit> edits;
  std::string problem;  // a part of one line the check reports
};

// A copy of a content folder, changed by edits, checked scene by scene as `vetrik --check` does
// with the game's check: the loader's problems and the scene contract's.
class ContentCopy {
 public:
  explicit ContentCopy(const std::filesystem::path& source) {
    std::filesystem::copy(source, dir_.path() / "content", std::filesystem::copy_options::recursive);
  }
  std::filesystem::path root() const { return dir_.path() / "content"; }

  // False (with a test failure) when an edit's text is not found exactly once.
  bool apply(const ContentEdit& edit) {
    const auto path = root() / edit.file;
    std::string text = engine::test::read_file(path);
    const auto at = text.find(edit.from);
    if (at == std::string::npos || text.find(edit.from, at + 1) != std::string::npos) {
      ADD_FAILURE() << edit.file << ": the text to change is not there exactly once: " << edit.from;
      return false;
    }
    text.replace(at, edit.from.size(), edit.to);
    engine::test::write_file(path, text);
    return true;
  }

  std::vector<std::string> problems() const {
    vetrik::register_game_types();
    engine::HarnessOptions options;
    options.content_root = root();
    engine::Harness h(options);
    std::vector<std::string> out = h.errors();
    for (const auto& entry : std::filesystem::directory_iterator(root() / "scenes")) {
      const std::string file = "scenes/" + entry.path().filename().string();
      std::vector<std::string> errors;
      std::unique_ptr<engine::Scene> scene = h.host().loader().load_scene(h.engine(), file, errors);
      out.insert(out.end(), errors.begin(), errors.end());
      if (!scene) continue;
      vetrik::ContractReport report(file);
      vetrik::check_scene_contract(*scene, report);
      out.insert(out.end(), report.problems().begin(), report.problems().end());
    }
    return out;
  }

 private:
  engine::test::TempDir dir_;
};

inline std::string joined(const std::vector<std::string>& lines) {
  std::ostringstream out;
  for (const std::string& l : lines) out << "\n  " << l;
  return out.str();
}

// Runs every case on its own fresh copy of the content folder.
inline void expect_reported(const std::filesystem::path& content, const std::vector<BrokenContent>& cases) {
  {
    ContentCopy unchanged(content);
    const auto problems = unchanged.problems();
    ASSERT_TRUE(problems.empty()) << "the unchanged content has problems:" << joined(problems);
  }
  for (const BrokenContent& c : cases) {
    SCOPED_TRACE(c.what);
    ContentCopy copy(content);
    bool applied = true;
    for (const ContentEdit& e : c.edits) applied = copy.apply(e) && applied;
    if (!applied) continue;
    const auto problems = copy.problems();
    bool seen = false;
    for (const std::string& p : problems) seen = seen || p.find(c.problem) != std::string::npos;
    EXPECT_TRUE(seen) << "expected: " << c.problem << "\ngot:" << joined(problems);
  }
}

}  // namespace game_test
