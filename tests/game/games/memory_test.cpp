// The memory cards in the fixture level: the deal, the opening, turning pairs by tap and by key,
// right and wrong pairs and what the input does meanwhile, the win, the restart after three mistakes,
// and a table the game must survive.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/scene_contract.h"
#include "engine/io/key.h"
#include "engine/ui/image.h"
#include "game/level/shell_fixture.h"
#include "games/pairs/card_image_controller.h"
#include "games/pairs/memory_game_controller.h"

namespace {

using engine::Key;
using vetrik::ApplicationController;
using vetrik::CardImageController;

constexpr const char* kGame = "/MemoryGame";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr const char* kBack = "pictures/card_back.svg";
constexpr int kCards = 6;

class MemoryTest : public shell_test::ShellFixture {
 protected:
  void SetUp() override { load_file("scenes/memory.yaml"); }

  vetrik::MemoryGameController& game() { return *h.component<vetrik::MemoryGameController>(kGame); }
  static std::string path(int n) { return std::string(kGame) + "/Card" + std::to_string(n); }
  CardImageController& card(int n) { return *h.component<CardImageController>(path(n)); }
  std::string shown(int n) {
    const auto& sprite = object(path(n)).get_component<engine::Image>()->sprite();
    return sprite ? sprite->path() : std::string();
  }
  int pair_number(int n) { return card(n).Card().Index(); }
  // The other card of n's pair, and a card of another pair that is still face down.
  int mate(int n) {
    for (int k = 1; k <= kCards; ++k)
      if (k != n && pair_number(k) == pair_number(n)) return k;
    return 0;
  }
  int stranger(int n) {
    for (int k = 1; k <= kCards; ++k)
      if (pair_number(k) != pair_number(n) && !card(k).EstVybran()) return k;
    return 0;
  }
  int presses() {
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(),
                                          [](const engine::AudioPlay& p) { return p.source_path == kGame; }));
  }
  int mistakes() { return oshibki().KolvoOshibok(); }
  // The rules closed and the opening over: the cards take input.
  void play_to_cards() {
    play_to_game();
    ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  }
  // Taps a card and lets its turn (and, for a second card, the reaction) play out.
  void turn(int n, float seconds = 0.4f) {
    ASSERT_TRUE(h.tap(path(n))) << n;
    h.step_seconds(seconds);
  }
  void wrong_pair(int n) {
    const int other = stranger(n);
    turn(n);
    turn(other, 2.0f);
  }
};

TEST_F(MemoryTest, TheDealPutsEveryPictureOnTwoCardsNumberedInDealingOrderAndShowsTheBacks) {
  wait_for_rules();
  ASSERT_EQ(game().pairs_dealt(), 3);
  std::map<int, std::set<std::string>> pictures;  // pair number: the pictures its cards show
  std::map<int, int> cards_of;
  for (int n = 1; n <= kCards; ++n) {
    ++cards_of[pair_number(n)];
    pictures[pair_number(n)].insert(card(n).Card().Sprite()->path());
    EXPECT_EQ(shown(n), kBack) << n;
    EXPECT_EQ(card(n).Card().BackSprite()->path(), kBack);
    EXPECT_FALSE(card(n).EstVybran());
    EXPECT_FALSE(card(n).Card().EstVybran());
    EXPECT_EQ(object(path(n)).local_scale().x, -1.0f) << "the deal leaves the card mirrored";
  }
  EXPECT_EQ(cards_of, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}}));
  std::set<std::string> all;
  for (const auto& [number, seen] : pictures) {
    EXPECT_EQ(seen.size(), 1u) << "pair " << number << " shows two pictures";
    all.insert(*seen.begin());
  }
  EXPECT_EQ(all.size(), 3u);
}

