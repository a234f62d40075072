/*
 * Builds an engine with one object, steps once and finds it again.
 */
#include <gtest/gtest.h>
#include "engine/core/engine.h"
#include "engine/core/scene.h"
TEST(Smoke, Builds) { engine::Engine e; auto& s = e.scenes().create_scene("t"); s.create_object("a"); e.step(); EXPECT_NE(s.find("a"), nullptr); }
