#pragma once
// What the games that link objects with drawn lines (the gas molecule, the minerals) share: the
// line drawn with the pointer from a press on an item to a release on another, and the reaction to
// a link once it is drawn. The link line is this object's child "Line" + the number of right links
// so far, tagged "LinePolezIskop" in both games. A right link turns green and stays, and the last
// that wins starts the end sequence; a wrong one turns red, goes after the game's wrong-link time,
// and then the game ends if the mistakes are used up. Input waits while the reaction runs.
#include <string>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/data/type_registry.h"
#include "games/common/game_controller.h"
#include "games/common/line.h"
#include "games/common/line_drag.h"

namespace engine {
class Input;
class LineRenderer;
}  // namespace engine

namespace vetrik {

class LinkGameController : public GameController {
 public:
  static constexpr const char* kLineName = "Line";
  static constexpr const char* kTagLine = "LinePolezIskop";
  // Link lines draw over the board's pictures and under the items.
  static constexpr int kLineSortingOrder = -1;

  using GameController::WaitForAnimation;
  engine::Routine WaitForAnimation(bool estPrav) override;
  // Every line shrinks away while the end sequence runs.
  void InitForEndGame() override;
  // The lines are gone before the game can start again.
  void InitForAfterEndGame() override;
  int sounds_used() const override { return 2; }

  int CurrLines() const { return _currLines; }
  engine::Color ColorPrav() const { return _colorPrav; }
  engine::Color ColorNePrav() const { return _colorNePrav; }

  // The shared part's fields in a link game's table: the count, which scenes never name, and the
  // lines' colours, which the panels take from the palette.
  template <class G>
  static void reflect_link(engine::TypeBuilder<G>& t) {
    t.field("_currLines", static_cast<int G::*>(&G::_currLines), 0);
    t.field("_colorLine", static_cast<engine::Color G::*>(&G::_colorLine), Line::kColor);
    t.field("_colorPrav", static_cast<engine::Color G::*>(&G::_colorPrav), Line::kPravColor);
    t.field("_colorNePrav", static_cast<engine::Color G::*>(&G::_colorNePrav), Line::kNePravColor);
  }

 protected:
  // The name of the line the next link draws.
  std::string CurrentLineName() const { return kLineName + std::to_string(_currLines); }
  // How many right links win.
  virtual int LinksToWin() const = 0;
  // How long a wrong link stays red.
  virtual float WrongLinkTime() const = 0;

  // The pointer draws: a press where a line may start, the free end following it, its release.
  void UpdateGame() override;
  // The game's keys instead of the pointer; true when one was pressed.
  virtual bool Keys(const engine::Input&) { return false; }
  virtual void Press(engine::Vec2 world) = 0;
  virtual void Release(engine::Vec2 world) = 0;
  // A line given up: whatever the game keeps of it is reset.
  virtual void CancelLine() {}

  // A new link line under this object, named for the next link: the one being drawn.
  void createLine();

  int _currLines = 0;
  bool _estPrav = false;
  engine::LineRenderer* _line = nullptr;
  engine::Vec2 _mousePos;
  bool _startPoint = false;
  bool _endPoint = false;
  engine::SceneObject* _firstGameObject = nullptr;
  LineDrag _drag{_line};
  // A line being drawn, a right link and a wrong one.
  engine::Color _colorLine = Line::kColor;
  engine::Color _colorPrav = Line::kPravColor;
  engine::Color _colorNePrav = Line::kNePravColor;
};

}  // namespace vetrik
