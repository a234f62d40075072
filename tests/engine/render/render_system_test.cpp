// The draw step of the frame, the line renderer's component side, and the registration table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/type_registry.h"
#include <functional>

#include "engine/io/headless_display.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/register_render_types.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/transparency_group.h"
#include "render_test_support.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using test::expect_near;

class RecordingRenderer : public Renderer {
 public:
  void render(const DrawList& list, const Camera* camera) override {
    frames.push_back(test::drawn(list));
    cameras.push_back(camera);
  }
  void scene_started() override { scene_starts.push_back(frames.size()); }
  bool needs_redraw() const override { return stale; }
  void unchanged_frame() override { ++unchanged; }
  std::vector<std::vector<std::string>> frames;
  std::vector<const Camera*> cameras;
  std::vector<std::size_t> scene_starts;  // how many frames were drawn before each
  bool stale = false;
  int unchanged = 0;
};

TEST(RenderSystem, DrawStepBuildsTheListAndHandsItToTheRenderer) {
  Engine e;
  RenderSystem system;
  e.add_system(system);
  auto& s = e.scenes().create_scene("t");
  test::sprite_object(s, "B").set_sorting_order(1);
  test::sprite_object(s, "A");

  // Headless: no renderer, the list is still built and readable.
  e.step();
  EXPECT_THAT(test::drawn(system.last_list()), ElementsAre("A", "B"));

  RecordingRenderer renderer;
  system.set_renderer(&renderer);
  e.step();
  auto& cam_object = s.create_object("Cam");
  auto& cam = cam_object.add_component<Camera>();
  s.find("A")->set_active(false);
  e.step();
  ASSERT_EQ(renderer.frames.size(), 2u);
  EXPECT_THAT(renderer.frames[0], ElementsAre("A", "B"));
  EXPECT_THAT(renderer.frames[1], ElementsAre("B"));
  EXPECT_EQ(renderer.cameras[0], nullptr);
  EXPECT_EQ(renderer.cameras[1], &cam);

  // Told before the first frame of each scene it draws, and only then.
  test::sprite_object(e.scenes().create_scene("u"), "C");
  e.step();
  e.scene()->find("C")->set_local_position({5, 0});
  e.step();
  ASSERT_EQ(renderer.frames.size(), 4u);
  EXPECT_THAT(renderer.frames[2], ElementsAre("C"));
  EXPECT_THAT(renderer.scene_starts, ElementsAre(0u, 2u));
}

// A frame whose picture would be the one already shown draws and presents nothing; anything that
// shows (a move, a colour, an object appearing, the camera, a lost window) draws again.
TEST(RenderSystem, OnlyAPictureThatChangedIsDrawnAndPresented) {
  Engine e;
  RenderSystem system;
  HeadlessDisplay display;
  RecordingRenderer renderer;
  e.add_system(system);
  e.set_service<Display>(&display);
  system.set_renderer(&renderer);
  auto& s = e.scenes().create_scene("t");
  SpriteRenderer& a = test::sprite_object(s, "A");
  auto& cam = s.create_object("Cam").add_component<Camera>();

  const auto drawn_after = [&](const std::function<void()>& change) {
    const std::size_t before = renderer.frames.size();
    const int presented = display.presented_frames();
    change();
    e.step();
    EXPECT_EQ(display.presented_frames() - presented, static_cast<int>(renderer.frames.size() - before));
    EXPECT_EQ(system.drew(), renderer.frames.size() != before);
    return renderer.frames.size() != before;
  };
  EXPECT_TRUE(drawn_after([] {}));  // the first frame
  EXPECT_FALSE(drawn_after([] {}));
  EXPECT_FALSE(drawn_after([&] { a.object().set_local_position(a.object().local_position()); }));  // no visible change
  EXPECT_EQ(renderer.unchanged, 2);
  EXPECT_TRUE(drawn_after([&] { a.object().set_local_position({1, 0}); }));
  EXPECT_TRUE(drawn_after([&] { a.set_color({1, 0, 0, 0.5f}); }));
  EXPECT_TRUE(drawn_after([&] { test::sprite_object(s, "B"); }));
  EXPECT_TRUE(drawn_after([&] { s.find("B")->set_active(false); }));
  EXPECT_TRUE(drawn_after([&] { cam.set_orthographic_size(300); }));
  EXPECT_TRUE(drawn_after([&] { cam.object().set_local_position({10, 0}); }));
  EXPECT_FALSE(drawn_after([] {}));
  EXPECT_TRUE(drawn_after([&] { system.invalidate(); }));
  EXPECT_FALSE(drawn_after([] {}));
  EXPECT_TRUE(drawn_after([&] { renderer.stale = true; }));
  renderer.stale = false;
  EXPECT_FALSE(drawn_after([] {}));
  // Still, the list is built every frame for whoever reads it.
  EXPECT_THAT(test::drawn(system.last_list()), ElementsAre("A"));

  // A picture drawn again for a screenshot is not presented.
  const int presented = display.presented_frames();
  system.redraw(s);
  EXPECT_EQ(display.presented_frames(), presented);
  EXPECT_THAT(renderer.frames.back(), ElementsAre("A"));
}