// The opening shows each picture once (the clip turns the card twice) and ends on the back, the
// card no longer mirrored; no card takes input until then.
TEST_F(MemoryTest, TheOpeningStartsWhenTheRulesCloseAndEndsOnTheBack) {
  play_to_game();
  EXPECT_TRUE(clip_playing(path(1), "CardAnim"));
  EXPECT_TRUE(game().DoNot());
  turn(1, 0.0f);
  EXPECT_EQ(presses(), 0);
  EXPECT_TRUE(step_until([&] { return shown(2) != kBack; }, 20)) << "the picture is on show during the opening";
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  for (int n = 1; n <= kCards; ++n) {
    EXPECT_EQ(shown(n), kBack) << n;
    EXPECT_EQ(object(path(n)).local_scale().x, 1.0f) << n;
  }
}

TEST_F(MemoryTest, TheDealFollowsTheSeedAndPlacesEveryPictureEverywhereAlike) {
  wait_for_rules();
  constexpr int kDeals = 3000;
  std::map<std::string, int> on_first;  // the picture card 1 shows
  std::set<std::vector<int>> deals;
  std::vector<int> first_deal;
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    h.engine().random().seed(seed);
    game().SetInterface();
    std::vector<int> numbers;
    for (int n = 1; n <= kCards; ++n) numbers.push_back(pair_number(n));
    if (seed == 1) first_deal = numbers;
    deals.insert(numbers);
    ++on_first[card(1).Card().Sprite()->path()];
  }
  h.engine().random().seed(1);
  game().SetInterface();
  std::vector<int> again;
  for (int n = 1; n <= kCards; ++n) again.push_back(pair_number(n));
  EXPECT_EQ(again, first_deal);
  // 6! / 2^3 = 90 ways to number six places in pairs, all of them met.
  EXPECT_EQ(deals.size(), 90u);
  ASSERT_EQ(on_first.size(), 3u);
  for (const auto& [picture, count] : on_first) {
    EXPECT_GT(count, 900) << picture;  // 1000 expected
    EXPECT_LT(count, 1100) << picture;
  }
}

TEST_F(MemoryTest, ARightPairStaysUpAndNothingReactsUntilItsTurnHasEnded) {
  play_to_cards();
  turn(1);
  EXPECT_NE(shown(1), kBack);
  EXPECT_EQ(CardImageController::FirstCard(), &object(path(1)));
  EXPECT_FALSE(game().DoNot());
  const int second = mate(1);
  ASSERT_TRUE(h.tap(path(second)));
  EXPECT_TRUE(game().DoNot());
  EXPECT_EQ(CardImageController::FirstCard(), nullptr);
  const int other = stranger(1);
  ASSERT_TRUE(h.tap(path(other)));
  EXPECT_FALSE(card(other).EstVybran()) << "a card took input during the turn";
  EXPECT_EQ(CardImageController::EndGameCount(), 0);
  h.step_seconds(0.3f);
  EXPECT_EQ(CardImageController::EndGameCount(), 1);
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(shown(1), shown(second));
  EXPECT_NE(shown(1), kBack);
  EXPECT_EQ(mistakes(), 0);
  // Both stay up and can no longer be pressed: no sound, no turn.
  const int sounds = presses();
  turn(1);
  turn(second);
  EXPECT_EQ(presses(), sounds);
  EXPECT_TRUE(card(1).EstVybran());
  EXPECT_FALSE(clip_playing(path(1), "CardAnimEnd"));
}

