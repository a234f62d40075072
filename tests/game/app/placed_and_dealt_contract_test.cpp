// The shared rules for what a game places or deals itself at play: areas a child must reach, held
// to the board and the picture and apart, given up past their bound; and records a child must tell
// apart, where two on one side may be alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scene_contract.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace {

using vetrik::ContractReport;

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

TEST(PlacedAreas, AreHeldToTheBoardThePictureAndEachOther) {
  engine::Engine e;
  engine::Scene scene(e, "s");
  engine::SceneObject& board = scene.create_object("Board");
  board.set_rect_size({1000, 600});
  engine::SceneObject& a = scene.create_object("A", &board);
  engine::SceneObject& b = scene.create_object("B", &board);
  const std::vector<ContractReport::Placed> items = {
      {&a, {-100, -50, 200, 100}},  // in the middle
      {&b, {-80, -50, 200, 100}},   // over most of it
      {&b, {450, 0, 100, 100}},     // across the board's right edge
      {&b, {900, 0, 100, 100}},     // across the picture's
      {&b, {0, 200, 0, 50}},        // no width
  };
  ContractReport report("f.yaml");
  report.need_reachable_areas(items, "T", "the item", &board);
  const std::vector<std::string> expected = {
      "f.yaml: /Board/B [T]: the item covers /Board/A: a tap on the shared part reaches only one of them",
      "f.yaml: /Board/B [T]: the item lies beyond the board /Board",
      "f.yaml: /Board/B [T]: the item lies beyond the picture's edge: a child cannot reach it",
      "f.yaml: /Board/B [T]: the item has no size: no tap reaches it",
  };
  EXPECT_EQ(report.problems(), expected) << joined(report.problems());

  // One item at many places (the drill on each point) is not said to cover itself.
  ContractReport one("f.yaml");
  one.need_reachable_areas({items[0], items[1]}, "T", "the item", &board, false);
  EXPECT_TRUE(one.problems().empty()) << joined(one.problems());

  // Past its bound the covering is not compared, and the check says so once.
  std::vector<ContractReport::Placed> crowd(2001, {&a, {0, 0, 10, 10}});
  ContractReport many("f.yaml");
  many.need_reachable_areas(crowd, "T", "the item", &board);
  ASSERT_EQ(many.problems().size(), 1u) << joined(many.problems());
  EXPECT_NE(many.problems()[0].find("could not decide within the check's bound whether any two of the 2001 items"),
            std::string::npos)
      << many.problems()[0];
}

TEST(DealtRecords, AlikeAsReadAreAGuessUnlessBothAreOnOneSide) {
  engine::Engine e;
  engine::Scene scene(e, "s");
  engine::SceneObject& game = scene.create_object("Game");
  const std::vector<ContractReport::ToldRecord> records = {
      {"entry 0", "Ёж", 0},        // wrong
      {"entry 1", "ЕЖ", 0},        // wrong, read alike: two wrong ones need not be told apart
      {"entry 2", "ёж ", 1},       // right: alike to a wrong one
      {"entry 3", "Уж", 1},        // right
      {"entry 4", "уж", 1},        // right, alike to a right one: one side
      {"entry 5", "мой  уж", -1},  // no side
      {"entry 6", "Мой уж", -1},   // no side: any two alike are a guess
  };
  ContractReport report("f.yaml");
  report.need_distinct_records(&game, records, "T", "name");
  const std::vector<std::string> expected = {
      "f.yaml: /Game [T]: entry 2 has the same name as entry 0 («ёж »): a child cannot tell them apart",
      "f.yaml: /Game [T]: entry 6 has the same name as entry 5 («Мой уж»): a child cannot tell them apart",
  };
  EXPECT_EQ(report.problems(), expected) << joined(report.problems());
}

}  // namespace
