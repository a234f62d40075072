// The logo, the title screen and the main menu, played through the fixture's build list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/audio_music_controller.h"
#include "app/level_changer_controller.h"
#include "app/main_menu_controller.h"
#include "engine/anim/animator.h"
#include "engine/io/headless_app.h"
#include "engine/io/key.h"
#include "engine/io/settings.h"
#include "engine/ui/text.h"
#include "game/app/screens_fixture.h"

namespace screens_test {
namespace {

using vetrik::ApplicationController;

// Drives the start screens as a player would: each test loads a scene by build index, taps or
// calls a controller, steps simulated time, then reads what the harness recorded, such as scene
// loads, sounds and opened addresses. The record grows over the whole test, so a test that opens
// the menu repeatedly compares against an earlier count or the last entry. Waiting for free input
// comes before most taps, because the title ignores them during its fade-in.
class StartScreensTest : public ScreensFixture {
 protected:
  // On the title screen after its fade-in: one act of the player leaves it for the menu, once.
  void title_leaves_once(const std::function<void()>& act) {
    load(kTitleScene);
    auto* music = h.component<vetrik::AudioMusicController>("/TitleCanvas");
    ASSERT_NE(music, nullptr);
    // Without this wait the act would fall into the fade-in, where the title ignores it.
    wait_until_input_free();
    act();
    // The input is blocked in the frame of the act itself, before the fade has run, so the later
    // taps find it blocked.
    EXPECT_TRUE(ApplicationController::DoNot());
    // The source path is compared exactly: the music plays from /TitleCanvas/Music and is not
    // counted, which leaves just the click, sound 0.
    EXPECT_EQ(sounds_from("/TitleCanvas"), std::vector<int>({0}));
    EXPECT_TRUE(music->EstStop());
    // More taps and keys while the picture fades out change nothing.
    h.tap(engine::Vec2{0, 0});
    h.press_key(engine::Key::Return);
    EXPECT_EQ(sounds_from("/TitleCanvas"), std::vector<int>({0}));
    // The title starts its music on load, before any click, so the first recorded sound is the
    // music.
    const auto music_id = h.sounds().front().source_id;
    // Less than full volume, not silence: the music is still fading along with the picture.
    EXPECT_LT(h.audio().volume(music_id), vetrik::AudioMusicController::kVolume);
    h.step_seconds(kFade + 0.1f);
    // Exactly two loads: a tap or key accepted during the fade-out could show here as a third.
    EXPECT_EQ(h.scene_loads(), std::vector<int>({kTitleScene, kMenuScene}));
    EXPECT_EQ(h.scene().name(), "Menu");
  }

  // The main menu after its fade-in.
  void open_menu() {
    // This load is recorded too, so the load lists expected by the menu tests begin with
    // kMenuScene.
    load(kMenuScene);
    wait_until_input_free();
  }
  bool continue_shown() { return active("/MenuCanvas/MainMenuPanel/TopRow/ContinueButton"); }
  std::vector<int> clicks() const { return sounds_from("/MenuCanvas"); }
};

// The steps bracket the change: FadeIn still at 0.9 s, FadeOut at 1.1 s, and after another 0.5 s
// of fade, at 1.6 s, the title is loaded.
TEST_F(StartScreensTest, TheLogoMovesOnOnlyWhenItsAnimationHasShownIt) {
  load(0);
  EXPECT_NE(ApplicationController::LevelChangeCtrl(), nullptr);
  // The logo scene registers no sound controllers. The fixture's constructor has reset the
  // registry, so null here cannot be hidden by an earlier test's entry.
  EXPECT_EQ(ApplicationController::AudioCtrl(), nullptr);
  EXPECT_EQ(ApplicationController::AudioMusicCtrl(), nullptr);
  h.step_seconds(0.9f);
  EXPECT_EQ(h.component<engine::Animator>("LevelChanger")->current_state(), "FadeIn");
  h.step_seconds(0.2f);
  EXPECT_EQ(h.component<engine::Animator>("LevelChanger")->current_state(), "FadeOut");
  h.step_seconds(kFade);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({0, kTitleScene}));
  EXPECT_EQ(h.scene().name(), "Title");
}

// However the title is reached, a tap during its fade-in does nothing; the menu leaves the input
// free when it fades back to the title.
TEST_F(StartScreensTest, TheTitleIgnoresTapsDuringItsFadeInWhicheverWayItWasReached) {
  // Each way of reaching the title is a function, so both can run through the same checks below.
  struct Case {
    const char* from;
    std::function<void()> go;
  };
  const Case cases[] = {
      {"the logo", [this] { load(0); }},
      {"the menu",
       [this] {
         open_menu();
         h.component<vetrik::MainMenuController>("/MenuCanvas")->ToMainScreen();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // Both ways run inside one test, so the registry left by the first is cleared before the
    // second.
    ApplicationController::Reset();
    c.go();
    // Stops as soon as the title is the current scene, so that the tap lands at the start of its
    // fade-in.
    ASSERT_TRUE(step_until([&] { return h.scene().name() == "Title"; }));
    h.tap(engine::Vec2{0, 0});
    EXPECT_TRUE(sounds_from("/TitleCanvas").empty());
    // One second is twice the fade: had the tap been accepted, the menu would be the current scene
    // by now.
    h.step_seconds(kFade + 0.5f);
    EXPECT_EQ(h.scene().name(), "Title");
    EXPECT_FALSE(ApplicationController::DoNot());
  }
}

TEST_F(StartScreensTest, TheTitleStartsItsMusicAndIgnoresThePlayerDuringItsFadeIn) {
  load(kTitleScene);
  // The music is the only sound at the start; the size is asserted first because the lines below
  // index the list.
  ASSERT_EQ(h.sounds().size(), 1u);
  EXPECT_EQ(h.sounds()[0].source_path, "/TitleCanvas/Music");
  EXPECT_EQ(h.sounds()[0].index, 0);
  EXPECT_TRUE(h.sounds()[0].loop);
  EXPECT_FLOAT_EQ(h.sounds()[0].volume, vetrik::AudioMusicController::kVolume);
  EXPECT_EQ(ApplicationController::AudioCtrl(), h.component<vetrik::AudioController>("/TitleCanvas"));

  h.tap(engine::Vec2{0, 0});
  h.press_key(engine::Key::Space);
  // Still blocked after a tap and a key, so neither of them ended the fade-in early.
  EXPECT_TRUE(ApplicationController::DoNot());
  EXPECT_TRUE(sounds_from("/TitleCanvas").empty());
  EXPECT_FALSE(h.component<vetrik::AudioMusicController>("/TitleCanvas")->EstStop());
  // 0.6 s outlasts a fade, so an accepted tap or key would have added a second load.
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kTitleScene}));
}

