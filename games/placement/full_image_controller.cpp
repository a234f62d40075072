/*
 * Switches its own object on or off for the scene's controls; a request made while input is held
 * is dropped, not queued.
 */
#include "games/placement/full_image_controller.h"

#include "app/application_controller.h"
#include "engine/core/scene_object.h"

namespace vetrik {

void FullImageController::setActiveImage(bool estActive) {
  if (!ApplicationController::DoNot()) object().set_active(estActive);
}

void FullImageController::reflect(engine::TypeBuilder<FullImageController>& t) {
  t.op(kSetActiveImage, &FullImageController::setActiveImageFlag);
}

}  // namespace vetrik
