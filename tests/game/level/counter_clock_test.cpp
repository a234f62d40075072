// The counter panel and the clock panel of the level shell, counted through their clips' events and
// run by the frames of a level whose quiz is playable.
#include <cmath>

#include "game/level/shell_fixture.h"

namespace {

using shell_test::kQuizLevel;
using vetrik::ApplicationController;

class CounterClockTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    load(kQuizLevel);
    play_to_game();
  }
  engine::SceneObject& counter_bar() { return object("/LevelMainCanvas/OshibkiPanel/SpriteBack"); }
  engine::SceneObject& clock_bar() { return object("/LevelMainCanvas/VremiaPanel/SpriteBack"); }
  std::string count_label() { return label("/LevelMainCanvas/OshibkiPanel/KolvoText"); }
  std::string clock_label() { return label("/LevelMainCanvas/VremiaPanel/VremiaText"); }
  // One mistake as the games report it: the clip plays and its early event counts.
  void mistake() {
    canvas().StartAnimOshibka();
    h.step(6);
  }
  void tap_counted() {
    canvas().StartAnimNagatie();
    h.step(6);
  }
  static bool finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
};

TEST_F(CounterClockTest, ThreeMistakesCountUpTheLabelTheBarAndTheLevel) {
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/Text"), "Ошибки:");
  EXPECT_EQ(count_label(), "0/3");
  const struct {
    const char* text;
    float bar_x;
  } steps[] = {{"1/3", 1.05f}, {"2/3", 2.1f}, {"3/3", 3.15f}};
  int level_mistakes = 0;
  for (const auto& s : steps) {
    mistake();
    ++level_mistakes;
    EXPECT_EQ(count_label(), s.text);
    EXPECT_NEAR(oshibki().Destanation().x, s.bar_x, 1e-5f);
    EXPECT_EQ(oshibki().Destanation().y, counter_bar().local_position().y);
    EXPECT_EQ(canvas().KolOshibok(), level_mistakes);
  }
  // The bar covers a growing share of what is left each frame, and rests once what is left is no
  // more than that share: short of the target, never past it.
  const float before = counter_bar().local_position().x;
  h.step(30);
  EXPECT_GT(counter_bar().local_position().x, before);
  h.step_seconds(10);
  const engine::Vec2 rest = counter_bar().local_position();
  h.step(30);
  EXPECT_EQ(counter_bar().local_position(), rest);
  EXPECT_GT(rest.x, 2.9f);
  EXPECT_LT(rest.x, 3.15f);
}

TEST_F(CounterClockTest, InTapsModeOnlyTheTapReachingTheLimitCountsForTheLevel) {
  const int level_before = canvas().KolOshibok();
  const int expected_level[] = {0, 0, 1, 1};
  const char* expected_label[] = {"1/3", "2/3", "3/3", "4/3"};
  for (int i = 0; i < 4; ++i) {
    tap_counted();
    EXPECT_EQ(count_label(), expected_label[i]);
    EXPECT_EQ(canvas().KolOshibok() - level_before, expected_level[i]) << "tap " << i + 1;
  }
}

TEST_F(CounterClockTest, ALimitOfZeroLeavesTheBarStandingInsteadOfSendingItNowhere) {
  canvas().SetKolvoOshibokVsego(0);
  const engine::Vec2 start = counter_bar().local_position();
  mistake();
  tap_counted();
  h.step(60);
  EXPECT_EQ(count_label(), "2/0");
  EXPECT_TRUE(finite(oshibki().Destanation()));
  EXPECT_TRUE(finite(counter_bar().local_position()));
  EXPECT_EQ(counter_bar().local_position(), start);
  // A reset and a real limit bring the bar back to life.
  canvas().ResetOshibkiCtrl();
  canvas().SetKolvoOshibokVsego(2);
  mistake();
  EXPECT_NEAR(oshibki().Destanation().x, 1.575f, 1e-5f);
}

