// The quiz in the fixture level: the draw of questions and the shuffle of answers, choosing by tap
// and by key, right and wrong reactions, the end of the quiz and its restart after three mistakes,
// and content the quiz must survive.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_contract.h"
#include "engine/io/key.h"
#include "game/contract_cases.h"
#include "game/game_test.h"
#include "game/level/shell_fixture.h"
#include "game/level1_play.h"
#include "game/level2_play.h"
#include "games/choice/viktorina_controller.h"
#include "level/text_justified.h"

namespace {

using engine::Key;
using shell_test::kQuizLevel;
using vetrik::ApplicationController;
using vetrik::Vopros;

// Serves both as the scene path of the quiz object and as the source path by which quiz_sounds()
// recognises its sounds, so the two must stay the same string.
constexpr const char* kQuiz = "/Viktorina";
constexpr const char* kRestart = "/LevelMainCanvas/RestartGamePanel";
constexpr const char* kNomer = "/Viktorina/Nomer";
constexpr const char* kVetrik = "/Viktorina/Vetrik";
constexpr const char* kPohvala = "/Viktorina/Pohvala";

class QuizTest : public shell_test::ShellFixture {
 protected:
  // Each test starts with the three-question fixture level loaded. Tests that need other content
  // load another scene over it.
  void SetUp() override { load(kQuizLevel); }

