/*
 * Each press flips one flag, and that flag decides both whether the current music source is muted
 * and which of two sprites the button's own image shows.
 */
#include "app/mute_controller.h"

#include "app/application_controller.h"
#include "app/audio_music_controller.h"
#include "engine/core/scene_object.h"

namespace vetrik {

void MuteController::start() {
  _estMute = false;
  _backImage = object().get_component<engine::Image>();
}

void MuteController::MuteButton() {
  AudioMusicController* music = ApplicationController::AudioMusicCtrl();
  engine::AudioSource* source = music ? music->AudioSource() : nullptr;
  // Covers a press before start has found the image. With no image or no music source, the flag
  // still flips.
  if (!_backImage) _backImage = object().get_component<engine::Image>();
  if (_estMute) {
    if (source) source->set_mute(false);
    if (_backImage) _backImage->set_sprite(_notMuteImage);
  } else {
    if (source) source->set_mute(true);
    if (_backImage) _backImage->set_sprite(_muteImage);
  }
  _estMute = !_estMute;
}

void MuteController::reflect(engine::TypeBuilder<MuteController>& t) {
  t.field("_muteImage", &MuteController::_muteImage);
  t.field("_notMuteImage", &MuteController::_notMuteImage);
  t.op("MuteButton", &MuteController::MuteButton);
}

}  // namespace vetrik
