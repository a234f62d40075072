#pragma once
// A scroll button of the picture puzzle's list: pressed and held, it scrolls the list a step a frame
// its way (_estUp: up, towards the list's top), and every such button also reads the Up and Down
// keys, a step a frame while one is held. Its object needs a UI image that takes the pointer. The
// press and the release sound as the game's effects 0 and 1; nothing happens while the game's input
// is held.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "engine/ui/pointer_down_handler.h"

namespace engine {
class SceneObject;
class ScrollView;
}  // namespace engine

namespace vetrik {

class PuzzleGameController;

class ScrollButton : public engine::Component, public engine::PointerDownHandler {
 public:
  // One step, every frame: the content moves this many units (the view's vertical position, 0 its
  // bottom and 1 its top, by as much of it as that is). A twentieth of a piece a frame: a child who
  // holds the button sees the list go by, a piece in about a second.
  static constexpr float kShag = 6.0f;

  engine::ScrollView* ScollRect() const { return _scrollRect; }
  void ScollRect(engine::ScrollView* value) { _scrollRect = value; }
  bool EstUp() const { return _estUp; }
  void EstUp(bool value) { _estUp = value; }
  bool pressed() const { return _press; }

  void start() override;
  // The keys first (a key going down only sounds; it scrolls from the next frame it is held), then
  // the held button, until the pointer goes up anywhere.
  void update() override;
  void on_pointer_down(engine::Vec2 world) override;
  // One step: up while the content's top is above the view's top, down while its bottom is below
  // the view's bottom; never past either end.
  void ScrollPanel(bool estUp);

  static void reflect(engine::TypeBuilder<ScrollButton>& t);

 private:
  bool blocked() const;

  engine::ScrollView* _scrollRect = nullptr;
  PuzzleGameController* _puzzleGameCtrl = nullptr;
  bool _estUp = false;
  bool _press = false;
  engine::SceneObject* _scrollPanel = nullptr;
};

}  // namespace vetrik
