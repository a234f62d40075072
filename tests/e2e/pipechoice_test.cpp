// The pipeline choice of level 3 as a child meets it, from the real content through the headless
// harness: the level opened at the game, the rules closed, each picture answered by its button (a
// wrong one among them) up to the dialogue after it; two mistakes that bring the restart panel
// and a new order; the game played with the keyboard alone, each digit key choosing its button; and
// the captions as a child reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/camera_crop.h"
#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/level3_play.h"
#include "game/pipechoice_play.h"
#include "level/level_canvas_controller.h"

namespace {

using pipechoice_play::kGame;
using pipechoice_play::kRestart;

class RealPipechoice : public game_test::GameTest {
 protected:
  RealPipechoice() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) { vetrik::CameraCrop::Reset(); }

  vetrik::LevelCanvasController& canvas() { return *h.component<vetrik::LevelCanvasController>("/LevelMainCanvas"); }
  vetrik::GazoprovodGameController& game() { return pipechoice_play::game(h); }
  void reach() { ASSERT_TRUE(level3_play::reach(h, kGame)) << "the pipeline choice's rules never came"; }
  std::string shown() {
    const auto& s = object(std::string(kGame) + "/Doska/Kartinka").get_component<engine::Image>()->sprite();
    return s ? s->path() : std::string();
  }
  std::string caption(int k) {
    const std::string n = std::to_string(k + 1);
    return label(std::string(kGame) + "/Doska/Knopka" + n + "/OtvetBackImage" + n + "/OtvetText" + n);
  }
  engine::Animation& reaction(int k) {
    return *object(pipechoice_play::plate(h, k)).get_component<engine::Animation>();
  }
};

// Each picture, and the caption of the one button that names it.
const std::map<std::string, std::string> kAnswers = {
    {"pictures/games/pipechoice/underground.svg", "Под землёй"},
    {"pictures/games/pipechoice/supports.svg", "На опорах"},
    {"pictures/games/pipechoice/river.svg", "Под водой"},
    {"pictures/games/pipechoice/sea.svg", "Под водой"},
    {"pictures/games/pipechoice/compressor.svg", "Компрессорная станция"},
    {"pictures/games/pipechoice/valve.svg", "Кран"},
    {"pictures/games/pipechoice/tanker.svg", "Танкер"},
};

TEST_F(RealPipechoice, EveryPictureAnsweredByTheButtonThatNamesItWinsAndTheLevelGoesOn) {
  ASSERT_NO_FATAL_FAILURE(reach());
  ASSERT_EQ(game().random_gaz_list().size(), kAnswers.size());
  std::set<std::string> seen;
  for (std::size_t i = 0; i < kAnswers.size(); ++i) {
    SCOPED_TRACE(shown());
    EXPECT_EQ(label(std::string(kGame) + "/Doska/NomerKartinki"),
              "Картинка " + std::to_string(i + 1) + " из " + std::to_string(kAnswers.size()));
    ASSERT_TRUE(kAnswers.contains(shown()));
    seen.insert(shown());
    const int right = pipechoice_play::button(h, true);
    EXPECT_EQ(caption(right), kAnswers.at(shown()));
    if (i == 3) {
      // One wrong tap on the way: counted, the picture stays.
      const std::string before = shown();
      ASSERT_TRUE(pipechoice_play::answer(h, false, true));
      EXPECT_EQ(shown(), before);
      EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "1/2");
    }
    ASSERT_TRUE(h.tap(pipechoice_play::plate(h, right)));
    EXPECT_TRUE(reaction(right).is_playing("PravOtvet2"));
    h.step_seconds(1.0f);
  }
  EXPECT_EQ(seen.size(), kAnswers.size());
  ASSERT_TRUE(step_until([&] { return !active(kGame); }));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 1);
  EXPECT_TRUE(active("/GasPathDialoguePanel"));
}

