// The rebus of level 3 as a child meets it, from the real content through the headless harness: the
// level opened at the rebus, the rules closed, every answer tapped out on the on-screen keys up to
// the dialogue before the quiz; and two wrong answers that bring the restart panel and a new order.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "engine/anim/animation.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level3_play.h"
#include "game/rebus_play.h"
#include "level/level_canvas_controller.h"

namespace {

constexpr const char* kGame = "/RebusGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";

class RealRebus : public game_test::GameTest {
 protected:
  // GoogleTest builds a new fixture for each test, so the crop, reset through a static call, is
  // put back before every one of them.
  RealRebus() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  // A failed ASSERT returns only from this helper, so the tests wrap the call in
  // ASSERT_NO_FATAL_FAILURE to stop there too.
  void reach_the_rebus() { ASSERT_TRUE(level3_play::reach(h, kGame)) << "the rebus's rules never came"; }
  std::string picture() {
    return h.find("/RebusGame/RebusPlate/RebusImage")->get_component<engine::Image>()->sprite()->path();
  }
  // Copies the texts out in playing order, so a list taken before a restart can still be compared
  // with the one dealt after it.
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const vetrik::Rebus* r : rebus_play::game(h).random_rebusy()) out.push_back(r->Text());
    return out;
  }
};

TEST_F(RealRebus, EveryAnswerTappedOnTheKeysWinsAndTheLevelGoesOnToTheQuiz) {
  ASSERT_NO_FATAL_FAILURE(reach_the_rebus());
  // The order is drawn at random, so each answer is checked for membership in this set and not
  // against a fixed position.
  const std::set<std::string> answers = {"ГАЗ", "КРАН", "ТРУБА", "ПЛИТА", "НАСОС", "СТАЛЬ"};
  std::set<std::string> pictures;
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(panel_play::active(h, kGame));
    EXPECT_EQ(label("/RebusGame/NomerRebusa"), "Ребус " + std::to_string(k) + " из 6");
    const std::string answer = rebus_play::answer(h);
    EXPECT_TRUE(answers.contains(answer)) << answer;
    pictures.insert(picture());
    ASSERT_TRUE(rebus_play::tap_word(h, answer));
    EXPECT_EQ(rebus_play::typed(h), answer);
    ASSERT_TRUE(h.tap("/RebusGame/Keyboard/EnterButton"));
    EXPECT_TRUE(h.find("/RebusGame/Otvet/OtvetBackImage")->get_component<engine::Animation>()->is_playing("PravOtvet"));
    // After answers one to five the wait ends when the game takes input again; after the sixth it
    // may end because the game has closed. Without it the next round could start while input is
    // still held back.
    ASSERT_TRUE(step_until([&] { return !active(kGame) || !rebus_play::game(h).DoNot(); }));
  }
  // The set drops repeats, so six entries after six rounds mean no picture came twice.
  EXPECT_EQ(pictures.size(), 6u);
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
  EXPECT_TRUE(active("/QuizDialoguePanel"));
  EXPECT_TRUE(panel_play::start_panel(h, "/ViktorinaGame")) << "the quiz never came";
}

TEST_F(RealRebus, TwoWrongAnswersBringTheRestartPanelAndConfirmingDealsANewOrder) {
  ASSERT_NO_FATAL_FAILURE(reach_the_rebus());
  const auto first = order();
  // One right answer, then two wrong ones: the second restarts the game.
  ASSERT_TRUE(rebus_play::tap_word(h, rebus_play::answer(h)));
  ASSERT_TRUE(rebus_play::enter(h));
  // Neither word is among the six answers, so both are wrong whichever rebus is on show.
  for (const char* wrong : {"ГАЗЫ", "ТРУБЫ"}) {
    ASSERT_TRUE(h.tap("/RebusGame/Keyboard/FullDelButton"));
    ASSERT_TRUE(rebus_play::tap_word(h, wrong));
    ASSERT_TRUE(rebus_play::enter(h));
  }
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_FALSE(active(kGame));
  EXPECT_EQ(canvas().KolOshibok(), 2);
  EXPECT_TRUE(active(std::string(kRestart) + "/Panel/MessageOshibki"));

  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(active(kGame));
  EXPECT_TRUE(canvas().EstRestart());
  ASSERT_TRUE(panel_play::close_rules(h));
  // The panel counts the current attempt and starts again from zero, while the canvas keeps the
  // level's total: it is still 2 after the clean win below.
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "0/2");
  EXPECT_EQ(rebus_play::typed(h), "");
  EXPECT_EQ(label("/RebusGame/NomerRebusa"), "Ребус 1 из 6");
  EXPECT_NE(order(), first) << "the order is drawn again";
  ASSERT_TRUE(rebus_play::win(h));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 2);
}

}  // namespace
