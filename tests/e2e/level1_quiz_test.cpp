// Level 1 from the real content, played as a child plays it: the quiz's rules, its questions and its
// restart, through the headless harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/application_controller.h"
#include "app/register_game_types.h"
#include "games/choice/viktorina_controller.h"
#include "games/choice/vopros.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"
#include "platform/headless/harness.h"

namespace {

using vetrik::ApplicationController;

class Level1Quiz : public ::testing::Test {
 protected:
  Level1Quiz() : h(options()) {
    ApplicationController::Reset();
    EXPECT_TRUE(h.load_scene(4)) << (h.errors().empty() ? "" : h.errors().front());
  }
  static engine::HarnessOptions options() {
    vetrik::register_game_types();
    return {};
  }

  vetrik::ViktorinaController& quiz() { return *h.component<vetrik::ViktorinaController>("/ViktorinaGame"); }
  engine::SceneObject& object(const char* path) {
    engine::SceneObject* o = h.find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  bool active(const char* path) { return object(path).active_in_hierarchy(); }

  // The fade-in, the panel's opening and the rules panel's delay; then the child reads the rules and
  // taps the close button.
  void close_rules() {
    h.step_seconds(2.0f);
    ASSERT_TRUE(active("/LevelMainCanvas/PravilaGamePanel"));
    ASSERT_TRUE(h.tap("CloseButton"));
    h.step();
    ASSERT_FALSE(active("/LevelMainCanvas/PravilaGamePanel"));
  }
  int right_slot() {
    const auto& answers = quiz().tek_vopros()->Otvety();
    for (int k = 0; k < 4; ++k)
      if (answers[static_cast<std::size_t>(k)].EstTrue()) return k;
    ADD_FAILURE() << "a question without a right answer in its four slots";
    return 0;
  }
  int wrong_slot() {
    const auto& answers = quiz().tek_vopros()->Otvety();
    for (int k = 0; k < 4; ++k)
      if (!answers[static_cast<std::size_t>(k)].EstTrue() && !answers[static_cast<std::size_t>(k)].Text().empty())
        return k;
    ADD_FAILURE() << "a question without a wrong answer";
    return 0;
  }
  // Taps the answer slot and waits for its reaction to play out.
  void answer(int slot) {
    const std::string button = "Otvet" + std::to_string(slot + 1);
    ASSERT_TRUE(h.tap(button)) << button;
    h.step_seconds(1.5f);
  }
  std::set<std::string> questions_asked() {
    std::set<std::string> asked;
    for (const vetrik::Vopros* v : quiz().voprosy_random()) asked.insert(v->TextVoprosa());
    return asked;
  }

  engine::Harness h;
};

TEST_F(Level1Quiz, EveryQuestionAnsweredRightEndsTheQuizWithoutAMistake) {
  close_rules();
  const auto count = quiz().voprosy_random().size();
  ASSERT_GE(count, 6u);
  EXPECT_EQ(questions_asked().size(), count);
  std::set<std::string> shown;
  for (std::size_t i = 0; i < count; ++i) {
    shown.insert(quiz().tek_vopros()->TextVoprosa());
    answer(right_slot());
  }
  EXPECT_EQ(shown.size(), count);
  h.step_seconds(2.0f);
  EXPECT_FALSE(active("/ViktorinaGame"));
  EXPECT_TRUE(active("/LevelMainCanvas/EndGamePanel"));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  auto& canvas = *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  EXPECT_EQ(canvas.KolOshibok(), 0);
  EXPECT_FALSE(canvas.EstRestart());
  // Sounds a child heard: the press of each answer on the quiz, the chime on its answer plate.
  const auto presses = std::count_if(h.sounds().begin(), h.sounds().end(), [](const engine::AudioPlay& p) {
    return p.source_path == "/ViktorinaGame" && p.index == 0;
  });
  EXPECT_EQ(presses, static_cast<long>(count));
}

TEST_F(Level1Quiz, ThreeMistakesBringTheRestartPanelAndConfirmingDealsAgain) {
  close_rules();
  const std::string first = quiz().tek_vopros()->TextVoprosa();
  for (int mistake = 1; mistake <= 3; ++mistake) {
    answer(wrong_slot());
    if (mistake < 3) {
      EXPECT_EQ(quiz().tek_vopros()->TextVoprosa(), first) << "a wrong answer keeps the question";
      EXPECT_EQ(h.component<vetrik::OshibkiController>("/LevelMainCanvas/OshibkiPanel")->KolvoOshibok(), mistake);
    }
  }
  h.step_seconds(2.0f);
  ASSERT_TRUE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_FALSE(active("/ViktorinaGame"));
  EXPECT_EQ(h.engine().time().time_scale(), 0.0f);

  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  EXPECT_TRUE(active("/ViktorinaGame"));
  auto& canvas = *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  EXPECT_TRUE(canvas.EstRestart());
  EXPECT_EQ(canvas.KolOshibok(), 3);
  // A new deal: the rules come again, the count is back to zero and every question is asked anew.
  close_rules();
  EXPECT_EQ(h.component<vetrik::OshibkiController>("/LevelMainCanvas/OshibkiPanel")->KolvoOshibok(), 0);
  EXPECT_EQ(questions_asked().size(), quiz().voprosy_random().size());
  answer(right_slot());
  EXPECT_EQ(canvas.KolOshibok(), 3);
}

}  // namespace
