#include "app/level_image_controller.h"

#include "app/scene_contract.h"
#include "app/scene_numbers.h"
#include "engine/anim/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/image.h"

namespace vetrik {

// A picture place with nothing to show yet would be drawn as a plain rectangle: hidden from the
// moment the tile comes on screen (before its first drawing) until LoadLevel gives it a picture.
void LevelImageController::on_enable() {
  for (int child : {kLockChild, kStarsChild})
    if (child < object().child_count())
      if (auto* image = object().child(child)->get_component<engine::Image>(); image && !image->sprite())
        image->set_enabled(false);
}

void LevelImageController::start() { LoadLevel(); }

void LevelImageController::LoadLevel() {
  // The lock and the stars follow the stored progress; a level still being made shows only that it
  // is coming.
  _coming = !engine().scenes().has_scene(scenes::kFirstLevel + _indexLevel - 1);
  if (_coming)
    if (engine::SceneObject* soon = object().find_child(kSoonChild)) soon->set_active(true);
  const auto* store = engine().find_service<engine::KeyValueStore>();
  if (!store) return;
  const std::string key = level_key(_indexLevel);
  if (store->has(key)) {
    _countStars = store->get(key);
    // A value no picture stands for (a store edited by hand) shows no stars but still opens the tile.
    if (!_coming && _countStars >= 0 && _countStars < static_cast<int>(_starsImageArray.size()))
      show(kStarsChild, _starsImageArray[static_cast<std::size_t>(_countStars)]);
    _estLockLevel = false;
  } else if (_indexLevel >= 2) {
    // Level 1 never played shows nothing and is let in regardless; a later one waits for its previous.
    const std::string previous = level_key(_indexLevel - 1);
    if (!store->has(previous) || store->get(previous) == 0) {
      if (!_coming) show(kLockChild, _imageLock);
    } else {
      _estLockLevel = false;
    }
  }
}

void LevelImageController::ShakeLocked() {
  if (auto* player = object().get_component<engine::Animation>()) player->play(kLockedClip);
}

void LevelImageController::show(int child, const engine::AssetRef<engine::Sprite>& picture) {
  if (child >= object().child_count()) return;
  if (auto* image = object().child(child)->get_component<engine::Image>()) {
    image->set_sprite(picture);
    image->set_enabled(true);
  }
}

void LevelImageController::reflect(engine::TypeBuilder<LevelImageController>& t) {
  t.field("_indexLevel", &LevelImageController::_indexLevel, 1);
  t.field("_starsImageArray", &LevelImageController::_starsImageArray);
  t.field("_imageLock", &LevelImageController::_imageLock);
}

void LevelImageController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "LevelImageController";
  for (LevelImageController* c : scene.components_of<LevelImageController>(true)) {
    engine::SceneObject& o = c->object();
    if (o.child_count() < 2) {
      report.problem(&o, type, "needs two children: the lock picture first, the stars picture second");
    } else {
      for (int i : {kLockChild, kStarsChild})
        report.need_component<engine::Image>(*o.child(i), type, "Image");
    }
    if (static_cast<int>(c->_starsImageArray.size()) < kStarPictures)
      report.problem(&o, type, "needs four star pictures (awards 0 to 3) in _starsImageArray");
    for (const auto& picture : c->_starsImageArray)
      if (!picture) report.problem(&o, type, "has an empty entry in _starsImageArray");
    if (!c->_imageLock) report.problem(&o, type, "needs a lock picture in _imageLock");
    report.need_clip(o, type, kLockedClip);
    if (c->_indexLevel < 1 || c->_indexLevel > 5)
      report.problem(&o, type, "_indexLevel is " + std::to_string(c->_indexLevel) + "; the levels are 1 to 5");
  }
}

}  // namespace vetrik
