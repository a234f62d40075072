#pragma once
// The find-the-differences game: two pictures side by side, and the player taps the places where
// they differ. Each difference has an invisible mark on either picture (OtlichieImageController,
// tagged "OtlichieLeft" or "OtlichieRight", the two of a difference with one Index); tapping either
// mark of a difference not found yet shows both. Every tap inside either picture counts against
// eight taps, hit or miss; all differences found wins, the eighth tap without that restarts.
//
// The tap test compares world positions with the pictures' UI rects: the scene keeps the pictures
// unscaled, so that UI units are world units.
//
// Keys: the arrows show a cursor (the frame _ramkaGO) on the left picture and move it a step at a
// time; Return taps where it stands, as the pointer would.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class OtlichieImageController;

class NaitiOtlichiiaGameController : public GameController {
 public:
  static constexpr const char* kName = "NaitiOtlichiiaGame";
  static constexpr int kKolvoNagatii = 8;

  using GameController::WaitForAnimation;

  // Eight taps, counted on the panel titled "Нажатия:", whatever the scene holds; every mark hidden.
  void InitForStartGame() override;
  static constexpr float kShagRamki = 40.0f;

  // Records the difference of mark o as found, on both pictures, once.
  void Vybor(OtlichieImageController& o);
  // After each counted tap: the tap counted, a second's pause, then the win, the restart or the
  // next tap.
  engine::Routine WaitForAnimation() override;

  int CountPrav() const { return _countPrav; }
  // The key cursor, or nullptr while it is not shown.
  engine::SceneObject* Ramka() const;
  const std::vector<engine::SceneObject*>& OtlichiiaLeft() const { return _otlichiiaLeft; }
  const std::vector<engine::SceneObject*>& OtlichiiaRight() const { return _otlichiiaRight; }
  engine::SceneObject* OtlichiiaLeftGO() const { return _otlichiiaLeftGO; }
  engine::SceneObject* OtlichiiaRightGO() const { return _otlichiiaRightGO; }

  // Where the key cursor can stand on one axis of the left picture (its middle c and half size), within
  // a..b: from the middle in steps of kShagRamki, held kShagRamki / 2 inside the picture's edges, and
  // stepping on from where an edge held it. At most `limit` of them, nearest the middle of a..b first.
  static std::vector<float> CursorStops(float c, float half, float a, float b, std::size_t limit);

  static void reflect(engine::TypeBuilder<NaitiOtlichiiaGameController>& t);
  // The two pictures (set, of one size, each with its picture: the left and the right one the
  // pictures tool drew from one drawing) and the marks: each with its component, image and collider,
  // reachable by a tap (a collider with a size, inside its picture, covering no other mark), its
  // number once on each side and at the same place on both, a box collider covering its rect, over
  // one of the drawing's differences and covering all of it, every difference under a mark, and a
  // place of it the key cursor reaches; no more differences than taps, and the task's number theirs.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 protected:
  // A tap inside a picture, by the pointer or by Return on the cursor.
  void UpdateGame() override;

 private:
  void SetInterface();
  bool ProverkaNagatiia(engine::Vec2 p);
  void Nagatie(engine::Vec2 p);
  void handle_keys();
  void mark_found(std::vector<engine::SceneObject*>& marks, int index);

  engine::SceneObject* _otlichiiaLeftGO = nullptr;
  engine::SceneObject* _otlichiiaRightGO = nullptr;
  std::vector<engine::SceneObject*> _otlichiiaLeft;
  std::vector<engine::SceneObject*> _otlichiiaRight;
  int _countPrav = 0;
  engine::SceneObject* _ramkaGO = nullptr;
};

}  // namespace vetrik