TEST_F(MemoryTest, AWrongPairCountsAMistakeAndIsTurnedBackAfterAMoment) {
  play_to_cards();
  const int other = stranger(1);
  turn(1);
  ASSERT_TRUE(h.tap(path(other)));
  EXPECT_TRUE(game().DoNot());
  h.step_seconds(0.4f);
  EXPECT_EQ(mistakes(), 1);
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "1/3");
  EXPECT_NE(shown(other), kBack) << "the wrong pair is on show for a moment";
  // 1.5 s after the second press, plus the turn back, nothing reacts.
  const int third = stranger(other) == 1 ? stranger(1) : stranger(other);
  ASSERT_TRUE(h.tap(path(third)));
  h.step_seconds(1.2f);
  EXPECT_FALSE(card(third).EstVybran());
  EXPECT_TRUE(clip_playing(path(1), "CardAnimEnd"));
  EXPECT_TRUE(clip_playing(path(other), "CardAnimEnd"));
  EXPECT_TRUE(game().DoNot());
  h.step_seconds(0.4f);
  EXPECT_FALSE(game().DoNot());
  EXPECT_EQ(shown(1), kBack);
  EXPECT_EQ(shown(other), kBack);
  EXPECT_FALSE(card(1).EstVybran());
  EXPECT_EQ(CardImageController::FirstCard(), nullptr);
  turn(third);
  EXPECT_TRUE(card(third).EstVybran());
}

// How a press and its release decide: the press sounds on a face-down card wherever the release
// goes, a card turns only when released on itself, and a press with its release in one frame counts.
TEST_F(MemoryTest, APressTurnsOnlyTheCardItIsReleasedOn) {
  play_to_cards();
  const engine::Vec2 one = engine::Harness::centre_of(object(path(1)));
  const engine::Vec2 two = engine::Harness::centre_of(object(path(2)));
  h.pointer_down(one);
  h.step();
  EXPECT_EQ(presses(), 1);
  h.pointer_move(two);
  h.pointer_up(two);
  h.step_seconds(0.5f);
  EXPECT_FALSE(card(1).EstVybran());
  EXPECT_FALSE(card(2).EstVybran());
  EXPECT_EQ(CardImageController::FirstCard(), nullptr);

  h.pointer_down(one);
  h.step();
  h.pointer_up({0, 600});  // off every card
  h.step_seconds(0.5f);
  EXPECT_EQ(presses(), 2);
  EXPECT_FALSE(card(1).EstVybran());

  h.pointer_down(two);
  h.pointer_up(two);
  h.step();
  EXPECT_EQ(presses(), 3);
  EXPECT_TRUE(card(2).EstVybran());
  EXPECT_TRUE(clip_playing(path(2), "CardAnimStart"));
  EXPECT_EQ(mistakes(), 0);
}

// A wrong pair whose second card comes before the first in the update order: the first card's press
// is over with the pair, and a later press on another card released over it turns neither.
TEST_F(MemoryTest, AFirstCardTurnedBackKeepsNoPressForALaterRelease) {
  play_to_cards();
  const int first = kCards;
  const int second = stranger(first);
  ASSERT_LT(second, first);
  turn(first);
  turn(second, 2.0f);
  ASSERT_FALSE(card(first).EstVybran());
  int other = 1;
  while (other == first || other == second) ++other;
  h.pointer_down(engine::Harness::centre_of(object(path(other))));
  h.step();
  h.pointer_move(engine::Harness::centre_of(object(path(first))));
  h.pointer_up(engine::Harness::centre_of(object(path(first))));
  h.step_seconds(0.5f);
  EXPECT_FALSE(card(first).EstVybran());
  EXPECT_FALSE(card(other).EstVybran());
  EXPECT_EQ(mistakes(), 1);
}

TEST_F(MemoryTest, EveryPairUpWinsAndOpensTheNextPanel) {
  play_to_cards();
  for (int n = 1; n <= kCards; ++n) {
    if (card(n).EstVybran()) continue;
    const int second = mate(n);
    turn(n);
    turn(second);
  }
  EXPECT_EQ(CardImageController::EndGameCount(), 3);
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
  EXPECT_EQ(canvas().KolOshibok(), 0);
}

