// The pieces every family of mini-games stands on, each driven through the harness's pointer and
// keys on a small board built in code: a tap on an item, the keyboard focus over a grid, a tile
// dragged onto places, and a line drawn with the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "games/common/clip_wait.h"
#include "games/common/drag_drop.h"
#include "games/common/key_focus.h"
#include "games/common/line_drag.h"
#include "games/common/tap.h"
#include "games/register_game_types.h"
#include "platform/headless/harness.h"

namespace {

using engine::Key;
using engine::SceneObject;
using engine::Vec2;
using vetrik::DragDrop;
using vetrik::KeyFocus;
using vetrik::LineDrag;
using vetrik::Tap;

// An item reading its taps; `blocked` stands for the game's input block.
class TapItem : public engine::Component {
 public:
  bool blocked = false;
  int presses = 0;
  int taps = 0;
  void update() override {
    if (blocked) {
      tap.reset();
      return;
    }
    const Tap::Step step = tap.read(*this, *engine().find_service<engine::Input>(), object().get_component<engine::BoxCollider>());
    presses += step.pressed;
    taps += step.tapped;
  }
  Tap tap;
};

class FocusBoard : public engine::Component {
 public:
  KeyFocus focus;
  std::vector<SceneObject*> acted;
  void update() override {
    if (SceneObject* item = focus.Read(*engine().find_service<engine::Input>()).act) acted.push_back(item);
  }
};

// A tile and its places; `taken` places refuse it.
class DragTile : public engine::Component {
 public:
  // As the placement games' tiles name it: their collider while they are carried.
  const engine::Collider* _targetCollider = nullptr;
  DragDrop drag{_targetCollider};
  std::vector<SceneObject*> places;
  std::vector<SceneObject*> taken;
  bool blocked = false;
  SceneObject* landed = nullptr;
  int drops = 0;
  void start() override { drag.Home(object()); }
  void update() override {
    if (blocked) {
      drag.Cancel(object());
      return;
    }
    if (drag.Read(*this, *engine().find_service<engine::Input>(), object().get_component<engine::BoxCollider>()) !=
        DragDrop::Event::Dropped)
      return;
    ++drops;
    landed = drag.Snap(object(), places, [this](const SceneObject& p) {
      for (SceneObject* t : taken)
        if (t == &p) return false;
      return true;
    });
  }
};

// A tile of a list (a piece of the picture puzzle): carried on the board, it snaps only onto its own
// place, and lies where it was dropped otherwise.
class ListTile : public engine::Component {
 public:
  const engine::Collider* _targetCollider = nullptr;
  DragDrop drag{_targetCollider};
  Vec2 place{};
  Vec2 reach{60, 60};
  int snapped = 0;
  int dropped = 0;
  void update() override {
    if (drag.Read(*this, *engine().find_service<engine::Input>(), object().get_component<engine::BoxCollider>()) !=
        DragDrop::Event::Dropped)
      return;
    ++dropped;
    snapped += DragDrop::SnapOnto(object(), place, reach);
  }
};

// Lines start on the item "From" and are kept when released on "To".
class LineBoard : public engine::Component {
 public:
  engine::LineRenderer* line = nullptr;
  LineDrag drag{line};
  int kept = 0;
  int lines_made = 0;
  void update() override {
    const LineDrag::Step step = drag.Read(*this, *engine().find_service<engine::Input>());
    if (step.pressed && on("From", step.world)) {
      drag.Begin(object(), "Line" + std::to_string(lines_made++), {"BoardLine", {0, 0, 1, 1}, 0}, step.world);
    } else if (step.held) {
      drag.Follow(step.world);
    }
    if (step.released && drag.Drawn()) {
      if (on("To", step.world)) {
        drag.Follow(step.world);
        drag.Keep();
        ++kept;
      } else {
        drag.Cancel();
      }
    }
  }
  bool on(const char* name, Vec2 world) { return DragDrop::Holds(*object().find_child(name), world); }
};

// Waits for its object's clips as a game waits for a reaction, then notes the frame it went on in.
class ClipWaiter : public engine::Component {
 public:
  int went_on_at = -1;
  void begin(float bound) { start_routine(Wait(bound)); }
  engine::Routine Wait(float bound) {
    co_await vetrik::wait_while_playing(object().get_component<engine::Animation>(), bound);
    went_on_at = engine().time().frame_count();
  }
};

class SharedPiecesTest : public ::testing::Test {
 protected:
  SharedPiecesTest() { vetrik::register_game_types(); }
  void SetUp() override { scene = &h.new_scene(); }

