// Scene, prefab, picture and clip paths never leave the content folder: not with "..", not as
// absolute paths, not through a link that points outside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "loader_test_support.h"

namespace engine::loader_test {
namespace {

using ::testing::ElementsAre;

// Sets up the targets and links that the tests try to reach. The member content is built before
// the constructor body, so its folders already exist there.
struct Confined : ::testing::Test {
  static void SetUpTestSuite() { register_test_types(); }
  Confined() {
    // Real files outside the content folder, so that only confinement can refuse them.
    TempContent::write_file(content.outside() / "outside.yaml", "objects: [{name: Outside}]\n");
    TempContent::write_file(content.outside() / "p.yaml", "object: {name: Outside}\n");
    TempContent::write_file(content.outside() / "secret.svg", "<svg/>\n");
    TempContent::write_file(content.outside() / "shared" / "p.yaml", "object: {name: Outside}\n");
    // The folder has to be made first, because create_symlink does not create missing parents.
    std::filesystem::create_directories(content.root() / "scenes");
    std::filesystem::create_symlink(content.outside() / "outside.yaml", content.root() / "scenes" / "link.yaml");
    // A link to a whole folder: shared/p.yaml contains no ".." and its last part is an ordinary
    // file, so the way out shows only when the parts before it are followed too.
    std::filesystem::create_symlink(content.outside() / "shared", content.root() / "shared");
    std::filesystem::create_directories(content.root() / "pictures");
    std::filesystem::create_symlink(content.outside() / "secret.svg", content.root() / "pictures" / "link.svg");
  }
  TempContent content;
};

// Four ways out: climbing from the root, climbing from a subfolder, an absolute path and a link.
// In scenes/../../outside.yaml the first ".." only returns to the content folder and the second
// one leaves it.
TEST_F(Confined, SceneFilesOutsideTheFolderAreRefused) {
  const std::string absolute = (content.outside() / "outside.yaml").string();
  const struct {
    std::string file;
    std::string error;
  } cases[] = {
      {"../outside.yaml", "../outside.yaml: asset path '../outside.yaml' leaves the content folder"},
      {"scenes/../../outside.yaml",
       "scenes/../../outside.yaml: asset path 'scenes/../../outside.yaml' leaves the content folder"},
      {absolute, absolute + ": asset path '" + absolute + "' must be relative to the content folder"},
      {"scenes/link.yaml", "scenes/link.yaml: asset path 'scenes/link.yaml' leaves the content folder"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> errors;
    // The path is streamed into the failure message because all cases share this one line.
    EXPECT_EQ(content.load(c.file, errors), nullptr) << c.file;
    EXPECT_THAT(errors, ElementsAre(c.error));
  }
}

TEST_F(Confined, PrefabsPicturesAndClipKeysOutsideTheFolderAreRefused) {
  content.write("scenes/s.yaml", R"(objects:
  - prefab: ../p.yaml
  - prefab: shared/p.yaml
  - name: A
    components:
      - Panel: {_sprite: pictures/link.svg}
      - Quiz: {_icon: ../secret.svg, _clip: clips/c.yaml}
)");
  // Asset paths start at the content folder, not at the file that names them. Taken from clips/,
  // the path ../secret.svg would still be inside the content; taken from the root it leaves it.
  content.write("clips/c.yaml",
                "curves:\n  - property: sprite\n    keys: [[0, ../secret.svg], [1, pictures/link.svg]]\n");
  std::vector<std::string> errors;
  EXPECT_EQ(content.load("scenes/s.yaml", errors), nullptr);
  EXPECT_THAT(
      errors,
      ElementsAre("scenes/s.yaml:2:13: prefab: asset path '../p.yaml' leaves the content folder",
                  "scenes/s.yaml:3:13: prefab: asset path 'shared/p.yaml' leaves the content folder",
                  "scenes/s.yaml:6:26: /A [Panel]._sprite: asset path 'pictures/link.svg' leaves the content folder",
                  "scenes/s.yaml:7:23: /A [Quiz]._icon: asset path '../secret.svg' leaves the content folder",
                  "scenes/s.yaml:7:45: /A [Quiz]._clip: cannot load clip 'clips/c.yaml': it has errors",
                  "clips/c.yaml:3:16: asset path '../secret.svg' leaves the content folder",
                  "clips/c.yaml:3:36: asset path 'pictures/link.svg' leaves the content folder"));
}

// Here no scene file is involved, so the lines begin with the prefab path itself and have no line
// and column.
TEST_F(Confined, InstantiatingAPrefabOutsideTheFolderIsRefused) {
  Scene scene(content.engine, "S");
  // Both calls add to the same list, so the second must keep the first one's line.
  std::vector<std::string> errors;
  EXPECT_EQ(content.loader.instantiate_prefab(scene, nullptr, "../p.yaml", errors), nullptr);
  EXPECT_EQ(content.loader.instantiate_prefab(scene, nullptr, "shared/p.yaml", errors), nullptr);
  EXPECT_THAT(errors, ElementsAre("../p.yaml: prefab: asset path '../p.yaml' leaves the content folder",
                                  "shared/p.yaml: prefab: asset path 'shared/p.yaml' leaves the content folder"));
  // A refused prefab must not leave a half-built object in the scene that was passed in.
  EXPECT_TRUE(scene.top_level().empty());
}

}  // namespace
}  // namespace engine::loader_test
