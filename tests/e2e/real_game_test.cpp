// The game as a child meets it, from the real content, through the headless harness: the logo, the
// new game's picture story, level 1 from its first sentence to the award (Vetrik beside the quiz, the
// restart panel and the award), and the level selection with the stars stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/camera_crop.h"
#include "app/level_image_controller.h"
#include "app/scene_numbers.h"
#include "engine/io/key.h"
#include "engine/io/key_value_store.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level1_play.h"
#include "game/level2_play.h"
#include "games/choice/viktorina_controller.h"
#include "games/choice/vopros.h"
#include "level/level_canvas_controller.h"
#include "level/oshibki_controller.h"

namespace {

namespace scenes = vetrik::scenes;

class RealGame : public game_test::GameTest {
 protected:
  RealGame() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  int scene_number() { return h.scene().build_index(); }
  engine::KeyValueStore& store() { return h.store(); }
  bool in_scene(int n) { return h.engine().scene() && scene_number() == n; }

  // Taps the object once the input is free and it is on screen.
  void tap_when_ready(const std::string& object) {
    wait_until_input_free();
    tap_when_shown(object);
  }
  // The end-of-level panel keeps the input blocked while its own buttons work.
  void tap_when_shown(const std::string& object) {
    ASSERT_TRUE(step_until([&] { return active(object); })) << object;
    ASSERT_TRUE(h.tap(object)) << object;
  }
  bool read_dialogue_until(const std::function<bool()>& done) { return panel_play::read_dialogue_until(h, done); }
  vetrik::ViktorinaController& quiz() { return quiz_play::quiz(h); }
  int slot(bool right) {
    const int k = quiz_play::answer_slot(h, right);
    EXPECT_GE(k, 0) << "no " << (right ? "right" : "wrong") << " answer on show";
    return k < 0 ? 0 : k;
  }
  void close_rules() { ASSERT_TRUE(panel_play::close_rules(h)); }
  void answer(bool right) { ASSERT_TRUE(quiz_play::answer(h, right)); }
  // Level 1 from its first sentence: the games before the quiz won, the quiz with the mistakes
  // asked for (three more make it start again), the closing dialogue, the award.
  void play_level1(int mistakes) {
    ASSERT_TRUE(step_until([&] { return in_scene(scenes::kFirstLevel); }, 600));
    ASSERT_TRUE(level1_play::reach_through(h, level1_play::Game::Quiz)) << "the quiz's rules never came";
    ASSERT_TRUE(quiz_play::win(h, mistakes)) << "the quiz does not end";
    ASSERT_TRUE(read_dialogue_until([&] { return active("/LevelMainCanvas/EndGamePanel"); }))
        << "the closing dialogue never led to the award";
    h.step_seconds(4.0f);  // the logos come in one after another
  }
  // Level 1 up to its quiz being playable: the games before it won, the rules closed.
  void reach_the_quiz() {
    ASSERT_NO_FATAL_FAILURE(load(scenes::kFirstLevel));
    ASSERT_TRUE(level1_play::reach_through(h, level1_play::Game::Quiz)) << "the quiz's rules never came";
  }
  std::set<std::string> questions_asked() {
    std::set<std::string> asked;
    for (const vetrik::Vopros* v : quiz().voprosy_random()) asked.insert(v->TextVoprosa());
    return asked;
  }
  std::string sprite(const std::string& path) {
    const auto& sprite = object(path).get_component<engine::Image>()->sprite();
    return sprite ? sprite->path() : std::string();
  }
  std::string stars_picture(int level) {
    const std::string tile = "Level" + std::to_string(level);
    engine::SceneObject& o = object(tile);
    const auto& sprite = o.child(vetrik::LevelImageController::kStarsChild)->get_component<engine::Image>()->sprite();
    return sprite ? sprite->path() : std::string();
  }
};

TEST_F(RealGame, EveryQuestionOfTheQuizAnsweredRightEndsItWithoutAMistake) {
  ASSERT_NO_FATAL_FAILURE(reach_the_quiz());
  const auto count = quiz().voprosy_random().size();
  ASSERT_GE(count, 6u);
  EXPECT_EQ(questions_asked().size(), count);
  std::set<std::string> shown;
  const std::set<std::string> praise = {"Молодец!", "Верно!", "Правильно!", "Так держать!"};
  for (std::size_t i = 0; i < count; ++i) {
    SCOPED_TRACE(i);
    shown.insert(quiz().tek_vopros()->TextVoprosa());
    EXPECT_EQ(label("/ViktorinaGame/Doska/NomerVoprosa"),
              "Вопрос " + std::to_string(i + 1) + " из " + std::to_string(count));
    EXPECT_EQ(sprite("/ViktorinaGame/Vetrik/Picture"), "pictures/characters/vetrik_thinking.svg");
    h.press_key(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + slot(true)));
    h.step(10);
    EXPECT_EQ(sprite("/ViktorinaGame/Vetrik/Picture"), "pictures/characters/vetrik_cheering.svg");
    EXPECT_TRUE(praise.contains(label("/ViktorinaGame/Pohvala/Text")));
    EXPECT_GT(object("/ViktorinaGame/Pohvala").local_scale().x, 0.5f) << "the praise is not on show";
    h.step_seconds(1.5f);
  }
  EXPECT_EQ(shown.size(), count);
  h.step_seconds(2.0f);
  EXPECT_FALSE(active("/ViktorinaGame"));
  EXPECT_FALSE(active("/LevelMainCanvas/RestartGamePanel"));
  auto& canvas = *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  EXPECT_EQ(canvas.KolOshibok(), 0);
  EXPECT_FALSE(canvas.EstRestart());
  // A press on the quiz for each answer, and the chime of each answer plate.
  const auto presses = std::count_if(h.sounds().begin(), h.sounds().end(), [](const engine::AudioPlay& p) {
    return p.source_path == "/ViktorinaGame" && p.index == 0;
  });
  EXPECT_EQ(presses, static_cast<long>(count));
}

