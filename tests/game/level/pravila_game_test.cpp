// The rules panel filled by each mini-game's rules content, on a small level canvas with the shared
// panel and four game objects activated one after the other, as a level activates its games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/application_controller.h"
#include "games/register_game_types.h"
#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "level/pravila_game_controller.h"
#include "level/text_justified.h"
#include "platform/headless/harness.h"

namespace {

using vetrik::PravilaGameController;

// Each test gets its own harness with the scene loaded and one frame run, so the shared panel
// exists before a game is activated. The usual course is activate, which fills the closed panel,
// then open_panel, which lets the scroll views place what was filled in.
class PravilaGameTest : public ::testing::Test {
 protected:
  PravilaGameTest() : h(options()) {
    vetrik::ApplicationController::Reset();
    // A constructor cannot use ASSERT, which returns from the function, so a failed load is only
    // recorded here.
    EXPECT_TRUE(h.load_scene_file("scenes/rules.yaml")) << (h.errors().empty() ? "" : h.errors().front());
    h.step();
  }
  static engine::HarnessOptions options() {
    // The game's component types have to be registered before a scene naming them is loaded.
    // Building the options is the earliest step, as h is constructed from them.
    vetrik::register_game_types();
    engine::HarnessOptions o;
    o.content_root = VETRIK_TEST_DATA "/game/rules";
    return o;
  }

  // The level activates a game's panel; its rules content is laid out when it starts.
  PravilaGameController& activate(const std::string& game) {
    h.find("/" + game)->set_active(true);
    h.step();
    return *h.component<PravilaGameController>("/" + game);
  }
  void open_panel() {
    panel()->set_active(true);
    // The scroll view places its content during a frame, so positions are worth reading only after
    // this step.
    h.step();
  }

  engine::SceneObject* panel() { return h.find("/LevelMainCanvas/PravilaGamePanel"); }
  engine::SceneObject* area() { return h.find("/LevelMainCanvas/PravilaGamePanel/PravilaGameImage/OpisaniePanel"); }
  // The description and the screenshots each have a child called ScrollPanel, so it is looked up
  // from its own area and not by name in the whole scene.
  engine::SceneObject* content() { return area()->find_child("ScrollPanel"); }
  engine::SceneObject* text_object() { return content()->find_child("Text"); }
  vetrik::TextJustified& label() { return *text_object()->get_component<vetrik::TextJustified>(); }
  engine::SceneObject* screen_area() {
    return h.find("/LevelMainCanvas/PravilaGamePanel/PravilaGameImage/ScreenPanel");
  }
  engine::SceneObject* column() { return screen_area()->find_child("ScrollPanel"); }

  // The y axis points up and a rect starts at its bottom edge: with y = -395 and h = 790 the top
  // is at 395. The result is in world units because the objects compared have different parents.
  static float world_top(const engine::SceneObject& o) {
    const engine::Rect r = o.local_rect();
    return o.transform_point({0, r.y + r.h}).y;
  }

