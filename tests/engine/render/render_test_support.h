#pragma once
// Helpers for render tests: pictures named after what they show, and comparisons of points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine::test {

inline AssetRef<Sprite> picture(const std::string& name, int w = 10, int h = 10) {
  return std::make_shared<Sprite>(name, w, h);
}

// An object drawing a picture whose texture name is the object's name, so that draw lists can be
// read back by name.
inline SpriteRenderer& sprite_object(Scene& s, const std::string& name, SceneObject* parent = nullptr) {
  auto& r = s.create_object(name, parent).add_component<SpriteRenderer>();
  r.set_sprite(picture(name));
  return r;
}

// The texture names of the list's items in draw order ("-" for an item without a picture).
inline std::vector<std::string> drawn(const DrawList& list) {
  std::vector<std::string> out;
  for (const DrawItem& i : list.items()) out.push_back(i.sprite ? i.sprite->texture() : "-");
  return out;
}

inline void expect_near(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x of (" << actual.x << ", " << actual.y << ")";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y of (" << actual.x << ", " << actual.y << ")";
}

}  // namespace engine::test
