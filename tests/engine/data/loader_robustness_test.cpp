// Nothing crashes on any input: truncated and mutated files, random bytes, deep nesting, and aliases
// that repeat or contain themselves. A load either builds a scene or reports why, one line each.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "loader_test_support.h"

namespace engine::loader_test {
namespace {

// These files are only read; the tests write their broken variants into a temporary copy.
const std::string kContent = std::string(VETRIK_TEST_DATA) + "/loader/content";

struct Robust : ::testing::Test {
  static void SetUpTestSuite() { register_test_types(); }
  // The whole content is copied so that the prefabs and other files named by the scenes are there,
  // and damaged scenes get further than a missing file.
  Robust() {
    std::filesystem::copy(kContent, content.root(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }

  // Loads the scene text; checks that a failure says why, in well-formed lines.
  bool load(const std::string& text) {
    content.write("scenes/fuzz.yaml", text);
    std::vector<std::string> errors;
    auto scene = content.load("scenes/fuzz.yaml", errors);
    if (scene) {
      // A scene that was built must come with no lines at all, so callers can take either the
      // scene or the list as the verdict.
      EXPECT_TRUE(errors.empty());
      return true;
    }
    EXPECT_FALSE(errors.empty());
    for (const auto& e : errors) {
      EXPECT_EQ(e.find('\n'), std::string::npos) << e;
      EXPECT_NE(e.find(": "), std::string::npos) << e;
    }
    return false;
  }

  // For input that must fail: a scene that loads is reported as a test failure, and the lines are
  // returned for closer checks.
  std::vector<std::string> errors_of(const std::string& text) {
    content.write("scenes/fuzz.yaml", text);
    std::vector<std::string> errors;
    EXPECT_EQ(content.load("scenes/fuzz.yaml", errors), nullptr);
    return errors;
  }

  TempContent content;
};

TEST_F(Robust, EveryTruncationOfRealScenesLoadsOrReports) {
  for (const char* file : {"scenes/level.yaml", "scenes/prefabs.yaml", "scenes/grid.yaml"}) {
    const std::string text = read_text(std::filesystem::path(kContent) / file);
    // read_text gives "" for a file it cannot open, and the loop below would then pass without
    // testing anything.
    ASSERT_FALSE(text.empty());
    int built = 0;
    // Runs from the empty file up to one byte short of the whole text. The cut is made by bytes,
    // so it may also fall inside a multi-byte character.
    for (std::size_t n = 0; n < text.size(); ++n) built += load(text.substr(0, n));
    EXPECT_TRUE(load(text)) << file;
    // Cutting a file short mostly breaks it, but a cut at the end of an object can still be whole.
    EXPECT_LT(built, static_cast<int>(text.size()));
  }
}

TEST_F(Robust, MutatedScenesAndPrefabsLoadOrReport) {
  const std::string scene = read_text(std::filesystem::path(kContent) / "scenes/prefabs.yaml");
  const std::string prefab = read_text(std::filesystem::path(kContent) / "prefabs/pause_panel.yaml");
  // The seed is fixed and the draws use % instead of the standard distributions, whose results
  // differ between libraries, so the same inputs come up in every run.
  std::mt19937 rng(1234);
  // Mostly characters that mean something in YAML. Ё takes two bytes in UTF-8 and single bytes are
  // drawn, so broken UTF-8 turns up as well.
  const std::string alphabet = "{}[]:,-#&*!|>'\"\n \t./~?%@`Ё0123456789abcXYZ";
  auto mutate = [&](std::string s) {
    const int edits = 1 + static_cast<int>(rng() % 4);
    // Erasing can empty the text, and rng() % s.size() would then divide by zero.
    for (int i = 0; i < edits && !s.empty(); ++i) {
      const std::size_t at = rng() % s.size();
      switch (rng() % 3) {
        case 0:
          s[at] = alphabet[rng() % alphabet.size()];
          break;
        case 1:
          s.insert(at, 1, alphabet[rng() % alphabet.size()]);
          break;
        default:
          // Removes 1 to 8 bytes; erase stops at the end of the string if fewer are left.
          s.erase(at, 1 + rng() % 8);
          break;
      }
    }
    return s;
  };
  for (int i = 0; i < 400; ++i) {
    // Odd rounds damage the prefab too, even rounds put the good one back, so that damage from the
    // round before does not carry over.
    content.write("prefabs/pause_panel.yaml", i % 2 ? mutate(prefab) : prefab);
    // The result is ignored on purpose: building and failing are both fine, and load checks that a
    // failure is well reported.
    load(mutate(scene));
  }
}

TEST_F(Robust, RandomBytesAreReported) {
  std::mt19937 rng(99);
  for (int i = 0; i < 200; ++i) {
    std::string bytes(1 + rng() % 300, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() % 256);
    EXPECT_FALSE(load(bytes));
  }
}

TEST_F(Robust, DeepNestingIsRefusedWithoutExhaustingTheStack) {
  // Brackets nested far past any real file.
  EXPECT_FALSE(load("objects: " + std::string(5000, '[') + std::string(5000, ']') + "\n"));

  // Objects nested one level past the limit.
  std::string deep = "objects:\n";
  std::string indent = "  ";
  for (int i = 0; i <= 101; ++i) {
    deep += indent + "- name: N\n" + indent + "  children:\n";
    indent += "    ";
  }
  const auto errors = errors_of(deep);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], ::testing::EndsWith(": objects nested deeper than 100 levels"));
  EXPECT_THAT(errors[0], ::testing::StartsWith("scenes/fuzz.yaml:204:"));
}

TEST_F(Robust, AliasesThatContainThemselvesOrRepeatTooOftenAreRefused) {
  // Children that contain themselves.
  std::string path;
  // 101 names, for the depths 0 to 100 that were still accepted when the next one was refused.
  for (int i = 0; i <= 100; ++i) path += "/A";
  EXPECT_THAT(errors_of("objects: &a [{name: A, children: *a}]\n"),
              ::testing::ElementsAre("scenes/fuzz.yaml:1:14: " + path + ": objects nested deeper than 100 levels"));

  // A record value that contains itself.
  const auto self = errors_of("objects:\n  - name: Q\n    components: [{Quiz: {_tree: &t [{_kids: *t}]}}]\n");
  ASSERT_EQ(self.size(), 1u);
  EXPECT_THAT(self[0], ::testing::EndsWith(": values nested deeper than 32 levels"));

  // Each level names the previous one twice: 2^40 objects, or values, if expanded.
  std::string objects = "objects:\n  - &o0 {name: L}\n";
  // Expanded, o0 is 1 object, o1 is 3, o2 is 7, and so on. Nesting reaches 41 levels at most,
  // below the limit of 100, so the total count has to stop the load.
  for (int i = 1; i <= 40; ++i)
    objects += "  - &o" + std::to_string(i) + " {name: L, children: [*o" + std::to_string(i - 1) + ", *o" +
               std::to_string(i - 1) + "]}\n";
  EXPECT_THAT(errors_of(objects), ::testing::Contains(::testing::EndsWith(": more than 20000 objects")));

  std::string values =
      "objects:\n  - name: Q\n    components:\n      - Quiz:\n          _tree:\n            - &b0 {_kids: []}\n";
  // The same doubling with record values, which needs a limit of its own because no further scene
  // objects are made.
  for (int i = 1; i <= 30; ++i)
    values += "            - &b" + std::to_string(i) + " {_kids: [*b" + std::to_string(i - 1) + ", *b" +
              std::to_string(i - 1) + "]}\n";
  EXPECT_THAT(errors_of(values),
              ::testing::Contains(::testing::EndsWith(": too many values (aliases repeated too often?)")));
}

TEST_F(Robust, AThousandErrorsAreListedAndTheRestSummed) {
  std::string scores;
  for (int i = 0; i < 1500; ++i) scores += (i ? ", x" : "x") + std::to_string(i);
  const auto errors = errors_of("objects:\n  - name: Q\n    components: [{Quiz: {_scores: [" + scores + "]}}]\n");
  // 1500 bad values give 1000 lines and one closing line.
  ASSERT_EQ(errors.size(), 1001u);
  EXPECT_EQ(errors[0], "scenes/fuzz.yaml:3:36: /Q [Quiz]._scores[0]: expected an integer, got 'x0'");
  EXPECT_EQ(errors.back(), "more than 1000 errors; the rest are left out");
}

// Both counts are the largest 32-bit int, so their product does not fit in an int. The size check
// has to survive that and come before any cell is made.
TEST_F(Robust, HugeGridsAreRefusedBeforeAnyCellIsBuilt) {
  EXPECT_THAT(
      errors_of("objects:\n  - grid: {rows: 2147483647, columns: 2147483647, template: {name: X}}\n"),
      ::testing::ElementsAre("scenes/fuzz.yaml:2:11: a grid of 2147483647 x 2147483647 cells is larger than 10000"));
}

}  // namespace
}  // namespace engine::loader_test
