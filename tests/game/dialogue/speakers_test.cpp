// A scene that lists its speakers once (DialogueSpeakers on the stage): its short sentences play as
// if written out in full (the speaker's side and clip, the one who spoke before at rest), sentences
// written out play as written, and a panel that brings on no objects brings on every speaker.
#include <functional>
#include <string>
#include <vector>

#include "dialogue/dialogue_speakers.h"
#include "game/dialogue/dialogue_fixture.h"

namespace {

using engine::Key;

constexpr int kSpeakersScene = 6;
constexpr const char* kVetrik = "/Stage/Vetrik";
constexpr const char* kFox = "/Stage/Fox";
constexpr const char* kIntro = "/IntroPanel";

struct Played {
  std::string name;
  bool right;
  std::vector<std::string> clips;  // "object clip", in the order they are played
};

std::vector<Played> played(const vetrik::Dialogue& d) {
  std::vector<Played> out;
  for (const vetrik::Sentence& s : d.Sentences()) {
    Played p{s.Name(), s.EstRight(), {}};
    for (const vetrik::AnimationDialogue& a : s.Anim())
      p.clips.push_back((a.Anim() ? a.Anim()->object().path() : "none") + " " + a.NameClip());
    out.push_back(p);
  }
  return out;
}

class SpeakersTest : public dialogue_test::DialogueFixture {
 protected:
  void SetUp() override { load(kSpeakersScene); }
  // Completes the sentence being typed and goes on to the next.
  void next() {
    h.press_key(Key::Space);
    wait_until_complete();
    h.press_key(Key::Space);
  }
};

TEST_F(SpeakersTest, ShortSentencesAreWrittenOutFromTheListAsThePanelStarts) {
  const std::vector<Played> expected = {
      {"Лиса", true, {"/Stage/Fox Talk"}},
      // Лиса has no "Rest" clip: nothing plays on her.
      {"Ветрик", false, {"/Stage/Vetrik Talk"}},
      {"Лиса", true, {"/Stage/Fox Talk", "/Stage/Vetrik Rest"}},
      // Never shown, so left as written, and Лиса still spoke last.
      {"Ветрик", false, {}},
      {"Лиса", true, {"/Stage/Fox Point"}},
      // Written out in full: as written, on the side it gives.
      {"Ветрик", true, {"/Stage/Vetrik Point"}},
      // The one before, though written out, was Vetrik's.
      {"Лиса", true, {"/Stage/Fox Talk", "/Stage/Vetrik Rest"}},
  };
  const std::vector<Played> actual = played(panel(kIntro).Dialogue());
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("sentence " + std::to_string(i));
    EXPECT_EQ(actual[i].name, expected[i].name);
    EXPECT_EQ(actual[i].right, expected[i].right);
    EXPECT_EQ(actual[i].clips, expected[i].clips);
  }
  // What the check reads is what the panel has taken.
  const auto* speakers = vetrik::DialogueSpeakers::of(h.scene());
  ASSERT_NE(speakers, nullptr);
  EXPECT_EQ(played(panel(kIntro).played_dialogue(speakers)).size(), expected.size());
  EXPECT_EQ(played(panel(kIntro).played_dialogue(speakers))[2].clips, expected[2].clips);
}

// The box faces the first speaker before the dialogue comes on, the speakers the panel leaves out
// come on at once, and each sentence plays its clips while it is typed.
TEST_F(SpeakersTest, TheDialoguePlaysFromTheListedSidesWithEverySpeakerOnStage) {
  ASSERT_TRUE(step_until([&] { return active(kVetrik) && active(kFox); }));
  EXPECT_TRUE(playing(kVetrik, "StartAnim"));
  EXPECT_TRUE(playing(kFox, "StartAnim"));
  EXPECT_EQ(box_picture(), "pictures/box_right.svg");
  ASSERT_EQ(panel(kIntro).ListGameObjectAnim().size(), 2u);

  wait_for_first_sentence();
  wait_until_input_free();
  EXPECT_EQ(name(), "Лиса");
  EXPECT_TRUE(playing(kFox, "Talk"));
  next();
  EXPECT_EQ(name(), "Ветрик");
  EXPECT_EQ(box_picture(), "pictures/box_left.svg");
  EXPECT_TRUE(playing(kVetrik, "Talk"));
  next();
  EXPECT_EQ(name(), "Лиса");
  EXPECT_TRUE(playing(kFox, "Talk"));
  EXPECT_TRUE(playing(kVetrik, "Rest"));
  next();
  EXPECT_EQ(shown(), "Ч");
  EXPECT_TRUE(playing(kFox, "Point"));
  for (int i = 0; i < 3; ++i) next();

  // The second panel brings on its own object only.
  ASSERT_TRUE(step_until([&] { return active("/FoxPanel") && active(kFox); }));
  EXPECT_FALSE(active(kVetrik));
  EXPECT_EQ(panel("/FoxPanel").ListGameObjectAnim().size(), 1u);
}

