#pragma once
// One maze, authored in the scene: its picture and its exit. All mazes share the junction points and
// their ways.
#include "engine/data/asset.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace engine {
class SceneObject;
}

namespace vetrik {

class LabirintGame {
 public:
  const engine::AssetRef<engine::Sprite>& ImageLabirint() const { return _imageLabirint; }
  void ImageLabirint(engine::AssetRef<engine::Sprite> value) { _imageLabirint = std::move(value); }
  engine::SceneObject* EndPlace() const { return _endPlace; }
  void EndPlace(engine::SceneObject* value) { _endPlace = value; }

  static void reflect(engine::TypeBuilder<LabirintGame>& t);

 private:
  engine::AssetRef<engine::Sprite> _imageLabirint;
  engine::SceneObject* _endPlace = nullptr;
};

}  // namespace vetrik
