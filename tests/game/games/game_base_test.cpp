// The mini-game base through two test games in a level shell: the start sequence and its timing,
// the three accounting modes, the end sequence with its successor or its restart, and the input
// block that holds a game back.
#include "engine/anim/animator.h"
#include "engine/io/key.h"
#include "game/games/probe_games.h"
#include "game/level/shell_fixture.h"

namespace {

using shell_test::CountProbe;
using shell_test::kGamesLevel;
using shell_test::TimerProbe;
using vetrik::ApplicationController;

constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class GameBaseTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    shell_test::register_probe_games();
    load(kGamesLevel);
    ASSERT_TRUE(step_until([] { return !ApplicationController::DoNot(); }));  // the fade-in is over
  }
  template <class T>
  T& game(const std::string& name) {
    return *object("/" + name).get_component<T>();
  }
  // Activates a game panel as its predecessor would and runs the frame in which it starts.
  void activate(const std::string& name) {
    object("/" + name).set_active(true);
    h.step();
  }
  std::string caption() { return label("/LevelMainCanvas/OshibkiPanel/Text"); }
  std::string count_label() { return label("/LevelMainCanvas/OshibkiPanel/KolvoText"); }
  // Mistakes one by one, each with its whole reaction.
  void mistakes(CountProbe& g, int n) {
    for (int i = 0; i < n; ++i) {
      g.Mistake();
      h.step_seconds(1.1f);
    }
  }
};

TEST_F(GameBaseTest, TheStartSequenceOpensThePanelAndTheRulesAfterNineTenthsOfASecond) {
  auto& g = game<CountProbe>("CountGame");
  activate("CountGame");
  EXPECT_EQ(g.deals, 1);
  EXPECT_EQ(canvas().CurrGame(), &object("/CountGame"));
  EXPECT_TRUE(ApplicationController::DoNot());
  EXPECT_TRUE(object("/CountGame").get_component<engine::Animator>()->is_in_state("Open"));
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/OshibkiPanel", "OshibkaStartAnim"));

  h.step_seconds(0.85f);
  EXPECT_FALSE(rules_open());
  h.step_seconds(0.1f);
  EXPECT_TRUE(rules_open());
  EXPECT_TRUE(canvas().GameIsPaused());
  EXPECT_FALSE(canvas().GameIsStart());
  EXPECT_TRUE(g.DoNot());
  // Input is blocked until the rules are closed; a mistake asked for now is ignored.
  g.Mistake();
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  h.step_seconds(0.25f);
  close_rules();
  EXPECT_FALSE(g.DoNot());
  EXPECT_EQ(g.deals, 1);  // the start sequence ran once
}

// The base calls the game's own step itself, from the closing of the rules to the end of the game;
// the end sequence holds every input, the pause included, until the next panel has come.
TEST_F(GameBaseTest, TheGameStepsFromTheRulesClosingToItsEndAndTheEndHoldsTheInput) {
  auto& g = game<CountProbe>("CountGame");
  activate("CountGame");
  h.step_seconds(1.2f);
  EXPECT_EQ(g.steps, 0) << "not while the rules are open";
  close_rules();
  h.step(3);
  EXPECT_GE(g.steps, 3);
  EXPECT_TRUE(g.InputFree());
  g.Win();
  EXPECT_FALSE(g.InputFree());
  h.press_key(engine::Key::Escape);
  EXPECT_FALSE(active("/LevelMainCanvas/PausePanel")) << "no pause over the closing game";
  h.step_seconds(2.6f);
  EXPECT_TRUE(active("/SecondGame"));
  const int steps = g.steps;
  h.step(3);
  EXPECT_EQ(g.steps, steps) << "a closed game takes no step";
}