  SceneObject& box(const std::string& name, Vec2 at, Vec2 size = {100, 100}, SceneObject* parent = nullptr) {
    SceneObject& o = scene->create_object(name, parent);
    o.set_world_position(at);
    o.set_rect_size(size);
    o.add_component<engine::BoxCollider>().set_size(size);
    return o;
  }
  // Press and release in the same frame, as a quick tap or a slow frame brings them.
  void quick_tap(Vec2 at) {
    h.pointer_down(at);
    h.pointer_up(at);
    h.step();
  }

  engine::Harness h;
  engine::Scene* scene = nullptr;
};

TEST_F(SharedPiecesTest, ATapIsAPressAndAReleaseOnTheSameItemInOneFrameOrOverSeveral) {
  TapItem& item = box("Item", {0, 0}).add_component<TapItem>();
  box("Other", {300, 0});
  struct Case {
    const char* what;
    Vec2 down, up;
    bool one_frame;
    bool block_between;
    int taps;
  };
  const Case cases[] = {
      {"press and release on the item", {0, 0}, {10, 10}, false, false, 1},
      {"both in one frame", {0, 0}, {0, 0}, true, false, 1},
      {"released off the item", {0, 0}, {300, 0}, false, false, 0},
      {"pressed off the item", {300, 0}, {0, 0}, false, false, 0},
      {"the input blocked between", {0, 0}, {0, 0}, false, true, 0},
  };
  for (const Case& c : cases) {
    item.taps = item.presses = 0;
    if (c.one_frame) {
      quick_tap(c.down);
    } else {
      h.pointer_down(c.down);
      h.step();
      item.blocked = c.block_between;
      h.step();
      item.blocked = false;
      h.pointer_up(c.up);
      h.step();
    }
    EXPECT_EQ(item.taps, c.taps) << c.what;
    EXPECT_EQ(item.presses, c.down.x == 0 ? 1 : 0) << c.what;
  }
}

TEST_F(SharedPiecesTest, TheFocusShowsOnAKeyMovesToTheNearestItemThatWayAndActsOnReturnOrSpace) {
  // Two columns of three, listed column by column as a game lists its slots.
  std::vector<SceneObject*> items;
  for (int column = 0; column < 2; ++column)
    for (int row = 0; row < 3; ++row)
      items.push_back(&box("Item" + std::to_string(column) + std::to_string(row), {column * 600.0f - 300, 200.0f - row * 200}));
  SceneObject& frame = scene->create_object("Frame");
  frame.set_active(false);
  FocusBoard& board = scene->create_object("Board").add_component<FocusBoard>();
  board.focus.Set(items, &frame);
  h.step();
  EXPECT_FALSE(frame.active_self()) << "nothing shows before a key is used";

  struct Move {
    Key key;
    int item;
  };
  const Move moves[] = {{Key::Down, 0}, {Key::Down, 1}, {Key::Down, 2}, {Key::Down, 2},
                        {Key::Right, 5}, {Key::Up, 4}, {Key::Left, 1}, {Key::Left, 1}};
  for (const Move& m : moves) {
    h.press_key(m.key);
    ASSERT_EQ(board.focus.Focused(), items[static_cast<std::size_t>(m.item)]) << "key " << static_cast<int>(m.key);
    EXPECT_TRUE(frame.active_self());
    EXPECT_EQ(frame.world_position(), items[static_cast<std::size_t>(m.item)]->world_position());
  }
  h.press_key(Key::Return);
  h.press_key(Key::Space);
  EXPECT_EQ(board.acted, (std::vector<SceneObject*>{items[1], items[1]}));

  // A board whose first arrow also moves, the frame grown around each item.
  board.focus.Set(items, &frame);
  board.focus.MoveOnFirstKey(true);
  board.focus.FitFrame(24);
  h.press_key(Key::Right);
  EXPECT_EQ(board.focus.Focused(), items[3]) << "Right goes straight to the second column";
  EXPECT_EQ(frame.rect_size(), (Vec2{124, 124}));
  board.focus.Hide();
  EXPECT_FALSE(frame.active_self());
  h.press_key(Key::Return);
  EXPECT_EQ(board.focus.Focused(), items[0]) << "Return while hidden only shows the frame";
  EXPECT_EQ(board.acted.size(), 2u);

  // A game puts the frame back where it refuses a move; an object that is no item leaves it be.
  h.press_key(Key::Down);
  board.focus.Put(items[0]);
  EXPECT_EQ(board.focus.Focused(), items[0]);
  EXPECT_EQ(frame.world_position(), items[0]->world_position());
  board.focus.Put(&frame);
  board.focus.Put(nullptr);
  EXPECT_EQ(board.focus.Focused(), items[0]);
  board.focus.Hide();
  board.focus.Put(items[4]);
  EXPECT_TRUE(frame.active_self());
  EXPECT_EQ(board.focus.Focused(), items[4]);
  EXPECT_EQ(frame.rect_size(), (Vec2{124, 124}));
}

TEST_F(SharedPiecesTest, ADroppedTileSnapsOntoTheFirstFreePlaceHoldingItOrFliesHome) {
  SceneObject& a = box("PlaceA", {0, 300}, {200, 200});
  SceneObject& b = box("PlaceB", {400, 300}, {200, 200});
  SceneObject& tile_object = box("Tile", {0, -300}, {120, 120});
  DragTile& tile = tile_object.add_component<DragTile>();
  tile.places = {&a, &b};
  h.step();
  const Vec2 home = tile_object.world_position();

  struct Case {
    const char* what;
    Vec2 press, release;
    std::vector<SceneObject*> taken;
    SceneObject* lands;
  };
  const Case cases[] = {
      {"onto a free place, taken off-centre", {30, -280}, {420, 330}, {}, &b},
      {"onto a taken place", {30, -280}, {420, 330}, {&b}, nullptr},
      {"between the places", {0, -300}, {200, 300}, {}, nullptr},
      {"its centre on a place's edge", {0, -300}, {100, 300}, {}, nullptr},
      {"pressed beside the tile", {300, -300}, {0, 300}, {}, nullptr},
  };
  for (const Case& c : cases) {
    tile_object.set_world_position(home);
    tile.taken = c.taken;
    tile.landed = nullptr;
    tile.drops = 0;
    h.pointer_down(c.press);
    h.step();
    h.pointer_move(c.release);
    h.step();
    h.pointer_up(c.release);
    h.step();
    EXPECT_EQ(tile.landed, c.lands) << c.what;
    const Vec2 expected = c.lands ? c.lands->world_position() : home;
    EXPECT_EQ(tile_object.world_position(), expected) << c.what;
  }

  // A pause while the tile is carried sends it home; the release after it drops nothing.
  h.pointer_down({0, -300});
  h.step();
  h.pointer_move({0, 300});
  h.step();
  EXPECT_EQ(tile_object.world_position(), (Vec2{0, 300})) << "the tile follows the pointer";
  EXPECT_EQ(tile._targetCollider, tile_object.get_component<engine::BoxCollider>());
  tile.blocked = true;
  h.step();
  tile.blocked = false;
  tile.drops = 0;
  h.pointer_up({0, 300});
  h.step();
  EXPECT_EQ(tile_object.world_position(), home);
  EXPECT_EQ(tile.drops, 0);
  EXPECT_EQ(tile._targetCollider, nullptr);
}

// The keys carry a tile the game moves from place to place: lifted over the tiles at rest, put down
// where the game has moved it and snapped as a drop is; a press on the tile hands it to the pointer,
// a press elsewhere sends it home. The home is a spot on the tile's parent, which may move and grow.
TEST_F(SharedPiecesTest, TheKeysCarryATileAndItsHomeStaysOnItsParent) {
  SceneObject& board = scene->create_object("Board");
  SceneObject& a = box("PlaceA", {0, 300}, {200, 200}, &board);
  SceneObject& tile_object = box("Tile", {0, -300}, {120, 120}, &board);
  box("Other", {300, -300}, {120, 120}, &board);
  DragTile& tile = tile_object.add_component<DragTile>();
  tile.places = {&a};
  h.step();
  const auto* own = tile_object.get_component<engine::BoxCollider>();

  tile.drag.TakeUp(tile_object, own);
  EXPECT_TRUE(tile.drag.ByKeys());
  EXPECT_EQ(tile._targetCollider, own);
  EXPECT_EQ(tile_object.local_z(), DragDrop::kLift) << "a carried tile is drawn over the others";
  tile_object.set_world_position(a.world_position());
  h.pointer_move({500, 0});
  h.step();
  EXPECT_EQ(tile_object.world_position(), a.world_position()) << "the pointer passes a tile the keys carry by";
  ASSERT_TRUE(tile.drag.PutDown());
  EXPECT_FALSE(tile.drag.PutDown()) << "put down once";
  EXPECT_EQ(tile.drag.Snap(tile_object, tile.places, nullptr), &a);
  EXPECT_EQ(tile_object.local_z(), 0.0f);

  // A press on the carried tile hands it to the pointer; a press elsewhere sends it home.
  tile.drag.TakeUp(tile_object, own);
  h.pointer_down(a.world_position());
  h.step();
  EXPECT_FALSE(tile.drag.ByKeys());
  EXPECT_TRUE(tile.drag.Carried());
  h.pointer_move({0, 250});
  h.step();
  EXPECT_EQ(tile_object.world_position(), (Vec2{0, 250}));
  h.pointer_up({0, 250});
  h.step();
  EXPECT_EQ(tile.landed, &a);
  tile.drag.TakeUp(tile_object, own);
  h.pointer_down({300, -300});
  h.pointer_up({300, -300});
  h.step();
  EXPECT_FALSE(tile.drag.Carried());
  EXPECT_EQ(tile_object.world_position(), (Vec2{0, -300}));
  EXPECT_EQ(tile_object.local_z(), 0.0f);

  // The board grown and moved after the deal: home is the same spot of it.
  board.set_local_scale({0.5f, 0.5f});
  board.set_local_position({100, 0});
  tile.drag.TakeUp(tile_object, own);
  EXPECT_TRUE(tile.drag.Cancel(tile_object));
  EXPECT_EQ(tile_object.world_position(), (Vec2{100, -150}));
  EXPECT_EQ(tile.drag.HomeAt(tile_object), (Vec2{100, -150}));
}

// Taken out of its list, a tile is carried under the board, over the list and under the board's
// overlay, where it was in the world; dropped, it snaps onto its own place only when it lies less than
// the reach from it on both axes.
TEST_F(SharedPiecesTest, ATileCarriedOutOfAListSnapsOntoItsOwnPlaceOnlyNearEnough) {
  SceneObject& board = scene->create_object("Board");
  SceneObject& list = scene->create_object("List", &board);
  list.set_world_position({500, 0});
  SceneObject& overlay = scene->create_object("Overlay", &board);
  SceneObject& tile_object = box("Tile", {500, 100}, {100, 100}, &list);
  ListTile& tile = tile_object.add_component<ListTile>();
  tile.drag.CarryUnder(&board, &overlay);
  tile.place = {-200, 0};
  h.step();

  h.pointer_down({520, 110});
  h.step();
  EXPECT_EQ(tile_object.parent(), &board);
  EXPECT_EQ(tile_object.sibling_index(), overlay.sibling_index() - 1) << "over the list, under the overlay";
  EXPECT_EQ(tile_object.world_position(), (Vec2{500, 100})) << "where it was";
  h.pointer_up({520, 110});
  h.step();

  struct Drop {
    Vec2 at;  // where the tile's centre is dropped
    bool snaps;
  };
  const Drop drops[] = {{{-140, 0}, false}, {{-200, 60}, false}, {{-141, -59}, true}, {{-259, 59}, true}};
  for (const Drop& d : drops) {
    tile.snapped = tile.dropped = 0;
    const Vec2 from = tile_object.world_position();
    h.pointer_down(from);
    h.step();
    h.pointer_move(d.at);
    h.step();
    h.pointer_up(d.at);
    h.step();
    EXPECT_EQ(tile.dropped, 1);
    EXPECT_EQ(tile.snapped, d.snaps ? 1 : 0) << d.at.x << " " << d.at.y;
    EXPECT_EQ(tile_object.world_position(), d.snaps ? tile.place : d.at) << d.at.x << " " << d.at.y;
    EXPECT_EQ(tile_object.sibling_index(), overlay.sibling_index() - 1) << "lifted again over the others";
  }

  // Released by the game, the tile is no longer carried: the pointer moves on without it.
  h.pointer_down(tile.place);
  h.step();
  EXPECT_TRUE(tile.drag.Carried());
  tile.drag.Release();
  h.pointer_move({0, 300});
  h.step();
  EXPECT_EQ(tile_object.world_position(), tile.place);
  EXPECT_EQ(tile._targetCollider, nullptr);
  h.pointer_up({0, 300});
  h.step();
  EXPECT_EQ(tile.dropped, 1);
}

TEST_F(SharedPiecesTest, ALineFollowsThePointerAndIsKeptOrGoesOnItsRelease) {
  SceneObject& board_object = scene->create_object("Board");
  box("From", {-400, 0}, {100, 100}, &board_object);
  box("To", {400, 0}, {100, 100}, &board_object);
  LineBoard& board = board_object.add_component<LineBoard>();
  auto lines = [&] {
    int n = 0;
    for (SceneObject* o : board_object.children()) n += o->compare_tag("BoardLine") && !o->destroyed();
    return n;
  };

  h.pointer_down({-400, 0});
  h.step();
  ASSERT_NE(board.line, nullptr);
  h.pointer_move({0, 50});
  h.step();
  EXPECT_EQ(board.line->position(1), (Vec2{0, 50})) << "the free end follows the pointer";
  h.pointer_up({400, 0});
  h.step();
  EXPECT_EQ(board.kept, 1);
  EXPECT_EQ(board.line, nullptr) << "a kept line is no longer drawn";
  EXPECT_EQ(lines(), 1);

  h.pointer_down({-400, 0});
  h.step();
  h.pointer_up({0, 300});
  h.step();
  EXPECT_EQ(lines(), 1) << "a line released beside the items goes";

  quick_tap({-400, 0});
  EXPECT_EQ(board.line, nullptr) << "a press and release in one frame leave no line hanging";
  EXPECT_EQ(lines(), 1);
  EXPECT_EQ(board.kept, 1);
}

}  // namespace