TEST_F(StartScreensTest, ATapOnTheTitleFadesToTheMenuOnce) {
  title_leaves_once([this] { h.tap(engine::Vec2{300, -200}); });
}

// K has no use of its own in these tests, unlike Space and Return, so it stands for an ordinary
// key.
TEST_F(StartScreensTest, AnyKeyOnTheTitleFadesToTheMenuOnce) {
  title_leaves_once([this] { h.press_key(engine::Key::K); });
}

TEST_F(StartScreensTest, WithoutLevel1StoredContinueIsHiddenAndANewGameStartsAtOnce) {
  // Progress of a later level alone does not count, and is cleared all the same.
  h.store().set("Level3", 1);
  // The store is filled before the menu loads, so the progress is already there when the menu
  // decides whether to show Continue.
  open_menu();
  EXPECT_EQ(ApplicationController::AudioMusicCtrl(), nullptr);
  EXPECT_FALSE(continue_shown());
  ASSERT_TRUE(h.tap("PlayButton"));
  EXPECT_FALSE(active("/MenuCanvas/NewGamePanel"));
  // The tap itself clears the store; this is checked before the fade to the story has run.
  EXPECT_EQ(h.store().size(), 0u);
  EXPECT_EQ(clicks(), std::vector<int>({0}));
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kMenuScene, kStoryScene}));
}

TEST_F(StartScreensTest, WithProgressANewGameAsksFirstAndNoKeepsEverything) {
  h.store().set("Level1", 2);
  // A level stored with the value 0 is still an entry, so No must leave two of them.
  h.store().set("Level2", 0);
  open_menu();
  EXPECT_TRUE(continue_shown());
  ASSERT_TRUE(h.tap("PlayButton"));
  EXPECT_TRUE(active("/MenuCanvas/NewGamePanel"));
  ASSERT_TRUE(h.tap("NoButton"));
  EXPECT_FALSE(active("/MenuCanvas/NewGamePanel"));
  EXPECT_EQ(h.store().size(), 2u);
  // One click for Play and one for No.
  EXPECT_EQ(clicks(), std::vector<int>({0, 0}));
  // Waiting past a fade shows that No did not start a scene change that was merely still under
  // way.
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kMenuScene}));

  // The second round uses the same open menu: No must have left it able to ask again.
  ASSERT_TRUE(h.tap("PlayButton"));
  ASSERT_TRUE(h.tap("YesButton"));
  EXPECT_EQ(h.store().size(), 0u);
  // The list covers both rounds: Play, No, Play, Yes.
  EXPECT_EQ(clicks(), std::vector<int>({0, 0, 0, 0}));
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kMenuScene, kStoryScene}));
}