TEST_F(GameBaseTest, EachModeSetsUpItsOwnPanel) {
  struct Case {
    const char* game;
    const char* caption;
    const char* count;
    int limit;
  };
  const Case cases[] = {{"CountGame", "Ошибки:", "0/3", 3}, {"TapsGame", "Нажатия:", "0/3", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    ApplicationController::Reset();
    load(kGamesLevel);
    ASSERT_TRUE(step_until([] { return !ApplicationController::DoNot(); }));
    activate(c.game);
    EXPECT_EQ(caption(), c.caption);
    EXPECT_EQ(count_label(), c.count);
    EXPECT_EQ(canvas().GetKolvoOshibokVsego(), c.limit);
    EXPECT_FALSE(clip_playing("/LevelMainCanvas/VremiaPanel", "VremiaStartAnim"));
  }

  ApplicationController::Reset();
  load(kGamesLevel);
  ASSERT_TRUE(step_until([] { return !ApplicationController::DoNot(); }));
  activate("TimerGame");
  EXPECT_EQ(canvas().GetSecVsegoVremiaPanel(), 2.0f);
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/VremiaPanel", "VremiaStartAnim"));
  EXPECT_FALSE(clip_playing("/LevelMainCanvas/OshibkiPanel", "OshibkaStartAnim"));
  EXPECT_EQ(label("/LevelMainCanvas/VremiaPanel/VremiaText"), "00:00:00");
}

TEST_F(GameBaseTest, AWonGameClosesAndActivatesItsSuccessor) {
  auto& g = game<CountProbe>("CountGame");
  activate("CountGame");
  play_to_game();
  mistakes(g, 1);
  EXPECT_EQ(count_label(), "1/3");
  g.Win();
  // First the win's moment: Vetrik cheers over the finished board, with the fanfare, for a second.
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/PobedaPanel", "PobedaAnim"));
  EXPECT_EQ(h.sounds().back().source_path, "/LevelMainCanvas/PobedaPanel");
  EXPECT_EQ(g.end_hooks, 0);
  h.step_seconds(0.95f);
  EXPECT_EQ(g.end_hooks, 0);
  EXPECT_FALSE(object("/CountGame").get_component<engine::Animator>()->is_in_state("Close"));
  h.step_seconds(0.1f);
  EXPECT_EQ(g.end_hooks, 1);
  h.step_seconds(0.55f);
  EXPECT_TRUE(object("/CountGame").get_component<engine::Animator>()->is_in_state("Close"));
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/OshibkiPanel", "OshibkaEndAnim"));
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/PravilaButton", "EndPravilaButton"));
  EXPECT_TRUE(active("/CountGame"));
  h.step_seconds(1.0f);
  EXPECT_FALSE(active("/CountGame"));
  EXPECT_TRUE(active("/SecondGame"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_FALSE(active("/LevelMainCanvas/PravilaButton"));
  EXPECT_FALSE(canvas().GameIsStart());
  EXPECT_FALSE(canvas().PravilaIsReady());
  EXPECT_TRUE(g.DoNot());
  EXPECT_EQ(g.after_end_hooks, 1);
  EXPECT_EQ(canvas().GetKolvoOshibok(), 0);
  EXPECT_EQ(oshibki().Destanation(), engine::Vec2{});
  EXPECT_EQ(canvas().KolOshibok(), 1);
}

TEST_F(GameBaseTest, TheSecondGameInARowStartsFromZeroAndItsRulesWaitAgain) {
  auto& first = game<CountProbe>("CountGame");
  activate("CountGame");
  play_to_game();
  mistakes(first, 2);
  first.Win();
  auto& second = game<CountProbe>("SecondGame");
  ASSERT_TRUE(step_until([&] { return second.deals == 1; }));
  EXPECT_EQ(count_label(), "0/2");
  EXPECT_EQ(canvas().CurrGame(), &object("/SecondGame"));
  ASSERT_TRUE(step_until([&] { return rules_open(); }));
  canvas().ResumeFromPravila();
  EXPECT_TRUE(rules_open());
  EXPECT_FALSE(canvas().GameIsStart());
  h.step_seconds(0.25f);
  close_rules();
  mistakes(second, 1);
  EXPECT_EQ(count_label(), "1/2");
  EXPECT_EQ(canvas().KolOshibok(), 3);
}

TEST_F(GameBaseTest, ReachingTheLimitOpensTheRestartPanelAndConfirmingDealsAgain) {
  auto& g = game<CountProbe>("SecondGame");
  activate("SecondGame");
  play_to_game();
  mistakes(g, 2);
  EXPECT_TRUE(canvas().GameIsRestart());
  wait_for_end_of_game("/SecondGame");
  EXPECT_FALSE(active("/NextPanel"));
  EXPECT_TRUE(active(kRestart));
  EXPECT_EQ(time_scale(), 0.0f);
  EXPECT_EQ(count_label(), "0/2");

  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  EXPECT_TRUE(canvas().EstRestart());
  ASSERT_TRUE(step_until([&] { return g.deals == 2; }, 2));
  // The restart mark lasts until the rules panel opens again.
  EXPECT_TRUE(canvas().GameIsRestart());
  wait_for_rules();
  EXPECT_FALSE(canvas().GameIsRestart());
  close_rules();
  mistakes(g, 1);
  EXPECT_EQ(count_label(), "1/2");
}

TEST_F(GameBaseTest, ATapsGameRestartsWhenItsTapsReachTheLimit) {
  auto& g = game<CountProbe>("TapsGame");
  activate("TapsGame");
  play_to_game();
  mistakes(g, 2);
  EXPECT_EQ(canvas().KolOshibok(), 0);
  mistakes(g, 1);
  EXPECT_EQ(canvas().KolOshibok(), 1);
  wait_for_end_of_game("/TapsGame");
  EXPECT_TRUE(active(kRestart));
}

TEST_F(GameBaseTest, ATimerGameRestartedAfterItsTimeRanOutRunsAgainWithTheFullTime) {
  auto& g = game<TimerProbe>("TimerGame");
  activate("TimerGame");
  play_to_game();
  ASSERT_TRUE(step_until([&] { return g.DoNot(); }, 200));  // two seconds, then the end sequence
  EXPECT_EQ(vremia().Sec(), 2.0f);
  h.step_seconds(0.55f);
  EXPECT_TRUE(clip_playing("/LevelMainCanvas/VremiaPanel", "VremiaEndAnim"));
  EXPECT_FALSE(g.timer_mode());  // the end sequence leaves timer mode
  h.step_seconds(1.05f);
  ASSERT_TRUE(active(kRestart));
  EXPECT_EQ(label("/LevelMainCanvas/VremiaPanel/VremiaText"), "00:00:00");

  canvas().ResumeFromRestartGame();
  ASSERT_TRUE(step_until([&] { return g.deals == 2; }, 2));
  EXPECT_TRUE(g.timer_mode());
  EXPECT_EQ(canvas().GetSecVsegoVremiaPanel(), 2.0f);
  EXPECT_EQ(vremia().Sec(), 0.0f);
  wait_for_rules();
  close_rules();
  h.step_seconds(1.5f);
  EXPECT_EQ(vremia().Sec(), 1.0f);
  EXPECT_FALSE(g.DoNot());
}

TEST_F(GameBaseTest, AGameActivatedWhileTheInputIsBlockedWaitsForTheBlockToLift) {
  auto& g = game<CountProbe>("CountGame");
  ApplicationController::DoNot(true);
  activate("CountGame");
  h.step_seconds(2);
  EXPECT_EQ(g.deals, 0);
  EXPECT_FALSE(rules_open());
  ApplicationController::DoNot(false);
  h.step();
  EXPECT_EQ(g.deals, 1);
  EXPECT_TRUE(ApplicationController::DoNot());
}

// A pause during the opening lifts the input block when it is resumed; the start sequence that is
// already running goes on, and no second one starts.
TEST_F(GameBaseTest, PauseAndResumeDuringTheOpeningDoNotStartTheGameTwice) {
  auto& g = game<CountProbe>("CountGame");
  activate("CountGame");
  h.step_seconds(0.3f);
  canvas().Pause();
  h.step_seconds(0.5f);
  canvas().Resume();
  h.step();
  EXPECT_EQ(g.deals, 1);
  wait_for_rules();
  h.step_seconds(1.0f);
  EXPECT_EQ(g.deals, 1);
  close_rules();
  mistakes(g, 1);
  EXPECT_EQ(count_label(), "1/3");
}

// The restart panel waits for the player's answer: the input stays blocked, Escape and the pause
// button do not open the pause panel over it, and its confirmation frees the input again.
TEST_F(GameBaseTest, NothingOpensOverTheRestartPanel) {
  auto& g = game<CountProbe>("SecondGame");
  activate("SecondGame");
  play_to_game();
  mistakes(g, 2);
  wait_for_end_of_game("/SecondGame");
  h.step();
  EXPECT_TRUE(ApplicationController::DoNot());
  h.press_key(engine::Key::Escape);
  EXPECT_FALSE(active("/LevelMainCanvas/PausePanel"));
  canvas().Pause();
  EXPECT_FALSE(active("/LevelMainCanvas/PausePanel"));
  EXPECT_EQ(time_scale(), 0.0f);
  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  EXPECT_FALSE(ApplicationController::DoNot());
  EXPECT_FALSE(active(kRestart));
}

// The restart panel says what ran out: mistakes, taps or time.
TEST_F(GameBaseTest, TheRestartPanelSaysWhatRanOut) {
  struct Case {
    const char* game;
    const char* message;
  };
  const Case cases[] = {{"SecondGame", "MessageOshibki"},
                        {"OneMistakeGame", "MessageOshibka"},
                        {"TapsGame", "MessageNagatiia"},
                        {"TimerGame", "MessageVremia"}};
  const char* messages[] = {"MessageOshibki", "MessageOshibka", "MessageNagatiia", "MessageVremia"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    ApplicationController::Reset();
    load(kGamesLevel);
    ASSERT_TRUE(step_until([] { return !ApplicationController::DoNot(); }));
    activate(c.game);
    play_to_game();
    if (auto* counting = object(std::string("/") + c.game).get_component<CountProbe>()) mistakes(*counting, 3);
    wait_for_end_of_game(std::string("/") + c.game);
    for (const char* m : messages)
      EXPECT_EQ(active(std::string(kRestart) + "/Panel/" + m), std::string(m) == c.message) << m;
  }
}

}  // namespace