TEST_F(RealPipechoice, TwoMistakesBringTheRestartPanelAndConfirmingShowsEveryPictureAgainInANewOrder) {
  ASSERT_NO_FATAL_FAILURE(reach());
  const auto first = game().random_gaz_list();
  ASSERT_TRUE(pipechoice_play::answer(h, true));
  ASSERT_TRUE(pipechoice_play::answer(h, false));
  ASSERT_TRUE(pipechoice_play::answer(h, false, true));
  ASSERT_TRUE(step_until([&] { return active(kRestart); }));
  EXPECT_FALSE(active(kGame));
  EXPECT_EQ(canvas().KolOshibok(), 2);
  ASSERT_TRUE(h.tap("RestartButton"));
  h.step();
  EXPECT_TRUE(active(kGame));
  EXPECT_TRUE(canvas().EstRestart());
  ASSERT_TRUE(panel_play::close_rules(h));
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "0/2");
  EXPECT_EQ(label(std::string(kGame) + "/Doska/NomerKartinki"), "Картинка 1 из 7");
  EXPECT_EQ(std::set(game().random_gaz_list().begin(), game().random_gaz_list().end()),
            std::set(first.begin(), first.end()));
  EXPECT_NE(game().random_gaz_list(), first);
  ASSERT_TRUE(pipechoice_play::win(h));
  EXPECT_FALSE(active(kRestart));
  EXPECT_TRUE(active("/GasPathDialoguePanel"));
}

TEST_F(RealPipechoice, TheKeyboardAloneWinsTheGame) {
  // The dialogue read with Space and the rules closed with Return on the way here.
  ASSERT_NO_FATAL_FAILURE(reach());
  ASSERT_TRUE(pipechoice_play::win(h, 1));
  EXPECT_EQ(canvas().KolOshibok(), 1);
  EXPECT_TRUE(active("/GasPathDialoguePanel"));
}

// The captions are read as the dialogue's sentences are: no smaller, and each on one line inside its
// button.
TEST_F(RealPipechoice, EveryCaptionIsAsBigAsTheDialoguesAndFitsItsButton) {
  ASSERT_NO_FATAL_FAILURE(reach());
  engine::SceneObject* dialogue = h.find("/LevelMainCanvas/DialogueBox/ImageDialogue/DialogueText");
  ASSERT_NE(dialogue, nullptr);
  auto drawn = [](const engine::SceneObject& o) {
    return static_cast<float>(o.get_component<engine::Text>()->font_size()) * std::abs(o.lossy_scale().y);
  };
  for (int k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k + 1);
    const engine::SceneObject& o = object(pipechoice_play::plate(h, k) + "/OtvetText" + n);
    SCOPED_TRACE(caption(k));
    EXPECT_GE(drawn(o), drawn(*dialogue));
    const engine::TextLayoutResult& layout = o.get_component<engine::Text>()->layout();
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_LE(layout.preferred_width, o.rect_size().x);
  }
}

// Each digit key chooses the button whose badge shows it: its plate reacts, right or wrong.
class PipechoiceKeys : public RealPipechoice, public ::testing::WithParamInterface<int> {};

TEST_P(PipechoiceKeys, TheDigitKeyChoosesItsButton) {
  ASSERT_NO_FATAL_FAILURE(reach());
  const int k = GetParam();
  const std::string n = std::to_string(k + 1);
  EXPECT_EQ(label(pipechoice_play::plate(h, k) + "/Nomer" + n), n) << "the badge shows the key";
  const bool right = game().target_gazoprovod()->PravIndex() == k;
  h.press_key(pipechoice_play::digit(k));
  for (int other = 0; other < 6; ++other) EXPECT_EQ(reaction(other).is_playing(), other == k) << other;
  EXPECT_TRUE(reaction(k).is_playing(right ? "PravOtvet2" : "NePravOtvet2"));
  h.step_seconds(1.0f);
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), right ? "0/2" : "1/2");
}

INSTANTIATE_TEST_SUITE_P(Buttons, PipechoiceKeys, ::testing::Range(0, 6));

}  // namespace
