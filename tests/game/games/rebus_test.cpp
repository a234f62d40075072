// The rebus in a fixture level of three rebuses and a keyboard of a few letters: the draw of the
// order, typing, deleting and clearing on the on-screen keys, right and wrong answers, the limit of
// fifteen letters, the restart after the second mistake and a game of one rebus; and in the real
// level 3, the physical keys by table, as the standard Russian layout places the letters.
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "app/mute_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/utf8.h"
#include "game/game_test.h"
#include "game/level/shell_fixture.h"
#include "game/level3_play.h"
#include "game/rebus_play.h"
#include "games/choice/rebus.h"
#include "games/choice/rebus_game_controller.h"
#include "games/choice/rebus_keybord_controller.h"
#include "level/level_canvas_controller.h"

namespace {

using engine::Key;
using vetrik::RebusGameController;
using vetrik::RebusKeybordController;

constexpr const char* kGame = "/RebusGame";
constexpr const char* kBack = "/RebusGame/Otvet/OtvetBackImage";
constexpr const char* kTyped = "/RebusGame/Otvet/OtvetBackImage/Text";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr const char* kCounter = "/LevelMainCanvas/OshibkiPanel/KolvoText";

class RebusTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file("scenes/rebus.yaml"); }

  RebusGameController& game() { return *h.component<RebusGameController>(kGame); }
  std::string typed() { return label(kTyped); }
  // Taps a key of the keyboard: a letter, or "Del", "FullDel", "Enter".
  void tap(const std::string& key) {
    const bool letter = key != "Del" && key != "FullDel" && key != "Enter";
    ASSERT_TRUE(h.tap(std::string(kGame) + "/Keyboard/" + (letter ? "Key" : "") + key)) << key;
  }
  void type(const std::vector<std::string>& letters) {
    for (const std::string& l : letters) ASSERT_NO_FATAL_FAILURE(tap(l));
  }
  // The current rebus's answer, typed on the keys, in capitals.
  std::vector<std::string> answer() {
    const std::string a = game().tek_rebus()->Text();
    if (a == "кот") return {"К", "О", "Т"};
    if (a == "ДОМ") return {"Д", "О", "М"};
    return {"Ё", "Ж"};
  }
  // Sounds of the game's own AudioController, by effect.
  int sounds(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
  bool reacting(const char* clip) { return clip_playing(kBack, clip); }
  std::string picture() {
    const auto& s = object("/RebusGame/Picture").get_component<engine::Image>()->sprite();
    return s ? s->path() : std::string();
  }
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const vetrik::Rebus* r : game().random_rebusy()) out.push_back(r->Text());
    return out;
  }
  int position() {
    const auto& o = game().random_rebusy();
    for (std::size_t k = 0; k < o.size(); ++k)
      if (o[k] == game().tek_rebus()) return static_cast<int>(k);
    return -1;
  }
};

TEST_F(RebusTest, EveryRebusComesOnceInAnOrderThatFollowsTheSeed) {
  ASSERT_TRUE(step_until([&] { return game().tek_rebus() != nullptr; }));
  const auto first = order();
  EXPECT_EQ(std::multiset<std::string>(first.begin(), first.end()), (std::multiset<std::string>{"кот", "ДОМ", "ЁЖ"}));
  EXPECT_EQ(game().tek_rebus(), game().random_rebusy().front());
  EXPECT_EQ(picture(), game().tek_rebus()->Sprite()->path());
  EXPECT_EQ(label("/RebusGame/Nomer"), "Ребус 1 из 3");
  std::set<std::vector<std::string>> orders;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    vetrik::ApplicationController::Reset();
    h.engine().random().seed(seed);
    load_file("scenes/rebus.yaml");
    ASSERT_TRUE(step_until([&] { return game().tek_rebus() != nullptr; }));
    if (seed == 1) {
      EXPECT_EQ(order(), first);
    }
    orders.insert(order());
  }
  EXPECT_GT(orders.size(), 2u);
}

