// The dialogue player in the opening story (build 3), as a player meets it: the 0.5 s hand-over,
// the typewriter, skipping, advancing, the speakers' sides, the story pictures and the end that fades
// to the next scene.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "game/dialogue/dialogue_fixture.h"

namespace {

using dialogue_test::kAfterStoryScene;
using dialogue_test::kBox;
using dialogue_test::kCanvas;
using dialogue_test::kContinue;
using dialogue_test::kStoryScene;
using dialogue_test::kText;
using engine::Key;
using vetrik::ApplicationController;

constexpr const char* kVetrik = "/Stage/Vetrik";
constexpr const char* kFox = "/Stage/Fox";
constexpr const char* kBird = "/Stage/Bird";
constexpr const char* kFirstPanel = "/FirstDialoguePanel";
constexpr const char* kSkip = "/CutSceneCanvas/SkipButton";
constexpr float kSpeed = 0.25f;

class StoryTest : public dialogue_test::DialogueFixture {
 protected:
  void SetUp() override { load(kStoryScene); }

  // Until the first sentence is being typed and the input is free.
  void to_first_sentence() {
    wait_for_first_sentence();
    wait_until_input_free();
  }
  // Completes the sentence being typed and advances with Space.
  void finish_and_advance() {
    wait_until_complete();
    h.press_key(Key::Space);
  }
};

TEST_F(StoryTest, TheCanvasRegistersTheSceneAndHandsTheFirstPanelOver) {
  EXPECT_TRUE(active(kFirstPanel));
  EXPECT_EQ(ApplicationController::LevelChangeCtrl(), h.component<vetrik::LevelChangerController>("/LevelChanger"));
  EXPECT_EQ(ApplicationController::AudioCtrl(), nullptr);
  EXPECT_EQ(ApplicationController::AudioMusicCtrl(), nullptr);
  EXPECT_EQ(player().CurrDialoguePanelCtrl(), nullptr);  // the panel starts in the next frame
  h.step();
  EXPECT_EQ(player().CurrDialoguePanelCtrl(), &panel(kFirstPanel));
  const double handed_over = now();

  // Nothing comes on stage during the half second.
  ASSERT_TRUE(step_until([&] { return active(kVetrik); }));
  EXPECT_NEAR(now() - handed_over, 0.5, frame() * 1.5);
  EXPECT_TRUE(active(kFox));
  // Vetrik is moved and enters at once; Fox, at (0, 0, 0), stays where it was authored.
  EXPECT_EQ(object(kVetrik).local_position(), (engine::Vec2{300, -100}));
  EXPECT_EQ(object(kVetrik).local_z(), 2.0f);
  EXPECT_TRUE(playing(kVetrik, "StartAnim"));
  EXPECT_EQ(object(kFox).local_position(), (engine::Vec2{-400, 50}));
  EXPECT_FALSE(player_of(kFox).is_playing());
  EXPECT_TRUE(canvas_animator().is_trigger_set("Start") || canvas_animator().is_in_state("Open"));
  // The box already faces the first speaker, and nothing is typed before the canvas's clip asks.
  EXPECT_EQ(box_picture(), "pictures/box_left.svg");
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(player().EstStart());

  wait_for_first_sentence();
  EXPECT_TRUE(player().EstStart());
  EXPECT_EQ(player().tek_index(), 0);
}

TEST_F(StoryTest, ASentenceIsTypedOneCodePointAtATimeOnGameTime) {
  wait_for_first_sentence();
  const double first = now();
  EXPECT_EQ(shown(), "П");
  EXPECT_EQ(name(), "Ветрик");
  EXPECT_FALSE(continue_shown());
  EXPECT_TRUE(playing(kVetrik, "Talk"));

  ASSERT_TRUE(step_until([&] { return shown() == "Пр"; }));
  EXPECT_NEAR(now() - first, kSpeed, frame() * 1.5);

  // A paused game halts the typing.
  h.engine().time().set_time_scale(0);
  h.step(60);
  EXPECT_EQ(shown(), "Пр");
  h.engine().time().set_time_scale(1);

  ASSERT_TRUE(step_until([&] { return shown() == "Привет!"; }));
  // Seven characters: the last one six steps after the first.
  EXPECT_NEAR(now() - first, 6 * kSpeed, frame() * 1.5);
  EXPECT_FALSE(continue_shown());  // shown by the player's next frame
  h.step();
  EXPECT_TRUE(continue_shown());
  EXPECT_FALSE(player_of(kVetrik).is_playing("Talk"));
  h.step(30);
  EXPECT_EQ(shown(), "Привет!");
}

// In a box too narrow for "Газ лёгкий." on one line, the word that goes to the second line is typed
// there from its first letter, and the block stays where the whole sentence centres it: at every step
// each drawn line is the start of the whole sentence's line at its place.
TEST_F(StoryTest, EveryTypedCharacterIsDrawnWhereTheWholeSentencePutsIt) {
  engine::Text& label = *object(kText).get_component<engine::Text>();
  label.set_alignment(engine::TextAnchor::MiddleLeft);
  const engine::TextLayoutSettings settings = label.settings();
  const float fitting = label.layout_of("Газ лёгк", settings).preferred_width;
  object(kText).set_rect_size({fitting + 2 * settings.inset + 1, settings.rect_size.y});

  to_first_sentence();
  finish_and_advance();
  auto drawn = [&] {
    engine::DrawList list;
    label.emit(list, engine::DrawState{});
    return list.items().empty() ? std::vector<engine::DrawTextLine>() : list.items()[0].lines;
  };
  std::vector<std::pair<std::string, std::vector<engine::DrawTextLine>>> steps;
  ASSERT_TRUE(step_until([&] {
    if (!shown().empty() && (steps.empty() || steps.back().first != shown())) steps.emplace_back(shown(), drawn());
    return continue_shown();
  }));
  ASSERT_EQ(shown(), "Газ лёгкий.");
  ASSERT_EQ(steps.size(), 11u);
  const std::vector<engine::DrawTextLine> whole = drawn();
  ASSERT_EQ(whole.size(), 2u);
  ASSERT_EQ(whole[1].text, "лёгкий.");

  for (const auto& [typed, lines] : steps) {
    SCOPED_TRACE(typed);
    ASSERT_LE(lines.size(), whole.size());
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].origin, whole[i].origin) << "line " << i;
      EXPECT_EQ(whole[i].text.rfind(lines[i].text, 0), 0u) << "line " << i << " \"" << lines[i].text << "\"";
      joined += (i ? " " : "") + lines[i].text;
    }
    // Every typed character is drawn: the lines hold the typed text but for the space at the break.
    EXPECT_EQ(joined, typed.substr(0, typed.find_last_not_of(' ') + 1));
  }
}

