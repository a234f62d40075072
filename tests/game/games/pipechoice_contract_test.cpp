// The real pipeline choice of level 3 changed in one place, each a slip that leaves a child a game it
// cannot play, or a guess: the check reports it.
#include <string>
#include <vector>

#include "game/contract_cases.h"

namespace {

// The level holds the pictures, their right answers and the captions. It also overrides parts of a
// single button by path, so the cases that must break one button alone add their edit here.
constexpr const char* kLevel = "scenes/level3.yaml";
// The panel describes the buttons once, with {number} in the names, so an edit to that description
// reaches all six. The report is then expected on the first button where the fault shows: Knopka1
// for a plate that takes no taps, Knopka2 for one that covers the button before it. The picture's
// 880 x 550 grows to 1040 x 650 in the same proportion, so only its size is wrong.
constexpr const char* kPanel = "prefabs/pipechoice_panel.yaml";
// The case that uses this adds _raycastTarget: false and keeps the sprite, so the plate is still
// there to see but no tap reaches it.
constexpr const char* kPlate = "- Image: {_sprite: pictures/games/pipechoice/button.svg}";
// The target \".\" is the button itself. One case removes this whole line; two others replace only
// the part in the inner braces. When every tap is sent to ../Knopka1, the first button still
// chooses itself, so the report names Knopka2, which is button 1.
constexpr const char* kTap = "- Button: {_onClick: [{target: ., call: GazoprovodButtonController.Vybor}]}";
// Both reactions are listed in _clips. The case that uses this keeps them and adds a _clip of its
// own, so what is reported is the endless clip and not a missing reaction.
constexpr const char* kClips =
    "- Animation: {_clips: [clips/pipechoice/prav_otvet2.yaml, clips/pipechoice/ne_prav_otvet2.yaml]}";
// Seven pictures for six buttons: river and sea both have button 2 as their right answer, which is
// allowed. What is reported is the same picture twice, as when river's entry is given sea's
// sprite. The lines must stay together and in the file's order, since one case replaces the whole
// block with an empty list.
constexpr const char* kPictures =
    "          - {_sprite: pictures/games/pipechoice/underground.svg, _pravIndex: 0}\n"
    "          - {_sprite: pictures/games/pipechoice/supports.svg, _pravIndex: 1}\n"
    "          - {_sprite: pictures/games/pipechoice/river.svg, _pravIndex: 2}\n"
    "          - {_sprite: pictures/games/pipechoice/sea.svg, _pravIndex: 2}\n"
    "          - {_sprite: pictures/games/pipechoice/compressor.svg, _pravIndex: 3}\n"
    "          - {_sprite: pictures/games/pipechoice/valve.svg, _pravIndex: 4}\n"
    "          - {_sprite: pictures/games/pipechoice/tanker.svg, _pravIndex: 5}\n";
// The last entry, picture 6 counted from 0, and the only one answered by button 5. Raising its
// _pravIndex to 6 goes one past the last button. Giving button 5 the number 7 instead leaves this
// picture in range but with no button to match.
constexpr const char* kTanker = "{_sprite: pictures/games/pipechoice/tanker.svg, _pravIndex: 5}";
// Also the place where cases add an override: they repeat this line and put another after it,
// indented by six spaces to stay in the same YAML map. An _index of 0 on Knopka2 clashes with
// Knopka1 in this way.
constexpr const char* kLastCaption = "Doska/Knopka6/OtvetBackImage6/OtvetText6: {components: {Text: {_text: \"Танкер\"}}}";

// Objects are named from 1 but the messages count buttons from 0, so the empty caption on Knopka5
// is reported as button 4. Captions are compared without regard to capitals: \"танкер\" on Knopka5
// is the same as \"Танкер\" on Knopka6, and the later button gets the report.
TEST(PipechoiceContractTest, PipelineChoicesAChildCannotPlayOrMustGuessAreReported) {
  const std::string game = "/GazoprovodGame [GazoprovodGameController]: ";
  // Left without its number, so that a case can add the one it expects.
  const std::string button = "/GazoprovodGame/Doska/Knopka";
  const std::string plate1 = button + "1/OtvetBackImage1 [GazoprovodGameController]: ";
  std::vector<game_test::BrokenContent> cases = {
      // The pictures and their right answers.
      {"a picture whose right button is past the last one",
       {{kLevel, kTanker, "{_sprite: pictures/games/pipechoice/tanker.svg, _pravIndex: 6}"}},
       game + "picture 6 pictures/games/pipechoice/tanker.svg has _pravIndex 6, outside the buttons 0 to 5: it can "
              "never be passed"},
      {"a picture whose right button is below the first one",
       {{kLevel, "{_sprite: pictures/games/pipechoice/valve.svg, _pravIndex: 4}",
         "{_sprite: pictures/games/pipechoice/valve.svg, _pravIndex: -1}"}},
       game + "picture 5 pictures/games/pipechoice/valve.svg has _pravIndex -1, outside the buttons 0 to 5"},
      {"a picture naming a button no button has the number of",
       {{kLevel, kLastCaption, std::string(kLastCaption) + "\n      Doska/Knopka6: {components: {GazoprovodButtonController: {_index: 7}}}"}},
       game + "picture 6 pictures/games/pipechoice/tanker.svg has _pravIndex 5, which names no button"},
      {"two pictures alike",
       {{kLevel, "{_sprite: pictures/games/pipechoice/river.svg, _pravIndex: 2}",
         "{_sprite: pictures/games/pipechoice/sea.svg, _pravIndex: 2}"}},
       game + "picture 3 has the same picture as picture 2"},
      {"a picture list left empty", {{kLevel, std::string("        _gazoprovodList:\n") + kPictures, "        _gazoprovodList: []\n"}},
       game + "has no picture in _gazoprovodList: there is nothing to answer"},
      {"a picture shown larger than it is drawn",
       {{kPanel, "rect: {size: [880, 550]}", "rect: {size: [1040, 650]}"}},
       game + "picture 0 pictures/games/pipechoice/underground.svg is drawn at 880 x 550 but shown at 1040 x 650"},
      // The buttons' numbers and captions.
      {"two buttons of one number",
       {{kLevel, kLastCaption, std::string(kLastCaption) + "\n      Doska/Knopka2: {components: {GazoprovodButtonController: {_index: 0}}}"}},
       button + "2 [GazoprovodGameController]: button 0 has the number of another button"},
      {"two buttons with one caption, but for capitals",
       {{kLevel, "{_text: \"Кран\"}", "{_text: \"танкер\"}"}},
       button + "6/OtvetBackImage6/OtvetText6 [GazoprovodGameController]: the caption has the same text as " + button +
           "5/OtvetBackImage5/OtvetText5"},
      {"a button without its caption", {{kLevel, "{_text: \"Кран\"}", "{_text: \"\"}"}},
       button + "5/OtvetBackImage5/OtvetText5 [GazoprovodGameController]: the caption of button 4 is empty"},
      {"a caption wider than its button", {{kPanel, "rect: {size: [660, 96]}", "rect: {size: [860, 96]}"}},
       "the caption of button 0 lies beyond the board " + button + "1/OtvetBackImage1"},
      // The buttons a child taps.
      {"the buttons laid over one another", {{kPanel, "spacing: [0, 124]", "spacing: [0, 60]"}},
       button + "2/OtvetBackImage2 [GazoprovodGameController]: the answer button covers " + button + "1/OtvetBackImage1"},
      {"the buttons moved past the board", {{kPanel, "origin: [475, 0]", "origin: [560, 0]"}},
       plate1 + "the answer button lies beyond the board /GazoprovodGame/Doska/Board"},
      {"a button's plate that lets taps through",
       {{kPanel, kPlate, "- Image: {_sprite: pictures/games/pipechoice/button.svg, _raycastTarget: false}"}},
       plate1 + "the answer button has no graphic with _raycastTarget on: no tap reaches it"},
      {"the buttons' Button gone", {{kPanel, std::string("                ") + kTap + "\n", ""}},
       plate1 + "the answer button has no Button on it or above it"},
      {"every button's tap choosing the first button",
       {{kPanel, "{target: ., call: GazoprovodButtonController.Vybor}", "{target: ../Knopka1, call: GazoprovodButtonController.Vybor}"}},
       button + "2/OtvetBackImage2 [GazoprovodGameController]: a tap on button 1 chooses the button " + button + "1"},
      {"a tap that only shows the first picture again",
       {{kPanel, "{target: ., call: GazoprovodButtonController.Vybor}",
         "{target: /GazoprovodGame, call: GazoprovodGameController.SetGazoprovodImage, arg: 0}"}},
       plate1 + "a tap on button 0 chooses nothing"},
      // The reactions the game waits for.
      {"the right answer's reaction playing for ever",
       {{"clips/pipechoice/prav_otvet2.yaml", "length: 0.8\n", "length: 0.8\nwrap: loop\n"}},
       plate1 + "the clip \"PravOtvet2\" never ends (it is not played once); the game waits 3 s for it"},
      {"the wrong answer's reaction longer than the game waits",
       {{"clips/pipechoice/ne_prav_otvet2.yaml", "length: 0.8", "length: 4"}},
       plate1 + "the clip \"NePravOtvet2\" lasts 4 s; the game waits 3 s for it"},
      {"the plates floating by themselves, so that no reaction is ever seen",
       {{kPanel, kClips,
         "- Animation: {_clip: clips/screens/vetrik_hover.yaml, _clips: [clips/pipechoice/prav_otvet2.yaml, "
         "clips/pipechoice/ne_prav_otvet2.yaml]}"}},
       plate1 + "the Animation of " + button + "1/OtvetBackImage1 plays \"VetrikHover\" by itself and it never ends"},
  };
  // The back images renamed, in the panel and where the level writes the captions on them.
  game_test::BrokenContent misnamed{"the back images misnamed", {{kPanel, "name: \"OtvetBackImage{number}\"", "name: \"Plate{number}\""}},
                                    button + "1 [GazoprovodGameController]: button 0 needs its back image \"OtvetBackImage1\" on it"};
  // The level reaches the captions through the back images' names, so renaming these in the panel
  // alone would leave its overrides pointing at objects that are gone. One edit for each button
  // keeps the two files in step, and the wrong name is then the only slip.
  for (int k = 1; k <= 6; ++k) {
    const std::string n = std::to_string(k);
    // For k = 5 this turns Knopka5/OtvetBackImage5/ into Knopka5/Plate5/ and leaves the caption's
    // own name after it as it was.
    misnamed.edits.push_back({kLevel, "Knopka" + n + "/OtvetBackImage" + n + "/", "Knopka" + n + "/Plate" + n + "/"});
  }
  // The list stores a copy, so the case goes in only after the loop has added its last edit.
  cases.push_back(misnamed);
  game_test::expect_reported(VETRIK_CONTENT_DIR, cases);
}

}  // namespace
