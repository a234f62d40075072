// The physics types in the registry: names, bases, fields and defaults as scene files see them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/data/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/register_physics_types.h"

namespace engine {
namespace {

// Types and fields are looked up by string, so renaming a registered key fails here although the
// C++ still compiles.
TEST(PhysicsTypes, RegisteredWithColliderAsTheirBase) {
  register_physics_types();
  const TypeRegistry& r = TypeRegistry::global();
  const TypeInfo* base = r.find("Collider");
  ASSERT_NE(base, nullptr);
  EXPECT_FALSE(base->create);  // abstract
  for (const char* name : {"BoxCollider", "CircleCollider", "PolygonCollider"}) {
    const TypeInfo* t = r.find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_TRUE(t->is_a("Collider")) << name;
    // Asked of the concrete type, not of base: shared collider fields must be reachable from each
    // derived table.
    ASSERT_NE(t->field("_isTrigger"), nullptr) << name;
    ASSERT_NE(t->field("_offset"), nullptr) << name;
  }
  EXPECT_EQ(r.find("BoxCollider")->field("_size")->type->kind, FieldKind::Vec2);
  EXPECT_EQ(r.find("CircleCollider")->field("_radius")->type->kind, FieldKind::Float);
  const FieldInfo* points = r.find("PolygonCollider")->field("_points");
  ASSERT_NE(points, nullptr);
  // The kind List says nothing about the contents, so the element type is checked separately.
  EXPECT_EQ(points->type->kind, FieldKind::List);
  EXPECT_EQ(points->type->element->kind, FieldKind::Vec2);
}

// Writes through the registry's untyped addresses and reads back through the getters, which shows
// that both reach the same member. Registration is repeated in each test so either can run alone,
// and it must therefore tolerate a second call.
TEST(PhysicsTypes, DefaultsAndFieldsReachTheMembers) {
  register_physics_types();
  const TypeRegistry& r = TypeRegistry::global();
  const TypeInfo* circle_info = r.find("CircleCollider");
  std::unique_ptr<Component> made = circle_info->instantiate();
  auto* circle = dynamic_cast<CircleCollider*>(made.get());
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius(), 0.5f);
  EXPECT_FALSE(circle->is_trigger());
  // Field addresses are computed from the pointer self() returns, not from the Component pointer.
  // They come back as void*, so each cast below must name the member's exact type.
  void* self = circle_info->self(circle);
  *static_cast<bool*>(circle_info->field("_isTrigger")->address(self)) = true;
  *static_cast<Vec2*>(circle_info->field("_offset")->address(self)) = {2, 3};
  *static_cast<float*>(circle_info->field("_radius")->address(self)) = 4;
  EXPECT_TRUE(circle->is_trigger());
  EXPECT_EQ(circle->offset(), (Vec2{2, 3}));
  EXPECT_FLOAT_EQ(circle->radius(), 4);

  const TypeInfo* box_info = r.find("BoxCollider");
  std::unique_ptr<Component> box = box_info->instantiate();
  EXPECT_EQ(static_cast<BoxCollider*>(box.get())->size(), (Vec2{1, 1}));

  const TypeInfo* poly_info = r.find("PolygonCollider");
  std::unique_ptr<Component> poly = poly_info->instantiate();
  auto* list = poly_info->field("_points")->address(poly_info->self(poly.get()));
  // Resizes the vector without naming its element type; points() then has to report the same 3
  // elements.
  poly_info->field("_points")->type->resize(list, 3);
  EXPECT_EQ(static_cast<PolygonCollider*>(poly.get())->points().size(), 3u);
}

}  // namespace
}  // namespace engine