  // Looked up afresh on each call, so it still finds the right controller after a test has loaded
  // another scene. The scene must hold the quiz object, because the result is dereferenced
  // unchecked.
  vetrik::ViktorinaController& quiz() { return *h.component<vetrik::ViktorinaController>(kQuiz); }
  // Valid only once the quiz has drawn its questions. Until then tek_vopros() is null, which is
  // why tests first wait for it or play through to the game.
  const Vopros& current() { return *quiz().tek_vopros(); }
  // Slots count from 0 here while the plates in the scene count from 1: slot 0 gives
  // "/Viktorina/OtvetBackImage1".
  std::string back(int slot) { return std::string(kQuiz) + "/OtvetBackImage" + std::to_string(slot + 1); }
  // True for whichever clip runs on the plate, right or wrong. Tests that care which reaction it
  // is use clip_playing with the clip's name.
  bool reacting(int slot) { return object(back(slot)).get_component<engine::Animation>()->is_playing(); }
  std::string shown(const std::string& path) { return object(path).get_component<vetrik::TextJustified>()->text(); }
  // Counts only plays whose source is the quiz object itself, so sounds from elsewhere in the
  // level cannot upset the expected numbers.
  int quiz_sounds() {
    return static_cast<int>(std::count_if(h.sounds().begin(), h.sounds().end(),
                                          [](const engine::AudioPlay& p) { return p.source_path == kQuiz; }));
  }
  // The first slot whose answer is right (or wrong) with a text.
  int slot_where(bool right) {
    // Blank slots are skipped because choosing one does nothing. With the deal "", "Нет", "Да", ""
    // the wrong answer is found in slot 1 and the right one in slot 2.
    const auto& otvety = current().Otvety();
    for (std::size_t k = 0; k < otvety.size(); ++k)
      if (otvety[k].EstTrue() == right && !otvety[k].Text().empty()) return static_cast<int>(k);
    return -1;
  }
  int empty_slot() {
    const auto& otvety = current().Otvety();
    for (std::size_t k = 0; k < otvety.size(); ++k)
      if (otvety[k].Text().empty()) return static_cast<int>(k);
    // -1 means that every slot of the current question has a text. One test uses this to tell
    // whether it has reached the question with blanks.
    return -1;
  }
  // Streamed into the assertions on the number of problems, so a failure lists what the contract
  // check really reported.
  static std::string joined(const vetrik::ContractReport& r) {
    std::string out;
    for (const auto& p : r.problems()) out += p + "\n";
    return out;
  }
  // Taps a slot and waits until its reaction is over.
  void choose(int slot) {
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on.
    ASSERT_TRUE(h.tap(back(slot)));
    // Half a second outlasts the plate's reaction in the fixture, so the next choice is accepted
    // again. Tests that look at the reaction itself call h.tap directly instead.
    h.step_seconds(0.5f);
  }
  // Compares pointers, not texts: the current question is one of the objects in the drawn order.
  // Counts from 0, and gives the size of the order if the question is not in it.
  int position() {
    const auto& order = quiz().voprosy_random();
    return static_cast<int>(std::find(order.begin(), order.end(), quiz().tek_vopros()) - order.begin());
  }
  // The order drawn, as the questions' texts with their answers in slot order.
  std::vector<std::string> deal() {
    // Blank answers still add their separator, so their slots count as part of the deal: "Да", "",
    // "Нет", "" gives "Природный газ легче воздуха?|Да||Нет|".
    std::vector<std::string> out;
    for (const Vopros* v : quiz().voprosy_random()) {
      std::string line = v->TextVoprosa();
      for (const auto& o : v->Otvety()) line += "|" + o.Text();
      out.push_back(line);
    }
    return out;
  }
};

TEST_F(QuizTest, EveryQuestionIsAskedOnceWithItsAnswersShuffled) {
  // Runs parallel to the questions below: entry k holds the answers of question k. Multisets
  // ignore the shuffled order yet keep both blanks of the last question, which a plain set would
  // merge into one.
  const std::vector<std::multiset<std::string>> answers = {
      {"Из метана", "Из кислорода", "Из азота", "Из водяного пара"},
      {"Под тундрой", "Под дном моря", "В облаках", "В лесном ручье"},
      {"Да", "Нет", "", ""}};
  const std::vector<std::string> questions = {"Из чего в основном состоит природный газ?",
                                              "Где добывают природный газ?", "Природный газ легче воздуха?"};
  ASSERT_TRUE(step_until([&] { return quiz().tek_vopros() != nullptr; }));
  const auto& order = quiz().voprosy_random();
  // Three entries here and three distinct texts at the end together prove that no question is
  // repeated or left out.
  ASSERT_EQ(order.size(), 3u);
  std::set<std::string> asked;
  for (const Vopros* v : order) {
    asked.insert(v->TextVoprosa());
    const auto at = std::find(questions.begin(), questions.end(), v->TextVoprosa());
    ASSERT_NE(at, questions.end());
    std::multiset<std::string> texts;
    for (const auto& o : v->Otvety()) texts.insert(o.Text());
    EXPECT_EQ(texts, answers[static_cast<std::size_t>(at - questions.begin())]);
  }
  EXPECT_EQ(asked.size(), 3u);
  // The labels show the first question of the order, its answers in slot order.
  EXPECT_EQ(quiz().tek_vopros(), order.front());
  EXPECT_EQ(shown("/Viktorina/Vopros"), order.front()->TextVoprosa());
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(shown(back(k) + "/Text"), order.front()->Otvety()[static_cast<std::size_t>(k)].Text());
}

TEST_F(QuizTest, TheDealFollowsTheSeed) {
  ASSERT_TRUE(step_until([&] { return quiz().tek_vopros() != nullptr; }));
  // Drawn before the test sets any seed, and later expected to equal the deal for seed 1. This
  // also pins the seed the harness starts with.
  const auto first = deal();
  std::set<std::vector<std::string>> deals;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    ApplicationController::Reset();
    // The seed has to be set before the level loads and steps, since the questions are drawn
    // during the steps that follow.
    h.engine().random().seed(seed);
    load(kQuizLevel);
    ASSERT_TRUE(step_until([&] { return quiz().tek_vopros() != nullptr; }));
    if (seed == 1) {
      EXPECT_EQ(deal(), first);
    }
    deals.insert(deal());
  }
  // Different seeds may happen to give the same deal, so the test asks only that the six do not
  // all agree.
  EXPECT_GT(deals.size(), 1u);
}

