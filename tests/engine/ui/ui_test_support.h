#pragma once
// Shared pieces of the UI tests: the real fonts, and a headless engine with input, the UI system and
// real font metrics.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/input.h"
#include "engine/ui/ui_system.h"
#include "platform/fonts/ttf_font_metrics.h"

namespace engine::test {

inline const std::string kPtSans = "/usr/share/fonts/truetype/paratype/PTS55F.ttf";
inline const std::string kComfortaa = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";

#define VETRIK_REQUIRE_FONT(file)                                        \
  do {                                                                   \
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no font " << (file); \
  } while (0)

// An engine driven frame by frame with pointer events in screen pixels of a 1920 x 1080 screen, where
// world (x, y) is at screen pixel (960 + x, 540 - y).
struct UiHarness {
  // Services first, so that they outlive the scene the engine unloads when it goes.
  TtfFontMetrics fonts{kPtSans};
  Input input;
  UiSystem ui;
  Engine engine;
  Scene* scene = nullptr;

  UiHarness() {
    engine.add_system(input);
    engine.set_service<Input>(&input);
    engine.add_system(ui);
    engine.set_service<FontMetrics>(&fonts);
    scene = &engine.scenes().create_scene("ui");
  }

  static Vec2 screen(Vec2 world) { return {960 + world.x, 540 - world.y}; }

  // A UI object with a rect of the given size centred at a world (or parent-local) position.
  SceneObject& rect_object(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
    SceneObject& o = scene->create_object(name, parent);
    o.set_rect_size(size);
    o.set_local_position(position);
    return o;
  }

  void press(Vec2 world) { input.push(InputEvent::pointer_down(screen(world))); }
  void move(Vec2 world) { input.push(InputEvent::pointer_move(screen(world))); }
  void release(Vec2 world) { input.push(InputEvent::pointer_up(screen(world))); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.step();
  }
  // A whole tap: press in one frame, release in the next.
  void tap(Vec2 world) {
    press(world);
    step();
    release(world);
    step();
  }
};

}  // namespace engine::test
