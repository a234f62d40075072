#pragma once
// The level's mute button: silences and restores the music only (effects keep playing). Not
// stored: every level starts with the music on.
#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace vetrik {

class MuteController : public engine::Component {
 public:
  bool EstMute() const { return _estMute; }

  void MuteButton();

  void start() override;

  static void reflect(engine::TypeBuilder<MuteController>& t);

 private:
  engine::AssetRef<engine::Sprite> _muteImage;
  engine::AssetRef<engine::Sprite> _notMuteImage;
  bool _estMute = false;
  engine::Image* _backImage = nullptr;
};

}  // namespace vetrik
