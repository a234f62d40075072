#pragma once
// The base of everything that draws: images, text labels, sprite renderers, line renderers. It has a
// colour (multiplied into what it draws, alpha included) and a sorting order (-1 draws behind 0).
// Animation curves on colour and picture reach every kind of graphic through this interface.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/data/type_registry.h"
#include "engine/render/sprite.h"

namespace engine {

class DrawList;
struct DrawState;

class Graphic : public Component {
 public:
  static inline const ComponentFamily family;
  using family_root = Graphic;
  Graphic() { join_family(family); }

  Color color() const { return _color; }
  void set_color(Color c) { _color = c; }
  int sorting_order() const { return _sortingOrder; }
  void set_sorting_order(int o) { _sortingOrder = o; }

  // Graphics that show a picture (images, sprite renderers) override these.
  virtual AssetRef<Sprite> picture() const { return nullptr; }
  virtual void set_picture(AssetRef<Sprite>) {}

  // Adds this frame's draw items for the graphic to the list.
  virtual void emit(DrawList& out, const DrawState& state) const = 0;

  static void reflect(TypeBuilder<Graphic>& t);

 protected:
  Color _color;
  int _sortingOrder = 0;
};

}  // namespace engine
