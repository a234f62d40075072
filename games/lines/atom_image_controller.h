#pragma once
// An atom picture of the gas-molecule game. It drifts over the background picture in straight legs
// at 200 units per second, each leg to a random point near one of the background's four sides, and
// two atoms that touch push each other off. Positions are local to the atoms' parent, whose origin
// is the background's centre; the background's texture size, less its frame and the ball's radius,
// bounds the wandering.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "games/lines/atom.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace vetrik {

class AtomImageController : public engine::Component {
 public:
  engine::SceneObject* BackImage() const { return _backImage; }
  float Counter() const { return _counter; }
  void Counter(float value) { _counter = value; }
  engine::Vec2 Origin() const { return _origin; }
  void Origin(engine::Vec2 value) { _origin = value; }
  engine::Vec2 Destanation() const { return _destanation; }
  void Destanation(engine::Vec2 value) { _destanation = value; }
  float LineDrawSpeed() const { return _lineDrawSpeed; }
  void LineDrawSpeed(float value) { _lineDrawSpeed = value; }
  // The record this picture shows: the game's, or the picture's own empty one until it deals.
  vetrik::Atom& Atom() const { return *_atom; }
  void Atom(vetrik::Atom& value) { _atom = &value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }

  // The rectangle, in the parent's space, that the ball's centre keeps to (drawn from the scene as
  // it is, before the game starts): the background's texture less its frame and the ball's radius.
  // A side is empty (zero) where the ball does not fit, and every ball then runs on one line.
  engine::Rect CentreField() const;
  // The ball's radius: its circle collider's, or else half its picture's larger side.
  float Radius() const;

  void start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;

  static void reflect(engine::TypeBuilder<AtomImageController>& t);

 private:
  void RandomePosition();
  void NewLeg(engine::Vec2 destanation);
  // The background texture's width and height, halved by integer division.
  int HalfW() const;
  int HalfH() const;
  // The point moved into the area where a ball centred on it lies wholly on the board's field.
  engine::Vec2 OnBoard(engine::Vec2 p) const;

  engine::SceneObject* _backImage = nullptr;
  float _counter = 0;
  float _dist = 0;
  engine::Vec2 _origin;
  engine::Vec2 _destanation;
  float _xPos = 0;
  float _yPos = 0;
  float _lineDrawSpeed = 0;
  vetrik::Atom _noAtom;
  vetrik::Atom* _atom = &_noAtom;
  bool _estVybran = false;
  int _w = 0;
  int _h = 0;
};

}  // namespace vetrik