TEST_F(RebusTest, KeysTypeDeleteAndClearWithTheirSounds) {
  play_to_game();
  type({"К", "О"});
  EXPECT_EQ(typed(), "КО");
  EXPECT_EQ(sounds(0), 2);
  EXPECT_TRUE(clip_playing("/RebusGame/Keyboard/KeyО", RebusKeybordController::kClipNagatie));
  tap("Del");
  EXPECT_EQ(typed(), "К");
  EXPECT_EQ(sounds(1), 1);
  type({"Ё", "Ж"});
  EXPECT_EQ(typed(), "КЁЖ");
  tap("FullDel");
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(sounds(1), 2);
  // Deleting nothing sounds and changes nothing; an empty answer sounds and is no answer.
  tap("Del");
  tap("FullDel");
  EXPECT_EQ(sounds(1), 4);
  tap("Enter");
  EXPECT_EQ(sounds(0), 5);
  EXPECT_FALSE(reacting("PravOtvet"));
  EXPECT_FALSE(reacting("NePravOtvet"));
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(label(kCounter), "0/2");
}

// The stored answer «кот» is in small letters; the capitals typed match it. The next rebus comes,
// with the answer emptied, once the plate's clip has played, and keys are not taken meanwhile.
TEST_F(RebusTest, ARightAnswerMovesOnAfterItsClipAndKeysWaitMeanwhile) {
  play_to_game();
  const vetrik::Rebus* first = game().tek_rebus();
  type(answer());
  tap("Enter");
  EXPECT_TRUE(reacting("PravOtvet"));
  EXPECT_TRUE(game().DoNot());
  const int presses = sounds(0);
  tap("К");
  EXPECT_EQ(sounds(0), presses) << "a key during the reaction is silent";
  EXPECT_EQ(game().tek_rebus(), first);
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  EXPECT_EQ(position(), 1);
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(picture(), game().tek_rebus()->Sprite()->path());
  EXPECT_EQ(label("/RebusGame/Nomer"), "Ребус 2 из 3");
  EXPECT_EQ(label(kCounter), "0/2");
}

TEST_F(RebusTest, AWrongAnswerCountsAMistakeAndKeepsTheRebusAndTheTextToMend) {
  play_to_game();
  const vetrik::Rebus* first = game().tek_rebus();
  std::vector<std::string> wrong = answer();
  wrong.back() = wrong.back() == "Ж" ? "Д" : "Ж";
  type(wrong);
  tap("Enter");
  EXPECT_TRUE(reacting("NePravOtvet"));
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  EXPECT_EQ(label(kCounter), "1/2");
  EXPECT_EQ(canvas().KolOshibok(), 1);
  EXPECT_EQ(game().tek_rebus(), first);
  std::string kept;
  for (const auto& l : wrong) kept += l;
  EXPECT_EQ(typed(), kept);
  tap("Del");
  tap(answer().back());
  tap("Enter");
  EXPECT_TRUE(reacting("PravOtvet"));
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  EXPECT_EQ(position(), 1);
  EXPECT_EQ(label(kCounter), "1/2");
}

TEST_F(RebusTest, FifteenLettersAtMostAndAfterADeleteOneMore) {
  play_to_game();
  for (int k = 0; k < 15; ++k) tap("О");
  EXPECT_EQ(engine::utf8_length(typed()), 15u);
  const int presses = sounds(0);
  tap("К");
  EXPECT_EQ(engine::utf8_length(typed()), 15u);
  EXPECT_EQ(typed().find("К"), std::string::npos);
  EXPECT_EQ(sounds(0), presses) << "the sixteenth letter is refused without a sound";
  EXPECT_FALSE(clip_playing("/RebusGame/Keyboard/KeyК", RebusKeybordController::kClipNagatie));
  tap("Del");
  tap("К");
  EXPECT_EQ(engine::utf8_length(typed()), 15u);
  EXPECT_EQ(typed().substr(typed().size() - 2), "К");
}

