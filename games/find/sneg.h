#pragma once
// What lies under one snow heap, filled in the scene: Vetrik, another creature of the north, or
// nothing. The layout marks it drawn and names the creature placed under it in this run.
#include "engine/data/type_registry.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace vetrik {

class Sneg {
 public:
  // The work mark of the draw: already laid under a heap.
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  // Vetrik is under this heap.
  bool EstPrav() const { return _estPrav; }
  void EstPrav(bool value) { _estPrav = value; }
  // Another creature is under this heap.
  bool EstPersona() const { return _estPersona; }
  void EstPersona(bool value) { _estPersona = value; }
  // Whoever the layout put under this heap in this run; none for an empty heap.
  engine::SceneObject* Persona() const { return _persona; }
  void Persona(engine::SceneObject* value) { _persona = value; }

  static void reflect(engine::TypeBuilder<Sneg>& t);

 private:
  bool _estVybran = false;
  bool _estPrav = false;
  bool _estPersona = false;
  engine::SceneObject* _persona = nullptr;
};

}  // namespace vetrik