// Dealt again and again, the right answer of a question (written first in the scene) lands in each
// of the four slots about a quarter of the time, and each question comes first about a third.
TEST_F(QuizTest, TheRightAnswerIsInEverySlotAlikeOverManyDeals) {
  ASSERT_TRUE(step_until([&] { return quiz().tek_vopros() != nullptr; }));
  constexpr int kDeals = 2000;
  int right_in_slot[4] = {};
  std::map<std::string, int> first;
  for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
    // Seeding before each deal makes the counts the same on every run, so the limits below cannot
    // fail by chance now and then.
    h.engine().random().seed(seed);
    // Deals again in the scene already loaded, which keeps two thousand rounds cheap.
    quiz().InitForStartGame();
    ++first[quiz().voprosy_random().front()->TextVoprosa()];
    for (const Vopros* v : quiz().voprosy_random()) {
      // Only a question with a single right answer gives one count per deal, 2000 in all. The
      // question with two right answers would add two each time and spoil the expected 500.
      if (v->TextVoprosa() != "Из чего в основном состоит природный газ?") continue;
      for (int k = 0; k < 4; ++k)
        if (v->Otvety()[static_cast<std::size_t>(k)].EstTrue()) ++right_in_slot[k];
    }
  }
  // 500 expected in each slot, 667 for each first question; 15 % is more than three standard
  // deviations.
  for (int k = 0; k < 4; ++k) {
    // One standard deviation is the root of 2000 · 1/4 · 3/4, about 19.4, so the margin of 75 is
    // nearly four of them.
    EXPECT_GT(right_in_slot[k], 425) << "slot " << k + 1;
    EXPECT_LT(right_in_slot[k], 575) << "slot " << k + 1;
  }
  // A question that never came first would have no entry in the map, and the loop below would pass
  // over it unnoticed.
  ASSERT_EQ(first.size(), 3u);
  for (const auto& [question, count] : first) {
    // Here the deviation is the root of 2000 · 1/3 · 2/3, about 21, and the margin of 100 is more
    // than four and a half of them.
    EXPECT_GT(count, 567) << question;
    EXPECT_LT(count, 767) << question;
  }
}

TEST_F(QuizTest, ARightAnswerMovesOnAndAWrongOneCountsAndKeepsTheQuestion) {
  // The quiz ignores choices until the rules are closed, so the test has to get past them before
  // it taps.
  play_to_game();
  const Vopros* first = quiz().tek_vopros();
  const int wrong = slot_where(false);
  ASSERT_TRUE(h.tap(back(wrong)));
  EXPECT_EQ(quiz_sounds(), 1);
  EXPECT_EQ(h.sounds().back().index, 0);
  EXPECT_TRUE(clip_playing(back(wrong), "NePravOtvet"));
  // DoNot() is the quiz's lock: on while a reaction plays, off once the next choice may be made.
  EXPECT_TRUE(quiz().DoNot());
  h.step_seconds(0.5f);
  EXPECT_EQ(quiz().tek_vopros(), first);
  EXPECT_FALSE(quiz().DoNot());
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "1/3");
  EXPECT_EQ(canvas().KolOshibok(), 1);

  // The wrong answer left the same question on show, so its right slot can be looked up now.
  const int right = slot_where(true);
  ASSERT_TRUE(h.tap(back(right)));
  EXPECT_TRUE(clip_playing(back(right), "PravOtvet"));
  EXPECT_EQ(quiz().tek_vopros(), first);  // the clip plays out first
  h.step_seconds(0.5f);
  EXPECT_EQ(position(), 1);
  EXPECT_EQ(shown("/Viktorina/Vopros"), current().TextVoprosa());
  EXPECT_FALSE(quiz().DoNot());
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "1/3");
}