class SpeakersContractTest : public dialogue_test::DialogueFixture {
 protected:
  std::string dialogue_problems() {
    vetrik::ContractReport report("scenes/speakers.yaml");
    vetrik::check_scene_contract(h.scene(), report);
    std::string out;
    for (const auto& p : report.problems())
      for (const char* type : {"[DialoguePanelController]", "[DialogueSpeakers]"})
        if (p.find(type) != std::string::npos) out += p + "\n";
    return out;
  }
  void change_sentence(const std::string& panel_path, std::size_t i, void (*change)(vetrik::Sentence&)) {
    vetrik::DialoguePanelController& p = panel(panel_path);
    vetrik::Dialogue d = p.Dialogue();
    auto sentences = d.Sentences();
    change(sentences[i]);
    d.Sentences(sentences);
    p.Dialogue(d);
  }
  void change_speakers(void (*change)(std::vector<vetrik::Speaker>&)) {
    auto& list = *h.component<vetrik::DialogueSpeakers>("/Stage");
    auto speakers = list.Speakers();
    change(speakers);
    list.Speakers(speakers);
  }
};

TEST_F(SpeakersContractTest, TheFixtureKeepsIt) {
  ASSERT_TRUE(h.load_scene(kSpeakersScene));
  EXPECT_EQ(dialogue_problems(), "");
}

// What a short sentence or the list gets wrong is reported with the sentence or the speaker.
TEST_F(SpeakersContractTest, WhatTheShortFormGetsWrongIsReported) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* problem;
  };
  const Case cases[] = {
      {"a misspelt speaker",
       [this] { change_sentence(kIntro, 1, [](vetrik::Sentence& s) { s.Name("Ветик"); }); },
       "/IntroPanel [DialoguePanelController]: sentence 1 is spoken by \"Ветик\", who is not among the speakers of "
       "/Stage: it would play no clip"},
      {"a clip the speaker lacks",
       [this] { change_sentence(kIntro, 0, [](vetrik::Sentence& s) { s.NameClip("Jump"); }); },
       "/IntroPanel [DialoguePanelController]: sentence 0 plays \"Jump\", which /Stage/Fox's Animation does not hold"},
      {"a clip beside a written-out list",
       [this] { change_sentence(kIntro, 5, [](vetrik::Sentence& s) { s.NameClip("Talk"); }); },
       "/IntroPanel [DialoguePanelController]: sentence 5 lists its clips and gives _nameClip \"Talk\" too"},
      {"a speaker listed twice",
       [this] {
         change_speakers([](std::vector<vetrik::Speaker>& s) { s[1].Name("Ветрик"); });
       },
       "/Stage [DialogueSpeakers]: \"Ветрик\" is listed twice"},
      {"a speaker without a name or a player",
       [this] {
         change_speakers([](std::vector<vetrik::Speaker>& s) {
           s[1].Name("");
           s[1].Anim(nullptr);
         });
       },
       "/Stage [DialogueSpeakers]: a speaker has no name"},
      {"a second list",
       [this] { object("/QuizPanel").add_component<vetrik::DialogueSpeakers>(); },
       "/QuizPanel [DialogueSpeakers]: a second speaker list: the dialogues read only the first, on /Stage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vetrik::ApplicationController::Reset();
    ASSERT_TRUE(h.load_scene(kSpeakersScene));
    c.change();
    const std::string all = dialogue_problems();
    EXPECT_NE(all.find(c.problem), std::string::npos) << c.problem << "\n---\n" << all;
  }
}

// Without a list, a sentence's clip has no speaker to play on.
TEST_F(SpeakersContractTest, AClipOfASpeakerWithoutAListIsReported) {
  ASSERT_TRUE(h.load_scene(5));
  change_sentence("/IntroPanel", 0, [](vetrik::Sentence& s) { s.NameClip("Point"); });
  EXPECT_NE(dialogue_problems().find("/IntroPanel [DialoguePanelController]: sentence 0 gives _nameClip \"Point\", but "
                                     "\"Ветрик\" is not a listed speaker"),
            std::string::npos)
      << dialogue_problems();
}

}  // namespace
