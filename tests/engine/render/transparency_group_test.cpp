// Group alpha in the draw list (nested groups multiply) and the group helpers the UI asks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/render/draw_list_builder.h"
#include "engine/render/line_renderer.h"
#include "engine/render/transparency_group.h"
#include "render_test_support.h"

namespace engine {
namespace {

using test::sprite_object;

// The alpha each picture was drawn with, by texture name.
std::map<std::string, float> alphas(const DrawList& list) {
  std::map<std::string, float> out;
  for (const DrawItem& i : list.items()) out[i.sprite ? i.sprite->texture() : "-"] = i.color.a;
  return out;
}

// /Panel (group 0.5) { /Panel/Inner (group 0.4) { /Panel/Inner/Leaf (colour alpha 0.5) } } , /Outside
struct Groups : ::testing::Test {
  Engine e;
  Scene& s = e.scenes().create_scene("t");
  SpriteRenderer& panel = sprite_object(s, "Panel");
  SpriteRenderer& inner = sprite_object(s, "Inner", &panel.object());
  SpriteRenderer& leaf = sprite_object(s, "Leaf", &inner.object());
  SpriteRenderer& outside = sprite_object(s, "Outside");
  TransparencyGroup& outer_group = panel.object().add_component<TransparencyGroup>();
  TransparencyGroup& inner_group = inner.object().add_component<TransparencyGroup>();
  DrawList list;

  void SetUp() override {
    outer_group.set_alpha(0.5f);
    inner_group.set_alpha(0.4f);
    leaf.set_color({1, 1, 1, 0.5f});
  }
};

TEST_F(Groups, AlphaMultipliesOverTheSubtreeAndNestedGroupsMultiply) {
  build_draw_list(s, list);
  auto a = alphas(list);
  EXPECT_FLOAT_EQ(a["Panel"], 0.5f);  // a group fades its own object's graphics too
  EXPECT_FLOAT_EQ(a["Inner"], 0.2f);
  EXPECT_FLOAT_EQ(a["Leaf"], 0.1f);
  EXPECT_FLOAT_EQ(a["Outside"], 1.0f);
  EXPECT_FLOAT_EQ(TransparencyGroup::alpha_at(leaf.object()), 0.2f);
  EXPECT_FLOAT_EQ(TransparencyGroup::alpha_at(outside.object()), 1.0f);

  // Two groups on one object both count; a disabled one does not.
  auto& extra = inner.object().add_component<TransparencyGroup>();
  extra.set_alpha(0.5f);
  outer_group.set_enabled(false);
  build_draw_list(s, list);
  a = alphas(list);
  EXPECT_FLOAT_EQ(a["Panel"], 1.0f);
  EXPECT_FLOAT_EQ(a["Leaf"], 0.1f);
  EXPECT_FLOAT_EQ(TransparencyGroup::alpha_at(leaf.object()), 0.2f);

  // Zero hides the subtree but its items are still in the list, in order.
  inner_group.set_alpha(0);
  build_draw_list(s, list);
  EXPECT_FLOAT_EQ(alphas(list)["Leaf"], 0.0f);
  EXPECT_EQ(list.items().size(), 4u);
}

TEST_F(Groups, InteractableAndBlocksRaycastsLookAtEveryEnclosingEnabledGroup) {
  EXPECT_TRUE(TransparencyGroup::interactable_at(leaf.object()));
  EXPECT_TRUE(TransparencyGroup::blocks_raycasts_at(leaf.object()));
  outer_group.set_interactable(false);
  inner_group.set_blocks_raycasts(false);
  EXPECT_FALSE(TransparencyGroup::interactable_at(leaf.object()));
  EXPECT_FALSE(TransparencyGroup::interactable_at(panel.object()));
  EXPECT_TRUE(TransparencyGroup::interactable_at(outside.object()));
  EXPECT_FALSE(TransparencyGroup::blocks_raycasts_at(leaf.object()));
  EXPECT_TRUE(TransparencyGroup::blocks_raycasts_at(panel.object()));  // the group below does not reach up
  outer_group.set_enabled(false);
  inner_group.set_enabled(false);
  EXPECT_TRUE(TransparencyGroup::interactable_at(leaf.object()));
  EXPECT_TRUE(TransparencyGroup::blocks_raycasts_at(leaf.object()));
}

TEST_F(Groups, LineVertexColoursCarryGraphicColourAndGroupAlpha) {
  auto& line = leaf.object().add_component<LineRenderer>();
  line.set_positions({{0, 0}, {10, 0}});
  line.set_start_color({1, 0, 0, 1});
  line.set_end_color({0, 0, 1, 0.5f});
  line.set_color({0.5f, 1, 1, 1});
  build_draw_list(s, list);
  const DrawItem* mesh = nullptr;
  for (const DrawItem& i : list.items())
    if (i.kind == DrawKind::Mesh) mesh = &i;
  ASSERT_NE(mesh, nullptr);
  EXPECT_FLOAT_EQ(mesh->color.a, 0.2f);
  ASSERT_EQ(mesh->vertex_colors.size(), 4u);
  EXPECT_FLOAT_EQ(mesh->vertex_colors[0].r, 0.5f);
  EXPECT_FLOAT_EQ(mesh->vertex_colors[0].a, 0.2f);
  EXPECT_FLOAT_EQ(mesh->vertex_colors[3].b, 1.0f);
  EXPECT_FLOAT_EQ(mesh->vertex_colors[3].a, 0.1f);
}

}  // namespace
}  // namespace engine