  engine::Harness h;
};

TEST_F(PravilaGameTest, AShortDescriptionMakesTheAreaExactlyAsTallAsItsText) {
  activate("ShortGame");
  EXPECT_EQ(label().text(), label().justified_text());
  // The label keeps the text it was given apart from the justified one it shows, and the first
  // must still be the game's own description.
  EXPECT_EQ(label().last_justified_text(), h.component<PravilaGameController>("/ShortGame")->pravila_game().OpisaniePravil());
  const float p = label().preferred_height();
  ASSERT_GT(p, 0.0f);
  ASSERT_LT(p, PravilaGameController::kMaxOpisanieHeight);
  EXPECT_GT(label().layout().lines.size(), 1u);
  EXPECT_EQ(text_object()->rect_size(), engine::Vec2(900, p));
  EXPECT_EQ(area()->rect_size(), engine::Vec2(900, p));
  EXPECT_EQ(content()->rect_size(), engine::Vec2(900, p));
  // While the panel is closed the filled content waits 2000 units below its place; the scroll view
  // brings it back on opening.
  EXPECT_EQ(content()->local_position(), engine::Vec2(0, -2000));
  EXPECT_FLOAT_EQ(content()->local_z(), -0.3f);

  // Once the panel is shown, its scroll view brings the text back with its top at the area's top.
  open_panel();
  EXPECT_NEAR(world_top(*text_object()), world_top(*area()), 1e-3f);
  // A second frame shows that the position has settled and the scroll view does not move it again.
  h.step();
  EXPECT_NEAR(world_top(*text_object()), world_top(*area()), 1e-3f);
}

TEST_F(PravilaGameTest, ALongDescriptionCapsTheAreaAt790AndScrollsFromItsTop) {
  activate("LongGame");
  const float p = label().preferred_height();
  ASSERT_GT(p, PravilaGameController::kMaxOpisanieHeight);
  // The area's height is the smaller of the text's height and 790, while the content and the text
  // keep their full height. That difference is what can be scrolled.
  EXPECT_EQ(area()->rect_size(), engine::Vec2(900, 790));
  EXPECT_EQ(content()->rect_size(), engine::Vec2(900, p));
  EXPECT_EQ(text_object()->rect_size(), engine::Vec2(900, p));
  // No screenshots: their area is hidden.
  EXPECT_FALSE(screen_area()->active_self());

  open_panel();
  auto* view = area()->get_component<engine::ScrollView>();
  EXPECT_NEAR(world_top(*text_object()), world_top(*area()), 1e-3f);
  // A normalized position of 1 is the top of the content and 0 the bottom.
  EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 1.0f);
  // The text's bottom lies below the area: the rest is there to scroll to.
  EXPECT_LT(world_top(*text_object()) - p, world_top(*area()) - 790 - 1);
}

TEST_F(PravilaGameTest, ScreenshotsAreShrunkTo380WideAndStackedBottomUp) {
  activate("ShortGame");
  EXPECT_TRUE(screen_area()->active_self());
  const std::vector<engine::SceneObject*> pictures = column()->children();
  ASSERT_EQ(pictures.size(), 2u);  // the empty entry is skipped

  // 500 x 300 takes 28 steps of 1 % to get within 380; 380 x 200 keeps its size.
  EXPECT_NEAR(pictures[0]->rect_size().x, 377.4f, 0.05f);
  EXPECT_NEAR(pictures[0]->rect_size().y, 226.4f, 0.05f);
  EXPECT_EQ(pictures[1]->rect_size(), engine::Vec2(380, 200));

  const float total = column()->rect_size().y;
  // The column has 70 units below the first picture and 70 above each one: 70 + 296.4 + 270 =
  // 636.4.
  EXPECT_NEAR(total, 70 + (226.4f + 70) + (200 + 70), 0.05f);
  EXPECT_EQ(column()->rect_size().x, 420.0f);
  EXPECT_EQ(column()->local_position(), engine::Vec2(0, -2000));
  // Positions are measured from the column's middle, so its bottom is at -318.2. The first
  // picture's centre is then at -318.2 + 70 + 113.2 = -135 and the second's at 148.2, which makes
  // the first entry the lowest.
  const float bottom = -total / 2;
  const float h0 = pictures[0]->rect_size().y;
  EXPECT_NEAR(pictures[0]->local_position().y, bottom + 70 + h0 / 2, 1e-3f);
  EXPECT_NEAR(pictures[1]->local_position().y, bottom + 70 + h0 + 70 + 100, 1e-3f);
  // 70 units are left above the last picture too.
  EXPECT_NEAR(total / 2 - (pictures[1]->local_position().y + 100), 70.0f, 1e-3f);

  for (engine::SceneObject* p : pictures) {
    EXPECT_EQ(p->tag(), "PravilaImage");
    EXPECT_EQ(p->local_position().x, 0.0f);
    // The shrinking is done on the picture's size, so the scale has to stay at 1.
    EXPECT_EQ(p->local_scale(), engine::Vec2(1, 1));
    ASSERT_NE(p->get_component<engine::Image>(), nullptr);
  }
  EXPECT_EQ(pictures[0]->get_component<engine::Image>()->sprite()->path(), "pictures/shot_500x300.svg");
  EXPECT_EQ(pictures[1]->get_component<engine::Image>()->sprite()->path(), "pictures/shot_380x200.svg");
}

