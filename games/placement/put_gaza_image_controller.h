#pragma once
// A tile of the gas path: a UI image with a 2D collider, listed in the game's _putGazaImagesGOList,
// with the children "Picture" (the Image of its record's picture), "Caption" (the Text of its
// caption) and "NePrav" (a red plate with an Animation holding "NePravOtvet", flashed when a full
// board is wrong and the tile is off its own place). It reads the pointer itself: a press on it
// picks it up, the held pointer carries it, and on the release it lands on the first free place
// holding its centre or flies home. The game carries it with the keys through TakeUp, CarryOver
// and PutDownOn; it lands the same way.
//
// Landing on its own place counts it in the game's _endGame once; every landing and every move
// away may complete the board, which the game then checks.
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "games/common/drag_drop.h"
#include "games/placement/put_gaza_image.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace vetrik {

class PutGazaGameController;

class PutGazaImageController : public engine::Component {
 public:
  static constexpr const char* kPicture = "Picture";
  static constexpr const char* kCaption = "Caption";
  static constexpr const char* kNePrav = "NePrav";
  static constexpr const char* kClipNePrav = "NePravOtvet";
  // Shown over its place while the keys carry it: a little up, as if held.
  static constexpr float kKeyLift = 18.0f;

  // The record shown, or nullptr before the deal gives it one.
  vetrik::PutGazaImage* PutGazaImage() const { return _putGazaImage; }
  const std::vector<engine::SceneObject*>& PutGazaPlacesGOList() const { return _putGazaPlacesGOList; }
  void PutGazaPlacesGOList(const std::vector<engine::SceneObject*>& places) { _putGazaPlacesGOList = places; }
  engine::SceneObject* PutGazaPlaceGO() const { return _putGazaPlaceGO; }
  // On a place; on its own place (counted in the game's _endGame).
  bool EstVybran() const { return _estVybran; }
  bool EstPrav() const { return _estPrav; }
  static int KolvoPrav() { return _kolvoPrav; }
  // Carried, by the pointer or by the keys; by the keys.
  bool Carried() const { return _drag.Carried(); }
  bool CarriedByKeys() const { return _drag.ByKeys(); }
  // The place it was last taken from, or nullptr when it came from home.
  engine::SceneObject* FromPlace() const { return _fromPlace; }
  engine::Vec2 HomePosition() const { return _drag.HomeAt(object()); }

  void start() override;
  void update() override;

  // Home, on no place and showing no record.
  void InitialPosition();
  // The deal: the record's picture and caption on the tile (nothing for none), its plate plain.
  void Show(vetrik::PutGazaImage* record);
  // The plate's colour: plain, or the win's.
  void Tint(engine::Color color);
  // The wrong board's flash.
  void FlashNePrav();

  // The keys: taken up from where it lies (false when it cannot be: no record, or carried already);
  // shown over a place; put down on a place, landing as a drop does.
  bool TakeUp();
  void CarryOver(const engine::SceneObject& place);
  void PutDownOn(const engine::SceneObject& place);

  static void reflect(engine::TypeBuilder<PutGazaImageController>& t);

 private:
  void pick_up();
  void land();
  void came_home();
  bool on_own_place() const;

  vetrik::PutGazaImage* _putGazaImage = nullptr;
  std::vector<engine::SceneObject*> _putGazaPlacesGOList;
  bool _estVybran = false;
  bool _estPrav = false;
  engine::SceneObject* _putGazaPlaceGO = nullptr;
  engine::SceneObject* _fromPlace = nullptr;
  // Taken from where it lay and not yet landed or home: its place already given up.
  bool _lifted = false;
  const engine::Collider* _targetCollider = nullptr;
  DragDrop _drag{_targetCollider};
  PutGazaGameController* _putGazaGameCtrl = nullptr;

  static inline int _kolvoPrav = 0;
};

}  // namespace vetrik
