#include "engine/ui/register_ui_types.h"

#include "engine/data/type_registry.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

void register_ui_types() {
  // Text and Image inherit Graphic's fields, so the render types must be known first.
  register_render_types();
  TypeRegistry& r = TypeRegistry::global();
  r.add<Text>("Text");
  r.add<Image>("Image");
  r.add<Button>("Button");
  r.add<ScrollView>("ScrollView");
  r.add<CanvasScaler>("CanvasScaler");
}

}  // namespace engine