TEST(LineRenderer, PositionsAndSpaces) {
  Engine e;
  auto& s = e.scenes().create_scene("t");
  auto& o = s.create_object("Line");
  o.set_local_position({100, 0});
  o.set_rotation(90);
  o.set_local_scale({2, 2});
  auto& line = o.add_component<LineRenderer>();
  EXPECT_EQ(line.start_width(), 1);
  EXPECT_EQ(line.end_width(), 1);
  EXPECT_TRUE(line.use_world_space());
  EXPECT_FALSE(line.loop());

  line.set_position_count(3);
  EXPECT_EQ(line.position_count(), 3);
  line.set_position(1, {10, 0});
  line.set_position(2, {10, 5});
  line.set_position(7, {99, 99});  // out of range: ignored
  EXPECT_EQ(line.position(1), (Vec2{10, 0}));
  EXPECT_EQ(line.position(-1), (Vec2{0, 0}));
  EXPECT_THAT(line.positions(), ElementsAre(Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 5}));
  line.set_position_count(2);
  EXPECT_THAT(line.positions(), ElementsAre(Vec2{0, 0}, Vec2{10, 0}));

  // World space ignores the transform; local space goes through it, but the width stays in world units.
  EXPECT_THAT(line.world_positions(), ElementsAre(Vec2{0, 0}, Vec2{10, 0}));
  line.set_use_world_space(false);
  const auto world = line.world_positions();
  expect_near(world[0], {100, 0});
  expect_near(world[1], {100, 20});
  line.set_start_width(4);
  line.set_end_width(4);
  DrawList list;
  line.emit(list, DrawState{});
  ASSERT_EQ(list.items().size(), 1u);
  const DrawItem& item = list.items()[0];
  EXPECT_EQ(item.kind, DrawKind::Mesh);
  ASSERT_EQ(item.vertices.size(), 4u);
  expect_near(item.vertices[0], {98, 0});
  expect_near(item.vertices[1], {102, 0});
  EXPECT_EQ(item.indices.size(), 6u);

  // Fewer than two points draw nothing.
  line.set_positions({{1, 1}});
  list.clear();
  line.emit(list, DrawState{});
  EXPECT_TRUE(list.items().empty());
}

TEST(RenderTypes, RegisteredWithFieldsDefaultsAndTheGraphicBase) {
  register_render_types();
  const TypeRegistry& r = TypeRegistry::global();
  const TypeInfo* graphic = r.find("Graphic");
  ASSERT_NE(graphic, nullptr);
  EXPECT_FALSE(graphic->create);  // abstract
  for (const char* name : {"SpriteRenderer", "LineRenderer"}) {
    const TypeInfo* t = r.find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_TRUE(t->is_a("Graphic")) << name;
    EXPECT_NE(t->field("_color"), nullptr) << name;
    EXPECT_NE(t->field("_sortingOrder"), nullptr) << name;
  }
  EXPECT_NE(r.find("SpriteRenderer")->field("_sprite"), nullptr);
  for (const char* f : {"_positions", "_startWidth", "_endWidth", "_startColor", "_endColor", "_numCapVertices",
                        "_numCornerVertices", "_useWorldSpace", "_loop"})
    EXPECT_NE(r.find("LineRenderer")->field(f), nullptr) << f;
  for (const char* f : {"_alpha", "_interactable", "_blocksRaycasts"})
    EXPECT_NE(r.find("TransparencyGroup")->field(f), nullptr) << f;
  EXPECT_NE(r.find("Camera")->field("_orthographicSize"), nullptr);
  EXPECT_NE(r.find("RectMask"), nullptr);

  // Created from the table, every component has its documented defaults.
  auto cam = r.find("Camera")->instantiate();
  EXPECT_EQ(dynamic_cast<Camera&>(*cam).orthographic_size(), 540);
  auto line = r.find("LineRenderer")->instantiate();
  EXPECT_EQ(dynamic_cast<LineRenderer&>(*line).start_width(), 1);
  EXPECT_TRUE(dynamic_cast<LineRenderer&>(*line).use_world_space());
  auto group = r.find("TransparencyGroup")->instantiate();
  EXPECT_EQ(dynamic_cast<TransparencyGroup&>(*group).alpha(), 1);
  EXPECT_TRUE(dynamic_cast<TransparencyGroup&>(*group).blocks_raycasts());

  // A field reached through the table lands in the right member of a derived graphic.
  auto sprite = r.find("SpriteRenderer")->instantiate();
  const TypeInfo* st = r.find("SpriteRenderer");
  void* self = st->self(sprite.get());
  *static_cast<int*>(st->field("_sortingOrder")->address(self)) = -1;
  EXPECT_EQ(dynamic_cast<SpriteRenderer&>(*sprite).sorting_order(), -1);
}

}  // namespace
}  // namespace engine
