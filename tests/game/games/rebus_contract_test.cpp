// Rebus content the game could not play, each made by changing the real level 3 in one place, and
// what the check says about it.
#include "game/contract_cases.h"

namespace {

using game_test::BrokenContent;

// Paths are relative to the content directory handed over at the end of the test. The level file
// holds the rebus entries and the _nextPanel link; the keyboard, the picture's size and the
// answer's label are changed in the panel prefab.
constexpr const char* kLevel = "scenes/level3.yaml";
constexpr const char* kPanel = "prefabs/rebus_panel.yaml";
// The messages expected below number this entry rebus 0 and the СТАЛЬ entry rebus 5, so reordering
// the level's list means changing those numbers too. Both constants quote the YAML exactly, spaces
// included, because they are the text to be replaced.
constexpr const char* kGaz = "{_sprite: pictures/games/rebus/rebus_gaz.svg, _text: \"ГАЗ\"}";
constexpr const char* kStal = "{_sprite: pictures/games/rebus/rebus_stal.svg, _text: \"СТАЛЬ\"}";
// Only the tail of the key's press call, closing brackets included, so the edit changes what the
// key types and leaves its label «Ц» alone. With «Й» put here, one edit breaks two rules: two keys
// type «Й», and the key labelled «Ц» types another letter than it shows.
constexpr const char* kCellTse = "arg: \"Ц\"}]}}";

// The limits sit close to the broken values: ГАЗОПРОВОДЧИКАМИ has 16 letters, one over the 15 the
// keyboard takes. Answers are compared without regard to case, so «газ» repeats «ГАЗ».
TEST(RebusContractTest, RebusesTheKeyboardCannotTypeOrAChildCannotTellApartAreReported) {
  // Each case gives a description, a list of edits as file, old text and new text, and then a part
  // of the message expected. Several of these parts start or stop in the middle of a message,
  // which lets two cases make the same edit and look for different complaints. An empty new text
  // deletes the old one, as for the Ё key and the flash animation. The renamed panel needs two
  // edits: _nextPanel must follow the new name, or the level would point to a panel that no longer
  // exists besides having the wrong name.
  const std::vector<BrokenContent> cases = {
      {"an answer with a sign that has no key",
       {{kLevel, kGaz, "{_sprite: pictures/games/rebus/rebus_gaz.svg, _text: \"ГАЗ-1\"}"}},
       "/RebusGame [RebusGameController]: rebus 0 «ГАЗ-1» holds «-», which no key of the keyboard types: it can never be answered"},
      {"an answer in Latin letters", {{kLevel, kStal, "{_sprite: pictures/games/rebus/rebus_stal.svg, _text: \"STAL\"}"}},
       "rebus 5 «STAL» holds «S», which no key of the keyboard types"},
      {"an empty answer", {{kLevel, kGaz, "{_sprite: pictures/games/rebus/rebus_gaz.svg, _text: \"\"}"}},
       "rebus 0 «» has no answer: nothing typed can be right"},
      {"an answer longer than the keyboard takes",
       {{kLevel, kGaz, "{_sprite: pictures/games/rebus/rebus_gaz.svg, _text: \"ГАЗОПРОВОДЧИКАМИ\"}"}},
       "rebus 0 «ГАЗОПРОВОДЧИКАМИ» has 16 letters; the keyboard takes 15 at most"},
      {"two rebuses of one picture", {{kLevel, kStal, "{_sprite: pictures/games/rebus/rebus_gaz.svg, _text: \"СТАЛЬ\"}"}},
       "rebus 5 «СТАЛЬ» has the same picture as rebus 0 «ГАЗ» (pictures/games/rebus/rebus_gaz.svg): a child cannot tell "
       "which answer it asks for"},
      {"one answer twice", {{kLevel, kStal, "{_sprite: pictures/games/rebus/rebus_stal.svg, _text: \"газ\"}"}},
       "rebus 5 «газ» has the answer of rebus 0 «ГАЗ»: the same word is asked twice"},
      {"a picture of another size than it is shown at",
       {{kPanel, "          rect: {size: [1040, 300]}", "          rect: {size: [1000, 300]}"}},
       "rebus 0 «ГАЗ»: its picture pictures/games/rebus/rebus_gaz.svg is 1040 x 300, but is shown at 1000 x 300"},
      {"a keyboard missing a letter",
       {{kPanel,
         "              - {name: KeyЁ, components: {Button: {_onClick: [{target: .., call: "
         "RebusKeybordController.PressButton, arg: \"Ё\"}]}}, set: {Label: {components: {Text: {_text: \"Ё\"}}}}}\n",
         ""}},
       "/RebusGame/Keyboard [RebusKeybordController]: has no key for «Ё»: an answer with it could not be typed"},
      {"two keys typing one letter", {{kPanel, kCellTse, "arg: \"Й\"}]}}"}},
       "/RebusGame/Keyboard/KeyЦ [RebusKeybordController]: types «Й» as /RebusGame/Keyboard/KeyЙ does: two keys for one"},
      {"a key showing another letter than it types", {{kPanel, kCellTse, "arg: \"Й\"}]}}"}},
       "the key of «Й» is labelled «Ц»: it types another letter than it shows"},
      {"a key typing two letters", {{kPanel, kCellTse, "arg: \"ЦЦ\"}]}}"}},
       "/RebusGame/Keyboard/KeyЦ [RebusKeybordController]: types «ЦЦ», which is neither one capital letter"},
      {"no key to hand the answer over", {{kPanel, "arg: EnterButton", "arg: Enter"}},
       "/RebusGame/Keyboard [RebusKeybordController]: has no key giving EnterButton"},
      {"keys covering each other", {{kPanel, "            columns: 11\n            spacing: [115, 0]", "            columns: 11\n            spacing: [60, 0]"}},
       "[RebusKeybordController]: the key covers /RebusGame/Keyboard/KeyФ: a tap on the shared part reaches only one of them"},
      {"a key beyond the board", {{kPanel, "position: [747.63, 115]", "position: [830, 115]"}},
       "/RebusGame/Keyboard/DelButton [RebusKeybordController]: the key lies beyond the board /RebusGame"},
      {"a key without its flash", {{"prefabs/rebus_key.yaml", "    - Animation: {_clips: [clips/rebus/nagatie.yaml]}\n", ""}},
       "[RebusKeybordController]: needs a Animation component on /RebusGame/Keyboard/KeyА"},
      {"the typed letters written elsewhere than the answer's label",
       {{kPanel, "_inputText: ../Otvet/OtvetBackImage/OtvetText", "_inputText: ../NomerRebusa"}},
       "_inputText /RebusGame/NomerRebusa is not the label of _textRebusObject, /RebusGame/Otvet/OtvetBackImage/OtvetText: "
       "a new rebus would not empty the typed answer"},
      {"the answer's plate without its right clip",
       {{"clips/rebus/prav_otvet.yaml", "clip: PravOtvet", "clip: Prav"}},
       "/RebusGame/Otvet/OtvetBackImage has no clip \"PravOtvet\""},
      {"no count of the rebuses", {{kPanel, "        _textNomerRebusa: \"Ребус {n} из {vsego}\"", "        _textNomerRebusa: \"Ребус\""}},
       "_textNomerRebusa \"Ребус\" has no {n} for the rebus's number"},
      {"the panel renamed, so that its keyboard does not find it",
       {{kPanel, "  name: RebusGame", "  name: Rebus"}, {kLevel, "_nextPanel: /RebusGame", "_nextPanel: /Rebus"}},
       "/Rebus [RebusGameController]: is named \"Rebus\"; its keyboard looks for \"RebusGame\""},
  };
  // VETRIK_SOURCE_DIR has to be a string literal, since it is joined to "/content" by literal
  // concatenation.
  game_test::expect_reported(VETRIK_SOURCE_DIR "/content", cases);
}

}  // namespace
