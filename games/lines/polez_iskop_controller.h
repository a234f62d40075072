#pragma once
// The minerals game: a column of pictures of mineral resources and a column of their names, dealt
// in random order. The player draws a straight line with the pointer from a picture to a caption or
// from a caption to a picture. A line between a picture and its own name turns green and stays; a
// line between a picture and another name turns red, counts a mistake and goes away after a second.
// Two mistakes are allowed; the game is won when every picture is linked to its name.
//
// A picture slot has a UI rect, an Index and a child "Image" with an Image; a caption slot has a UI
// rect and an Index and a TextJustified, each on itself or on a child. Link lines are made as
// children of this object (see LinkGameController); they run between the facing edges of the slots,
// 10 units inside each.
//
// Without a pointer: the arrow keys move a focus frame (_focusGO) over the slots, Up and Down in a
// column and Left and Right between the columns; Return or Space starts a line on the slot in focus
// and, pressed again on a slot of the other column, ends it there, as a press and a release would.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/key_focus.h"
#include "games/lines/link_game_controller.h"
#include "games/lines/polez_iskop.h"

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace vetrik {

class Index;

class PolezIskopController : public LinkGameController {
 public:
  static constexpr int kKolvoOshibok = 2;
  static constexpr float kWrongLinkTime = 1.0f;
  // How far inside a slot's edge a line ends.
  static constexpr float kEdgeInset = 10;
  static constexpr const char* kImage = "Image";

  // Two mistakes allowed, then the records dealt onto the slots.
  void InitForStartGame() override;
  // The focus frame goes with the board.
  void InitForEndGame() override;

  // Deals a random record onto a random free picture slot and its name onto a random free caption,
  // with the same pair number, until every picture slot has one (or the records or captions run out).
  void SetInterface();

  // How many pairs the deal made: the right links that win.
  int KolvoPar() const { return _kolvoPar; }
  const std::vector<engine::SceneObject*>& PolezIskopImages() const { return _polezIskopImages; }
  const std::vector<engine::SceneObject*>& PolezIskopTextes() const { return _polezIskopTextes; }
  // A slot's pair marker: on the slot or, for a caption, on one of its children.
  static Index* SlotIndex(engine::SceneObject& slot);

  static void reflect(engine::TypeBuilder<PolezIskopController>& t);
  // The slots and their parts, and records that deal one name for each picture.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  int LinksToWin() const override { return _kolvoPar; }
  float WrongLinkTime() const override { return kWrongLinkTime; }
  void CancelLine() override;
  // The first slot not yet linked whose rect holds the point strictly inside, or nullptr.
  static engine::SceneObject* SlotAt(const std::vector<engine::SceneObject*>& slots, engine::Vec2 world);
  // Half the slot's width in the world.
  static float HalfWidth(const engine::SceneObject& slot);
  // The x of the slot's edge that faces the other column, 10 units inside.
  static float FacingEdge(const engine::SceneObject& slot, bool right_edge);
  void Press(engine::Vec2 world) override;
  void Release(engine::Vec2 world) override;
  // The arrow keys and Return or Space; false when no key of the game was pressed.
  bool Keys(const engine::Input& input) override;

  std::vector<engine::SceneObject*> _polezIskopImages;
  std::vector<engine::SceneObject*> _polezIskopTextes;
  std::vector<PolezIskop> _polezIskopList;
  int _firstObject = 0;
  engine::Vec2 _position1;
  engine::Vec2 _position2;
  float _sizeText = 0;
  int _indexVybran = 0;
  int _kolvoPar = 0;
  engine::SceneObject* _focusGO = nullptr;
  KeyFocus _focus;
  // Scratch of the deal, kept to deal again without allocating.
  std::vector<int> _free;
};

}  // namespace vetrik
