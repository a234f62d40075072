#pragma once
// One difference mark of the find-the-differences game: a UI image with a 2D collider, tagged
// "OtlichieLeft" or "OtlichieRight", lying over one place where the two pictures differ. The left
// and the right mark of a difference carry the same Index. The mark is invisible (its image's alpha
// 0) until the difference is found, then it shows both marks.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {
class Image;
}  // namespace engine

namespace vetrik {

class NaitiOtlichiiaGameController;

class OtlichieImageController : public engine::Component {
 public:
  static constexpr const char* kTagLeft = "OtlichieLeft";
  static constexpr const char* kTagRight = "OtlichieRight";

  int Index() const { return _index; }
  void Index(int value) { _index = value; }
  bool EstVybran() const { return _estVybran; }
  void EstVybran(bool value) { _estVybran = value; }
  NaitiOtlichiiaGameController* NaitiOtlichiiaGameCtrl() const { return _naitiOtlichiiaGameCtrl; }
  void NaitiOtlichiiaGameCtrl(NaitiOtlichiiaGameController* value) { _naitiOtlichiiaGameCtrl = value; }

  // Finds the game and its own image, then hides itself.
  void start() override;
  // Not found yet: the mark is invisible.
  void Init();
  // Found: the mark shows.
  void SetVybor();

  static void reflect(engine::TypeBuilder<OtlichieImageController>& t);

 private:
  void set_alpha(float alpha);

  int _index = 0;
  bool _estVybran = false;
  NaitiOtlichiiaGameController* _naitiOtlichiiaGameCtrl = nullptr;
  engine::Image* _image = nullptr;
};

}  // namespace vetrik
