#pragma once
// The word search: a grid of letter cells and the words hidden in its rows and columns, against a
// 60-second clock. The player drags across neighbouring letters; on release the letters are read as
// a word, and one of the words still to find turns the selection's line green and keeps its letters
// chosen; anything else is cleared. Every word found wins; the clock running out restarts the game.
//
// The game's object is "PoiskSlovaGame"; its letter cells are the objects tagged "PoiskSlovaImage"
// below it, in the order found, which is the order of the puzzle's letters. The lines of the
// selections are its children "Line" + the number of words found before, tagged "LinePoiskSlova".
// Beside the grid a list of labels names the puzzle's words; a found word's label turns green.
//
// Keys: the arrows move a frame (_ramkaGO) over the letters; Return or Space starts a selection on the
// letter under it, the arrows then carry the selection to the neighbouring letter as a drag does
// (back onto the letter before takes the last one back), and Return or Space ends it, to be checked
// as a released drag is.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"
#include "games/common/line_drag.h"
#include "games/lines/poisk_slova_game.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;

class PoiskSlovaGameController : public GameController {
 public:
  static constexpr const char* kName = "PoiskSlovaGame";
  static constexpr const char* kLineTag = "LinePoiskSlova";
  static constexpr float kSecVsego = 60.0f;
  // The content check's proof over one puzzle (its words' places, then their placing apart) looks
  // at most this many letters and cells (GridSteps), and its proofs over one scene's puzzles
  // together at most four times as many: a real puzzle takes under a thousand, a budget spent in
  // full some 3 ms (30 ms in the debug build). A puzzle past it is reported undecided.
  static constexpr std::size_t kPuzzleSteps = 1'000'000;
  static constexpr std::size_t kSceneSteps = 4 * kPuzzleSteps;
  // The colours of a scene that names none; the panel takes the palette's. The line of a selection,
  // and of a found word, are drawn over the letters, so they let the letters show through.
  static constexpr engine::Color kLineColor = engine::Color::rgba8(0, 82, 132, 140);
  static constexpr engine::Color kZelenyLine = engine::Color::rgba8(46, 160, 67, 150);
  // A found word in the list.
  static constexpr engine::Color kZeleny = engine::Color::rgba8(46, 160, 67, 255);

  engine::Color ColorPravLine() const { return _colorPravLine; }
  engine::Color ColorPrav() const { return _colorPrav; }

  engine::LineRenderer* LineRend() const { return _line; }
  void LineRend(engine::LineRenderer* line) { _line = line; }
  bool StartPoint() const { return _startPoint; }
  void StartPoint(bool value) { _startPoint = value; }
  int CountVyd() const { return _countVyd; }
  void CountVyd(int value) { _countVyd = value; }

  // The clock's 60 seconds, then a puzzle drawn and dealt.
  void InitForStartGame() override;
  // The lines shrink away while the panel closes.
  void InitForEndGame() override;
  void InitForAfterEndGame() override;
  int sounds_used() const override { return 2; }

  // Draws the order of the puzzles and deals the first.
  void SetInterface();
  // Deals puzzle `index` of the order drawn onto the cells.
  void setPoiskSlovaGame(int index);
  // Green (or any colour but white) colours the current line; white lets the selection's letters go.
  void SetColor(engine::Color c);
  // The line of a new selection, which the cells fill with their positions.
  void createLine();

  // The puzzles in the order drawn, the words still to find, and the cells found at set-up.
  const std::vector<PoiskSlovaGame*>& random_poisk_slova_games() const { return _randomPoiskSlovaGames; }
  const std::vector<std::string>& slova() const { return _slova; }
  const std::vector<engine::SceneObject*>& image_bukvy_object() const { return _imageBukvyObject; }
  // The letter under the key frame, or nullptr while the frame is not shown.
  engine::SceneObject* letter_under_frame() const { return _focus.Focused(); }

  static void reflect(engine::TypeBuilder<PoiskSlovaGameController>& t);
  // The cells, the word labels, and puzzles whose letters fill the cells and whose words the grid
  // holds apart from one another.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The colour the word list is written in.
  void Prepare() override;
  // While the input is free: the keys, then the released selection is checked, then the words left
  // and the clock are looked at.
  void UpdateGame() override;

 private:
  // The arrows, Return and Space.
  void handle_keys();
  // The label of the puzzle's word that was just found turns green.
  void mark_found(const std::string& word);
  std::string current_line_name() const { return "Line" + std::to_string(_currLines); }

  std::vector<PoiskSlovaGame> _poiskSlovaGames;
  std::vector<engine::SceneObject*> _imageBukvyObject;
  std::vector<PoiskSlovaGame*> _randomPoiskSlovaGames;
  std::vector<std::string> _slova;
  engine::LineRenderer* _line = nullptr;
  LineDrag _drag{_line};
  int _currLines = 0;
  bool _startPoint = false;
  bool _endPoint = false;
  int _countVyd = 0;
  // The word list beside the grid: label k names word k of the puzzle on show.
  std::vector<engine::SceneObject*> _slovaGO;
  std::vector<bool> _slovaNaideny;
  engine::Color _slovaColor;
  engine::Color _colorLine = kLineColor;
  engine::Color _colorPravLine = kZelenyLine;
  engine::Color _colorPrav = kZeleny;
  engine::SceneObject* _ramkaGO = nullptr;
  KeyFocus _focus;
};

}  // namespace vetrik