// A wait for a clip ends with the clip, or, for a clip that never ends (content the check refuses),
// at its bound, said once on stderr with the clip's file; a wait for a clip that ends says nothing.
TEST_F(SharedPiecesTest, AWaitForAClipEndsWithItOrAtItsBoundSayingSoOnce) {
  std::vector<std::string> said;
  h.engine().scenes().set_error_sink([&](const std::string& m) { said.push_back(m); });
  const struct {
    const char* card;
    engine::WrapMode wrap;
    int went_on_at;  // frames after the start, at 60 a second: the clip's half second, or the bound's one
    bool said;
  } cases[] = {{"Card1", engine::WrapMode::Once, 31, false},
               {"Card2", engine::WrapMode::Loop, 62, true},
               {"Card3", engine::WrapMode::ClampForever, 62, true}};
  for (const auto& c : cases) {
    said.clear();
    SceneObject& o = scene->create_object(c.card);
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Turn";
    clip->length = 0.5f;
    clip->wrap = c.wrap;
    clip->set_path("clips/turn.yaml");
    auto& animation = o.add_component<engine::Animation>();
    animation.set_play_automatically(false);
    animation.add_clip(clip);
    auto& waiter = o.add_component<ClipWaiter>();
    h.step();
    const int start = h.engine().time().frame_count();
    animation.play("Turn");
    waiter.begin(1.0f);
    for (int i = 0; i < 180; ++i) h.step();
    EXPECT_EQ(waiter.went_on_at - start, c.went_on_at) << static_cast<int>(c.wrap);
    if (c.said) {
      ASSERT_EQ(said.size(), 1u) << static_cast<int>(c.wrap);
      EXPECT_EQ(said[0].find("clips/turn.yaml: the clip \"Turn\" on /" + std::string(c.card) + " still plays after 1 s"), 0u) << said[0];
    } else {
      EXPECT_TRUE(said.empty()) << said.front();
    }
    o.destroy();
    h.step();
  }
}