TEST_F(StartScreensTest, MenuButtonsLeadToTheirScenesWithAClick) {
  struct Case {
    const char* button;
    int scene;
  };
  for (const Case& c : {Case{"ContinueButton", kSelectionScene}, Case{"TitleButton", kTitleScene}}) {
    SCOPED_TRACE(c.button);
    fresh_run();
    // Continue is hidden without Level1, so its tap needs this entry.
    h.store().set("Level1", 1);
    // Clicks of the previous round stay in the record, so only the growth by one is checked.
    const std::size_t before = clicks().size();
    open_menu();
    ASSERT_TRUE(h.tap(c.button));
    EXPECT_EQ(clicks().size(), before + 1);
    h.step_seconds(kFade + 0.1f);
    // Loads of both rounds add up, so only the last one belongs to this button.
    EXPECT_EQ(h.scene_loads().back(), c.scene);
  }
}

// The same button opens and closes the panel, and neither tap plays a click.
TEST_F(StartScreensTest, TheInformationPanelTogglesSilently) {
  open_menu();
  ASSERT_TRUE(h.tap("InfoButton"));
  EXPECT_TRUE(active("/MenuCanvas/InfoPanel"));
  ASSERT_TRUE(h.tap("InfoButton"));
  EXPECT_FALSE(active("/MenuCanvas/InfoPanel"));
  EXPECT_TRUE(clicks().empty());
}

TEST_F(StartScreensTest, QuitClicksAndEndsTheProgram) {
  open_menu();
  // Checked before the tap too, so the request can only come from the button.
  EXPECT_FALSE(h.quit_requested());
  ASSERT_TRUE(h.tap("QuitButton"));
  EXPECT_TRUE(h.quit_requested());
  EXPECT_EQ(clicks(), std::vector<int>({0}));
}

TEST_F(StartScreensTest, DocumentButtonsOpenTheirAddresses) {
  const std::string content = std::filesystem::weakly_canonical(VETRIK_TEST_DATA "/game/screens").generic_string();
  struct Case {
    const char* button;
    const char* setting;
    std::optional<std::string> value;  // none: the setting is missing
    std::optional<std::string> opened;  // none: nothing is opened
  };
  // A relative path is joined to the content folder and percent-encoded: a space becomes %20, #
  // becomes %23 and В its UTF-8 bytes %D0%92. A full address passes unchanged. A path leading out
  // of the folder, an absolute path or a missing setting opens nothing.
  const std::vector<Case> cases = {
      {"PolicyButton", "privacy_policy", "policy/privacy.pdf", "file://" + content + "/policy/privacy.pdf"},
      {"BookButton", "book", "https://example.org/vetrik/book.pdf", "https://example.org/vetrik/book.pdf"},
      {"BookButton", "book", "file:///srv/books/vetrik.pdf", "file:///srv/books/vetrik.pdf"},
      {"BookButton", "book", "book/Ветрик 1#.pdf",
       "file://" + content + "/book/%D0%92%D0%B5%D1%82%D1%80%D0%B8%D0%BA%201%23.pdf"},
      {"PolicyButton", "privacy_policy", "../policy/privacy.pdf", std::nullopt},
      {"PolicyButton", "privacy_policy", "/etc/policy/privacy.pdf", std::nullopt},
      {"PolicyButton", "privacy_policy", "", std::nullopt},
      {"PolicyButton", "privacy_policy", std::nullopt, std::nullopt},
      {"BookButton", "book", std::nullopt, std::nullopt},
  };
  // One menu serves all cases while the settings change beneath it, so it has to read them at each
  // tap.
  open_menu();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " with " + c.value.value_or("no setting"));
    // New settings for each case, so no value from an earlier one can stand in for a missing
    // setting.
    engine::Settings settings;
    if (c.value) settings.set(c.setting, *c.value);
    h.engine().set_service<engine::Settings>(&settings);
    const std::size_t before = h.opened_urls().size();
    ASSERT_TRUE(h.tap(c.button));
    // The engine holds a pointer to the local settings, so the host's are put back before that
    // object dies, and before an assertion below can leave the test.
    h.engine().set_service<engine::Settings>(&h.host().settings());
    if (c.opened) {
      ASSERT_EQ(h.opened_urls().size(), before + 1);
      EXPECT_EQ(h.opened_urls().back(), *c.opened);
    } else {
      EXPECT_EQ(h.opened_urls().size(), before);
    }
  }
  // Opening a document plays no click.
  EXPECT_TRUE(clicks().empty());
}

TEST_F(StartScreensTest, TheFixtureSettingsOpenThePrivacyPolicyInsideTheContent) {
  open_menu();
  ASSERT_TRUE(h.tap("PolicyButton"));
  ASSERT_EQ(h.opened_urls().size(), 1u);
  // Only the two ends are compared, since the folder between them depends on where the content
  // lies.
  EXPECT_TRUE(h.opened_urls()[0].starts_with("file:///"));
  EXPECT_TRUE(h.opened_urls()[0].ends_with("/policy/privacy.pdf"));
}