// Each question on show is counted and Vetrik thinks over it; a right answer makes him cheer and say
// a praise line (never the same twice in a row) while the quiz moves on as soon as the plate's
// reaction ends, though his cheer and his bubble last longer; a wrong answer brings no praise.
TEST_F(QuizTest, TheQuestionsAreCountedAndVetrikPraisesEachRightAnswer) {
  play_to_game();
  const std::set<std::string> lines = {"Молодец!", "Верно!", "Правильно!"};
  ASSERT_TRUE(h.tap(back(slot_where(false))));
  EXPECT_TRUE(clip_playing(kVetrik, "Thinking"));
  EXPECT_FALSE(clip_playing(kPohvala, "Pohvala"));
  // Waits out the wrong answer's reaction; otherwise the first tap in the loop would fall into the
  // lock and be ignored.
  h.step_seconds(0.5f);
  // Starts empty, so the first praise line always differs from it and the comparison matters from
  // the second question on.
  std::string last;
  for (int q = 1; q <= 3; ++q) {
    SCOPED_TRACE(q);
    EXPECT_EQ(label(kNomer), "Вопрос " + std::to_string(q) + " из 3");
    EXPECT_TRUE(clip_playing(kVetrik, "Thinking"));
    ASSERT_TRUE(h.tap(back(slot_where(true))));
    EXPECT_TRUE(clip_playing(kVetrik, "Cheering"));
    EXPECT_TRUE(clip_playing(kPohvala, "Pohvala"));
    const std::string said = label(std::string(kPohvala) + "/Text");
    EXPECT_TRUE(lines.contains(said)) << said;
    EXPECT_NE(said, last);
    last = said;
    // Long enough for the plate's reaction to end but short enough that the praise bubble is still
    // playing, which the checks below rely on.
    h.step_seconds(0.4f);
    // After the q-th right answer the position, counted from 0, equals q: the first answer leads
    // to position 1, shown as "Вопрос 2 из 3". The third has no next question to lead to.
    if (q < 3) {
      EXPECT_EQ(position(), q);
      EXPECT_TRUE(clip_playing(kPohvala, "Pohvala"));
    }
  }
}

TEST_F(QuizTest, TwoDigitKeysInOneFrameChooseTheFirstInOrderOnly) {
  load_file("scenes/quiz_one.yaml");  // every slot has a text
  play_to_game();
  // The higher digit goes down first on purpose: slot 1 must win because slots are checked in
  // order, not because its key was pressed earlier. The single step puts both keys in one frame.
  h.key_down(Key::Digit3);
  h.key_down(Key::Digit2);
  h.step();
  EXPECT_TRUE(reacting(1));
  EXPECT_FALSE(reacting(2));
  EXPECT_EQ(quiz_sounds(), 1);
}

TEST_F(QuizTest, KeysDuringAReactionAreIgnored) {
  load_file("scenes/quiz_one.yaml");
  play_to_game();
  h.press_key(Key::Digit1);
  ASSERT_TRUE(reacting(0));
  h.press_key(Key::Digit2);
  // The key of the slot already reacting is tried as well. A restarted reaction would sound a
  // second time, so the count of one covers both keys.
  h.press_key(Key::Digit1);
  EXPECT_FALSE(reacting(1));
  EXPECT_EQ(quiz_sounds(), 1);
}

TEST_F(QuizTest, ChoicesBeforeTheRulesAreClosedAreIgnored) {
  wait_for_rules();
  // Calls the controller directly, past the screen and the keyboard, to show that the quiz itself
  // refuses the choice and does not merely rely on the rules covering the plates.
  quiz().VyborOtveta(0);
  h.press_key(Key::Digit2);
  EXPECT_EQ(quiz_sounds(), 0);
  EXPECT_FALSE(reacting(0));
}

TEST_F(QuizTest, AnEmptyAnswerSlotStaysSilent) {
  play_to_game();
  // Only one question has blank answers and it may come anywhere in the order. Two right answers
  // are enough to reach it even when it is last, and the limit keeps the loop from finishing the
  // quiz.
  for (int i = 0; i < 2 && empty_slot() < 0; ++i) choose(slot_where(true));
  ASSERT_GE(empty_slot(), 0);
  // Right answers given on the way here have already sounded, so the test compares with this count
  // rather than with zero.
  const int sounds = quiz_sounds();
  const int slot = empty_slot();
  choose(slot);
  EXPECT_EQ(quiz_sounds(), sounds);
  EXPECT_FALSE(reacting(slot));
  EXPECT_FALSE(quiz().DoNot());
  EXPECT_EQ(shown(back(slot) + "/Text"), "");
}

