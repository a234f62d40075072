#pragma once
// Registers the UI component types (Text, Image, Button, ScrollView, CanvasScaler) and the render
// types they build on.
namespace engine {

void register_ui_types();

}  // namespace engine
