#pragma once
// What the games that link objects with drawn lines (the gas molecule, the minerals) share: the
// reaction to a link once it is drawn. The link line is this object's child "Line" + the number of
// right links so far. A right link turns green and stays, and the last that wins starts the end
// sequence; a wrong one turns red, goes after the game's wrong-link time, and then the game ends
// if the level canvas says the mistakes are used up. Input waits while the reaction runs.
#include <string>

#include "engine/core/routine.h"
#include "games/game_controller.h"

namespace vetrik {

class LinkGameController : public GameController {
 public:
  static constexpr const char* kLineName = "Line";

  using GameController::WaitForAnimation;
  engine::Routine WaitForAnimation(bool estPrav) override;

  int CurrLines() const { return _currLines; }

 protected:
  // The name of the line the next link draws.
  std::string CurrentLineName() const { return kLineName + std::to_string(_currLines); }
  // How many right links win.
  virtual int LinksToWin() const = 0;
  // How long a wrong link stays red.
  virtual float WrongLinkTime() const = 0;

  int _currLines = 0;
  bool _estPrav = false;
};

}  // namespace vetrik