TEST_F(MemoryTest, TheThirdWrongPairIsTurnedBackBeforeTheRestartAndTheRestartDealsAfresh) {
  play_to_cards();
  wrong_pair(1);
  wrong_pair(1);
  const int other = stranger(1);
  turn(1);
  ASSERT_TRUE(h.tap(path(other)));
  h.step_seconds(1.6f);
  EXPECT_EQ(mistakes(), 3);
  EXPECT_TRUE(active(kGame)) << "the wrong pair is still to be turned back";
  EXPECT_FALSE(canvas().GameIsRestart());
  ASSERT_TRUE(step_until([&] { return canvas().GameIsRestart(); }));
  EXPECT_EQ(shown(1), kBack);
  EXPECT_EQ(shown(other), kBack);
  wait_for_end_of_game(kGame);
  ASSERT_TRUE(active(kRestart));
  EXPECT_FALSE(active("/NextPanel"));

  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  h.step();
  EXPECT_EQ(CardImageController::EndGameCount(), 0);
  for (int n = 1; n <= kCards; ++n) {
    EXPECT_EQ(shown(n), kBack) << n;
    EXPECT_FALSE(card(n).EstVybran()) << n;
  }
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "0/3");
  play_to_game();
  EXPECT_TRUE(clip_playing(path(1), "CardAnim")) << "the opening plays again";
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  for (int n = 1; n <= kCards; ++n) {
    if (card(n).EstVybran()) continue;
    const int second = mate(n);
    turn(n);
    turn(second);
  }
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_EQ(canvas().KolOshibok(), 3);
}

// The arrows move the cursor from card to card (the first one shows it on card 1) and stop at the
// edge; Return turns the card under it, as a tap does, and does nothing on a face-up card.
TEST_F(MemoryTest, TheArrowsMoveTheCursorAndReturnTurnsTheCardUnderIt) {
  wait_for_rules();
  h.press_key(Key::Right);
  EXPECT_EQ(game().card_under_cursor(), nullptr) << "the keys wait for the rules to close";
  close_rules();
  ASSERT_TRUE(step_until([&] { return !game().DoNot(); }));
  EXPECT_FALSE(active("/MemoryGame/Ramka"));
  struct Move {
    Key key;
    int card;
  };
  const std::vector<Move> moves = {{Key::Down, 1}, {Key::Down, 4}, {Key::Down, 4}, {Key::Right, 5},
                                   {Key::Right, 6}, {Key::Right, 6}, {Key::Up, 3}, {Key::Left, 2}};
  for (const Move& m : moves) {
    h.press_key(m.key);
    ASSERT_EQ(game().card_under_cursor(), &object(path(m.card)));
    EXPECT_TRUE(active("/MemoryGame/Ramka"));
    EXPECT_EQ(object("/MemoryGame/Ramka").world_position(), object(path(m.card)).world_position());
  }
  h.press_key(Key::Return);
  EXPECT_TRUE(card(2).EstVybran());
  EXPECT_EQ(presses(), 1);
  h.step_seconds(0.4f);
  h.press_key(Key::Return);
  EXPECT_EQ(presses(), 1);
  EXPECT_EQ(CardImageController::FirstCard(), &object(path(2)));
}

// More card images than two a picture would leave a card without a pair, fewer a picture without
// its cards: the deal places what fits, a card left over stays silent, and the pairs dealt win.
TEST_F(MemoryTest, CardsThatDoNotMatchThePicturesInNumberStillMakeAGameThatEnds) {
  object(path(6)).destroy();
  h.step();
  play_to_cards();
  EXPECT_EQ(game().pairs_dealt(), 2);
  int left_over = 0;
  for (int n = 1; n <= 5; ++n)
    if (pair_number(n) == 0) left_over = n;
  ASSERT_NE(left_over, 0);
  turn(left_over);
  EXPECT_EQ(presses(), 0);
  EXPECT_FALSE(card(left_over).EstVybran());
  for (int n = 1; n <= 5; ++n) {
    if (n == left_over || card(n).EstVybran()) continue;
    const int second = mate(n);
    turn(n);
    turn(second);
  }
  wait_for_end_of_game(kGame);
  EXPECT_TRUE(active("/NextPanel"));
}

}  // namespace
