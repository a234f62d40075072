#pragma once
// The full-picture panel of the picture puzzle ("FullImagePanel"): the whole picture the pieces are
// cut from, shown over the board for the child to look at. Its controls call setActiveImage: the
// button "FullImageButton" shows it, a control on the panel hides it. Nothing changes while the
// input is held (a transition, the pause, the end of the game).
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace vetrik {

class FullImageController : public engine::Component {
 public:
  static constexpr const char* kSetActiveImage = "setActiveImage";

  void setActiveImage(bool estActive);

  static void reflect(engine::TypeBuilder<FullImageController>& t);

 private:
  // Scene data passes the flag as 1 (show) or 0 (hide).
  void setActiveImageFlag(int estActive) { setActiveImage(estActive != 0); }
};

}  // namespace vetrik