TEST_F(RealGame, ThreeMistakesInTheQuizBringTheRestartPanelAndConfirmingDealsAgain) {
  ASSERT_NO_FATAL_FAILURE(reach_the_quiz());
  auto& oshibki = *h.component<vetrik::OshibkiController>("/LevelMainCanvas/OshibkiPanel");
  const std::string first = quiz().tek_vopros()->TextVoprosa();
  for (int mistake = 1; mistake <= 3; ++mistake) {
    answer(false);
    if (mistake < 3) {
      EXPECT_EQ(quiz().tek_vopros()->TextVoprosa(), first) << "a wrong answer keeps the question";
      EXPECT_EQ(oshibki.KolvoOshibok(), mistake);
    }
  }
  ASSERT_TRUE(step_until([&] { return active("/LevelMainCanvas/RestartGamePanel"); }));
  EXPECT_FALSE(active("/ViktorinaGame"));
  EXPECT_TRUE(active("/LevelMainCanvas/RestartGamePanel/Panel/Vetrik"));
  EXPECT_EQ(sprite("/LevelMainCanvas/RestartGamePanel/Panel/Vetrik"), "pictures/characters/vetrik_greeting.svg");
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
  EXPECT_EQ(oshibki.KolvoOshibok(), 0);
  EXPECT_EQ(questions_asked().size(), quiz().voprosy_random().size());
  answer(true);
  EXPECT_EQ(canvas.KolOshibok(), 3);
}

TEST_F(RealGame, FromTheLogoThroughANewGameToThreeStarsAndTheLevelSelection) {
  store().set("Level3", 2);  // old progress, which a new game clears
  ASSERT_NO_FATAL_FAILURE(load(scenes::kLogo));
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kTitle); }, 60 * 10)) << "the logo did not move on";
  wait_until_input_free();
  h.tap(engine::Vec2{0, 0});
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kMenu); }, 60 * 5)) << "the title screen did not open the menu";
  tap_when_ready("PlayButton");
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kStory); }, 60 * 5));
  EXPECT_FALSE(store().has("Level3"));

  ASSERT_TRUE(read_dialogue_until([&] { return in_scene(scenes::kFirstLevel); })) << "the picture story did not end";
  ASSERT_NO_FATAL_FAILURE(play_level1(0));
  auto& canvas = *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  EXPECT_EQ(canvas.KolOshibok(), 0);
  EXPECT_EQ(store().get("Level1", -1), 3);
  for (const char* logo : {"GoldLogo1", "GoldLogo2", "GoldLogo3"}) {
    const engine::SceneObject* o = h.find(logo);
    ASSERT_NE(o, nullptr) << logo;
    EXPECT_TRUE(o->active_in_hierarchy()) << logo;
    EXPECT_NEAR(o->local_scale().x, 1.0f, 0.01f) << logo << " has not come in";
  }
  // The award is the same star the level selection shows.
  EXPECT_EQ(sprite("/LevelMainCanvas/EndGamePanel/Panel/GoldLogo1"), "pictures/screens/star_full.svg");

  tap_when_shown("LevelsButton");
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kLevelSelection); }, 60 * 5));
  ASSERT_TRUE(step_until([&] { return active("Level5"); }, 60 * 2));
  h.step();
  EXPECT_EQ(stars_picture(1), "pictures/screens/stars_3.svg");
  auto* level2 = h.component<vetrik::LevelImageController>("Level2");
  ASSERT_NE(level2, nullptr);
  EXPECT_FALSE(level2->EstLockLevel());
  EXPECT_TRUE(h.component<vetrik::LevelImageController>("Level3")->EstLockLevel());
}

