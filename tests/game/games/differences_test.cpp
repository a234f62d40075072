// Find the differences in level 1, the level opened at the game: the start (eight taps on
// the panel titled "Нажатия:", every mark hidden), a difference found from either picture, taps that
// count without a find, taps that do not count (outside the pictures, on a picture's edge, during the
// pause after a tap), the win and the restart at the eighth tap, the restart hiding every mark
// again, and the key cursor.
#include <algorithm>
#include <string>

#include "app/camera_crop.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/differences_play.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "games/find/otlichie_image_controller.h"
#include "level/level_canvas_controller.h"

namespace {

using namespace differences_play;
using vetrik::OtlichieImageController;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr const char* kCount = "/LevelMainCanvas/OshibkiPanel/KolvoText";
// The dialogue the won game leads to.
constexpr const char* kNext = "/MazeDialoguePanel";

// Fixture for a level already played up to this game. Taps go in through the harness, and the
// results are read back from the marks' image colours, the canvas's tap counter and the recorded
// sounds.
class DifferencesTest : public game_test::GameTest {
 protected:
  DifferencesTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test looks up marks in a level
    // that never got to the game.
    ASSERT_TRUE(level1_play::reach(h, level1_play::Game::Differences));
  }

  vetrik::NaitiOtlichiiaGameController& game() { return *h.component<vetrik::NaitiOtlichiiaGameController>(kGame); }
  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  OtlichieImageController& otlichie(int index, bool left = true) { return *h.component<OtlichieImageController>(mark(index, left)); }
  float alpha(int index, bool left) { return object(mark(index, left)).get_component<engine::Image>()->color().a; }
  // Both halves must be exactly opaque here and exactly transparent in hidden(). A mark lit on one
  // picture only, or caught half faded, is neither, so either expectation fails on it.
  bool shown(int index) { return alpha(index, true) == 1 && alpha(index, false) == 1; }
  bool hidden(int index) { return alpha(index, true) == 0 && alpha(index, false) == 0; }
  // The canvas's counter of mistakes serves as the tap count in this game: finds raise it as well
  // as misses.
  int taps() { return canvas().GetKolvoOshibok(); }
  // Counts every sound played from the game's own object since the harness began recording,
  // whichever clip it was.
  int tap_sounds() {
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(),
                                          [](const engine::AudioPlay& p) { return p.source_path == kGame; }));
  }
  // A tap and the second's pause after it.
  void tap_mark(int index, bool left = true) {
    // A failed ASSERT in a helper returns from the helper only, so the calling test goes on
    // without the wait below; the index in the message tells which mark it was.
    ASSERT_TRUE(h.tap(mark(index, left))) << index;
    // Slightly longer than the pause of one second. With a shorter wait the next tap would fall
    // into the pause and not be counted.
    h.step_seconds(1.1f);
  }
  void miss() {
    h.tap(miss_point(h));
    h.step_seconds(1.1f);
  }
  // The panel closes after a win and after a loss alike, so the tests check afterwards which panel
  // has opened.
  void wait_for_end() { ASSERT_TRUE(step_until([&] { return !active(kGame); })); }
};

TEST_F(DifferencesTest, TheGameStartsWithEightTapsAndEveryMarkHidden) {
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/Text"), "Нажатия:");
  EXPECT_EQ(label(kCount), "0/8");
  EXPECT_EQ(canvas().GetKolvoOshibokVsego(), 8);
  EXPECT_EQ(game().CountPrav(), 0);
  ASSERT_EQ(game().OtlichiiaLeft().size(), static_cast<std::size_t>(kOtlichiia));
  ASSERT_EQ(game().OtlichiiaRight().size(), static_cast<std::size_t>(kOtlichiia));
  for (int i = 1; i <= kOtlichiia; ++i) {
    EXPECT_TRUE(hidden(i)) << i;
    EXPECT_FALSE(otlichie(i).EstVybran()) << i;
    EXPECT_EQ(otlichie(i).NaitiOtlichiiaGameCtrl(), &game()) << i;
  }
}

TEST_F(DifferencesTest, EitherMarkOfADifferenceShowsBothAndCountsItOnce) {
  // The right half of difference 4 goes first, then the left half of 2. Two different differences
  // are used so that each pass starts from a hidden mark.
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    const int index = left ? 2 : 4;
    const int before = game().CountPrav();
    tap_mark(index, left);
    EXPECT_TRUE(shown(index));
    EXPECT_TRUE(otlichie(index, true).EstVybran());
    EXPECT_TRUE(otlichie(index, false).EstVybran());
    EXPECT_EQ(game().CountPrav(), before + 1);
  }
  EXPECT_EQ(taps(), 2);
  EXPECT_EQ(tap_sounds(), 2);
  for (int i : {1, 3, 5}) EXPECT_TRUE(hidden(i)) << i;
}

TEST_F(DifferencesTest, AFoundDifferenceTappedAgainCostsATapAndFindsNothing) {
  // The left half finds difference 3, then its right half is tapped: two taps used, one find.
  tap_mark(3);
  tap_mark(3, false);
  EXPECT_EQ(game().CountPrav(), 1);
  EXPECT_EQ(taps(), 2);
  EXPECT_TRUE(shown(3));
}

TEST_F(DifferencesTest, AMissInsideAPictureCountsATapWithoutAFind) {
  miss();
  EXPECT_EQ(taps(), 1);
  EXPECT_EQ(tap_sounds(), 1);
  EXPECT_EQ(game().CountPrav(), 0);
  // The pause has run out by now, so the game must be taking input again.
  EXPECT_FALSE(game().DoNot());
}

