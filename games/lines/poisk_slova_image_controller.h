#pragma once
// A letter cell of the word search, tagged "PoiskSlovaImage": a UI image, a text label among its
// children, a UI rect and a collider. The cells handle the drag themselves and share the selection
// through static fields: a press on a free letter starts it, dragging onto a neighbour of the last
// letter adds that letter (onto the one before it takes the last letter back), and the release leaves
// it for the game to check. Every cell runs the same step each frame; the first to act on the shared
// selection changes it for the cells after it. The game's keys make the same moves (press, extend,
// end_selection) on the cell under its frame.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "games/lines/bukva.h"
#include "games/lines/letter_grid.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class PoiskSlovaGameController;

class PoiskSlovaImageController : public engine::Component {
 public:
  static constexpr const char* kTag = "PoiskSlovaImage";
  // The cell of a free letter, and of a chosen or found one.
  static constexpr engine::Color kBely{1, 1, 1, 1};
  static constexpr engine::Color kSiniy = engine::Color::rgba8(130, 196, 250);

  const vetrik::Bukva& Bukva() const { return _bukva; }
  void Bukva(vetrik::Bukva value) { _bukva = value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  engine::Collider* PredColLider() const { return _predColLider; }
  void PredColLider(engine::Collider* value) { _predColLider = value; }
  static const std::vector<engine::SceneObject*>& Slovo() { return _slovo; }
  static void Slovo(std::vector<engine::SceneObject*> value) { _slovo = std::move(value); }
  static bool Proverka() { return _proverka; }
  static void Proverka(bool value) { _proverka = value; }

  // Forgets the shared selection, whitens the cell and shows its letter.
  void initializeImage();
  // The cell's image in one of the two colours.
  void SetColor(engine::Color color);
  // Where the cell stands and how large it is, in world units.
  LetterCell cell() const;

  // A selection starts at this letter unless it is chosen or a selection is open; whether it did.
  bool press();
  // This letter joins the open selection after its last letter, if it is a free neighbour of it, or
  // the last letter is taken back, if this is the one before it; whether either happened.
  bool extend();
  // The last letter of the open selection, or nullptr when none is open.
  static PoiskSlovaImageController* Last();
  // The open selection is left for the game to check; whether one was open.
  static bool end_selection();

  void start() override;
  void update() override;

  static void reflect(engine::TypeBuilder<PoiskSlovaImageController>& t);
  // Every cell's image, label, rect and collider, and the game "PoiskSlovaGame" the cells find.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  // This cell joins the selection after the last cell, or the last cell is taken back; false when
  // the cell is chosen already.
  bool SetVybran();
  // The selection starts at this cell.
  void start_selection();

  vetrik::Bukva _bukva;
  bool _estVybran = false;
  static inline engine::Collider* _targetCollider = nullptr;
  engine::Collider* _predColLider = nullptr;
  static inline std::vector<engine::SceneObject*> _slovo;
  static inline bool _proverka = false;
  PoiskSlovaGameController* _poiskSlovaGameCtrl = nullptr;
  engine::Collider* _collider = nullptr;
};

}  // namespace vetrik
