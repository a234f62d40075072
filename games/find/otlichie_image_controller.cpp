/*
 * Shows or hides one difference mark through its image's alpha alone, so the object stays active
 * and its collider is untouched either way.
 */
#include "games/find/otlichie_image_controller.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "games/find/naiti_otlichiia_game_controller.h"

namespace vetrik {

void OtlichieImageController::start() {
  _naitiOtlichiiaGameCtrl = GameController::InScene<NaitiOtlichiiaGameController>(scene(), NaitiOtlichiiaGameController::kName);
  _image = object().get_component<engine::Image>();
  Init();
}

void OtlichieImageController::Init() {
  _estVybran = false;
  set_alpha(0);
}

// Leaves _estVybran as it is: whoever shows the mark sets that flag.
void OtlichieImageController::SetVybor() { set_alpha(1); }

// The game may hide the marks before this mark's own start has run.
void OtlichieImageController::set_alpha(float alpha) {
  if (!_image) _image = object().get_component<engine::Image>();
  if (!_image) return;
  // Only the alpha is replaced, so the image keeps its own tint.
  engine::Color c = _image->color();
  c.a = alpha;
  _image->set_color(c);
}

void OtlichieImageController::reflect(engine::TypeBuilder<OtlichieImageController>& t) {
  t.field("_index", &OtlichieImageController::_index);
}

}  // namespace vetrik