TEST_F(DifferencesTest, TapsOutsideThePicturesOnTheirEdgesOrDuringThePauseAreIgnored) {
  const engine::SceneObject& left = object(std::string(kGame) + "/Left");
  const engine::SceneObject& right = object(std::string(kGame) + "/Right");
  const engine::Vec2 l = left.world_position();
  const engine::Vec2 r = right.world_position();
  const engine::Vec2 size = left.rect_size();
  // Between the pictures, below them, and on the edge lines of each.
  const engine::Vec2 ignored[] = {{(l.x + r.x) / 2, l.y},
                                  {l.x, l.y - size.y / 2 - 20},
                                  {l.x - size.x / 2, l.y},
                                  {l.x, l.y + size.y / 2},
                                  {r.x + size.x / 2, r.y},
                                  {r.x, r.y - size.y / 2}};
  for (const engine::Vec2 p : ignored) {
    h.tap(p);
    // Waiting after each point keeps them independent: a tap wrongly counted cannot hide the next
    // one behind its pause.
    h.step_seconds(1.1f);
  }
  EXPECT_EQ(taps(), 0);
  EXPECT_EQ(tap_sounds(), 0);

  ASSERT_TRUE(h.tap(mark(1)));
  // Half a second is still inside the pause, so the tap on mark 5 reaches the screen but must not
  // count.
  h.step_seconds(0.5f);
  ASSERT_TRUE(h.tap(mark(5)));
  h.step_seconds(1.1f);
  EXPECT_EQ(taps(), 1) << "the second tap came during the pause";
  EXPECT_TRUE(hidden(5));
  EXPECT_EQ(game().CountPrav(), 1);
}

TEST_F(DifferencesTest, ThreeMissesLeaveTheEighthTapToFindTheLastDifferenceAndWin) {
  for (int k = 0; k < 3; ++k) miss();
  // Three misses and five finds make exactly eight taps. Even numbers are tapped on the left
  // picture, odd ones on the right. The last tap both completes the set and reaches the limit, and
  // the win must take precedence.
  for (int i = 1; i <= kOtlichiia; ++i) tap_mark(i, i % 2 == 0);
  EXPECT_EQ(taps(), 8);
  wait_for_end();
  EXPECT_TRUE(active(kNext));
  EXPECT_FALSE(active(kRestart));
  EXPECT_FALSE(canvas().GameIsRestart());
}

TEST_F(DifferencesTest, AfterFourMissesTheEighthTapRestartsAndTheRestartHidesEveryMark) {
  for (int k = 0; k < 4; ++k) miss();
  // Four misses and four finds use up the eight taps with one of the five differences still
  // hidden.
  for (int i = 1; i <= 4; ++i) tap_mark(i);
  EXPECT_EQ(game().CountPrav(), 4);
  wait_for_end();
  ASSERT_TRUE(active(kRestart));
  EXPECT_TRUE(active(std::string(kRestart) + "/Panel/MessageNagatiia"));
  EXPECT_FALSE(active(kNext));

  ASSERT_TRUE(h.tap(std::string(kRestart) + "/Panel/RestartButton"));
  h.step();
  ASSERT_TRUE(panel_play::close_rules(h));
  // Closing the rules is not enough: the marks can be tapped only once the game takes input again.
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  EXPECT_EQ(game().CountPrav(), 0);
  EXPECT_EQ(label(kCount), "0/8");
  for (int i = 1; i <= kOtlichiia; ++i) {
    EXPECT_TRUE(hidden(i)) << i;
    EXPECT_FALSE(otlichie(i, false).EstVybran()) << i;
  }
  // A mark still noted as found from the first round would cost a tap without a find, so winning
  // with one tap for each difference shows that the restart cleared them all.
  for (int i = 1; i <= kOtlichiia; ++i) tap_mark(i);
  wait_for_end();
  EXPECT_TRUE(active(kNext));
}

TEST_F(DifferencesTest, TheArrowsMoveACursorOverTheLeftPictureAndReturnTapsWhereItStands) {
  using engine::Key;
  h.press_key(Key::Return);
  h.step_seconds(1.1f);
  EXPECT_EQ(taps(), 0) << "Return before the cursor is shown taps nowhere";
  EXPECT_EQ(game().Ramka(), nullptr);

  const engine::SceneObject& left = object(std::string(kGame) + "/Left");
  h.press_key(Key::Down);
  ASSERT_NE(game().Ramka(), nullptr);
  EXPECT_EQ(game().Ramka()->world_position(), left.world_position()) << "the first arrow only shows the cursor";
  // The fifth difference lies a step left and two down of the middle.
  h.press_key(Key::Left);
  h.press_key(Key::Down);
  h.press_key(Key::Down);
  // Steps are 40 units, so the cursor is at (-40, -80) from the middle. Mark 5 is 90 square around
  // (-50, -85), covering -95 to -5 across and -130 to -40 up, so the tap lands in it.
  h.press_key(Key::Return);
  h.step_seconds(1.1f);
  EXPECT_TRUE(shown(5));
  EXPECT_EQ(taps(), 1);

  // Forty steps would be 1600 units, far more than the picture's height of 640, so the cursor is
  // sure to be stopped by the top limit.
  for (int k = 0; k < 40; ++k) h.press_key(Key::Up);
  const engine::Vec2 top = game().Ramka()->world_position();
  // Strictly below the edge, because a tap on the edge line itself is ignored and Return would
  // then count nothing.
  EXPECT_LT(top.y, left.world_position().y + left.rect_size().y / 2) << "the cursor stays inside the picture";
  h.press_key(Key::Return);
  h.step_seconds(1.1f);
  EXPECT_EQ(taps(), 2) << "a tap by key at the picture's top counts";
}

}  // namespace
