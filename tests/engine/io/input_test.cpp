// The input snapshot, read by components at step 4 of real engine frames.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/io/input.h"

namespace engine {
namespace {

// What a component saw of the snapshot in its last update.
struct Seen {
  // pressed, held and released follow the one key given to the Reader, while the any_ fields cover
  // the whole keyboard.
  bool pressed = false;
  bool held = false;
  bool released = false;
  bool any_pressed = false;
  bool any_held = false;
  bool pointer_down = false;
  bool pointer_held = false;
  bool pointer_up = false;
  Vec2 pointer{};
};

// Copies the snapshot into the test's Seen from inside update(). The tests so check what a
// component gets during a frame, after the input system has taken in the pushed events, and not
// just the state left once the step is over.
class Reader : public Component {
 public:
  Reader(Seen& seen, Key key) : seen_(seen), key_(key) {}
  void update() override {
    const Input& in = engine().service<Input>();
    // The values are matched to the fields of Seen by position. Since all but the last are bools,
    // swapping two would compile and give wrong results.
    seen_ = {in.key_pressed(key_), in.key_held(key_), in.key_released(key_), in.any_key_pressed(),
             in.any_key_held(), in.pointer_down(), in.pointer_held(), in.pointer_up(), in.pointer_position()};
  }

 private:
  // A reference to the fixture's Seen, which must outlive this component.
  Seen& seen_;
  Key key_;
};

class InputFrames : public ::testing::Test {
 protected:
  InputFrames() {
    // The input is registered twice: as a service so that components can look it up, and as a
    // system so that each step brings its snapshot up to date.
    e.set_service<Input>(&input);
    e.add_system(input);
    e.scenes().create_scene("t").create_object("Reader").add_component<Reader>(seen, Key::A);
  }
  // Pushes the events, then runs one frame.
  void frame(std::initializer_list<InputEvent> events = {}) {
    // The order of the events counts: down then up leaves a key released, up then down leaves it
    // held.
    for (const InputEvent& ev : events) input.push(ev);
    e.step();
  }