// Escape while level 1 came in from the level selection used to pause the game under its fade-in:
// with game time stopped the dark picture stayed and caught every tap, so a child without a keyboard
// could not reach the pause panel's buttons.
TEST_F(RealGame, KeysPressedWhileALevelFadesInNeverLeaveItsFadeInTheWay) {
  ASSERT_NO_FATAL_FAILURE(load(scenes::kLevelSelection));
  tap_when_ready("Level1");
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kFirstLevel); }, 60 * 5));
  for (int i = 0; i < 3; ++i) h.press_key(engine::Key::Escape);
  h.press_key(engine::Key::I);
  h.step_seconds(1.0f);
  EXPECT_FALSE(active("/LevelChanger/Fade"));
  EXPECT_FALSE(active("/LevelMainCanvas/PausePanel"));
  tap_when_ready("/LevelMainCanvas/PauseButton");
  EXPECT_TRUE(active("/LevelMainCanvas/PausePanel"));
  ASSERT_TRUE(h.tap("/LevelMainCanvas/PausePanel/Panel/ResumeButton"));
  EXPECT_FALSE(active("/LevelMainCanvas/PausePanel"));
}

// Game time stopped under a fade-out used to keep its dark picture on screen for good, the next
// scene never coming: leaving from the pause panel and then Escape twice (resume, pause); the pause
// button's call in the frame after leaving; the rules panel opened under a pause, whose delayed stop
// of game time ran out during the fade.
TEST_F(RealGame, GameTimeNeverStopsWhileTheLevelFadesOut) {
  ASSERT_NO_FATAL_FAILURE(load(scenes::kFirstLevel));
  tap_when_ready("/LevelMainCanvas/PauseButton");
  ASSERT_TRUE(h.tap("/LevelMainCanvas/PausePanel/Panel/RestartButton"));
  h.press_key(engine::Key::Escape);
  h.press_key(engine::Key::Escape);
  ASSERT_TRUE(step_until([&] { return h.scene_loads().size() == 2; }, 60 * 2)) << "the level did not start again";
  EXPECT_EQ(h.scene_loads().back(), scenes::kFirstLevel);

  ASSERT_NO_FATAL_FAILURE(wait_until_input_free());
  auto* canvas = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  canvas->ToMenu();
  h.step();
  canvas->Pause();
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kMenu); }, 60 * 2)) << "the menu did not come";

  ASSERT_NO_FATAL_FAILURE(load(scenes::kFirstLevel));
  ASSERT_NO_FATAL_FAILURE(wait_until_input_free());
  canvas = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  canvas->ToPravilaGame();
  canvas->Pause();
  h.step();
  canvas->toVyborLevel();
  ASSERT_TRUE(step_until([&] { return in_scene(scenes::kLevelSelection); }, 60 * 2)) << "the level selection did not come";
}

TEST_F(RealGame, AWorseReplayOfLevel1NeverLowersItsStars) {
  store().set("Level1", 3);
  ASSERT_NO_FATAL_FAILURE(load(scenes::kFirstLevel));
  // Five mistakes and a restart of the quiz: an award of two logos, below the three stored.
  ASSERT_NO_FATAL_FAILURE(play_level1(5));
  auto& canvas = *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  EXPECT_EQ(canvas.KolOshibok(), 5);
  EXPECT_TRUE(canvas.EstRestart());
  EXPECT_EQ(store().get("Level1", -1), 3);
}

}  // namespace
