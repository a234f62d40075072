#pragma once
// The picture puzzle against the clock: one of the authors' pictures, chosen at random, is cut at run
// time into a grid of _countRow x _countCell pieces (PuzzleImageController, tagged "PuzzleImage"),
// which wait, shuffled, in a vertical scroll list ("PuzzlePanel", its content "ScrollPanel") beside
// the empty frame ("PuzzleImage", the picture's size). The child drags each piece onto its place,
// where it snaps; "FullImageButton" shows the whole picture ("FullImagePanel"). Every piece on its
// place wins; the 180 seconds running out restarts. Mistakes are not counted.
//
// A piece is a region of the one picture, drawn from the picture's raster at the size it is shown:
// cutting copies no pixels, and the pieces are as sharp as the picture at every window size.
//
// The list: the pieces still in it are stacked in the shuffled order, the first lowest, 70 units
// apart and from both ends, centred across the content, which is sized to them and kept inside the
// view (ScrollButton scrolls it: the two buttons and the Up and Down keys).
//
// Keys: the arrows move a frame (_ramkaGO) over the pieces in the list (the list follows it), the
// loose pieces and the full-picture button; Return or Space takes the piece under it, the arrows
// then carry it from place to place in the frame (or onto the list, to put it back), and Return or
// Space drops it there. Return or Space on the button shows the picture and closes it again.
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "games/common/game_controller.h"
#include "games/common/key_focus.h"

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace vetrik {

class PuzzleImageController;

class PuzzleGameController : public GameController {
 public:
  static constexpr const char* kName = "PuzzleGamePanel";
  static constexpr const char* kPuzzlePanel = "PuzzlePanel";
  static constexpr const char* kScrollPanel = "ScrollPanel";
  static constexpr const char* kPuzzleImage = "PuzzleImage";
  static constexpr const char* kFullImagePanel = "FullImagePanel";
  static constexpr const char* kFullImageButton = "FullImageButton";
  static constexpr const char* kPlaceTag = "PuzzlePlace";
  // The child of a piece that outlines it until it is on its place.
  static constexpr const char* kKontur = "Kontur";
  static constexpr float kSecVsego = 180;
  // The gap between the pieces of the list, and at both of its ends.
  static constexpr float kGap = 70;
  // A piece wider than this stands in the list as if shrunk to it.
  static constexpr float kMaxListWidth = 380;
  // From the last piece placed to the end of the game.
  static constexpr float kPauseWin = 0.5f;
  // The key frame's margin around what it shows.
  static constexpr float kRamkaMargin = 20;

  // The clock of 180 seconds, then the parts found, the picture chosen and cut, the list laid out.
  void InitForStartGame() override;
  using GameController::WaitForAnimation;
  // The win: the input held at once, half a second, then the end.
  engine::Routine WaitForAnimation() override;
  // The full picture and its button put away.
  void InitForEndGame() override;
  int sounds_used() const override { return 2; }

  // Chooses a picture, cuts it into the grid, row by row from the bottom left, and shuffles the
  // pieces into the list's order.
  void SetInterface();
  // One piece: the region (x, y, w, h) of the picture, in its pixels from the bottom left.
  void CreateImage(const engine::AssetRef<engine::Sprite>& texture, float x, float y, float w, float h, int index);
  // The pieces and places of an earlier game, destroyed.
  void DelScreens();
  // The list shown and laid out when a picture was chosen, hidden otherwise.
  void SetSettingsCanvasOpisanie();
  // The list laid out: its content sized to the pieces in it and each piece at its slot.
  void setScreenSettings();
  // The content kept inside the view: no empty space above its top or below its bottom.
  void setPosScrollPanel();

  int EndGameCount() const { return _endGame; }
  void EndGameCount(int value) { _endGame = value; }
  engine::SceneObject* FullImagePanel() const { return _fullImagePanel; }
  engine::SceneObject* FullImageButton() const { return _fullImageButton; }
  const std::vector<engine::SceneObject*>& PuzzleSpites() const { return _puzzleSpites; }
  // The pieces in the list's order (the first lowest).
  const std::vector<engine::SceneObject*>& RandomPuzzleSprites() const { return _randomPuzzleSprites; }
  const engine::AssetRef<engine::Sprite>& PuzzleImage() const { return _puzzleImage; }
  engine::SceneObject* PuzzleImageObject() const { return _puzzleImageObject; }
  engine::SceneObject* PuzzlePanel() const { return _puzzlePanel; }
  engine::SceneObject* PuzzleScrollPanel() const { return _puzzleScrollPanel; }
  engine::SceneObject* Ramka() const { return _ramkaGO; }
  float HeightScroll() const { return _heightScroll; }
  int CountRow() const { return _countRow; }
  int CountCell() const { return _countCell; }
  // The places of the pieces in the frame (empty objects at their centres, of their size), by index.
  const std::vector<engine::SceneObject*>& places() const { return _places; }

  bool FullImageShown() const;
  // The piece the keys carry, or nullptr.
  PuzzleImageController* KeyPiece() const { return _keyPiece; }
  // What the key frame is on, or nullptr while it is hidden.
  engine::SceneObject* focused() const { return _focus.Focused(); }
  // A piece went into or out of the list, or onto its place: the key frame's items change.
  void PiecesChanged() { _focusStale = true; }

  // A piece's height in the list: its picture's, shrunk with its width by a hundredth at a time
  // while the width is above 380.
  static float list_height(const engine::Sprite& sprite);

  static void reflect(engine::TypeBuilder<PuzzleGameController>& t);
  // The parts the code finds, the grid, the pictures against the frame, and that everything a child
  // must reach can be reached.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // The win once every piece is on its place, the end when the time is up, then the keys.
  void UpdateGame() override;

 private:
  void find_parts();
  void shuffle();
  // Whether the piece in the list is wholly in the list's view.
  bool in_view(const engine::SceneObject& piece) const;
  // Scrolls the list to show the piece in it whole.
  void show_in_list(const engine::SceneObject& piece);

  void handle_keys(const engine::Input& input);
  void choose_with_keys(engine::SceneObject* on);
  void carry_with_keys(engine::SceneObject* on);
  void take_with_keys(PuzzleImageController& piece);
  void drop_with_keys(engine::SceneObject& on);
  // A pointer press while the keys carry a piece: it goes back where the keys took it from.
  void cancel_key_piece();
  // The topmost piece in view in the list, else the first loose one, else the full-picture button.
  engine::SceneObject* first_to_choose() const;

  std::vector<engine::AssetRef<engine::Sprite>> _puzzleImages;
  int _countRow = 1;
  int _countCell = 1;
  engine::SceneObject* _puzzleImageObject = nullptr;
  engine::SceneObject* _puzzlePanel = nullptr;
  engine::SceneObject* _fullImagePanel = nullptr;
  engine::SceneObject* _fullImageButton = nullptr;
  std::vector<engine::SceneObject*> _puzzleSpites;
  std::vector<engine::SceneObject*> _randomPuzzleSprites;
  engine::SceneObject* _puzzleScrollPanel = nullptr;
  int _endGame = 0;
  float _heightScroll = 0;
  bool _prinuditScrollPos = true;
  engine::AssetRef<engine::Sprite> _puzzleImage;
  engine::SceneObject* _ramkaGO = nullptr;
  // Drawn over each piece while it is loose, so that it stands out from the board and the others.
  engine::AssetRef<engine::Sprite> _spriteKontur;

  std::vector<engine::SceneObject*> _places;
  bool _estWin = false;
  KeyFocus _focus;
  bool _focusStale = true;
  PuzzleImageController* _keyPiece = nullptr;
  bool _keyFromList = false;
  engine::Vec2 _keyHome{};
  std::vector<engine::SceneObject*> _focusItems;
};

}  // namespace vetrik
