#pragma once
// One snow heap of the find-Vetrik game (tagged "SnegImage"): a picture with a 2D box collider and
// an animation player with the clips "SnegStartAnim" (the heap appears), "SnegAnim" (the idle
// wobble of a heap someone hides under) and "SnegEndAnim" (the snow blows away). It reads the
// pointer itself: a press and a release both on this heap is a tap, handed to the game.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "games/common/tap.h"
#include "games/find/sneg.h"

namespace engine {
class Collider;
}  // namespace engine

namespace vetrik {

class NaitiVetrikaGameController;

class SnegImageController : public engine::Component {
 public:
  static constexpr const char* kTag = "SnegImage";
  static constexpr const char* kClipStart = "SnegStartAnim";
  static constexpr const char* kClipIdle = "SnegAnim";
  static constexpr const char* kClipEnd = "SnegEndAnim";

  // What lies under this heap in this run: the heap's own empty record until the layout gives it
  // one of the game's.
  vetrik::Sneg& Sneg() const { return *_sneg; }
  void Sneg(vetrik::Sneg& sneg) { _sneg = &sneg; }
  void ResetSneg() { _sneg = &_ownSneg; }
  // The heap has been opened.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  // Set in the scene only: the closing blows this heap away even when it was opened.
  bool EstPrav() const { return _estPrav; }

  void start() override;
  void update() override;

  void play(const char* clip);
  // The heap rises for a new round, its snow back.
  void rise();
  // Stops the idle wobble and leaves the heap as it stands at the wobble's start.
  void settle();
  // The snow blows away, once a round: snow already gone is not brought back to blow away again.
  void blow_away();

  static void reflect(engine::TypeBuilder<SnegImageController>& t);

 private:
  vetrik::Sneg _ownSneg;
  vetrik::Sneg* _sneg = &_ownSneg;
  bool _estVybran = false;
  bool _estPrav = false;
  bool _snowGone = false;
  // This heap's collider while a press on it is held.
  const engine::Collider* _targetCollider = nullptr;
  Tap _tap{_targetCollider};
  NaitiVetrikaGameController* _naitiVetrikaGameCtrl = nullptr;
};

}  // namespace vetrik
