#pragma once
// The real levels played as a child plays them, through the headless harness: dialogues read with
// Space, rules closed with Return, and each game of level 2 played to a win by its own moves, so that
// a test or a benchmark of any game reaches it the way a child does, through the games before it.
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/scene_numbers.h"
#include "engine/io/key.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"
#include "games/choice/chislo_image_controller.h"
#include "games/choice/viktorina_controller.h"
#include "games/choice/vopros.h"
#include "games/lines/atom_image_controller.h"
#include "games/lines/letter_grid.h"
#include "games/lines/molekula_gaz_game_controller.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "games/lines/poisk_slova_image_controller.h"
#include "games/pairs/card_image_controller.h"
#include "games/pairs/memory_game_controller.h"
#include "level/level_canvas_controller.h"
#include "platform/headless/harness.h"

namespace level_play {

inline constexpr int kLevel2 = vetrik::scenes::kFirstLevel + 1;

// Level 2's games in the order the level plays them, each by its panel.
enum class Game { Molecule, Numbers, Memory, Words, Quiz };
inline constexpr const char* kGamePanels[] = {"/MolekulaGazGame", "/ChislaGame", "/MemoryGame", "/PoiskSlovaGame",
                                              "/ViktorinaGame"};
inline const char* panel(Game g) { return kGamePanels[static_cast<int>(g)]; }

inline bool active(engine::Harness& h, const std::string& path) {
  engine::SceneObject* o = h.find(path);
  return o && o->active_in_hierarchy();
}
inline bool step_until(engine::Harness& h, const std::function<bool()>& done, int max_frames = 900) {
  for (int i = 0; i < max_frames; ++i) {
    if (done()) return true;
    h.step();
  }
  return done();
}

// Reads the dialogue as a child does who presses Space whenever the sentence is complete (and
// sometimes while it is still typing, to see it all at once), until the condition holds.
inline bool read_dialogue_until(engine::Harness& h, const std::function<bool()>& done, int max_frames = 60 * 120) {
  for (int frame = 0; frame < max_frames; frame += 12) {
    if (done()) return true;
    h.press_key(engine::Key::Space);
    h.step(10);
  }
  return done();
}

// The rules panel is up and may be closed.
inline bool rules_ready(engine::Harness& h) {
  auto* canvas = h.component<vetrik::LevelCanvasController>("/LevelMainCanvas");
  return canvas && active(h, "/LevelMainCanvas/PravilaGamePanel") && canvas->PravilaIsReady();
}
// Closes the rules with Return, as the keyboard shortcut allows, once they may be closed.
inline bool close_rules(engine::Harness& h) {
  if (!step_until(h, [&] { return rules_ready(h); })) return false;
  h.press_key(engine::Key::Return);
  return !active(h, "/LevelMainCanvas/PravilaGamePanel");
}

// From a dialogue (or the end of the game before) to the game of that panel taking input: the
// dialogue read to the game's rules, the rules closed, and whatever the game plays first (the
// cards' peek) over.
inline bool start_panel(engine::Harness& h, const std::string& game_panel) {
  if (!read_dialogue_until(h, [&] { return active(h, game_panel) && rules_ready(h); })) return false;
  if (!close_rules(h)) return false;
  auto* game = h.component<vetrik::GameController>(game_panel);
  return game && step_until(h, [&] { return !game->DoNot() && !vetrik::ApplicationController::DoNot(); }, 60 * 6);
}
inline bool start_game(engine::Harness& h, Game g) { return start_panel(h, panel(g)); }

// The gold logos of the end-of-level panel that have come in.
inline int logos_shown(engine::Harness& h) {
  int n = 0;
  for (const char* logo : {"GoldLogo1", "GoldLogo2", "GoldLogo3"}) {
    const engine::SceneObject* o = h.find(logo);
    n += o && o->active_in_hierarchy() && o->local_scale().x > 0.99f;
  }
  return n;
}

// --- The gas molecule ---

inline vetrik::MolekulaGazGameController& molecule(engine::Harness& h) {
  return *h.component<vetrik::MolekulaGazGameController>(panel(Game::Molecule));
}
enum class Atom { Central, Partner, Wrong };
inline Atom kind(engine::SceneObject* o) {
  const vetrik::Atom& a = o->get_component<vetrik::AtomImageController>()->Atom();
  return !a.EstPrav() ? Atom::Wrong : a.EstOsnovnoy() ? Atom::Central : Atom::Partner;
}
// The n-th atom picture (in the game's order) of that kind, or null.
inline engine::SceneObject* atom_picture(engine::Harness& h, Atom k, int n = 0) {
  for (engine::SceneObject* o : molecule(h).AtomsImages())
    if (kind(o) == k && n-- == 0) return o;
  return nullptr;
}
// A drag from a point to where the end is at each frame, following a drifting atom.
inline void drag(engine::Harness& h, engine::Vec2 from, const std::function<engine::Vec2()>& end) {
  h.pointer_down(from);
  h.step();
  h.pointer_move((from + end()) * 0.5f);
  h.step();
  h.pointer_move(end());
  h.step();
  h.pointer_up(end());
  h.step();
}
inline void drag(engine::Harness& h, engine::SceneObject* from, engine::SceneObject* to) {
  drag(h, from->world_position(), [to] { return to->world_position(); });
}
// The wrong links asked for (fewer than the two that restart), then the four right ones.
inline bool win_molecule(engine::Harness& h, int wrong_links = 0) {
  engine::SceneObject* c = atom_picture(h, Atom::Central);
  if (!c) return false;
  for (int k = 0; k < wrong_links; ++k) {
    engine::SceneObject* w = atom_picture(h, Atom::Wrong, k);
    if (!w) return false;
    drag(h, c, w);
    h.step_seconds(1);  // the red line goes away
  }
  for (int k = 0; k < 4; ++k) {
    engine::SceneObject* partner = atom_picture(h, Atom::Partner, k);
    if (!partner) return false;
    drag(h, c, partner);
  }
  return step_until(h, [&] { return !active(h, panel(Game::Molecule)); }, 300);
}

// --- The numbers ---

// The tiles from the smallest number to the largest.
inline std::vector<engine::SceneObject*> tiles_in_order(engine::Harness& h) {
  auto& game = *h.component<vetrik::ChislaGameController>(panel(Game::Numbers));
  std::vector<engine::SceneObject*> out(game.chisla_image().size());
  for (engine::SceneObject* tile : game.chisla_image())
    out.at(static_cast<std::size_t>(tile->get_component<vetrik::ChisloImageController>()->Chislo()->Index())) = tile;
  return out;
}
inline bool win_numbers(engine::Harness& h) {
  for (engine::SceneObject* tile : tiles_in_order(h)) {
    if (!h.tap(tile->path())) return false;
    h.step(20);
  }
  return step_until(h, [&] { return !active(h, panel(Game::Numbers)); });
}

// --- The memory cards ---

inline std::vector<vetrik::CardImageController*> cards(engine::Harness& h) {
  std::vector<vetrik::CardImageController*> out;
  for (engine::SceneObject* o : h.component<vetrik::MemoryGameController>(panel(Game::Memory))->image_cards())
    out.push_back(o->get_component<vetrik::CardImageController>());
  return out;
}
// Taps the card and gives it the time to turn (and, for a second card, to be judged).
inline bool turn(engine::Harness& h, vetrik::CardImageController* card, float seconds) {
  if (!card || !h.tap(card->object().path())) return false;
  h.step_seconds(seconds);
  return true;
}
// A face-down card of another picture than the one given (-1: any).
inline vetrik::CardImageController* face_down(engine::Harness& h, int other_than = -1) {
  for (vetrik::CardImageController* c : cards(h))
    if (!c->EstVybran() && c->Card().Index() != other_than) return c;
  return nullptr;
}
// Two cards of different pictures: a mistake, and both turn back.
inline bool wrong_pair(engine::Harness& h) {
  vetrik::CardImageController* first = face_down(h);
  return first && turn(h, first, 0.5f) && turn(h, face_down(h, first->Card().Index()), 2.5f);
}
inline bool win_memory(engine::Harness& h) {
  for (vetrik::CardImageController* c : cards(h)) {
    if (c->EstVybran()) continue;
    if (!turn(h, c, 0.5f)) return false;
    for (vetrik::CardImageController* mate : cards(h))
      if (mate != c && mate->Card().Index() == c->Card().Index() && !turn(h, mate, 0.6f)) return false;
  }
  return step_until(h, [&] { return !active(h, panel(Game::Memory)); });
}

// --- The word search ---

inline vetrik::PoiskSlovaGameController& word_search(engine::Harness& h) {
  return *h.component<vetrik::PoiskSlovaGameController>(panel(Game::Words));
}
inline std::vector<vetrik::LetterCell> letter_cells(engine::Harness& h) {
  std::vector<vetrik::LetterCell> out;
  for (engine::SceneObject* o : word_search(h).image_bukvy_object())
    out.push_back(o->get_component<vetrik::PoiskSlovaImageController>()->cell());
  return out;
}
// The letters the cells show, in the order the game found the cells.
inline std::string letters_shown(engine::Harness& h) {
  std::string out;
  for (engine::SceneObject* o : word_search(h).image_bukvy_object())
    out += o->child(0)->get_component<engine::Text>()->text();
  return out;
}
// Drags across the word's letters, one cell a frame, and lets go.
inline bool find_word(engine::Harness& h, const std::string& word) {
  const auto places = vetrik::word_places(letter_cells(h), engine::utf8_decode(letters_shown(h)), engine::utf8_decode(word));
  if (places.empty()) return false;
  const auto& objects = word_search(h).image_bukvy_object();
  const auto& place = places.front();
  h.pointer_down(objects[place.front()]->world_position());
  h.step();
  for (std::size_t i : place) {
    h.pointer_move(objects[i]->world_position());
    h.step();
  }
  h.pointer_up(objects[place.back()]->world_position());
  h.step(2);
  return true;
}
inline bool win_word_search(engine::Harness& h) {
  const std::vector<std::string> words = word_search(h).slova();  // a found word leaves the list
  for (const std::string& word : words)
    if (!find_word(h, word)) return false;
  return step_until(h, [&] { return !active(h, panel(Game::Words)); });
}

// --- The quiz ---

inline vetrik::ViktorinaController& quiz(engine::Harness& h) {
  return *h.component<vetrik::ViktorinaController>(panel(Game::Quiz));
}
// The slot (0 to 3) of a right or a wrong answer of the question on show, or -1.
inline int answer_slot(engine::Harness& h, bool right) {
  const auto& answers = quiz(h).tek_vopros()->Otvety();
  for (int k = 0; k < vetrik::ViktorinaController::kSlots; ++k) {
    const auto& a = answers[static_cast<std::size_t>(k)];
    if (a.EstTrue() == right && !a.Text().empty()) return k;
  }
  return -1;
}
// Answers with the keys 1 to 4 and waits for the reaction.
inline bool answer(engine::Harness& h, bool right) {
  const int k = answer_slot(h, right);
  if (k < 0) return false;
  h.press_key(static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k));
  h.step_seconds(1.5f);
  return true;
}
// The quiz with the mistakes asked for made first; every third brings the restart panel, confirmed.
inline bool play_quiz(engine::Harness& h, int mistakes = 0) {
  int made = 0;
  for (int answers = 0; active(h, panel(Game::Quiz)); ++answers) {
    if (answers >= 40) return false;
    const bool right = made >= mistakes;
    if (!answer(h, right)) return false;
    if (right) continue;
    if (++made % vetrik::ViktorinaController::kKolvoOshibok != 0) continue;
    if (!step_until(h, [&] { return active(h, "/LevelMainCanvas/RestartGamePanel"); }) || !h.tap("RestartButton"))
      return false;
    h.step();
    if (!close_rules(h)) return false;
  }
  return true;
}

// --- Level 2 ---

// Plays the game just started to a win.
inline bool win(engine::Harness& h, Game g) {
  switch (g) {
    case Game::Molecule: return win_molecule(h);
    case Game::Numbers: return win_numbers(h);
    case Game::Memory: return win_memory(h);
    case Game::Words: return win_word_search(h);
    case Game::Quiz: return play_quiz(h);
  }
  return false;
}
// Level 2, loaded and at its first sentence, up to the dialogue before the game: every game before
// it started and won.
inline bool play_up_to(engine::Harness& h, Game g) {
  for (int before = 0; before < static_cast<int>(g); ++before)
    if (!start_game(h, static_cast<Game>(before)) || !win(h, static_cast<Game>(before))) return false;
  return true;
}
// The same, on to the game taking input.
inline bool reach(engine::Harness& h, Game g) { return play_up_to(h, g) && start_game(h, g); }

}  // namespace level_play