TEST_F(QuizTest, EachOfSeveralRightAnswersIsAccepted) {
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    // Each round starts the level anew and tries the other of the two right answers, since
    // answering with one moves the quiz past the question.
    ApplicationController::Reset();
    load(kQuizLevel);
    play_to_game();
    while (current().TextVoprosa() != "Где добывают природный газ?") choose(slot_where(true));
    std::vector<int> right;
    for (std::size_t k = 0; k < current().Otvety().size(); ++k)
      if (current().Otvety()[k].EstTrue()) right.push_back(static_cast<int>(k));
    ASSERT_EQ(right.size(), 2u);
    const int before = position();
    choose(right[static_cast<std::size_t>(which)]);
    EXPECT_EQ(canvas().KolOshibok(), 0);
    // The question's place in the order is random. At position 0 or 1 the quiz moves on; at 2 no
    // question follows, and the lock staying on shows that the quiz is ending.
    if (before + 1 < 3) {
      EXPECT_EQ(position(), before + 1);
    } else {
      EXPECT_TRUE(quiz().DoNot());  // the last question: the quiz ends
    }
  }
}

TEST_F(QuizTest, TheLastQuestionAnsweredRightEndsTheQuizAndOpensTheNextPanel) {
  play_to_game();
  choose(slot_where(true));
  choose(slot_where(true));
  ASSERT_EQ(position(), 2);
  choose(slot_where(false));  // a wrong answer leaves the last question on show
  EXPECT_EQ(position(), 2);
  EXPECT_TRUE(active(kQuiz));
  choose(slot_where(true));
  // The reaction is already over, so a lock still on now means the quiz has ended, not that a clip
  // is playing.
  EXPECT_TRUE(quiz().DoNot());
  wait_for_end_of_game(kQuiz);
  EXPECT_FALSE(active(kQuiz));
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(active(kRestart));
}

TEST_F(QuizTest, AQuizOfOneQuestionEndsWithItsRightAnswer) {
  load_file("scenes/quiz_one.yaml");
  play_to_game();
  choose(slot_where(true));
  EXPECT_TRUE(quiz().DoNot());
  // Answering the last question does not stop the game at once: it counts as started until the end
  // of the game has played out.
  EXPECT_TRUE(canvas().GameIsStart());
  wait_for_end_of_game(kQuiz);
  EXPECT_FALSE(active(kQuiz));
  EXPECT_TRUE(active("/NextPanel"));
  EXPECT_FALSE(canvas().GameIsStart());
}

TEST_F(QuizTest, TheThirdMistakeRestartsTheQuizWithANewDealOfAllQuestions) {
  play_to_game();
  // Moves past the first question, so that finding position 0 after the restart shows the quiz
  // really went back.
  choose(slot_where(true));
  for (int i = 0; i < 3; ++i) choose(slot_where(false));
  EXPECT_TRUE(canvas().GameIsRestart());
  wait_for_end_of_game(kQuiz);
  ASSERT_TRUE(active(kRestart));
  EXPECT_FALSE(active("/NextPanel"));
  ASSERT_TRUE(h.tap("/LevelMainCanvas/RestartGamePanel/ConfirmButton"));
  h.step();
  // The new order is not compared with the old one, because a fresh draw may repeat it. All three
  // questions must be back and the first on show.
  EXPECT_EQ(quiz().voprosy_random().size(), 3u);
  EXPECT_EQ(position(), 0);
  EXPECT_EQ(label(kNomer), "Вопрос 1 из 3");
  EXPECT_EQ(label("/LevelMainCanvas/OshibkiPanel/KolvoText"), "0/3");
  // The panel starts again from "0/3" while KolOshibok() keeps the three mistakes already made, so
  // the two must not be taken for the same number.
  EXPECT_EQ(canvas().KolOshibok(), 3);
  EXPECT_TRUE(canvas().EstRestart());
  play_to_game();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(position(), i);
    choose(slot_where(true));
  }
  wait_for_end_of_game(kQuiz);
  EXPECT_TRUE(active("/NextPanel"));
}

