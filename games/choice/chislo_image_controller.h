#pragma once
// One tile of the numbers game: a press and a release on the same tile is a tap, which the tile
// judges against the rank due next and hands to the game; Return on the tile (choose) is a tap made
// at once. A found tile no longer reacts.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "games/common/tap.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class ChislaGameController;
class Chislo;
class ContractReport;

class ChisloImageController : public engine::Component {
 public:
  static constexpr const char* kGame = "ChislaGame";

  // The number on this tile; none on a tile the list had no number for, which stays silent.
  vetrik::Chislo* Chislo() const { return _chislo; }
  void Chislo(vetrik::Chislo* value) { _chislo = value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  engine::SceneObject* Target() const { return _target; }
  void Target(engine::SceneObject* value) { _target = value; }
  // The rank to be tapped next, one for all tiles.
  static int TargetIndex() { return _targetIndex; }
  static void TargetIndex(int value) { _targetIndex = value; }

  void start() override;
  // The press and the release on this tile.
  void update() override;
  // A tap on this tile made at once: its press heard and the tile judged.
  void choose();

  static void reflect(engine::TypeBuilder<ChisloImageController>& t);
  // The game the tile reports to, found by name, and the tag that makes it dealt.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  // The tile against the rank due next, handed to the game.
  void judge();

  vetrik::Chislo* _chislo = nullptr;
  bool _estVybran = false;
  engine::SceneObject* _target = nullptr;
  Tap _tap;
  static inline int _targetIndex = 0;
  ChislaGameController* _chislaGameCtrl = nullptr;
};

}  // namespace vetrik
