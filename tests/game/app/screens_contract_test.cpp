// The scene contract of the start screens, the level selection, the end-of-level panel and the
// screen fitting components: the fixture's scenes keep it, a broken scene is told what it lacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scene_contract.h"
#include "engine/io/settings.h"
#include "engine/core/scene.h"
#include "game/app/screens_fixture.h"

namespace screens_test {
namespace {

// Loads scene files without starting them, runs the scene contract check over them and compares
// the lines it reports with what each file should give. The problems helper does the loading and
// checking; the tests then look at the returned text, and two of them use ours to pick out the
// lines about this area's types. One direction shows that sound scenes draw no such line, the
// other that a broken scene draws each expected line and no more. The last test also swaps the
// engine's settings service, which has to be put back before the test can leave.
class ScreensContractTest : public ScreensFixture {
 protected:
  // The problems of a scene file as loaded, before anything starts.
  std::vector<std::string> problems(const std::string& file) {
    std::vector<std::string> errors;
    std::unique_ptr<engine::Scene> scene = h.host().loader().load_scene(h.engine(), file, errors);
    // An EXPECT and a plain return stand here because gtest's ASSERT macros work only in functions
    // returning void. A file that does not load gives an empty list, but the test is already
    // marked as failed, so it cannot pass as a scene without problems.
    EXPECT_NE(scene, nullptr) << (errors.empty() ? "" : errors.front());
    if (!scene) return {};
    // The file name becomes the start of each reported line, which is why the tests search for a
    // part of a line and do not compare whole ones.
    vetrik::ContractReport report(file);
    vetrik::check_scene_contract(*scene, report);
    return report.problems();
  }
};

// The types this area adds; the fixture's level scenes are only an end panel, so the level
// canvas's own contract is not theirs to keep.
bool ours(const std::string& problem) {
  // The brackets are part of the match: a report line carries its type as "[Scroller]", so an
  // object path that merely contains the word is not counted.
  for (const char* type : {"[LogoSceneController]", "[MainScreenController]", "[MainMenuController]",
                           "[VyborLevelCanvasController]", "[LevelImageController]", "[EndGamePanelController]",
                           "[CameraCrop]", "[Scroller]", "[AnimController]"})
    if (problem.find(type) != std::string::npos) return true;
  return false;
}

TEST_F(ScreensContractTest, TheFixtureScenesKeepTheContract) {
  for (const char* file : {"scenes/logo.yaml", "scenes/title.yaml", "scenes/menu.yaml", "scenes/selection.yaml",
                           "scenes/level1.yaml", "scenes/level5.yaml", "scenes/fit.yaml", "scenes/backdrop.yaml",
                           "scenes/panels.yaml"}) {
    SCOPED_TRACE(file);
    // Lines about other types are passed over, so a level scene may still break the level canvas's
    // rules here without failing.
    for (const std::string& p : problems(file)) EXPECT_FALSE(ours(p)) << p;
  }
}

TEST_F(ScreensContractTest, ABrokenSceneIsToldEverythingItLacks) {
  const std::vector<std::string> found = problems("scenes/broken.yaml");
  // The order of this list does not matter, but each entry has to be distinct for the count at the
  // end to mean anything. The closing quote in "StartGoldLogo\"" matters as well: without it the
  // line about "StartGoldLogo3" would satisfy that entry too.
  const std::vector<std::string> expected = {
      "/LogoCanvas [LogoSceneController]: needs an object \"LevelChanger\"",
      "/TitleCanvas [MainScreenController]: needs an object \"LevelChanger\"",
      "/TitleCanvas [MainScreenController]: the AudioMusicController has no track 0",
      "/TitleCanvas [MainScreenController]: the music and the effects share one AudioSource",
      "/MenuCanvas [MainMenuController]: needs an object \"LevelChanger\"",
      "/MenuCanvas [MainMenuController]: needs a AudioController component",
      "/MenuCanvas/MainMenuPanel [MainMenuController]: needs a \"ContinueButton\" inside",
      "/MenuCanvas [MainMenuController]: needs a child \"NewGamePanel\"",
      "/MenuCanvas [MainMenuController]: needs a child \"InfoPanel\"",
      "/MenuCanvas/DocumentPanel [MainMenuController]: needs a \"Message\" inside",
      "/SelectionCanvas [VyborLevelCanvasController]: needs an object \"LevelChanger\"",
      "/SelectionCanvas [VyborLevelCanvasController]: the AudioController needs effects 0 and 1",
      "/SelectionCanvas [VyborLevelCanvasController]: needs an object \"ScreenPanel\"",
      "/SelectionCanvas [VyborLevelCanvasController]: needs an object \"ScrollPanel\"",
      "/Tile [LevelImageController]: needs two children",
      "/Tile [LevelImageController]: needs four star pictures",
      "/Tile [LevelImageController]: needs a lock picture",
      "/Tile [LevelImageController]: _indexLevel is 6",
      "/Tile [LevelImageController]: needs an Animation with the clip \"TileLocked\"",
      "/EndPanel [EndGamePanelController]: needs an object \"LevelMainCanvas\"",
      "/EndPanel/Logo1 [EndGamePanelController]: the Animation of /EndPanel/Logo1 has no clip \"StartGoldLogo\"",
      "/EndPanel [EndGamePanelController]: _imageLogo2 is not set",
      "/EndPanel [EndGamePanelController]: _salutLogo1 is not set",
      "/EndPanel [EndGamePanelController]: _salutLogo2 is not set",
      "/EndPanel [EndGamePanelController]: _salutLogo3 is not set",
      "/EndPanel/Logo1 [EndGamePanelController]: the Animation of /EndPanel/Logo1 has no clip \"StartGoldLogo3\"",
      "/EndPanel [EndGamePanelController]: needs an object \"ContinueButton\"",
      "/Lens [CameraCrop]: needs a Camera component",
      "/MenuCanvas [CameraCrop]: needs a CanvasScaler component",
      "/Lens [CameraCrop]: _targetAspect needs a positive width and height",
      "/Backdrop [Scroller]: the scene needs a camera",
      "/Backdrop [Scroller]: has an empty entry in sprites",
      "/EndPanel/Logo1 [AnimController]: the Animation of /EndPanel/Logo1 has no clip \"Missing\"",
      "/Panel [AnimController]: _listAnim[1] names no Animation",
      "/Panel [AnimController]: _listAnim[2] names no clip and /EndPanel/Logo1 has no default clip",
  };
  // Going through the whole list with EXPECT names every missing line in one run.
  for (const std::string& e : expected) {
    bool seen = false;
    for (const std::string& p : found) seen = seen || p.find(e) != std::string::npos;
    EXPECT_TRUE(seen) << "missing: " << e;
  }
  // The search above cannot see extra lines, so the totals are compared too. With 35 entries
  // expected, one line reported twice makes 36 and fails, even though every entry was found.
  int ours_count = 0;
  for (const std::string& p : found) ours_count += ours(p) ? 1 : 0;
  // Nothing beyond what is listed: no line repeated, none made up.
  EXPECT_EQ(ours_count, static_cast<int>(expected.size()));
}

TEST_F(ScreensContractTest, TheMenuNeedsBothDocumentsAndThePolicyWhereItBelongs) {
  // Only the policy is set and "book" is left out, so one check meets a wrong path and a missing
  // setting together.
  engine::Settings settings;
  settings.set("privacy_policy", "documents/privacy.pdf");
  h.engine().set_service<engine::Settings>(&settings);
  const std::vector<std::string> found = problems("scenes/menu.yaml");
  // The engine was given a pointer to a local object, so the harness's own settings go back before
  // the first ASSERT. A failed ASSERT returns at once, and the engine would otherwise keep a
  // pointer to a destroyed object.
  h.engine().set_service<engine::Settings>(&h.host().settings());
  // Counts all lines, not only those of this area, and guards the indexing below, which relies on
  // the order of the report.
  ASSERT_EQ(found.size(), 3u);
  // The address is checked in two pieces, its start here and its end in the next line, so the
  // folder path between them is left open.
  EXPECT_NE(found[0].find("/MenuCanvas [MainMenuController]: the privacy policy's address file://"), std::string::npos);
  EXPECT_NE(found[0].find("/documents/privacy.pdf does not end in /policy/privacy.pdf"), std::string::npos);
  EXPECT_NE(found[1].find("/MenuCanvas [MainMenuController]: the setting \"book\" gives no address to open"),
            std::string::npos);
  EXPECT_NE(found[2].find("/MenuCanvas [MainMenuController]: the setting \"privacy_policy\" names "
                          "documents/privacy.pdf, which is not a file of the content folder"),
            std::string::npos);
}

}  // namespace
}  // namespace screens_test
