// Curve evaluation and setting a clip's pose on an object and its children.
#include "engine/anim/curve_sampler.h"

#include <gtest/gtest.h>

#include "anim_test_support.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/transparency_group.h"

namespace engine {
namespace {

using anim_test::curve;
using anim_test::make_clip;

struct CurveCase {
  Interpolation interpolation;
  float time;
  float expected;
};

class CurveTable : public ::testing::TestWithParam<CurveCase> {};

// Keys (1, 10), (2, 20), (4, 0): rising, then falling over a longer span.
TEST_P(CurveTable, ValueAtTime) {
  const CurveCase& c = GetParam();
  const AnimationCurve k = curve(CurveProperty::PositionX, {{1, 10}, {2, 20}, {4, 0}}, "", c.interpolation);
  EXPECT_NEAR(sample_curve(k, c.time), c.expected, 1e-4f) << "at " << c.time;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTable,
    ::testing::Values(
        // Before the first key and after the last one: their values, whatever the interpolation.
        CurveCase{Interpolation::Linear, -5, 10}, CurveCase{Interpolation::Constant, 0, 10},
        CurveCase{Interpolation::Smooth, 0.5f, 10}, CurveCase{Interpolation::Linear, 9, 0},
        CurveCase{Interpolation::Constant, 4.5f, 0}, CurveCase{Interpolation::Smooth, 100, 0},
        // On keys.
        CurveCase{Interpolation::Linear, 2, 20}, CurveCase{Interpolation::Constant, 2, 20},
        CurveCase{Interpolation::Smooth, 4, 0},
        // Between keys.
        CurveCase{Interpolation::Linear, 1.5f, 15}, CurveCase{Interpolation::Linear, 3, 10},
        CurveCase{Interpolation::Linear, 3.5f, 5},
        CurveCase{Interpolation::Constant, 1.99f, 10}, CurveCase{Interpolation::Constant, 3.99f, 20},
        // Smooth eases: the midpoint matches, a quarter of the way it lags (3u^2 - 2u^3 = 0.15625).
        CurveCase{Interpolation::Smooth, 1.5f, 15}, CurveCase{Interpolation::Smooth, 1.25f, 11.5625f},
        CurveCase{Interpolation::Smooth, 2.5f, 16.875f}, CurveCase{Interpolation::Smooth, 3, 10}));

TEST(Curve, SingleKeyHoldsAndNoKeysIsZero) {
  EXPECT_EQ(sample_curve(curve(CurveProperty::Rotation, {{0.5f, 7}}), 0), 7);
  EXPECT_EQ(sample_curve(curve(CurveProperty::Rotation, {{0.5f, 7}}), 3), 7);
  EXPECT_EQ(sample_curve(curve(CurveProperty::Rotation, {}), 1), 0);
}

TEST(Curve, SmoothHasZeroSlopeAtKeys) {
  const AnimationCurve k = curve(CurveProperty::PositionX, {{0, 0}, {1, 1}}, "", Interpolation::Smooth);
  const float h = 1e-3f;
  EXPECT_LT(sample_curve(k, h) / h, 0.01f);
  EXPECT_LT((1 - sample_curve(k, 1 - h)) / h, 0.01f);
}

TEST(Curve, SpritePicksTheLastKeyAtOrBeforeTheTime) {
  auto a = std::make_shared<Sprite>("a.svg", 10, 10);
  auto b = std::make_shared<Sprite>("b.svg", 10, 10);
  AnimationCurve k;
  k.property = CurveProperty::Sprite;
  k.sprite_keys = {{0.5f, a}, {1, b}};
  EXPECT_EQ(sample_sprite(k, 0)->get(), a.get());  // before the first key: the first
  EXPECT_EQ(sample_sprite(k, 0.5f)->get(), a.get());
  EXPECT_EQ(sample_sprite(k, 0.99f)->get(), a.get());
  EXPECT_EQ(sample_sprite(k, 1)->get(), b.get());
  EXPECT_EQ(sample_sprite(k, 7)->get(), b.get());
  EXPECT_EQ(sample_sprite(AnimationCurve{}, 1), nullptr);
}

// Root (animated) > Body (sprite renderer) > Eye (inactive, sprite renderer); Root > Panel (group).
class Pose : public anim_test::AnimTest {
 protected:
  Pose() {
    body.add_component<SpriteRenderer>().set_color({0.2f, 0.4f, 0.6f, 0.8f});
    eye.add_component<SpriteRenderer>();
    eye.set_local_position({3, 7});
    eye.set_active(false);
    panel.add_component<TransparencyGroup>();
  }
  SceneObject& root = scene->create_object("Root");
  SceneObject& body = scene->create_object("Body", &root);
  SceneObject& eye = scene->create_object("Eye", &body);
  SceneObject& panel = scene->create_object("Panel", &root);
};

TEST_F(Pose, SetsEachPropertyOnTheObjectTheCurvePathNames) {
  auto pic = std::make_shared<Sprite>("eye.svg", 4, 4);
  auto clip = make_clip("All", 1);
  clip->curves = {
      curve(CurveProperty::ColorA, {{0, 0}, {1, 1}}, "Body"),
      curve(CurveProperty::PositionX, {{0, 0}, {1, 100}}, "Body/Eye"),
      curve(CurveProperty::Active, {{0, 0}, {0.5f, 1}}, "Body/Eye", Interpolation::Constant),
      curve(CurveProperty::Rotation, {{0, 0}, {1, 90}}),
      curve(CurveProperty::ScaleY, {{0, 1}, {1, -1}}),
      curve(CurveProperty::GroupAlpha, {{0, 1}, {1, 0}}, "Panel"),
  };
  AnimationCurve sprite;
  sprite.path = "Body/Eye";
  sprite.property = CurveProperty::Sprite;
  sprite.sprite_keys = {{0, pic}};
  clip->curves.push_back(sprite);

  apply_pose(root, *clip, 0.5f);

  // Only the animated channel of the colour changes.
  const Color c = body.get_component<SpriteRenderer>()->color();
  EXPECT_FLOAT_EQ(c.r, 0.2f);
  EXPECT_FLOAT_EQ(c.g, 0.4f);
  EXPECT_FLOAT_EQ(c.b, 0.6f);
  EXPECT_FLOAT_EQ(c.a, 0.5f);
  // The inactive child is found, moved on x only, activated and given its picture.
  EXPECT_FLOAT_EQ(eye.local_position().x, 50);
  EXPECT_FLOAT_EQ(eye.local_position().y, 7);
  EXPECT_TRUE(eye.active_self());
  EXPECT_EQ(eye.get_component<SpriteRenderer>()->sprite().get(), pic.get());
  EXPECT_FLOAT_EQ(root.rotation(), 45);
  EXPECT_FLOAT_EQ(root.local_scale().x, 1);
  EXPECT_FLOAT_EQ(root.local_scale().y, 0);
  EXPECT_FLOAT_EQ(panel.get_component<TransparencyGroup>()->alpha(), 0.5f);

  // The active curve is below 0.5 before its second key: the child goes inactive again.
  apply_pose(root, *clip, 0.25f);
  EXPECT_FALSE(eye.active_self());
}

TEST_F(Pose, SkipsMissingTargetsAndComponents) {
  auto clip = make_clip("Broken", 1);
  clip->curves = {
      curve(CurveProperty::PositionX, {{0, 5}}, "Nobody"),
      curve(CurveProperty::ColorR, {{0, 0}}, "Panel"),      // no graphic there
      curve(CurveProperty::GroupAlpha, {{0, 0}}, "Body"),  // no group there
      curve(CurveProperty::PositionY, {{0, 9}}, "Panel"),
  };
  apply_pose(root, *clip, 0);
  EXPECT_FLOAT_EQ(panel.local_position().y, 9);
  EXPECT_FLOAT_EQ(body.get_component<SpriteRenderer>()->color().r, 0.2f);
  EXPECT_FLOAT_EQ(root.local_position().x, 0);
}

TEST_F(Pose, PlayerFindsAReplacedTargetAgain) {
  auto clip = make_clip("Slide", 10, WrapMode::Loop);
  clip->curves = {curve(CurveProperty::PositionX, {{0, 0}, {10, 10}}, "Body/Eye")};
  auto& anim = root.add_component<Animation>();
  anim.add_clip(clip);
  anim.play("Slide");
  steps(1);
  EXPECT_FLOAT_EQ(eye.local_position().x, 0.25f);

  // The cached target is destroyed and a new object of that name takes its place.
  eye.destroy();
  SceneObject& eye2 = scene->create_object("Eye", &body);
  steps(1);
  EXPECT_FLOAT_EQ(eye2.local_position().x, 0.5f);
  steps(1);  // after the old one was freed
  EXPECT_FLOAT_EQ(eye2.local_position().x, 0.75f);
}

}  // namespace
}  // namespace engine