TEST_F(RebusTest, TheSecondMistakeRestartsTheGameWithANewOrder) {
  play_to_game();
  std::set<std::vector<std::string>> orders = {order()};
  for (int mistake = 1; mistake <= 2; ++mistake) {
    tap("FullDel");
    tap("М");
    tap("Enter");
    if (mistake == 1) {
      ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
    }
  }
  wait_for_end_of_game(kGame);
  ASSERT_TRUE(active(kRestart));
  EXPECT_FALSE(active("/NextPanel"));
  EXPECT_EQ(canvas().KolOshibok(), 2);
  // Restarted, and restarted again until the draw comes out another way: a new order each time.
  for (int restart = 0; restart < 6 && orders.size() < 2; ++restart) {
    if (restart > 0) {
      for (int mistake = 1; mistake <= 2; ++mistake) {
        tap("М");
        tap("Enter");
        ASSERT_TRUE(step_until([&] { return !game().DoNot() || !active(kGame); }));
      }
      wait_for_end_of_game(kGame);
    }
    ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
    h.step();
    play_to_game();
    EXPECT_EQ(typed(), "");
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(label(kCounter), "0/2");
    orders.insert(order());
  }
  EXPECT_EQ(orders.size(), 2u);
  for (int k = 0; k < 3; ++k) {
    type(answer());
    tap("Enter");
    ASSERT_TRUE(step_until([&] { return !game().DoNot() || !active(kGame); }));
  }
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

TEST_F(RebusTest, AGameOfOneRebusEndsWithItsFirstRightAnswer) {
  load_file("scenes/rebus_one.yaml");
  play_to_game();
  EXPECT_EQ(label("/RebusGame/Nomer"), "Ребус 1 из 1");
  type({"Т", "О", "К"});
  tap("Enter");
  EXPECT_TRUE(active(kGame)) << "the win shows the answer before the panel closes";
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
}

TEST_F(RebusTest, KeysBeforeTheRulesAreClosedAreIgnored) {
  wait_for_rules();
  tap("К");
  h.press_key(Key::R);
  h.step();
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(sounds(0), 0);
  close_rules();
  h.press_key(Key::R);
  EXPECT_EQ(typed(), "К");
}

// Level 3 opened at the rebus, its keys pressed on the physical keyboard.
class RebusKeysTest : public game_test::GameTest {
 protected:
  RebusKeysTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}
  void SetUp() override { ASSERT_TRUE(level3_play::reach(h, kGame)); }

  RebusKeybordController& keyboard() { return *h.component<RebusKeybordController>("/RebusGame/Keyboard"); }
  std::string typed() { return keyboard().InputText()->text(); }
  int sounds(int index) {
    int n = 0;
    for (const auto& p : h.sounds()) n += p.source_path == kGame && p.index == index;
    return n;
  }
  bool flashing(const std::string& letter) {
    return keyboard().Klavisha(letter)->get_component<engine::Animation>()->is_playing(
        RebusKeybordController::kClipNagatie);
  }
};

