// The level selection: the opening, the lock rule and the star pictures over stored progress,
// entering levels, and the answer of a locked tile.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/audio_controller.h"
#include "app/level_changer_controller.h"
#include "app/level_image_controller.h"
#include "engine/anim/animation.h"
#include "engine/ui/image.h"
#include "game/app/screens_fixture.h"

namespace screens_test {
namespace {

using vetrik::ApplicationController;

constexpr const char* kScrollPanel = "/SelectionCanvas/ScreenPanel/ScrollView/ScrollPanel";
// The selection canvas's effects: an open tile's click and a locked tile's knock.
constexpr int kClick = 0;
constexpr int kKnock = 1;

class LevelSelectionTest : public ScreensFixture {
 protected:
  std::string tile(int level) { return std::string(kScrollPanel) + "/Level" + std::to_string(level); }
  // The picture a tile's child shows, as its content path; "" for none.
  // A place without a picture is not drawn at all (no plain rectangle).
  std::string picture(int level, const char* child) {
    const auto* image = object(tile(level) + "/" + child).get_component<engine::Image>();
    const auto& sprite = image->sprite();
    if (!sprite) {
      EXPECT_FALSE(image->enabled()) << "an empty picture place is drawn";
      return "";
    }
    EXPECT_TRUE(image->enabled());
    return sprite->path();
  }
  // What the tile shows: "lock", "stars N" or "" for nothing.
  std::string shows(int level) {
    const std::string lock = picture(level, "Lock");
    const std::string stars = picture(level, "Stars");
    if (!lock.empty() && !stars.empty()) return "lock and stars";
    if (lock == "pictures/lock.svg") return "lock";
    if (stars.starts_with("pictures/stars")) return "stars " + stars.substr(14, 1);
    return lock + stars;
  }
  vetrik::LevelChangerController& changer() { return *h.component<vetrik::LevelChangerController>("LevelChanger"); }
  bool shaking(int level) { return object(tile(level)).get_component<engine::Animation>()->is_playing("TileLocked"); }
  std::vector<int> clicks() const { return sounds_from("/SelectionCanvas"); }
  // The selection with its tiles shown and the input free.
  void open_selection() {
    load(kSelectionScene);
    wait_until_input_free();
    ASSERT_TRUE(active("/SelectionCanvas/ScreenPanel"));
  }
};

TEST_F(LevelSelectionTest, TheOpeningShowsTheTilesAfterAPauseAndTheRowFromLevel1) {
  load(kSelectionScene);
  EXPECT_EQ(ApplicationController::AudioCtrl(), h.component<vetrik::AudioController>("/SelectionCanvas"));
  EXPECT_EQ(ApplicationController::AudioMusicCtrl(), nullptr);
  h.step_seconds(0.25f);
  EXPECT_FALSE(active("/SelectionCanvas/ScreenPanel"));
  ASSERT_TRUE(step_until([&] { return active("/SelectionCanvas/ScreenPanel"); }, 10));
  // Drawn in the frame that showed them, before they start: no empty picture place is a rectangle.
  for (const char* place : {"Lock", "Stars"}) {
    const auto* image = object(tile(1) + "/" + place).get_component<engine::Image>();
    if (!image->sprite()) {
      EXPECT_FALSE(image->enabled()) << place;
    }
  }
  engine::SceneObject& row = object(kScrollPanel);
  EXPECT_FLOAT_EQ(row.local_position().x, 5000.0f);
  EXPECT_FLOAT_EQ(row.local_position().y, 20.0f);
  EXPECT_FLOAT_EQ(row.local_z(), 0.0f);
  // The scroll view brings the row back with its left end, level 1, at the view's left edge.
  h.step(3);
  EXPECT_FLOAT_EQ(row.local_position().x, 100.0f);
  // It runs once: a panel hidden afterwards stays hidden.
  object("/SelectionCanvas/ScreenPanel").set_active(false);
  h.step_seconds(0.5f);
  EXPECT_FALSE(active("/SelectionCanvas/ScreenPanel"));
}

TEST_F(LevelSelectionTest, StoredProgressDecidesWhatEachTileShowsAndWhetherItOpens) {
  struct Case {
    const char* name;
    std::map<std::string, int> stored;
    std::vector<std::string> shows;  // levels 1 to 5
    std::vector<bool> opens;
  };
  const std::vector<Case> cases = {
      {"fresh store", {}, {"", "lock", "lock", "lock", "lock"}, {true, false, false, false, false}},
      {"Level1 = 2", {{"Level1", 2}}, {"stars 2", "", "lock", "lock", "lock"}, {true, true, false, false, false}},
      {"Level2 = 0", {{"Level1", 3}, {"Level2", 0}},
       {"stars 3", "stars 0", "lock", "lock", "lock"}, {true, true, false, false, false}},
      {"all finished", {{"Level1", 1}, {"Level2", 2}, {"Level3", 3}, {"Level4", 1}, {"Level5", 0}},
       {"stars 1", "stars 2", "stars 3", "stars 1", "stars 0"}, {true, true, true, true, true}},
      {"only Level3 = 2", {{"Level3", 2}}, {"", "lock", "stars 2", "", "lock"}, {true, false, true, true, false}},
      // A value no star picture stands for shows none, but the level counts as finished.
      {"Level1 = 7", {{"Level1", 7}}, {"", "", "lock", "lock", "lock"}, {true, true, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_run();
    h.store().delete_all();
    for (const auto& [key, value] : c.stored) h.store().set(key, value);
    open_selection();
    for (int level = 1; level <= 5; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      EXPECT_EQ(shows(level), c.shows[static_cast<std::size_t>(level - 1)]);
      // An open tile clicks and fades to its level; a locked one shakes with its knock and stays.
      const std::size_t clicks_before = clicks().size();
      changer().LevelToLoad(-1);
      ASSERT_TRUE(h.tap(tile(level)));
      const bool opens = c.opens[static_cast<std::size_t>(level - 1)];
      const std::vector<int> all = clicks();
      const std::vector<int> heard(all.begin() + static_cast<std::ptrdiff_t>(clicks_before), all.end());
      EXPECT_EQ(heard, std::vector<int>({opens ? kClick : kKnock}));
      EXPECT_EQ(shaking(level), !opens);
      EXPECT_EQ(changer().LevelToLoad(), opens ? level + 3 : -1);
    }
  }
}

// A level whose scene the build list does not hold yet (the levels still being made, or a content
// folder that leaves one out) says so on its tile and answers as a locked tile, whatever is stored.
TEST_F(LevelSelectionTest, ATileOfALevelNotInTheBuildListSaysItIsComingAndDoesNotOpen) {
  struct Case {
    const char* name;
    int left_out;
    std::map<std::string, int> stored;
  };
  const Case cases[] = {
      {"level 3 with level 2 finished", 3, {{"Level1", 3}, {"Level2", 2}}},
      {"level 3 finished in a store from elsewhere", 3, {{"Level1", 3}, {"Level2", 2}, {"Level3", 1}}},
      {"level 1 itself", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh_run();
    h.store().delete_all();
    for (const auto& [key, value] : c.stored) h.store().set(key, value);
    // Taken out once the selection is loaded, before its tiles read what they show.
    load(kSelectionScene);
    std::vector<std::string> list = h.engine().scenes().build_list();
    ASSERT_GT(list.size(), static_cast<std::size_t>(c.left_out + 3));
    list[static_cast<std::size_t>(c.left_out + 3)].clear();
    h.engine().scenes().set_build_list(list);
    wait_until_input_free();
    ASSERT_TRUE(active("/SelectionCanvas/ScreenPanel"));
    EXPECT_TRUE(active(tile(c.left_out) + "/Soon"));
    EXPECT_EQ(shows(c.left_out), "");
    EXPECT_FALSE(active(tile(c.left_out == 1 ? 2 : 1) + "/Soon"));
    changer().LevelToLoad(-1);
    const std::size_t clicks_before = clicks().size();
    const std::size_t loads = h.scene_loads().size();
    ASSERT_TRUE(h.tap(tile(c.left_out)));
    EXPECT_TRUE(shaking(c.left_out));
    EXPECT_EQ(clicks().size(), clicks_before + 1);
    EXPECT_EQ(clicks().back(), kKnock);
    h.step_seconds(kFade + 0.1f);
    EXPECT_EQ(changer().LevelToLoad(), -1);
    EXPECT_EQ(h.scene_loads().size(), loads);
  }
}

TEST_F(LevelSelectionTest, AnOpenTileLoadsItsLevel) {
  open_selection();
  ASSERT_TRUE(h.tap(tile(1)));
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kSelectionScene, kLevel1Scene}));
}

// A locked tile answers every tap: a short wobble that comes back to rest, and the soft knock; the
// screen stays.
TEST_F(LevelSelectionTest, ALockedTileShakesWithASoftKnockAndStays) {
  open_selection();
  engine::SceneObject& locked = object(tile(3));
  const engine::Vec2 place = locked.local_position();
  for (int tap = 1; tap <= 2; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    ASSERT_TRUE(h.tap(tile(3)));
    EXPECT_TRUE(shaking(3));
    EXPECT_EQ(clicks(), std::vector<int>(static_cast<std::size_t>(tap), kKnock));
    h.step_seconds(0.1f);
    EXPECT_NE(locked.rotation(), 0.0f);
    ASSERT_TRUE(step_until([&] { return !shaking(3); }, 60));
    EXPECT_FLOAT_EQ(locked.rotation(), 0.0f);
    EXPECT_EQ(locked.local_position(), place);
  }
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kSelectionScene}));
  EXPECT_FALSE(shaking(2) || shaking(4));
}

TEST_F(LevelSelectionTest, BackGoesToTheMenuWithAClick) {
  open_selection();
  ASSERT_TRUE(h.tap("BackButton"));
  EXPECT_EQ(clicks(), std::vector<int>({0}));
  h.step_seconds(kFade + 0.1f);
  EXPECT_EQ(h.scene_loads(), std::vector<int>({kSelectionScene, kMenuScene}));
}

}  // namespace
}  // namespace screens_test
