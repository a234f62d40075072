// The pipeline choice in a fixture level of three pictures and four buttons: the draw of the order,
// choosing by tap and by digit key, right and wrong reactions, the end of the game and its restart
// after two mistakes, and content the game must survive (one picture, none, a button without its
// back image, a picture without its file).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/game_test.h"
#include "game/level/shell_fixture.h"
#include "games/choice/gazoprovod.h"
#include "games/choice/gazoprovod_button_controller.h"
#include "games/choice/gazoprovod_game_controller.h"

namespace {

using engine::Key;
using vetrik::ApplicationController;
using vetrik::Gazoprovod;
using vetrik::GazoprovodGameController;

constexpr const char* kGame = "/GazoprovodGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr const char* kMistakes = "/LevelMainCanvas/OshibkiPanel/KolvoText";
constexpr const char* kScene = "scenes/pipechoice.yaml";
constexpr int kButtons = 4;

class PipechoiceTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file(kScene); }

  GazoprovodGameController& game() { return *h.component<GazoprovodGameController>(kGame); }
  std::string back(int k) {
    return std::string(kGame) + "/Knopka" + std::to_string(k + 1) + "/OtvetBackImage" + std::to_string(k + 1);
  }
  bool reacting(int k) { return object(back(k)).get_component<engine::Animation>()->is_playing(); }
  int presses() {
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(),
                                          [](const engine::AudioPlay& p) { return p.source_path == kGame; }));
  }
  // The picture file on show.
  std::string shown() {
    const auto& s = object(std::string(kGame) + "/Kartinka").get_component<engine::Image>()->sprite();
    return s ? s->path() : std::string();
  }
  int position() {
    const auto& order = game().random_gaz_list();
    return static_cast<int>(std::find(order.begin(), order.end(), game().target_gazoprovod()) - order.begin());
  }
  int right_button() { return game().target_gazoprovod()->PravIndex(); }
  // A button that does not name the picture on show.
  int wrong_button() { return right_button() == 0 ? 1 : 0; }
  // Taps a button and waits until its reaction is over.
  void choose(int k) {
    ASSERT_TRUE(h.tap(back(k)));
    h.step_seconds(0.5f);
  }
  std::vector<std::string> order() {
    std::vector<std::string> out;
    for (const Gazoprovod* g : game().random_gaz_list()) out.push_back(g->Sprite()->path());
    return out;
  }
};

TEST_F(PipechoiceTest, EveryPictureIsShownOnceInAnOrderThatFollowsTheSeed) {
  ASSERT_TRUE(step_until([&] { return game().target_gazoprovod() != nullptr; }));
  const auto first = order();
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()),
            (std::set<std::string>{"pictures/n1.svg", "pictures/n2.svg", "pictures/n3.svg"}));
  EXPECT_EQ(position(), 0);
  EXPECT_EQ(shown(), first.front());
  EXPECT_EQ(label(std::string(kGame) + "/Nomer"), "Картинка 1 из 3");
  EXPECT_EQ(game().knopki().size(), 4u);
  std::set<std::vector<std::string>> orders;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    ApplicationController::Reset();
    h.engine().random().seed(seed);
    load_file(kScene);
    ASSERT_TRUE(step_until([&] { return game().target_gazoprovod() != nullptr; }));
    if (seed == 1) {
      EXPECT_EQ(order(), first);
    }
    orders.insert(order());
  }
  EXPECT_GT(orders.size(), 1u);
}

// Dealt again and again, each picture comes first about a third of the time and last about a third:
// drawing again while the number drawn is taken favours none.
TEST_F(PipechoiceTest, EveryPictureIsAsLikelyToComeFirstOrLast) {
  ASSERT_TRUE(step_until([&] { return game().target_gazoprovod() != nullptr; }));
  constexpr int kDeals = 2000;
  std::map<std::string, int> first;
  std::map<std::string, int> last;
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    h.engine().random().seed(seed);
    game().InitForStartGame();
    ASSERT_EQ(game().random_gaz_list().size(), 3u);
    ++first[order().front()];
    ++last[order().back()];
  }
  // 667 expected for each; 15 % is more than three standard deviations.
  ASSERT_EQ(first.size(), 3u);
  ASSERT_EQ(last.size(), 3u);
  for (const auto& counts : {first, last})
    for (const auto& [picture, count] : counts) {
      EXPECT_GT(count, 567) << picture;
      EXPECT_LT(count, 767) << picture;
    }
}

TEST_F(PipechoiceTest, AWrongButtonCountsAndKeepsThePictureAndTheRightOneMovesOnWhenItsClipEnds) {
  play_to_game();
  const Gazoprovod* first = game().target_gazoprovod();
  const int wrong = wrong_button();
  ASSERT_TRUE(h.tap(back(wrong)));
  EXPECT_EQ(presses(), 1);
  EXPECT_EQ(h.sounds().back().index, 0);
  EXPECT_TRUE(clip_playing(back(wrong), "NePravOtvet2"));
  EXPECT_TRUE(game().DoNot());
  // A second button while the first one's clip plays does nothing.
  ASSERT_TRUE(h.tap(back(right_button())));
  EXPECT_FALSE(reacting(right_button()));
  EXPECT_EQ(presses(), 1);
  h.step_seconds(0.5f);
  EXPECT_EQ(game().target_gazoprovod(), first);
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(label(kMistakes), "1/2");
  EXPECT_EQ(canvas().KolOshibok(), 1);

  const int right = right_button();
  ASSERT_TRUE(h.tap(back(right)));
  EXPECT_TRUE(clip_playing(back(right), "PravOtvet2"));
  EXPECT_EQ(game().target_gazoprovod(), first) << "the clip plays out first";
  h.step_seconds(0.5f);
  EXPECT_EQ(position(), 1);
  EXPECT_EQ(shown(), game().random_gaz_list()[1]->Sprite()->path());
  EXPECT_EQ(label(std::string(kGame) + "/Nomer"), "Картинка 2 из 3");
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(label(kMistakes), "1/2");
}