TEST_F(QuizTest, AQuestionWithFewerAnswersThanLabelsLeavesTheRestEmptyAndSilent) {
  load_file("scenes/quiz_short.yaml");
  play_to_game();
  EXPECT_EQ(shown(back(2) + "/Text"), "");
  EXPECT_EQ(shown(back(3) + "/Text"), "");
  h.press_key(Key::Digit3);
  h.press_key(Key::Digit4);
  // Far outside the four slots: an index with no answer behind it must be ignored just like the
  // keys for the blank slots 2 and 3.
  quiz().VyborOtveta(7);
  EXPECT_EQ(quiz_sounds(), 0);
  EXPECT_FALSE(quiz().DoNot());
  choose(slot_where(true));
  wait_for_end_of_game(kQuiz);
  EXPECT_FALSE(active(kQuiz));  // its one question answered: the quiz is over
}

TEST_F(QuizTest, TheContractReportsQuizContentTheGameCannotPlay) {
  // Loads the scene without playing it: the contract check works on the scene as it stands.
  ASSERT_TRUE(h.load_scene_file("scenes/quiz_short.yaml"));
  vetrik::ContractReport report("scenes/quiz_short.yaml");
  vetrik::check_scene_contract(h.scene(), report);
  // Exactly one problem is expected in each of the three parts, so a single slip must not set off
  // further reports.
  ASSERT_EQ(report.problems().size(), 1u) << joined(report);
  EXPECT_NE(report.problems()[0].find("has 2 answers for 4 answer labels"), std::string::npos);
  EXPECT_NE(report.problems()[0].find("/Viktorina [ViktorinaController]"), std::string::npos);

  // Loaded afresh before each removal, so every report speaks of one missing object only.
  ASSERT_TRUE(h.load_scene_file("scenes/level.yaml"));
  object("/Viktorina/OtvetBackImage3").destroy();
  vetrik::ContractReport broken("scenes/level.yaml");
  vetrik::check_scene_contract(h.scene(), broken);
  ASSERT_EQ(broken.problems().size(), 1u) << joined(broken);
  EXPECT_NE(broken.problems()[0].find("\"OtvetBackImage3\""), std::string::npos);

  ASSERT_TRUE(h.load_scene_file("scenes/level.yaml"));
  object(std::string(kPohvala) + "/Text").destroy();
  vetrik::ContractReport mute("scenes/level.yaml");
  vetrik::check_scene_contract(h.scene(), mute);
  ASSERT_EQ(mute.problems().size(), 1u) << joined(mute);
  EXPECT_NE(mute.problems()[0].find("/Viktorina/Pohvala [ViktorinaController]: needs a child \"Text\""),
            std::string::npos);
}