TEST_F(CounterClockTest, TheResetZeroesTheCountAndTheTargetAndShowsTheLimit) {
  mistake();
  canvas().ResetOshibkiCtrl();
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  EXPECT_EQ(oshibki().Destanation(), engine::Vec2{});
  EXPECT_EQ(count_label(), "0/3");
  // A zero target means no slide: the bar stays where the last count left it.
  const engine::Vec2 at = counter_bar().local_position();
  h.step(30);
  EXPECT_EQ(counter_bar().local_position(), at);
  EXPECT_EQ(canvas().KolOshibok(), 1);  // the level keeps its mistakes
}

TEST_F(CounterClockTest, SixtyOneSecondsReadAsOneMinuteOneSecondAndCountSixtyOneSeconds) {
  canvas().SetSecVsegoVremiaPanel(120);
  canvas().InitVremiaPanel();
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/VremiaPanel", "VremiaStartAnim"));
  h.step_seconds(61.5f);
  EXPECT_EQ(clock_label().substr(0, 6), "01:01:");
  EXPECT_EQ(clock_label().size(), 8u);
  EXPECT_EQ(vremia().Sec(), 61.0f);
  EXPECT_NEAR(vremia().Vremia(), 61.5f * 60, 2.0f);
  EXPECT_NEAR(vremia().Destanation().x, 61.0f / 120 * 3.15f, 1e-4f);
}

TEST_F(CounterClockTest, TheRestartTestHoldsExactlyWhileTheSecondsCountedEqualTheLimit) {
  canvas().SetSecVsegoVremiaPanel(60);
  canvas().InitVremiaPanel();
  h.step_seconds(59.5f);
  int true_frames = 0;
  for (int frame = 0; frame < 120; ++frame) {
    h.step();
    const bool restart = canvas().IsRestartEndVremia();
    EXPECT_EQ(restart, vremia().Sec() == 60.0f) << "frame " << frame;
    if (restart) {
      ++true_frames;
      EXPECT_TRUE(canvas().GameIsRestart());
    }
  }
  EXPECT_NEAR(true_frames, 60, 1);
  EXPECT_EQ(vremia().Sec(), 61.0f);  // the clock itself never stops at the limit
}

TEST_F(CounterClockTest, PauseFreezesTheClockAndItsCount) {
  canvas().SetSecVsegoVremiaPanel(60);
  canvas().InitVremiaPanel();
  h.step_seconds(3.2f);
  canvas().Pause();
  h.step();
  const std::string shown = clock_label();
  const float sec = vremia().Sec();
  h.step_seconds(5);
  EXPECT_EQ(clock_label(), shown);
  EXPECT_EQ(vremia().Sec(), sec);
  canvas().Resume();
  h.step_seconds(1.5f);
  EXPECT_GT(vremia().Sec(), sec);
}

TEST_F(CounterClockTest, WithoutSecondsAllowedTheClockBarStaysAndNothingBecomesNaN) {
  ASSERT_EQ(vremia().VsegoSec(), 0.0f);
  const engine::Vec2 start = clock_bar().local_position();
  h.step_seconds(3);
  ASSERT_GT(vremia().Sec(), 0.0f);  // the clock runs while the game is started
  EXPECT_TRUE(finite(vremia().Destanation()));
  EXPECT_TRUE(finite(clock_bar().local_position()));
  EXPECT_EQ(clock_bar().local_position(), start);
}

TEST_F(CounterClockTest, TheClockResetShowsZeroAndKeepsTheSecondsUntilTheNextGame) {
  canvas().SetSecVsegoVremiaPanel(10);
  canvas().InitVremiaPanel();
  h.step_seconds(2.5f);
  canvas().ResetVremiaCtrl();
  EXPECT_EQ(clock_label(), "00:00:00");
  EXPECT_EQ(vremia().Vremia(), 0.0f);
  EXPECT_EQ(vremia().Sec(), 2.0f);
  canvas().InitVremiaPanel();
  EXPECT_EQ(vremia().Sec(), 0.0f);
}

}  // namespace