// A skip by a tap on the box, by Space or by Return: the whole sentence at once; its clips run until
// the player's next frame and then rest, an entrance at its last pose and a loop at its first.
TEST_F(StoryTest, SkippingShowsTheWholeSentenceAndPutsItsClipsAtRest) {
  struct Case {
    const char* how;
    std::function<void(engine::Harness&)> down;
    std::function<void(engine::Harness&)> up;
  };
  const Case cases[] = {
      {"tap on the box", [](engine::Harness& hh) { hh.pointer_down(engine::Harness::centre_of(*hh.find(kBox))); },
       [](engine::Harness& hh) { hh.pointer_up(engine::Harness::centre_of(*hh.find(kBox))); }},
      {"Space", [](engine::Harness& hh) { hh.key_down(Key::Space); }, [](engine::Harness& hh) { hh.key_up(Key::Space); }},
      {"Return", [](engine::Harness& hh) { hh.key_down(Key::Return); }, [](engine::Harness& hh) { hh.key_up(Key::Return); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ApplicationController::Reset();
    load(kStoryScene);
    to_first_sentence();
    ASSERT_NE(shown(), "Привет!");
    ASSERT_TRUE(playing(kVetrik, "Talk"));
    ASSERT_TRUE(playing(kBird, "StartAnim"));

    c.down(h);
    h.step();
    EXPECT_EQ(shown(), "Привет!");
    EXPECT_TRUE(playing(kVetrik, "Talk"));  // the player has already had its frame
    c.up(h);
    h.step();
    EXPECT_FALSE(player_of(kVetrik).is_playing());
    EXPECT_FALSE(player_of(kBird).is_playing());
    EXPECT_FLOAT_EQ(object(kVetrik).rotation(), 5.0f);          // Talk at 0
    EXPECT_FLOAT_EQ(object(kBird).local_scale().y, 1.0f);       // StartAnim at its full length
    EXPECT_TRUE(continue_shown());
    EXPECT_EQ(advance_sounds(), 0);
    // The typewriter stops at its next step: nothing is appended.
    h.step_seconds(1.0f);
    EXPECT_EQ(shown(), "Привет!");
    EXPECT_EQ(player().tek_index(), 0);
  }
}

// Anywhere on the box, Space and Return all do what the continue button does once the sentence is
// complete: the page sound and the next sentence; and, the sentence after that completed, the same
// again, up to the end of the dialogue.
TEST_F(StoryTest, TheBoxSpaceAndReturnGoOnLikeTheContinueButton) {
  struct Case {
    const char* how;
    std::function<void(engine::Harness&)> act;
  };
  const Case cases[] = {
      {"tap on the box", [](engine::Harness& hh) { ASSERT_TRUE(hh.tap(kBox)); }},
      {"Space", [](engine::Harness& hh) { hh.press_key(Key::Space); }},
      {"Return", [](engine::Harness& hh) { hh.press_key(Key::Return); }},
      {"continue button", [](engine::Harness& hh) { ASSERT_TRUE(hh.tap(kContinue)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ApplicationController::Reset();
    load(kStoryScene);
    const int sounds = advance_sounds();
    to_first_sentence();
    wait_until_complete();
    c.act(h);
    EXPECT_EQ(player().tek_index(), 1);
    EXPECT_EQ(advance_sounds() - sounds, 1);
    EXPECT_EQ(name(), "Лиса");
    EXPECT_FALSE(continue_shown());
    for (int sentence = 1; sentence <= 2; ++sentence) {
      wait_until_complete();
      c.act(h);
    }
    EXPECT_FALSE(player().EstStart());
    EXPECT_EQ(advance_sounds() - sounds, 3);
  }
}

TEST_F(StoryTest, AdvancingClicksSkipsEmptySentencesAndRunsEachEventListFirst) {
  to_first_sentence();
  EXPECT_EQ(advance_sounds(), 0);  // the first sentence comes without a sound
  ASSERT_EQ(probe().calls.size(), 1u);
  EXPECT_EQ(probe().calls[0].tag, "first");
  EXPECT_EQ(probe().calls[0].shown, "");  // before its first character and its name
  EXPECT_EQ(probe().calls[0].name, "");

  wait_until_complete();
  ASSERT_TRUE(h.tap(kContinue));
  EXPECT_EQ(advance_sounds(), 1);
  // The empty sentence is skipped whole: its name, its events and its side never appear.
  ASSERT_EQ(probe().calls.size(), 2u);
  EXPECT_EQ(probe().calls[1].tag, "second");
  EXPECT_EQ(probe().calls[1].shown, "Привет!");
  EXPECT_EQ(probe().calls[1].name, "Ветрик");
  EXPECT_EQ(name(), "Лиса");
  EXPECT_EQ(shown().rfind("Г", 0), 0u);
  EXPECT_FALSE(continue_shown());

  finish_and_advance();
  EXPECT_EQ(advance_sounds(), 2);
  EXPECT_EQ(name(), "Ветрик");
  finish_and_advance();
  EXPECT_EQ(advance_sounds(), 3);  // the advance that ends the dialogue clicks too
  h.step_seconds(0.5f);            // still in the scene: the speakers are leaving
  EXPECT_EQ(probe().count("ghost"), 0);
  EXPECT_EQ(probe().count("first"), 1);
  EXPECT_EQ(probe().count("second"), 1);
  EXPECT_EQ(probe().count("third"), 1);
}

TEST_F(StoryTest, TheNameLabelAndTheBoxFaceEachSpeaker) {
  const float authored = name_x();
  ASSERT_EQ(authored, -600.0f);
  to_first_sentence();
  EXPECT_EQ(name_x(), authored);
  EXPECT_EQ(box_picture(), "pictures/box_left.svg");
  finish_and_advance();  // Fox, on the right
  EXPECT_EQ(name_x(), -authored);
  EXPECT_EQ(box_picture(), "pictures/box_right.svg");
  EXPECT_EQ(object(dialogue_test::kName).local_position().y, 170.0f);
  finish_and_advance();  // Vetrik, on the left again
  EXPECT_EQ(name_x(), authored);
  EXPECT_EQ(box_picture(), "pictures/box_left.svg");
}

TEST_F(StoryTest, TheSentencesBringTheStoryPicturesInAndOutInChildOrder) {
  ASSERT_EQ(cut_scene().image_objects().size(), 2u);
  EXPECT_EQ(cut_scene().image_objects()[0], &object("/CutSceneCanvas/Image0"));
  EXPECT_EQ(cut_scene().image_objects()[1], &object("/CutSceneCanvas/StoryImage1"));

  to_first_sentence();
  EXPECT_TRUE(playing("/CutSceneCanvas/Image0", "ToImage"));
  finish_and_advance();  // EndImage 0, then the next picture
  EXPECT_TRUE(playing("/CutSceneCanvas/Image0", "EndImage"));
  EXPECT_TRUE(playing("/CutSceneCanvas/StoryImage1", "ToImage"));
  EXPECT_FALSE(player_of("/CutSceneCanvas/Background").is_playing());
  EXPECT_FALSE(player_of("/CutSceneCanvas/Frame/DeepImage").is_playing());
  EXPECT_EQ(cut_scene().current_index_image(), 2);
}

TEST_F(StoryTest, PicturesPastTheLastOrOutOfRangeAreLeftAlone) {
  vetrik::CutSceneController& cut = cut_scene();
  cut.ChangeImage();
  cut.EndImage(0);
  cut.ChangeImage();
  EXPECT_TRUE(playing("/CutSceneCanvas/StoryImage1", "ToImage"));
  h.step_seconds(0.5f);
  cut.ChangeImage();  // there is no third picture
  cut.EndImage(2);
  cut.EndImage(-1);
  EXPECT_EQ(cut.current_index_image(), 2);
  for (const char* p : {"/CutSceneCanvas/Image0", "/CutSceneCanvas/StoryImage1", "/CutSceneCanvas/Background"})
    EXPECT_FALSE(player_of(p).is_playing()) << p;
}

TEST_F(StoryTest, TheEndSendsTheSpeakersOffWaitsForTheLongestExitAndFadesOn) {
  to_first_sentence();
  finish_and_advance();
  finish_and_advance();
  wait_until_complete();
  h.key_down(Key::Space);
  h.step();
  const double ended = now();
  h.key_up(Key::Space);

  EXPECT_FALSE(player().EstStart());
  EXPECT_EQ(player().tek_index(), -1);
  EXPECT_EQ(shown(), "");
  EXPECT_EQ(name(), "");
  EXPECT_FALSE(continue_shown());
  EXPECT_EQ(box_picture(), "pictures/box_left.svg");
  EXPECT_TRUE(playing(kVetrik, "EndAnim"));
  EXPECT_TRUE(playing(kFox, "EndAnim"));
  h.step();
  EXPECT_TRUE(canvas_animator().is_in_state("Closed"));

  // Fox's exit (1 s) is the longest; both leave the stage together once it is over.
  ASSERT_TRUE(step_until([&] { return !active(kFox); }));
  EXPECT_NEAR(now() - ended, 1.0, frame() * 1.5);
  EXPECT_FALSE(active(kVetrik));
  // No dialogue named a next panel: the scene fades to the next one.
  ASSERT_TRUE(step_until([&] { return h.scene_loads().size() == 2; }));
  EXPECT_EQ(h.scene_loads(), (std::vector<int>{kStoryScene, kAfterStoryScene}));
}

TEST_F(StoryTest, TapsSpaceAndReturnAreIgnoredWhileTheInputIsBlocked) {
  to_first_sentence();
  ApplicationController::DoNot(true);
  ASSERT_TRUE(h.tap(kBox));
  h.press_key(Key::Space);
  h.press_key(Key::Return);
  EXPECT_NE(shown(), "Привет!");
  wait_until_complete();
  ASSERT_TRUE(h.tap(kContinue));
  ASSERT_TRUE(h.tap(kBox));
  h.press_key(Key::Space);
  h.press_key(Key::Return);
  EXPECT_EQ(player().tek_index(), 0);
  EXPECT_EQ(advance_sounds(), 0);
  ApplicationController::DoNot(false);
  ASSERT_TRUE(h.tap(kContinue));
  EXPECT_EQ(player().tek_index(), 1);
}

TEST_F(StoryTest, ATapOnAColliderCoveringTheButtonDoesNothing) {
  to_first_sentence();
  wait_until_complete();
  object("/Cover").set_active(true);
  h.step();
  h.tap(engine::Harness::centre_of(object(kContinue)));
  EXPECT_EQ(player().tek_index(), 0);
  EXPECT_EQ(advance_sounds(), 0);
  object("/Cover").set_active(false);
  h.step();
  h.tap(engine::Harness::centre_of(object(kContinue)));
  EXPECT_EQ(player().tek_index(), 1);
}

// The skip button: its click, the input blocked (the dialogue no longer answers), and the same fade
// to the next scene as the story's end, however far the story had come.
TEST_F(StoryTest, TheSkipButtonFadesStraightToTheNextScene) {
  to_first_sentence();
  const std::size_t sounds = h.sounds().size();
  ASSERT_TRUE(h.tap(kSkip));
  ASSERT_EQ(h.sounds().size(), sounds + 1);
  EXPECT_EQ(h.sounds().back().source_path, kCanvas);
  EXPECT_EQ(h.sounds().back().index, 0);
  EXPECT_TRUE(ApplicationController::DoNot());
  EXPECT_TRUE(object("/LevelChanger").get_component<engine::Animator>()->is_trigger_set("FadeOut") ||
              object("/LevelChanger").get_component<engine::Animator>()->is_in_state("FadeOut"));
  const double skipped = now();
  h.press_key(Key::Space);
  ASSERT_TRUE(h.tap(kSkip));
  EXPECT_EQ(player().tek_index(), 0);
  EXPECT_EQ(h.sounds().size(), sounds + 1);
  ASSERT_TRUE(step_until([&] { return h.scene_loads().size() == 2; }));
  EXPECT_EQ(h.scene_loads(), (std::vector<int>{kStoryScene, kAfterStoryScene}));
  EXPECT_NEAR(now() - skipped, 0.1, 4 * frame());  // the fixture's fade-out
}

// While the story fades in (input blocked) the skip button does nothing.
TEST_F(StoryTest, TheSkipButtonWaitsForTheInputToBeFree) {
  ApplicationController::DoNot(true);
  ASSERT_TRUE(h.tap(kSkip));
  h.step_seconds(1.5f);
  EXPECT_EQ(h.scene_loads(), (std::vector<int>{kStoryScene}));
  EXPECT_TRUE(h.sounds().empty() || h.sounds().back().source_path != kCanvas);
}

// Before the first sentence neither a tap on the box nor Space shows anything, and the continue
// button stays hidden.
TEST_F(StoryTest, AStartedDialogueShowsNothingBeforeItsFirstSentence) {
  ASSERT_TRUE(step_until([&] { return active(kVetrik); }));
  wait_until_input_free();
  cut_scene().StartDialogueTrigger();
  ASSERT_TRUE(player().EstStart());
  ASSERT_TRUE(h.tap(kBox));
  h.press_key(Key::Space);
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(continue_shown());
  EXPECT_EQ(player().tek_index(), -1);
  // The first sentence shows its first character inside the call that begins it.
  cut_scene().NextSentenceDialogueTrigger();
  EXPECT_EQ(shown(), "П");
  EXPECT_EQ(name(), "Ветрик");
  EXPECT_EQ(advance_sounds(), 0);
}

}  // namespace