TEST_F(PravilaGameTest, AGameWithoutADescriptionLeavesThePreviousContent) {
  activate("ShortGame");
  // The values are copied before the next game is activated, since the same label and areas serve
  // every game here.
  const std::string shown = label().text();
  const engine::Vec2 area_size = area()->rect_size();
  const float total = column()->rect_size().y;

  activate("NoRulesGame");
  EXPECT_EQ(label().text(), shown);
  EXPECT_EQ(area()->rect_size(), area_size);
  EXPECT_TRUE(screen_area()->active_self());
  // A game without a description does not even remove the old pictures; clearing them belongs to
  // laying out new rules.
  EXPECT_EQ(column()->child_count(), 2);
  EXPECT_EQ(column()->rect_size().y, total);
}

TEST_F(PravilaGameTest, TheNextGameRemovesThePreviousGamesPictures) {
  activate("ShortGame");
  const std::vector<engine::SceneObject*> old_pictures = column()->children();
  activate("TallShotGame");
  const std::vector<engine::SceneObject*> pictures = column()->children();
  ASSERT_EQ(pictures.size(), 1u);
  // The old pointers are only compared and never followed, as their objects may be gone by now.
  for (engine::SceneObject* old : old_pictures) EXPECT_NE(pictures[0], old);
  EXPECT_EQ(pictures[0]->get_component<engine::Image>()->sprite()->path(), "pictures/shot_300x600.svg");
  // Only the width is limited: at 300 the picture is within 380, so its height of 600 stays. The
  // column is then 70 + 600 + 70 = 740 high.
  EXPECT_EQ(pictures[0]->rect_size(), engine::Vec2(300, 600));
  EXPECT_EQ(column()->rect_size().y, 600.0f + 140);
  // The search by tag counts only active objects. The picture already exists in the column but is
  // not found until the panel opens.
  EXPECT_EQ(h.scene().find_all_with_tag("PravilaImage").size(), 0u);  // the panel is closed
  open_panel();
  EXPECT_EQ(h.scene().find_all_with_tag("PravilaImage").size(), 1u);

  // DelScreens is also callable from scene data on its own.
  h.component<PravilaGameController>("/TallShotGame")->DelScreens();
  EXPECT_EQ(column()->child_count(), 0);
}

TEST_F(PravilaGameTest, ARestartScrollsBothAreasBackToTheirStart) {
  auto& rules = activate("LongGame");
  open_panel();
  auto* view = area()->get_component<engine::ScrollView>();
  view->set_vertical_normalized_position(0);
  h.step();
  // If the view had not really been scrolled down, the return to the top checked below would prove
  // nothing.
  ASSERT_LT(view->vertical_normalized_position(), 0.01f);

  // The game's start sequence resets the rules while the panel is closed.
  panel()->set_active(false);
  h.step();
  rules.ResetPravilaGame();
  EXPECT_EQ(content()->local_position(), engine::Vec2(0, -2000));
  // After a reset of the long description z is 0.3, whereas the first layout of the short one left
  // it at -0.3.
  EXPECT_FLOAT_EQ(content()->local_z(), 0.3f);
  open_panel();
  EXPECT_FLOAT_EQ(view->vertical_normalized_position(), 1.0f);
  EXPECT_NEAR(world_top(*text_object()), world_top(*area()), 1e-3f);
}