// The real quiz changed in one place, each a slip that leaves a child a quiz it cannot play, or a
// guess: the check reports it, in level 1 or level 2 as the slip is.
TEST(QuizContractTest, QuizzesAChildCannotPlayOrMustGuessAreReported) {
  constexpr const char* kLevel1 = "scenes/level1.yaml";
  constexpr const char* kLevel2 = "scenes/level2.yaml";
  constexpr const char* kPanel = "prefabs/quiz_panel.yaml";
  // Must match the prefab's text to the letter, since a case below replaces this line with
  // another.
  constexpr const char* kPlates = "- Animation: {_clips: [clips/quiz/prav_otvet.yaml, clips/quiz/ne_prav_otvet.yaml]}";
  // Reports begin with the object's path and the component in brackets. Faults of the whole quiz
  // are expected under the quiz object, faults of a plate under that plate.
  const std::string quiz = "/ViktorinaGame [ViktorinaController]: ";
  const std::string plate1 = "/ViktorinaGame/Doska/Otvet1/OtvetBackImage1 [ViktorinaController]: ";
  // Each case gives a title, the replacements as file, old text and new text, and the report
  // expected. Questions and answers in the reports count from 0, while plates count from 1. Clips
  // are held against the 3 s the game waits: stretching the wrong answer's clip from 0.8 to 4 s is
  // reported.
  const std::vector<game_test::BrokenContent> cases = {
      {"two answers of a question alike", {{kLevel2, "{_text: \"Два\"}", "{_text: \"Один\"}"}},
       quiz + "answer 2 of question 2 \"Сколько атомов водорода в молекуле метана?\" has the same text as answer 1 of "
              "question 2"},
      {"two answers that read alike, but for capitals and spaces", {{kLevel1, "{_text: \"Тысячу лет\"}", "{_text: \"сотни  лет\"}"}},
       quiz + "answer 3 of question 3 \"Сколько лет образовывался газ?\" has the same text as answer 2"},
      {"a question without its right answer", {{kLevel2, "{_text: \"Метана\", _estTrue: true}", "{_text: \"Метана\"}"}},
       quiz + "question 0 \"Чего больше всего в природном газе?\" has no right answer that can be chosen"},
      {"the right answer's reaction playing for ever", {{"clips/quiz/prav_otvet.yaml", "length: 0.8\n", "length: 0.8\nwrap: loop\n"}},
       plate1 + "the clip \"PravOtvet\" never ends (it is not played once); the game waits 3 s for it"},
      {"the wrong answer's reaction longer than the quiz waits", {{"clips/quiz/ne_prav_otvet.yaml", "length: 0.8", "length: 4"}},
       plate1 + "the clip \"NePravOtvet\" lasts 4 s; the game waits 3 s for it"},
      {"the plates floating by themselves, so that no reaction is ever seen",
       {{kPanel, kPlates, "- Animation: {_clip: clips/screens/vetrik_hover.yaml, _clips: [clips/quiz/prav_otvet.yaml, "
                          "clips/quiz/ne_prav_otvet.yaml]}"}},
       plate1 + "the Animation of /ViktorinaGame/Doska/Otvet1/OtvetBackImage1 plays \"VetrikHover\" by itself and it never ends"},
      {"the plates laid over one another", {{kPanel, "spacing: [780, 230]", "spacing: [400, 230]"}},
       "/ViktorinaGame/Doska/Otvet2/OtvetBackImage2 [ViktorinaController]: the answer plate covers "
       "/ViktorinaGame/Doska/Otvet1/OtvetBackImage1"},
      {"the plates spread past the board", {{kPanel, "spacing: [780, 230]", "spacing: [900, 230]"}},
       plate1 + "the answer plate lies beyond the board /ViktorinaGame/Doska/Board"},
      {"a plate's picture that lets taps through",
       {{kPanel, "- Image: {_sprite: pictures/games/quiz/answer_back.svg}",
         "- Image: {_sprite: pictures/games/quiz/answer_back.svg, _raycastTarget: false}"}},
       plate1 + "the answer plate has no graphic with _raycastTarget on: no tap reaches it"},
      {"the plates' buttons gone",
       {{kPanel,
         "              components:\n                - Button: {_onClick: [{target: /ViktorinaGame, call: "
         "ViktorinaController.VyborOtveta, arg: \"{index}\"}]}\n",
         ""}},
       plate1 + "the answer plate has no Button on it or above it: a tap on it does nothing"},
      {"the plates numbered from 1 where the slots count from 0", {{kPanel, "arg: \"{index}\"", "arg: \"{number}\""}},
       plate1 + "a tap on plate 1 chooses slot 1 (VyborOtveta 1), not its own slot 0"},
      {"two answer labels swapped",
       {{kPanel, "- Doska/Otvet1/OtvetBackImage1/OtvetText1\n          - Doska/Otvet2/OtvetBackImage2/OtvetText2",
         "- Doska/Otvet2/OtvetBackImage2/OtvetText2\n          - Doska/Otvet1/OtvetBackImage1/OtvetText1"}},
       quiz + "_otvetyGO entry 0 /ViktorinaGame/Doska/Otvet2/OtvetBackImage2/OtvetText2 is not on plate 1"},
  };
  game_test::expect_reported(VETRIK_CONTENT_DIR, cases);
}

// The quiz of the real levels as a child reads it: the question, the four answers and the progress
// line of every question drawn no smaller than the dialogue's sentences (the font size times the
// label's world scale: the labels never shrink text to fit), and each whole inside its label, on as
// many lines as its rect holds, no word broken between lines.
class QuizReadingTest : public game_test::GameTest, public ::testing::WithParamInterface<int> {
 protected:
  // Runs on the real content instead of the fixture scenes, so a change to the levels' texts or
  // layout can fail these tests.
  QuizReadingTest() : GameTest(game_test::content_options(VETRIK_CONTENT_DIR)) {}

