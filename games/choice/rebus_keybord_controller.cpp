/*
 * Turns taps and physical keys into edits of one text label, and passes its text to the rebus game
 * on Enter. Both sources meet in PressButton: a scene button calls it with its string, and update
 * calls it with the letter of the pressed key. start must have run first, as it finds the game and
 * gathers the keys that PressButton animates. The label is the sole store of the typed answer, so
 * clearing it is all the game needs to do to empty the answer. What a key types is read from its
 * button's click calls.
 */
#include "games/choice/rebus_keybord_controller.h"

#include <algorithm>
#include <utility>

#include "app/scene_contract.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/io/key.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "games/choice/rebus_game_controller.h"

namespace vetrik {

namespace {

constexpr const char* kType = "RebusKeybordController";

// bukva is handed to PressButton as it stands, so it must be spelled like the argument of the
// matching scene button, or Klavisha finds no key to animate.
struct PhysicalKey {
  engine::Key key;
  const char* bukva;
};

// The letter keys in the standard Russian layout, in the order they are read.
constexpr PhysicalKey kPhysicalKeys[] = {
    {engine::Key::Q, "Й"},         {engine::Key::W, "Ц"},          {engine::Key::E, "У"},
    {engine::Key::R, "К"},         {engine::Key::T, "Е"},          {engine::Key::Y, "Н"},
    {engine::Key::U, "Г"},         {engine::Key::I, "Ш"},          {engine::Key::O, "Щ"},
    {engine::Key::P, "З"},         {engine::Key::LeftBracket, "Х"}, {engine::Key::RightBracket, "Ъ"},
    {engine::Key::A, "Ф"},         {engine::Key::S, "Ы"},          {engine::Key::D, "В"},
    {engine::Key::F, "А"},         {engine::Key::G, "П"},          {engine::Key::H, "Р"},
    {engine::Key::J, "О"},         {engine::Key::K, "Л"},          {engine::Key::L, "Д"},
    {engine::Key::Semicolon, "Ж"}, {engine::Key::Apostrophe, "Э"}, {engine::Key::Z, "Я"},
    {engine::Key::X, "Ч"},         {engine::Key::C, "С"},          {engine::Key::V, "М"},
    {engine::Key::B, "И"},         {engine::Key::N, "Т"},          {engine::Key::M, "Ь"},
    {engine::Key::Comma, "Б"},     {engine::Key::Period, "Ю"},
};

// A call counts when it targets this very keyboard object, names PressButton with or without the
// class in front, and carries a string. That last test is what lets keys_of take the argument with
// std::get without an exception.
bool presses_key(const engine::PersistentCall& call, const engine::SceneObject& keyboard) {
  return call.target == &keyboard && (call.call == "RebusKeybordController.PressButton" || call.call == "PressButton") &&
         std::holds_alternative<std::string>(call.arg);
}

bool is_command(const std::string& s) {
  return s == RebusKeybordController::kEnter || s == RebusKeybordController::kDel ||
         s == RebusKeybordController::kFullDel;
}

// s is a std::string, so == compares the text and not the pointers.
bool in_alphabet(const std::string& s) {
  return std::any_of(std::begin(RebusKeybordController::kAlphabet), std::end(RebusKeybordController::kAlphabet),
                     [&](const char* letter) { return s == letter; });
}

}  // namespace

// Lists the keys in the order of the visit. Being static, it also serves the contract checks of
// this class and of the game, which have a scene object but no started keyboard.
std::vector<RebusKeybordController::Key> RebusKeybordController::keys_of(engine::SceneObject& keyboard) {
  std::vector<Key> out;
  keyboard.visit([&](engine::SceneObject& o) {
    // An object switched off by its own flag gives no key.
    if (!o.active_self()) return false;
    if (const auto* button = o.get_component<engine::Button>())
      for (const engine::PersistentCall& call : button->on_click())
        if (presses_key(call, keyboard)) {
          out.push_back({std::get<std::string>(call.arg), &o});
          // One key per object, even if its button has several matching calls.
          break;
        }
    return true;
  });
  return out;
}

// The keys are gathered once; a button added or switched on later can still call PressButton, but
// Klavisha does not know it.
void RebusKeybordController::start() {
  _rebusGameCtrl = GameController::InScene<RebusGameController>(scene(), RebusGameController::kGame);
  _keys = keys_of(object());
}

// The first key wins when two give the same string. nullptr is a normal result: a letter from the
// physical keyboard is typed even if no scene key has it, just without the press clip.
engine::SceneObject* RebusKeybordController::Klavisha(const std::string& s) const {
  for (const Key& key : _keys)
    if (key.bukva == s) return key.object;
  return nullptr;
}

void RebusKeybordController::update() {
  const auto* input = engine().find_service<engine::Input>();
  if (!input) return;
  for (const PhysicalKey& k : kPhysicalKeys)
    if (input->key_pressed(k.key)) PressButton(k.bukva);
  if (input->key_pressed(engine::Key::Backspace)) PressButton(kDel);
  if (input->key_held(engine::Key::LeftControl) && input->key_held(engine::Key::Backspace)) PressButton(kFullDel);
  // Read last, so letters pressed in the same frame are already in the label when it is handed
  // over.
  if (input->key_pressed(engine::Key::Return)) PressButton(kEnter);
}

// Looks at s twice: first to refuse it or pick the sound, then to change the label or hand it
// over. A string that is not a command is appended as it is, so callers must pass a single letter.
void RebusKeybordController::PressButton(const std::string& s) {
  // Taps and physical keys are both stopped here while the game takes no input, so neither source
  // needs a test of its own.
  if (!_rebusGameCtrl || !_rebusGameCtrl->InputFree() || !_inputText) return;
  const std::string& typed = _inputText->text();
  // The limit below counts letters, not bytes: fifteen Cyrillic letters take 30 bytes. Enter and
  // the deletes are sorted out before it, so they still work on a full label.
  if (s == kEnter) {
    _rebusGameCtrl->PlaySound(0);
  } else if (s == kFullDel || s == kDel) {
    _rebusGameCtrl->PlaySound(1);
  } else if (engine::utf8_length(typed) < static_cast<std::size_t>(kKolvoBukv)) {
    _rebusGameCtrl->PlaySound(0);
  } else {
    // A sixteenth letter is refused without a sound.
    return;
  }
  if (engine::SceneObject* key = Klavisha(s))
    if (auto* animation = key->get_component<engine::Animation>()) animation->play(kClipNagatie);

  if (s == kEnter) {
    // The game may show the next rebus, which empties the label: the answer is handed over as typed.
    const std::string answer = typed;
    // EnterText ignores an empty answer, though the sound and the clip of the key have been
    // started by then.
    _rebusGameCtrl->EnterText(answer);
  } else if (s == kFullDel) {
    _inputText->set_text(std::string());
  } else if (s == kDel) {
    if (!typed.empty()) {
      const std::size_t n = engine::utf8_length(typed);
      // «КОТ» has n = 3; its third letter starts at byte 4, so the first 4 bytes, «КО», stay.
      // Cutting a byte instead of a letter would leave broken UTF-8.
      _inputText->set_text(std::string(typed.substr(0, engine::utf8_offset(typed, n - 1))));
    }
  } else {
    _inputText->set_text(typed + s);
  }
}

void RebusKeybordController::reflect(engine::TypeBuilder<RebusKeybordController>& t) {
  t.field("_inputText", &RebusKeybordController::_inputText);
  // The buttons' click calls name this op, and presses_key compares with the same text, so the two
  // must change together.
  t.op("PressButton", &RebusKeybordController::PressButton);
}

void RebusKeybordController::check_contract(engine::Scene& scene, ContractReport& report) {
  for (RebusKeybordController* keyboard : scene.components_of<RebusKeybordController>(true)) {
    engine::SceneObject& o = keyboard->object();
    if (auto* game = report.need_object(scene, &o, kType, RebusGameController::kGame))
      report.need_component<RebusGameController>(*game, kType, "RebusGameController");
    if (!keyboard->_inputText) report.problem(&o, kType, "_inputText is not set: the letters typed go nowhere");

    const std::vector<Key> keys = keys_of(o);
    std::vector<engine::SceneObject*> objects;
    std::vector<std::pair<std::string, const engine::SceneObject*>> seen;
    for (const Key& key : keys) {
      objects.push_back(key.object);
      const bool command = is_command(key.bukva);
      if (!command && !in_alphabet(key.bukva)) {
        report.problem(key.object, kType,
                       "types «" + key.bukva + "», which is neither one capital letter of the alphabet nor " +
                           kEnter + ", " + kDel + " or " + kFullDel);
        // A key of unknown meaning gets no further tests here, but it is in objects already, so
        // its reach is still checked.
        continue;
      }
      // Klavisha returns the first match, so the press clip of a second key for the same string
      // would not play.
      const auto same = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key.bukva; });
      if (same != seen.end())
        report.problem(key.object, kType,
                       (command ? "gives " + key.bukva : "types «" + key.bukva + "»") + " as " +
                           same->second->path() + " does: two keys for one");
      else
        seen.emplace_back(key.bukva, key.object);
      if (report.need_component<engine::Animation>(*key.object, kType, "Animation"))
        report.need_clip(*key.object, kType, kClipNagatie);
      if (!command) {
        const auto* label = key.object->get_component_in_children<engine::Text>(true);
        if (!label)
          report.problem(key.object, kType, "the key of «" + key.bukva + "» has no label: its letter is not shown");
        else if (label->text() != key.bukva)
          report.problem(key.object, kType,
                         "the key of «" + key.bukva + "» is labelled «" + label->text() + "»: it types another letter than it shows");
      }
    }
    const auto has = [&](const char* s) {
      return std::any_of(seen.begin(), seen.end(), [&](const auto& k) { return k.first == s; });
    };
    for (const char* letter : kAlphabet)
      if (!has(letter))
        report.problem(&o, kType, std::string("has no key for «") + letter + "»: an answer with it could not be typed");
    for (const char* command : {kEnter, kDel, kFullDel})
      if (!has(command)) report.problem(&o, kType, std::string("has no key giving ") + command);
    // The keys are tapped within the game's panel.
    engine::SceneObject* board = nullptr;
    // Starts at the parent and stops at the nearest ancestor holding the game. Without one, or if
    // it has no rectangle, need_reachable is given nullptr instead of a board.
    for (engine::SceneObject* p = o.parent(); p && !board; p = p->parent())
      if (p->get_component<RebusGameController>()) board = p;
    report.need_reachable(objects, kType, "the key", board && board->has_rect() ? board : nullptr);
  }
}

}  // namespace vetrik
