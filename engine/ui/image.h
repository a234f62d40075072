#pragma once
// An image: a picture stretched over its object's rect (or, with preserve aspect, fitted inside it
// without distortion, placed by the rect's pivot), or a plain rectangle of its colour when it has no
// picture. A disabled image is not drawn; a collider on its object stays in place.
#include "engine/data/type_registry.h"
#include "engine/render/graphic.h"
#include "engine/ui/raycast_target.h"

namespace engine {

class Image : public Graphic, public RaycastTarget {
 public:
  const AssetRef<Sprite>& sprite() const { return _sprite; }
  void set_sprite(AssetRef<Sprite> s) { _sprite = std::move(s); }
  AssetRef<Sprite> picture() const override { return _sprite; }
  void set_picture(AssetRef<Sprite> s) override { _sprite = std::move(s); }

  bool preserve_aspect() const { return _preserveAspect; }
  void set_preserve_aspect(bool p) { _preserveAspect = p; }
  bool raycast_target() const override { return _raycastTarget; }
  void set_raycast_target(bool r) { _raycastTarget = r; }

  // The part of the object's local rect the picture covers.
  Rect drawn_rect() const;

  void emit(DrawList& out, const DrawState& state) const override;

  static void reflect(TypeBuilder<Image>& t);

 protected:
  AssetRef<Sprite> _sprite;
  bool _preserveAspect = false;
  bool _raycastTarget = true;
};

}  // namespace engine