  static float drawn_size(const engine::SceneObject& o) {
    // A font size of 40 under a world scale of 0.5 is drawn at 20. The absolute value keeps a
    // mirrored label from giving a negative size.
    return static_cast<float>(o.get_component<engine::Text>()->font_size()) * std::abs(o.lossy_scale().y);
  }
  // Splits at white space, so line breaks and repeated spaces make no difference when the drawn
  // words are compared with the source.
  static std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  }
  // The label's text as drawn, set by the quiz, against the dialogue's size.
  void expect_readable(const std::string& name, float dialogue) {
    engine::SceneObject* o = h.find(name);
    ASSERT_NE(o, nullptr) << name;
    const auto* label = o->get_component<engine::Text>();
    // The qualified call takes engine::Text's own version even where the label's component is a
    // derived class with a text() of its own.
    const std::string& raw = label->::engine::Text::text();
    EXPECT_GE(drawn_size(*o), dialogue) << name << " «" << raw << "»";
    // A blank answer must still have the right font size, but there are no lines to check.
    if (raw.empty()) return;
    const engine::TextLayoutResult& layout = label->layout();
    std::vector<std::string> drawn;
    std::string lines;
    for (const engine::TextLine& line : layout.lines) {
      for (const std::string& w : words(line.text)) drawn.push_back(w);
      lines += "|" + line.text;
    }
    // A word split between lines arrives as two entries: "газа" drawn as "га" and "за" no longer
    // matches the source list. Words missing from the layout show up the same way.
    EXPECT_EQ(drawn, words(raw)) << name << ": a word broken between lines " << lines;
    EXPECT_LE(layout.preferred_height, o->rect_size().y) << name << " overflows its rect: " << lines;
  }
};

TEST_P(QuizReadingTest, EveryTextOfEveryQuestionIsAsBigAsTheDialoguesAndWhole) {
  const bool first = GetParam() == level1_play::kLevel1;
  ASSERT_TRUE(first ? level1_play::reach(h, level1_play::Game::Quiz) : level2_play::reach(h, level2_play::Game::Quiz));
  engine::SceneObject* dialogue = h.find("/LevelMainCanvas/DialogueBox/ImageDialogue/DialogueText");
  ASSERT_NE(dialogue, nullptr);
  const float size = drawn_size(*dialogue);
  auto& quiz = quiz_play::quiz(h);
  // Keeps the loop from passing on an empty or cut-down quiz.
  ASSERT_GE(quiz.voprosy_random().size(), 6u);
  for (int i = 0; i < static_cast<int>(quiz.voprosy_random().size()); ++i) {
    // Puts the question on show directly, without answering the ones before it, so the whole order
    // is checked in one visit to the quiz.
    quiz.SetVoprosText(i);
    SCOPED_TRACE(quiz.tek_vopros()->TextVoprosa());
    expect_readable("VoprosText", size);
    expect_readable("NomerVoprosa", size);
    for (int k = 1; k <= vetrik::ViktorinaController::kSlots; ++k) {
      const std::string n = std::to_string(k);
      expect_readable("OtvetText" + n, size);
      // The label stays on its plate.
      const engine::SceneObject& label = object("OtvetText" + n);
      const engine::SceneObject& plate = object("OtvetBackImage" + n);
      // The label is a child of its plate, so its position is its offset from the plate. A label
      // 300 wide shifted by 20 reaches 20 + 150 = 170 and fits a plate 360 wide, whose half is
      // 180.
      EXPECT_LE(std::abs(label.local_position().x) + label.rect_size().x / 2, plate.rect_size().x / 2) << n;
      EXPECT_LE(std::abs(label.local_position().y) + label.rect_size().y / 2, plate.rect_size().y / 2) << n;
    }
  }
}

// The test treats any value other than level 1 as level 2, so adding a level here also needs a
// branch there to reach its quiz.
INSTANTIATE_TEST_SUITE_P(Levels, QuizReadingTest, ::testing::Values(level1_play::kLevel1, level2_play::kLevel2));

}  // namespace