  Input input;  // declared before the engine, which points to it
  // Also declared before the engine, because the Reader in its scene writes here.
  Seen seen;
  Engine e;
};

TEST_F(InputFrames, PressAndReleaseInOneFrameAreBothSeenThatFrame) {
  // held tells the state after the last event, so it is false, while the press and the release are
  // both still reported.
  frame({InputEvent::key_down(Key::A), InputEvent::key_up(Key::A)});
  EXPECT_TRUE(seen.pressed);
  EXPECT_TRUE(seen.released);
  EXPECT_FALSE(seen.held);
  EXPECT_TRUE(seen.any_pressed);
  // A frame without events clears the press and the release; they last for one frame only.
  frame();
  EXPECT_FALSE(seen.pressed);
  EXPECT_FALSE(seen.released);
  EXPECT_FALSE(seen.held);
}

TEST_F(InputFrames, HeldKeyIsPressedOnceHeldThroughAndReleasedOnce) {
  frame({InputEvent::key_down(Key::A)});
  EXPECT_TRUE(seen.pressed);
  EXPECT_TRUE(seen.held);
  EXPECT_FALSE(seen.released);
  // With no new events the key stays held, but its press is not reported again.
  for (int i = 0; i < 3; ++i) {
    frame();
    EXPECT_FALSE(seen.pressed);
    EXPECT_TRUE(seen.held);
  }
  frame({InputEvent::key_up(Key::A)});
  EXPECT_FALSE(seen.pressed);
  EXPECT_FALSE(seen.held);
  EXPECT_TRUE(seen.released);
  frame();
  EXPECT_FALSE(seen.released);
}

TEST_F(InputFrames, AutoRepeatIsNotANewPress) {
  frame({InputEvent::key_down(Key::A), InputEvent::key_down(Key::A)});
  EXPECT_TRUE(seen.pressed);
  // The key is already held from the frame before, so more key_down events change nothing. In the
  // first frame the repeat did not hide the real press.
  frame({InputEvent::key_down(Key::A), InputEvent::key_down(Key::A)});
  EXPECT_FALSE(seen.pressed);
  EXPECT_FALSE(seen.any_pressed);
  EXPECT_TRUE(seen.held);
  // A stray release of a key that is not held is ignored too.
  frame({InputEvent::key_up(Key::A), InputEvent::key_up(Key::A)});
  EXPECT_TRUE(seen.released);
  EXPECT_FALSE(seen.held);
  frame({InputEvent::key_up(Key::A)});
  EXPECT_FALSE(seen.released);
}

TEST_F(InputFrames, ReleaseAndPressAgainInOneFrameLeavesTheKeyHeld) {
  frame({InputEvent::key_down(Key::A)});
  // The opposite order to a tap: the last event is a press, so the key ends up held, with both
  // changes reported.
  frame({InputEvent::key_up(Key::A), InputEvent::key_down(Key::A)});
  EXPECT_TRUE(seen.released);
  EXPECT_TRUE(seen.pressed);
  EXPECT_TRUE(seen.held);
}

TEST_F(InputFrames, KeysAreIndependent) {
  // The Reader watches A, so B shows only in any_pressed. The input is also asked directly, since
  // its snapshot can still be read after the step.
  frame({InputEvent::key_down(Key::B)});
  EXPECT_FALSE(seen.pressed);
  EXPECT_TRUE(seen.any_pressed);
  EXPECT_TRUE(input.key_pressed(Key::B));
  EXPECT_FALSE(input.key_pressed(Key::A));
  // One key's press and another's release in the same frame must not affect each other.
  frame({InputEvent::key_down(Key::A), InputEvent::key_up(Key::B)});
  EXPECT_TRUE(input.key_held(Key::A));
  EXPECT_FALSE(input.key_held(Key::B));
  EXPECT_TRUE(input.key_released(Key::B));
}

TEST_F(InputFrames, PointerDownHeldUpAndPosition) {
  frame({InputEvent::pointer_down({10, 20})});
  EXPECT_TRUE(seen.pointer_down);
  EXPECT_TRUE(seen.pointer_held);
  EXPECT_FALSE(seen.pointer_up);
  EXPECT_EQ(seen.pointer, Vec2(10, 20));

  // Of several moves in one frame the last gives the position, and moving does not end the hold.
  frame({InputEvent::pointer_move({30, 40}), InputEvent::pointer_move({35, 45})});
  EXPECT_FALSE(seen.pointer_down);
  EXPECT_TRUE(seen.pointer_held);
  EXPECT_EQ(seen.pointer, Vec2(35, 45));

  // A release carries its own position, so the pointer ends at (50, 60) without a separate move.
  frame({InputEvent::pointer_up({50, 60})});
  EXPECT_FALSE(seen.pointer_down);
  EXPECT_FALSE(seen.pointer_held);
  EXPECT_TRUE(seen.pointer_up);
  EXPECT_EQ(seen.pointer, Vec2(50, 60));

  frame();
  EXPECT_FALSE(seen.pointer_up);
  EXPECT_EQ(seen.pointer, Vec2(50, 60)) << "the position stays where the pointer was last seen";
}

TEST_F(InputFrames, TapInsideOneFrameIsDownAndUpButNotHeld) {
  // As with keys, both changes are seen though the pointer is up by the end of the frame; the
  // position is that of the release.
  frame({InputEvent::pointer_down({5, 5}), InputEvent::pointer_up({6, 7})});
  EXPECT_TRUE(seen.pointer_down);
  EXPECT_TRUE(seen.pointer_up);
  EXPECT_FALSE(seen.pointer_held);
  EXPECT_EQ(seen.pointer, Vec2(6, 7));
  frame();
  EXPECT_FALSE(seen.pointer_down);
  EXPECT_FALSE(seen.pointer_up);
}

TEST_F(InputFrames, PointerMovesWithoutAPressAreNotPresses) {
  // A release with no press before it is not reported as one, but its position still counts: the
  // pointer ends at (110, 210).
  frame({InputEvent::pointer_move({100, 200}), InputEvent::pointer_up({110, 210})});
  EXPECT_FALSE(seen.pointer_down);
  EXPECT_FALSE(seen.pointer_held);
  EXPECT_FALSE(seen.pointer_up);
  EXPECT_EQ(seen.pointer, Vec2(110, 210));
}

TEST_F(InputFrames, AnyKeyCountsKeyboardKeysOnly) {
  // Neither event may count as a key: the pointer is not part of the keyboard, and pushing
  // Key::Count must set nothing.
  frame({InputEvent::pointer_down({1, 1}), InputEvent::key_down(Key::Count)});
  EXPECT_FALSE(seen.any_pressed);
  EXPECT_FALSE(seen.any_held);
  frame({InputEvent::key_down(Key::Space)});
  EXPECT_TRUE(seen.any_pressed);
  EXPECT_TRUE(seen.any_held);
  // any_pressed lasts one frame like a single key's press, while any_held goes on until Space is
  // released.
  frame();
  EXPECT_FALSE(seen.any_pressed);
  EXPECT_TRUE(seen.any_held);
  frame({InputEvent::key_up(Key::Space)});
  EXPECT_FALSE(seen.any_held);
}

}  // namespace
}  // namespace engine