TEST_F(PravilaGameTest, ResettingWithShownPicturesAlsoSendsTheColumnBack) {
  auto& rules = activate("ShortGame");
  open_panel();
  // The column is moved off its place by hand so that the reset has something to undo; here it
  // happens while the panel is open.
  column()->set_local_position({0, 50});
  rules.ResetPravilaGame();
  EXPECT_EQ(column()->local_position(), engine::Vec2(0, -2000));
  EXPECT_FLOAT_EQ(column()->local_z(), -0.3f);
  EXPECT_EQ(content()->local_position(), engine::Vec2(0, -2000));
  h.step();
  // The column is shorter than its area: it sticks to the area's top.
  EXPECT_NEAR(world_top(*column()), world_top(*screen_area()), 1e-3f);
}

TEST_F(PravilaGameTest, TheRulesOperationsAreCallableFromSceneData) {
  activate("ShortGame");
  engine::SceneObject& game = *h.find("/ShortGame");
  // can_call only asks whether the operation can be reached by name with no arguments; nothing is
  // run yet.
  for (const char* op : {"ResetPravilaGame", "setSettingsCanvasOpisanie", "setScreenSettings", "DelScreens"})
    EXPECT_TRUE(engine::can_call(game, std::string("PravilaGameController.") + op, {})) << op;
  // Laying out the column again replaces nothing by itself: DelScreens first, as the start does.
  EXPECT_EQ(engine::send_operation(game, "PravilaGameController.DelScreens"), 1);
  // This operation fills the screenshot column as well as the description: after DelScreens has
  // emptied it, both pictures are back.
  EXPECT_EQ(engine::send_operation(game, "PravilaGameController.setSettingsCanvasOpisanie"), 1);
  EXPECT_EQ(column()->child_count(), 2);
}

// Loads a scene in a harness of its own and runs no frame, so the contract is checked on the scene
// as loaded. The problems are returned as a copy because the harness and the report end with the
// function.
std::vector<std::string> contract_problems(const std::string& scene_file) {
  vetrik::ApplicationController::Reset();
  vetrik::register_game_types();
  engine::HarnessOptions options;
  options.content_root = VETRIK_TEST_DATA "/game/rules";
  engine::Harness h(options);
  EXPECT_TRUE(h.load_scene_file(scene_file)) << (h.errors().empty() ? "" : h.errors().front());
  vetrik::ContractReport report(scene_file);
  PravilaGameController::check_contract(h.scene(), report);
  return report.problems();
}

bool mentions(const std::vector<std::string>& problems, const std::string& part) {
  for (const std::string& p : problems)
    if (p.find(part) != std::string::npos) return true;
  return false;
}

TEST(PravilaGameContract, TheFixtureSceneKeepsIt) {
  // Comparing with an empty list, rather than asking whether it is empty, prints the problems when
  // the test fails.
  EXPECT_EQ(contract_problems("scenes/rules.yaml"), std::vector<std::string>{});
}

TEST(PravilaGameContract, APanelThatWouldMisbehaveIsReported) {
  const std::vector<std::string> problems = contract_problems("scenes/broken_panel.yaml");
  // The exact count makes sure that nothing beyond the three faults named below is reported.
  EXPECT_EQ(problems.size(), 3u);
  EXPECT_TRUE(mentions(problems, "OpisaniePanel/ScrollPanel [PravilaGameController]: needs a ScrollView"));
  EXPECT_TRUE(mentions(problems, "needs a TextJustified component on /LevelMainCanvas/PravilaGamePanel/"
                                 "PravilaGameImage/OpisaniePanel/ScrollPanel/Text"));
  EXPECT_TRUE(mentions(problems, "/PravilaGameImage [PravilaGameController]: needs a child \"ScreenPanel\""));
}

TEST(PravilaGameContract, OnlyAGameWithADescriptionNeedsThePanel) {
  const std::vector<std::string> problems = contract_problems("scenes/no_canvas.yaml");
  // A single problem for the whole scene means that no other object in it was reported for the
  // absent canvas.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_TRUE(mentions(problems, "/Game [PravilaGameController]: needs an object \"LevelMainCanvas\""));
}

}  // namespace