TEST_F(PipechoiceTest, TheLastPictureAnsweredRightEndsTheGameAndOpensTheNextPanel) {
  play_to_game();
  choose(right_button());
  choose(right_button());
  ASSERT_EQ(position(), 2);
  choose(wrong_button());  // one mistake leaves the last picture on show
  EXPECT_EQ(position(), 2);
  EXPECT_TRUE(active(kGame));
  choose(right_button());
  EXPECT_TRUE(game().DoNot());
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 1);
}

TEST_F(PipechoiceTest, TheSecondMistakeRestartsTheGameWithANewOrderOfAllPictures) {
  play_to_game();
  choose(right_button());
  choose(wrong_button());
  choose(wrong_button());
  EXPECT_TRUE(canvas().GameIsRestart());
  wait_for_end_of_game(kGame);
  ASSERT_TRUE(active(kRestart));
  EXPECT_FALSE(active("/NextPanel"));
  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  h.step();
  EXPECT_EQ(game().random_gaz_list().size(), 3u);
  EXPECT_EQ(position(), 0);
  EXPECT_EQ(label(std::string(kGame) + "/Nomer"), "Картинка 1 из 3");
  EXPECT_EQ(label(kMistakes), "0/2");
  EXPECT_TRUE(canvas().EstRestart());
  play_to_game();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(position(), i);
    choose(right_button());
  }
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

// The digit keys choose the buttons 1 to 4 as their badges number them; a key past the last button,
// a key during a reaction and a key before the rules are closed choose nothing.
TEST_F(PipechoiceTest, EachDigitKeyChoosesItsButton) {
  play_to_game();
  for (int k = 0; k < kButtons; ++k) {
    SCOPED_TRACE(k);
    const int before = presses();
    h.press_key(static_cast<Key>(static_cast<int>(Key::Digit1) + k));
    EXPECT_EQ(presses(), before + 1);
    for (int other = 0; other < kButtons; ++other) EXPECT_EQ(reacting(other), other == k) << other;
    // Answered right, it moves on; load again so that every key meets the first picture.
    h.step_seconds(0.5f);
    ApplicationController::Reset();
    load_file(kScene);
    play_to_game();
  }
  const int before = presses();
  for (Key idle : {Key::Digit5, Key::Digit9, Key::Digit0}) h.press_key(idle);
  EXPECT_EQ(presses(), before);
  for (int k = 0; k < kButtons; ++k) EXPECT_FALSE(reacting(k));
}

TEST_F(PipechoiceTest, TwoDigitKeysInOneFrameChooseTheFirstInOrderOnly) {
  play_to_game();
  h.key_down(Key::Digit3);
  h.key_down(Key::Digit2);
  h.step();
  EXPECT_TRUE(reacting(1));
  EXPECT_FALSE(reacting(2));
  EXPECT_EQ(presses(), 1);
}

TEST_F(PipechoiceTest, ChoicesBeforeTheRulesAreClosedAreIgnored) {
  wait_for_rules();
  ASSERT_NE(game().target_gazoprovod(), nullptr);
  game().Vybor(*game().knopka(0));
  h.press_key(Key::Digit2);
  EXPECT_EQ(presses(), 0);
  EXPECT_FALSE(reacting(0));
  EXPECT_FALSE(reacting(1));
}

TEST_F(PipechoiceTest, AGameOfOnePictureEndsWithItsRightButton) {
  ASSERT_EQ(game().target_gazoprovod(), nullptr) << "the list is changed before the first deal";
  game().GazoprovodList().resize(1);
  play_to_game();
  EXPECT_EQ(label(std::string(kGame) + "/Nomer"), "Картинка 1 из 1");
  choose(right_button());
  EXPECT_TRUE(game().DoNot());
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
}

// Content the check refuses, played anyway: what the game does instead of locking up.
TEST_F(PipechoiceTest, AListWithNoPictureEndsAsSoonAsTheRulesAreClosed) {
  game().GazoprovodList().clear();
  wait_for_rules();
  canvas().ResumeFromPravila();
  h.step();
  EXPECT_TRUE(game().DoNot()) << "the end begins in the frame the rules close";
  h.press_key(Key::Digit1);
  EXPECT_EQ(presses(), 0);
  EXPECT_EQ(game().target_gazoprovod(), nullptr);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
}

TEST_F(PipechoiceTest, AButtonWithoutItsBackImageStaysSilentAndAPictureWithoutItsFileShowsNothing) {
  object(back(1)).set_name("Plate");
  game().GazoprovodList()[0].Sprite(nullptr);
  game().GazoprovodList().resize(1);
  play_to_game();
  EXPECT_FALSE(object(std::string(kGame) + "/Kartinka").get_component<engine::Image>()->enabled());
  h.press_key(Key::Digit2);
  ASSERT_TRUE(h.tap(std::string(kGame) + "/Knopka2"));
  EXPECT_EQ(presses(), 0);
  EXPECT_FALSE(game().DoNot());
  choose(0);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

}  // namespace
