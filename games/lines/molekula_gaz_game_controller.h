#pragma once
// The gas-molecule game: atom pictures drift over a background; the player draws straight link
// lines with the pointer between the central atom and a partner atom (either way round). A link
// of two right atoms stays and follows them; a link with a wrong atom turns red, counts a mistake
// and goes away. Two mistakes are allowed; four right links win.
//
// Every atom picture is an object tagged "AtomImage" with a SpriteRenderer, a trigger
// CircleCollider, an AtomImageController and a child "Text" whose label shows the atom's letter.
// Link lines are made as children of this object, named "Line" + the number of right links so far,
// tagged "LinePolezIskop".
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/lines/link_game_controller.h"
#include "games/lines/atom.h"

namespace engine {
class LineRenderer;
class SceneObject;
}  // namespace engine

namespace vetrik {

class AtomImageController;
class ContractReport;

class MolekulaGazGameController : public LinkGameController {
 public:
  static constexpr int kKolvoOshibok = 2;
  static constexpr int kPartnerPictures = 4;
  // Pictures taken by the right atoms of one central and one partner record.
  static constexpr int kRightPictures = 1 + kPartnerPictures;
  static constexpr float kWrongLinkTime = 0.9f;
  static constexpr const char* kTagAtomImage = "AtomImage";
  static constexpr const char* kTagLine = "LinePolezIskop";
  static constexpr const char* kLetter = "Text";

  // Two mistakes allowed, then the atoms dealt onto the pictures.
  void InitForStartGame() override;
  // The base step, then the pointer's drawing.
  void update() override;
  // Every line shrinks away while the end sequence runs.
  void InitForEndGame() override;
  // The lines are gone before the game can start again.
  void InitForAfterEndGame() override;
  int sounds_used() const override { return 2; }

  // Deals the central atom onto one random picture, the partner onto four, and wrong atoms onto
  // the rest.
  void SetInterface();

  const std::vector<engine::SceneObject*>& AtomsImages() const { return _atomsImages; }

  static void reflect(engine::TypeBuilder<MolekulaGazGameController>& t);
  // The atom pictures and their parts, and atoms the game can deal and win with.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  int LinksToWin() const override { return _countEndGame; }
  float WrongLinkTime() const override { return kWrongLinkTime; }
  void createLine();
  // The atom picture under the pointer, or nullptr.
  engine::SceneObject* AtomAt(engine::Vec2 world) const;
  void PlaceAtom(int picture, vetrik::Atom& atom);
  void DestroyLine();
  engine::Vec2 PointerWorld() const;

  std::vector<vetrik::Atom> _atoms;
  std::vector<engine::SceneObject*> _atomsImages;
  std::vector<vetrik::Atom*> _randomAtoms;
  engine::LineRenderer* _line = nullptr;
  engine::Vec2 _mousePos;
  bool _startPoint = false;
  bool _endPoint = false;
  engine::SceneObject* _firstGameObject = nullptr;
  int _countEndGame = 4;
};

}  // namespace vetrik
