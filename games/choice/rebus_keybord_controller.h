#pragma once
// The rebus's keyboard: it collects letters in the answer's label and hands the answer to the game
// (RebusGameController, on the object "RebusGame"). Its keys are the buttons under it that call
// PressButton with their letter, or with one of the commands "EnterButton", "DelButton" and
// "FullDelButton"; a key accepted flashes its button ("Nagatie"), however it was pressed.
//
// The physical keys are read by their place in the standard Russian layout (Q is Й, [ is Х, ; is Ж,
// . is Ю, ...), every key that fires in a frame in the layout's order; then Backspace deletes a
// letter, left Control held with Backspace clears the answer (every frame both are held), and Return
// hands the answer over. Ё has no key of its own there.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace vetrik {

class ContractReport;
class RebusGameController;

class RebusKeybordController : public engine::Component {
 public:
  static constexpr const char* kEnter = "EnterButton";
  static constexpr const char* kDel = "DelButton";
  static constexpr const char* kFullDel = "FullDelButton";
  static constexpr const char* kClipNagatie = "Nagatie";
  // The answer holds at most this many letters.
  static constexpr int kKolvoBukv = 15;
  // The 33 letters a child may need, each a key of its own.
  static constexpr const char* kAlphabet[] = {"А", "Б", "В", "Г", "Д", "Е", "Ё", "Ж", "З", "И", "Й",
                                               "К", "Л", "М", "Н", "О", "П", "Р", "С", "Т", "У", "Ф",
                                               "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я"};

  void start() override;
  // The physical keys.
  void update() override;

  // One key: a letter, or a command. Ignored while the game's input is held.
  void PressButton(const std::string& s);

  engine::Text* InputText() const { return _inputText; }
  RebusGameController* RebusGameCtrl() const { return _rebusGameCtrl; }
  // The on-screen key that types that letter or gives that command, or nullptr (before the keyboard
  // has started too).
  engine::SceneObject* Klavisha(const std::string& s) const;

  struct Key {
    std::string bukva;  // the letter, or the command
    engine::SceneObject* object = nullptr;
  };
  // The keys under the keyboard's object: the buttons that call its PressButton with a text.
  static std::vector<Key> keys_of(engine::SceneObject& keyboard);

  static void reflect(engine::TypeBuilder<RebusKeybordController>& t);
  // The game it hands the answer to, its label, and a keyboard with every letter once, each key
  // labelled with its letter, reachable, and the three commands.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  engine::Text* _inputText = nullptr;
  RebusGameController* _rebusGameCtrl = nullptr;
  // Found as the keyboard starts.
  std::vector<Key> _keys;
};

}  // namespace vetrik
