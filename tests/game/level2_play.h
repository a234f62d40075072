#pragma once
// Level 2 played as a child plays it, through the headless harness: each of its games won by its own
// moves (the gas molecule, the numbers, the memory cards, the words and the quiz, quiz_play.h), so
// that a test or a benchmark of any of them opens the level at that game (reach) or, for the level as
// a whole, comes to it through the games before it (reach_through).
// Each step says whether it worked; it never fails a test by itself, so benchmarks use it too.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/scene_numbers.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/panel_play.h"
#include "game/quiz_play.h"
#include "games/choice/chisla_game_controller.h"
#include "games/choice/chislo.h"
#include "games/choice/chislo_image_controller.h"
#include "games/lines/atom_image_controller.h"
#include "games/lines/letter_grid.h"
#include "games/lines/molekula_gaz_game_controller.h"
#include "games/lines/poisk_slova_game_controller.h"
#include "games/lines/poisk_slova_image_controller.h"
#include "games/pairs/card_image_controller.h"
#include "games/pairs/memory_game_controller.h"
#include "platform/headless/harness.h"

namespace level2_play {

inline constexpr int kLevel2 = vetrik::scenes::kFirstLevel + 1;

// Level 2's games in the order the level plays them, each by its panel.
enum class Game { Molecule, Numbers, Memory, Words, Quiz };
inline constexpr const char* kGamePanels[] = {"/MolekulaGazGame", "/ChislaGame", "/MemoryGame", "/PoiskSlovaGame",
                                              quiz_play::kGame};
inline const char* panel(Game g) { return kGamePanels[static_cast<int>(g)]; }

// From a dialogue (or the end of the game before, or the level opened at the game) to the game
// taking input.
inline bool start_game(engine::Harness& h, Game g) { return panel_play::start_panel(h, panel(g)); }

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
// The wrong links asked for (fewer than the two that restart), then the four right ones.
inline bool win_molecule(engine::Harness& h, int wrong_links = 0) {
  engine::SceneObject* c = atom_picture(h, Atom::Central);
  if (!c) return false;
  for (int k = 0; k < wrong_links; ++k) {
    engine::SceneObject* w = atom_picture(h, Atom::Wrong, k);
    if (!w) return false;
    panel_play::drag(h, c, w);
    h.step_seconds(1);  // the red line goes away
  }
  for (int k = 0; k < 4; ++k) {
    engine::SceneObject* partner = atom_picture(h, Atom::Partner, k);
    if (!partner) return false;
    panel_play::drag(h, c, partner);
  }
  return panel_play::step_until(h, [&] { return !panel_play::active(h, panel(Game::Molecule)); }, 300);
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
  return panel_play::step_until(h, [&] { return !panel_play::active(h, panel(Game::Numbers)); });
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
  return panel_play::step_until(h, [&] { return !panel_play::active(h, panel(Game::Memory)); });
}

// --- The word search ---

inline vetrik::PoiskSlovaGameController& words(engine::Harness& h) {
  return *h.component<vetrik::PoiskSlovaGameController>(panel(Game::Words));
}
inline std::vector<vetrik::LetterCell> letter_cells(engine::Harness& h) {
  std::vector<vetrik::LetterCell> out;
  for (engine::SceneObject* o : words(h).image_bukvy_object())
    out.push_back(o->get_component<vetrik::PoiskSlovaImageController>()->cell());
  return out;
}
// The letters the cells show, in the order the game found the cells.
inline std::string letters_shown(engine::Harness& h) {
  std::string out;
  for (engine::SceneObject* o : words(h).image_bukvy_object())
    out += o->child(0)->get_component<engine::Text>()->text();
  return out;
}
// Drags across the word's letters, one cell a frame, and lets go.
inline bool find_word(engine::Harness& h, const std::string& word) {
  const auto places = vetrik::word_places(letter_cells(h), engine::utf8_decode(letters_shown(h)), engine::utf8_decode(word));
  if (places.empty()) return false;
  const auto& objects = words(h).image_bukvy_object();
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
inline bool win_words(engine::Harness& h) {
  const std::vector<std::string> list = words(h).slova();  // a found word leaves the list
  for (const std::string& word : list)
    if (!find_word(h, word)) return false;
  return panel_play::step_until(h, [&] { return !panel_play::active(h, panel(Game::Words)); });
}

// --- Level 2 ---

// Plays the game just started to a win.
inline bool win(engine::Harness& h, Game g) {
  switch (g) {
    case Game::Molecule: return win_molecule(h);
    case Game::Numbers: return win_numbers(h);
    case Game::Memory: return win_memory(h);
    case Game::Words: return win_words(h);
    case Game::Quiz: return quiz_play::win(h);
  }
  return false;
}

// Level 2 loaded and opened at the game's panel, as if the games before it had been won, on to the
// game taking input.
inline bool reach(engine::Harness& h, Game g) { return panel_play::open_at(h, kLevel2, panel(g)) && start_game(h, g); }

// Level 2, loaded and at its first sentence, up to the dialogue before the game: every game before
// it started and won, as a child comes to it.
inline bool play_up_to(engine::Harness& h, Game g) {
  for (int before = 0; before < static_cast<int>(g); ++before)
    if (!start_game(h, static_cast<Game>(before)) || !win(h, static_cast<Game>(before))) return false;
  return true;
}
// The same, on to the game taking input.
inline bool reach_through(engine::Harness& h, Game g) { return play_up_to(h, g) && start_game(h, g); }

}  // namespace level2_play
