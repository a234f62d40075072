#pragma once
// The rules content of one mini-game, filled in the scene: a description and the screenshots that
// show how the game is played (empty entries are skipped).
#include <string>
#include <vector>

#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class PravilaGame {
 public:
  const std::string& OpisaniePravil() const { return _opisaniePravil; }
  void OpisaniePravil(std::string value) { _opisaniePravil = std::move(value); }
  const std::vector<engine::AssetRef<engine::Sprite>>& Screens() const { return _screens; }
  void Screens(std::vector<engine::AssetRef<engine::Sprite>> value) { _screens = std::move(value); }

  static void reflect(engine::TypeBuilder<PravilaGame>& t);

 private:
  std::string _opisaniePravil;
  std::vector<engine::AssetRef<engine::Sprite>> _screens;
};

}  // namespace vetrik