TEST_F(RebusKeysTest, EachLetterKeyTypesTheLetterInItsPlaceOfTheRussianLayout) {
  struct Case {
    Key key;
    const char* letter;
  };
  const Case cases[] = {
      {Key::Q, "Й"}, {Key::W, "Ц"}, {Key::E, "У"}, {Key::R, "К"}, {Key::T, "Е"}, {Key::Y, "Н"},
      {Key::U, "Г"}, {Key::I, "Ш"}, {Key::O, "Щ"}, {Key::P, "З"}, {Key::LeftBracket, "Х"},
      {Key::RightBracket, "Ъ"}, {Key::A, "Ф"}, {Key::S, "Ы"}, {Key::D, "В"}, {Key::F, "А"},
      {Key::G, "П"}, {Key::H, "Р"}, {Key::J, "О"}, {Key::K, "Л"}, {Key::L, "Д"}, {Key::Semicolon, "Ж"},
      {Key::Apostrophe, "Э"}, {Key::Z, "Я"}, {Key::X, "Ч"}, {Key::C, "С"}, {Key::V, "М"}, {Key::B, "И"},
      {Key::N, "Т"}, {Key::M, "Ь"}, {Key::Comma, "Б"}, {Key::Period, "Ю"},
  };
  EXPECT_EQ(sounds(0), 0) << "the Return that closed the rules hands no answer over";
  std::set<std::string> letters;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    h.press_key(engine::Key::Backspace);
    ASSERT_EQ(typed(), "");
    h.key_down(c.key);
    h.step();
    EXPECT_EQ(typed(), c.letter);
    EXPECT_TRUE(flashing(c.letter)) << "the on-screen key of the letter shows it was taken";
    h.key_up(c.key);
    h.step();
    letters.insert(c.letter);
  }
  // Every letter but Ё, which has no key of its own.
  EXPECT_EQ(letters.size(), 32u);
  // M and I type Ь and Ш: they neither mute the sound nor open the rules.
  EXPECT_FALSE(panel_play::active(h, "/LevelMainCanvas/PravilaGamePanel"));
  auto* mute = h.find("MuteButton")->get_component<vetrik::MuteController>();
  EXPECT_FALSE(mute->EstMute());
}

TEST_F(RebusKeysTest, KeysInOneFrameAreTakenInTheLayoutsOrderThenDeleteClearAndEnter) {
  // Q before W in the layout's order, whichever came first.
  h.key_down(Key::W);
  h.key_down(Key::Q);
  h.step();
  h.key_up(Key::W);
  h.key_up(Key::Q);
  h.step();
  EXPECT_EQ(typed(), "ЙЦ");
  // A letter and Backspace in one frame: the letter first, then its deletion.
  h.key_down(Key::F);
  h.key_down(Key::Backspace);
  h.step();
  h.key_up(Key::F);
  h.key_up(Key::Backspace);
  h.step();
  EXPECT_EQ(typed(), "ЙЦ");

  // Backspace with left Control held deletes a letter, then clears the rest, and goes on clearing,
  // with its sound, every frame both are held.
  const int deletes = sounds(1);
  h.key_down(Key::LeftControl);
  h.step();
  h.key_down(Key::Backspace);
  h.step();
  EXPECT_EQ(typed(), "");
  EXPECT_EQ(sounds(1), deletes + 2);
  h.step(3);
  EXPECT_EQ(sounds(1), deletes + 5);
  h.key_up(Key::Backspace);
  h.step();
  EXPECT_EQ(sounds(1), deletes + 5);
  h.key_up(Key::LeftControl);
  h.step();

  // Return hands the answer over: a wrong one here, counted.
  for (Key k : {Key::J, Key::J}) h.press_key(k);
  h.press_key(Key::Return);
  EXPECT_TRUE(h.find("/RebusGame/Otvet/OtvetBackImage")->get_component<engine::Animation>()->is_playing("NePravOtvet"));
  ASSERT_TRUE(panel_play::step_until(h, [&] { return !h.component<RebusGameController>(kGame)->DoNot(); }));
  EXPECT_EQ(typed(), "ОО");
  EXPECT_EQ(h.component<vetrik::LevelCanvasController>("/LevelMainCanvas")->KolOshibok(), 1);
}

TEST_F(RebusKeysTest, TheWholeGameIsWonWithThePhysicalKeysAlone) {
  ASSERT_TRUE(rebus_play::win(h));
  EXPECT_FALSE(panel_play::active(h, "/LevelMainCanvas/RestartGamePanel"));
  EXPECT_TRUE(panel_play::active(h, "/QuizDialoguePanel"));
  EXPECT_EQ(h.component<vetrik::LevelCanvasController>("/LevelMainCanvas")->KolOshibok(), 0);
}

}  // namespace
