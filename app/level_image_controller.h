#pragma once
// One level tile of the level selection. Its first child shows the lock, its second the stars. When
// the tile starts (the screen panel has just been shown) it reads the stored award of its level:
// - a stored award shows its star picture and opens the tile;
// - level 1, never finished, shows nothing and stays flagged locked (the selection admits level 1
//   anyway);
// - a later level whose previous level is unfinished or finished with no logo shows the lock;
// - otherwise the tile is open without stars;
// - a level whose scene the build list does not hold yet shows its child "Soon" (instead of the lock
//   and the stars) and never opens, whatever is stored.
// A tap on a locked tile shakes it (its Animation's clip "TileLocked").
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace vetrik {

class ContractReport;

class LevelImageController : public engine::Component {
 public:
  static constexpr int kLockChild = 0;
  static constexpr int kStarsChild = 1;
  // Star pictures for the awards 0 to 3.
  static constexpr int kStarPictures = 4;
  static constexpr const char* kLockedClip = "TileLocked";
  static constexpr const char* kSoonChild = "Soon";

  int IndexLevel() const { return _indexLevel; }
  const std::vector<engine::AssetRef<engine::Sprite>>& StarsImageArray() const { return _starsImageArray; }
  const engine::AssetRef<engine::Sprite>& ImageLock() const { return _imageLock; }
  int CountStars() const { return _countStars; }
  bool EstLockLevel() const { return _estLockLevel; }
  // The level's scene is not in the build list yet.
  bool coming() const { return _coming; }

  // The stored progress key of a level: "Level" and its number.
  static std::string level_key(int indexLevel) { return "Level" + std::to_string(indexLevel); }

  void LoadLevel();
  // The tile's answer to a tap while locked: a short shake.
  void ShakeLocked();

  void on_enable() override;
  void start() override;

  static void reflect(engine::TypeBuilder<LevelImageController>& t);
  // Two children with images, four star pictures, the lock picture, the shake and a level number 1
  // to 5.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  void show(int child, const engine::AssetRef<engine::Sprite>& picture);

  int _indexLevel = 1;
  std::vector<engine::AssetRef<engine::Sprite>> _starsImageArray;
  engine::AssetRef<engine::Sprite> _imageLock;
  int _countStars = 0;
  bool _estLockLevel = true;
  bool _coming = false;
};

}  // namespace vetrik