// A document that does not open says so, with where it is, whether the opener fails at once (shown
// in the frame of the tap) or later (shown when the menu next polls); one that opens shows nothing.
TEST_F(StartScreensTest, ADocumentThatDoesNotOpenSaysWhereItIs) {
  using Outcome = engine::HeadlessApp::Outcome;
  using Kind = engine::OpenFailureKind;
  const std::string content = std::filesystem::weakly_canonical(VETRIK_TEST_DATA "/game/screens").generic_string();
  struct Case {
    const char* setting;
    const char* value;
    Outcome outcome;
    Kind kind;
    std::vector<std::string> said;  // empty: the panel stays hidden
  };
  // The message gives the place in readable form, on a new line: the relative path keeps its space
  // and # unencoded, and %20 in a file address turns back into a space. A web address stays whole,
  // and its advice speaks of a browser.
  const std::vector<Case> cases = {
      {"privacy_policy", "policy/privacy.pdf", Outcome::FailsAtOnce, Kind::NoProgram,
       {"нет программы для чтения PDF-файлов", "\n" + content + "/policy/privacy.pdf"}},
      {"book", "book/Ветрик 1#.pdf", Outcome::FailsLater, Kind::Failed,
       {"открыть файл сами", "\n" + content + "/book/Ветрик 1#.pdf"}},
      {"book", "file:///C:/Игры/Ветрик%20книга.pdf", Outcome::FailsLater, Kind::NoProgram,
       {"\nC:/Игры/Ветрик книга.pdf"}},
      {"book", "https://example.org/vetrik/book.pdf", Outcome::FailsAtOnce, Kind::NoProgram,
       {"нет браузера", "\nhttps://example.org/vetrik/book.pdf"}},
      {"book", "https://example.org/vetrik/book.pdf", Outcome::FailsLater, Kind::Refused,
       {"в браузере", "\nhttps://example.org/vetrik/book.pdf"}},
      {"privacy_policy", "policy/privacy.pdf", Outcome::Opens, Kind::Failed, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.value));
    fresh_run();
    open_menu();
    engine::Settings settings;
    settings.set(c.setting, c.value);
    h.engine().set_service<engine::Settings>(&settings);
    h.app().set_open_outcome(c.outcome, c.kind);
    // The controller is called directly because a tap also runs a frame, in which a later failure
    // would already be shown.
    auto* menu = h.component<vetrik::MainMenuController>("/MenuCanvas");
    if (std::string(c.setting) == "book")
      menu->toBookButton();
    else
      menu->toPoliticaButton();
    h.engine().set_service<engine::Settings>(&h.host().settings());
    // No frame has run since the call, so only a failure at once can be visible yet.
    EXPECT_EQ(active("/MenuCanvas/DocumentPanel"), c.outcome == Outcome::FailsAtOnce);
    // This frame lets the menu poll and find the later failures.
    h.step();
    ASSERT_EQ(active("/MenuCanvas/DocumentPanel"), !c.said.empty());
    const std::string message = h.component<engine::Text>("/MenuCanvas/DocumentPanel/Message")->text();
    // Each part must occur somewhere in the message; the case that opens has no parts and checks
    // nothing here.
    for (const std::string& words : c.said) EXPECT_NE(message.find(words), std::string::npos) << message;
    h.app().set_open_outcome(Outcome::Opens);
  }
}

TEST_F(StartScreensTest, TheDocumentPanelClosesWithAClickAndOldFailuresAreNotShown) {
  // A failure found while another scene played belongs to no tap of this menu.
  h.app().set_open_outcome(engine::HeadlessApp::Outcome::FailsLater);
  // Opened before the menu exists, so its failure is already waiting when the menu loads.
  h.app().open_url("https://example.org/vetrik/book.pdf");
  open_menu();
  EXPECT_FALSE(active("/MenuCanvas/DocumentPanel"));

  // The outcome is still FailsLater, and the tap runs the frame in which the menu polls, so the
  // panel is visible right after it.
  ASSERT_TRUE(h.tap("BookButton"));
  EXPECT_TRUE(active("/MenuCanvas/DocumentPanel"));
  EXPECT_TRUE(clicks().empty());
  ASSERT_TRUE(h.tap("/MenuCanvas/DocumentPanel/CloseButton"));
  EXPECT_FALSE(active("/MenuCanvas/DocumentPanel"));
  EXPECT_EQ(clicks(), std::vector<int>({0}));
  // A second of further polling must not bring the panel back: a failure is shown once.
  h.step_seconds(1);
  EXPECT_FALSE(active("/MenuCanvas/DocumentPanel"));
}

}  // namespace
}  // namespace screens_test
