#pragma once
// One answer button of the pipeline choice: it gives the button's number (from 0), which the
// pictures' right answers name. The button's Button calls Vybor on this object, which hands the game
// this controller: a call from scene data carries a number or a word, never a component.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class GazoprovodGameController;

class GazoprovodButtonController : public engine::Component {
 public:
  int Index() const { return _index; }
  void Index(int value) { _index = value; }

  // The tap on this button, handed to the game it belongs to (the nearest one above it).
  void Vybor();
  GazoprovodGameController* Game() const;

  static void reflect(engine::TypeBuilder<GazoprovodButtonController>& t);

 private:
  int _index = 0;
};

}  // namespace vetrik
