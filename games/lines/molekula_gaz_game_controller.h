#pragma once
// The gas-molecule game: atom pictures drift over a background; the player draws straight link
// lines with the pointer between the central atom and a partner atom (either way round). A link
// of two right atoms stays and follows them; a link with a wrong atom turns red, counts a mistake
// and goes away. Two mistakes are allowed; four right links win.
//
// Every atom picture is an object tagged "AtomImage" with a SpriteRenderer, a trigger
// CircleCollider, an AtomImageController and a child "Text" whose label shows the atom's letter.
// Link lines are made as children of this object (see LinkGameController).
//
// Without a pointer: the arrow keys move a frame (_ramkaGO) over the atoms, following its atom as it
// drifts; Return or Space on one atom starts a line there, its free end on the atom in the frame, and
// pressed again ends it on that atom, as a press and a release would.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/key_focus.h"
#include "games/lines/atom.h"
#include "games/lines/link_game_controller.h"

namespace engine {
class Input;
class SceneObject;
}  // namespace engine

namespace vetrik {

class AtomImageController;

class MolekulaGazGameController : public LinkGameController {
 public:
  static constexpr int kKolvoOshibok = 2;
  static constexpr int kPartnerPictures = 4;
  // Pictures taken by the right atoms of one central and one partner record.
  static constexpr int kRightPictures = 1 + kPartnerPictures;
  static constexpr float kWrongLinkTime = 0.9f;
  static constexpr const char* kTagAtomImage = "AtomImage";
  static constexpr const char* kLetter = "Text";

  // Two mistakes allowed, then the atoms dealt onto the pictures.
  void InitForStartGame() override;
  // The frame goes with the board.
  void InitForEndGame() override;

  // Deals the central atom onto one random picture, the partner onto four, and wrong atoms onto
  // the rest.
  void SetInterface();

  const std::vector<engine::SceneObject*>& AtomsImages() const { return _atomsImages; }
  // The atom under the key frame, or nullptr while the frame is not shown.
  engine::SceneObject* AtomUnderFrame() const { return _focus.Focused(); }

  static void reflect(engine::TypeBuilder<MolekulaGazGameController>& t);
  // The atom pictures and their parts, and atoms the game can deal and win with.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  int LinksToWin() const override { return _countEndGame; }
  float WrongLinkTime() const override { return kWrongLinkTime; }
  // The frame keeps to its drifting atom while a reaction holds the keys.
  void UpdateGame() override;
  // The arrow keys and Return or Space; false when no key of the game was pressed.
  bool Keys(const engine::Input& input) override;
  void Press(engine::Vec2 world) override;
  void Release(engine::Vec2 world) override;
  // A line starts on an atom not yet linked, or on the central one; `end` is its free end.
  void PressOn(engine::SceneObject* picture, engine::Vec2 end);
  // The line ends on a partner of the atom it started on.
  void ReleaseOn(engine::SceneObject* picture);
  // The atom picture under the pointer, or nullptr.
  engine::SceneObject* AtomAt(engine::Vec2 world) const;
  void PlaceAtom(int picture, vetrik::Atom& atom);

  std::vector<vetrik::Atom> _atoms;
  std::vector<engine::SceneObject*> _atomsImages;
  std::vector<vetrik::Atom*> _randomAtoms;
  int _countEndGame = 4;
  engine::SceneObject* _ramkaGO = nullptr;
  KeyFocus _focus;
};

}  // namespace vetrik
