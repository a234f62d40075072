// Replay files: reading (every kind of line, every kind of mistake with its line), writing, and
// feeding named taps, keys and drags back as input.
#include "platform/sdl/replay.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "platform/sdl/pointer_mapping.h"
#include "platform_test_support.h"

namespace engine {
namespace {

using Kind = ReplayEvent::Kind;

// The text mixes CRLF and LF line ends, a blank line, comments and two taps on one frame, all of
// which a valid file may hold. Frames may repeat but not go back.
TEST(PlatformReplay, AGoodFileReadsEveryKindOfLine) {
  const std::string text =
      "vetrik-replay 1\r\n"
      "# recorded on a tablet\n"
      "seed 42\n"
      "step 0.0166667\n"
      "scene 2\n"
      "\n"
      "120 pointer_down 960 540\n"
      "124 pointer_move 980.5 -3\n"
      "125 pointer_up 980 540\r\n"
      "200 tap /MainMenuCanvas/MainMenuPanel/PlayButton\n"
      "200 tap \"Play Button\"\n"
      "210 key Return\n"
      "230 drag /A B\n"
      "300 key_down Space\n"
      "301 key_up Space\n"
      "400 end\n"
      "# nothing but comments after the end\n";
  Replay r;
  std::vector<std::string> errors;
  ASSERT_TRUE(parse_replay(text, r, errors)) << testing::PrintToString(errors);
  EXPECT_EQ(r.seed, 42u);
  EXPECT_FLOAT_EQ(r.step, 0.0166667f);
  EXPECT_EQ(r.scene, 2);
  // The `end` line sets end_frame and adds no event, so the nine events below are the lines from
  // `pointer_down` to `key_up`. A comment may still follow it.
  EXPECT_EQ(r.end_frame, 400u);
  ASSERT_EQ(r.events.size(), 9u);
  EXPECT_EQ(r.events[0].frame, 120u);
  EXPECT_EQ(r.events[0].kind, Kind::PointerDown);
  EXPECT_EQ(r.events[0].position, (Vec2{960, 540}));
  EXPECT_EQ(r.events[0].line, 7);
  EXPECT_EQ(r.events[1].kind, Kind::PointerMove);
  // Fractions are kept, and a position outside the picture is accepted: y = -3 lies above its top
  // edge.
  EXPECT_EQ(r.events[1].position, (Vec2{980.5f, -3}));
  EXPECT_EQ(r.events[2].kind, Kind::PointerUp);
  EXPECT_EQ(r.events[3].kind, Kind::Tap);
  EXPECT_EQ(r.events[3].object, "/MainMenuCanvas/MainMenuPanel/PlayButton");
  // The quotes keep a name with a space together as one word and are not part of the stored name.
  EXPECT_EQ(r.events[4].object, "Play Button");
  EXPECT_EQ(r.events[5].kind, Kind::KeyPress);
  EXPECT_EQ(r.events[5].key, Key::Return);
  EXPECT_EQ(r.events[6].kind, Kind::Drag);
  EXPECT_EQ(r.events[6].object, "/A");
  // Only the drag fills `target`; `object` is where it starts. Without quotes the space separates
  // the two names.
  EXPECT_EQ(r.events[6].target, "B");
  EXPECT_EQ(r.events[7].kind, Kind::KeyDown);
  EXPECT_EQ(r.events[7].key, Key::Space);
  EXPECT_EQ(r.events[8].kind, Kind::KeyUp);
  EXPECT_EQ(r.events[8].line, 15);
}

// Covers how events are tied to waits. Each event stores the index of the wait it follows and a
// frame relative to it; nothing is turned into a frame of the run while reading.
TEST(PlatformReplay, APanelAndWaitsReadWithTheFramesCountedFromEachWait) {
  const std::string text =
      "vetrik-replay 1\n"
      "seed 1\n"
      "step 0.0166667\n"
      "scene 4\n"
      "panel \"Maze Panel\"\n"
      "30 key Space\n"
      "@ /LevelMainCanvas/PravilaGamePanel\n"
      "+1 key Return\n"
      "+1 tap /A\n"
      "# a second wait straight after the first's events\n"
      "@ B\n"
      "@ \"C D\"\n"
      "+15 drag /A /B\n"
      "+40 end\n";
  Replay r;
  std::vector<std::string> errors;
  ASSERT_TRUE(parse_replay(text, r, errors)) << testing::PrintToString(errors);
  EXPECT_EQ(r.scene, 4);
  EXPECT_EQ(r.panel, "Maze Panel");
  EXPECT_EQ(r.panel_line, 5);
  ASSERT_EQ(r.waits.size(), 3u);
  EXPECT_EQ(r.waits[0].object, "/LevelMainCanvas/PravilaGamePanel");
  // first_event is the index of the first event after the wait. Event 0, the Space key, stands
  // before the wait, so this one begins at 1.
  EXPECT_EQ(r.waits[0].first_event, 1u);
  EXPECT_EQ(r.waits[0].line, 7);
  // Two events follow the first wait, so the second begins at index 3. No event stands between the
  // second and third waits, so both hold 3: the second one guards no events and still has to be
  // kept.
  EXPECT_EQ(r.waits[1].first_event, 3u);
  EXPECT_EQ(r.waits[2].object, "C D");
  EXPECT_EQ(r.waits[2].first_event, 3u);
  ASSERT_EQ(r.events.size(), 4u);
  // -1 marks an event before any wait; its frame, 30, counts from the start of the run.
  EXPECT_EQ(r.events[0].wait, -1);
  EXPECT_EQ(r.events[0].frame, 30u);
  EXPECT_EQ(r.events[1].wait, 0);
  // Written as +1 and stored as 1. This is lower than the 30 before it, which is allowed because
  // the order of frames starts afresh at each wait.
  EXPECT_EQ(r.events[1].frame, 1u);
  EXPECT_EQ(r.events[2].wait, 0);
  EXPECT_EQ(r.events[3].wait, 2);
  EXPECT_EQ(r.events[3].frame, 15u);
  // The end line is tied to a wait in the same way as an event, so +40 means 40 frames from the
  // third wait, not frame 40 of the run.
  EXPECT_EQ(r.end_wait, 2);
  EXPECT_EQ(r.end_frame, 40u);
}

TEST(PlatformReplay, EachKindOfBadLineIsNamedWithItsLineNumber) {
  const std::string head = "vetrik-replay 1\nseed 1\nstep 0.02\n";
  struct Case {
    std::string text;
    std::string error;  // the first error
  };
  // Cases worth knowing when changing the parser: `nan` is refused although common number readers
  // accept it, a step of 2 is refused as well as 0, a missing `seed` is reported at the last line
  // read, and the numbering of frames changes form after a wait, where a plain `5` is as wrong as
  // `+5` is before one.
  const Case cases[] = {
      {"", "line 1: the file is empty"},
      {"replay\nseed 1\n", "line 1: not a replay file"},
      {"vetrik-replay 2\n", "line 1: replay version '2' is not one"},
      {"vetrik-replay 1\nseed x\nstep 0.02\n", "line 2: the seed must be a number"},
      {"vetrik-replay 1\nseed -1\nstep 0.02\n", "line 2: the seed must be a number"},
      {"vetrik-replay 1\nseed 1\nstep 0\n", "line 3: the step must be a number of seconds above 0"},
      {"vetrik-replay 1\nseed 1\nstep 2\n", "line 3: the step must be"},
      {"vetrik-replay 1\nseed 1\nseed 2\nstep 0.02\n", "line 3: a second 'seed' line"},
      {"vetrik-replay 1\nseed 1 2\nstep 0.02\n", "line 2: 'seed' takes one value"},
      {"vetrik-replay 1\nseed 1\n5 key A\nstep 0.02\n", "line 3: the step must be given before the first event"},
      {head + "5 key A\nscene 1\n", "line 5: 'scene' must come before the events"},
      {head + "scene -2\n", "line 4: the scene must be a build number"},
      {"vetrik-replay 1\nstep 0.02\n", "line 2: the replay has no 'seed' line"},
      {head + "five key A\n", "line 4: expected a frame number"},
      {head + "0 key A\n", "line 4: frames count from 1"},
      {head + "10 key A\n9 key B\n", "line 5: frame 9 comes after frame 10"},
      {head + "10\n", "line 4: the event is missing"},
      {head + "10 jump 1 2\n", "line 4: unknown event 'jump'"},
      {head + "10 pointer_down 5\n", "line 4: 'pointer_down' takes X Y"},
      {head + "10 pointer_move 5 y\n", "line 4: a position is two numbers"},
      {head + "10 pointer_up nan 5\n", "line 4: a position is two numbers"},
      {head + "10 key_down Enter\n", "line 4: unknown key 'Enter'"},
      {head + "10 key_up\n", "line 4: 'key_up' takes KEY"},
      {head + "10 tap\n", "line 4: 'tap' takes OBJECT"},
      {head + "10 tap \"\"\n", "line 4: an object name is empty"},
      {head + "10 tap \"Play\n", "line 4: a double quote is not closed"},
      {head + "10 drag /A\n", "line 4: 'drag' takes OBJECT OBJECT"},
      {head + "10 end\n11 key A\n", "line 5: nothing may follow the end line"},
      {head + "10 end now\n", "line 4: 'end' takes nothing after it"},
      {head + "panel Maze\n", "line 4: 'panel' names a panel of the scene: the 'scene' line comes before it"},
      {head + "scene 4\npanel A\npanel B\n", "line 6: a second 'panel' line"},
      {head + "scene 4\n@ A\npanel Maze\n", "line 6: 'panel' must come before the events"},
      {head + "+5 key A\n", "line 4: '+5' counts frames from a wait: an '@ OBJECT' line comes before it"},
      {head + "@ A\n5 key A\n", "line 5: after the wait of line 4, frames count from it: write +N, not '5'"},
      {head + "@ A\n+0 key A\n", "line 5: frames after a wait count from +1"},
      {head + "@ A\n+5 key A\n+3 key B\n", "line 6: frame +3 comes after frame +5"},
      {head + "@ A\n+x key A\n", "line 5: expected a frame number, '+N', '@'"},
      {head + "@\n", "line 4: '@' takes OBJECT"},
      {head + "@ A B\n", "line 4: '@' takes OBJECT"},
      {head + "@ \"\"\n", "line 4: an object name is empty"},
      {head + "10 end\n@ A\n", "line 5: nothing may follow the end line"},
  };
  for (const Case& c : cases) {
    Replay r;
    std::vector<std::string> errors;
    EXPECT_FALSE(parse_replay(c.text, r, errors)) << c.text;
    // An ASSERT, because errors[0] is read next and an empty list would make that undefined. It
    // leaves the whole test, so the later cases are then not tried.
    ASSERT_FALSE(errors.empty()) << c.text;
    // rfind with position 0 matches only at the start, so this is a "starts with" test: a case may
    // give just the beginning of a message, as "the step must be" does. Errors after the first are
    // not compared.
    EXPECT_EQ(errors[0].rfind(c.error, 0), 0u) << c.text << "\ngot: " << errors[0];
  }
}

TEST(PlatformReplay, EveryBadLineOfAFileIsReportedWithTheFileName) {
  test::TempDir dir("replay");
  const auto file = dir.write("bad.txt", "vetrik-replay 1\nseed 1\nstep 0.02\n3 tap\n4 key Nope\n5 end\n");
  Replay r;
  std::vector<std::string> errors;
  EXPECT_FALSE(read_replay(file, r, errors));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_EQ(errors[0], file.string() + ":4: 'tap' takes OBJECT");
  EXPECT_EQ(errors[1], file.string() + ":5: unknown key 'Nope'");

  // Emptied so that the count below covers the second read alone.
  errors.clear();
  EXPECT_FALSE(read_replay(dir / "missing.txt", r, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("missing.txt: cannot read the replay file"), std::string::npos);
}

// 1/60 as a float is not the number its six-digit text reads back as. A recorded run has to use
// the rounded step from the start, or its replay would advance by slightly different times.
TEST(PlatformReplay, TheWrittenStepIsTheStepThatReadsBack) {
  const float step = written_step(1.0f / 60.0f);
  EXPECT_EQ(format_step(1.0f / 60.0f), "0.0166667");
  EXPECT_EQ(step, 0.0166667f);
  // Rounding a second time changes nothing, so a step already rounded can safely go through
  // written_step again.
  EXPECT_EQ(written_step(step), step);
}

TEST(PlatformReplay, ARecordingReadsBackAsTheSameEventsInTheReferencePicture) {
  test::TempDir dir("record");
  ReplayRecorder rec;
  std::string error;
  // The step is rounded before it is handed over, which is why it can be compared exactly after
  // reading back.
  ASSERT_TRUE(rec.open(dir / "r.txt", 42, written_step(1.0f / 60), 1, "Quiz Panel", error)) << error;
  // A 1280 x 720 output is the reference picture at two thirds.
  rec.add(3, InputEvent::pointer_down({640, 360}), {1280, 720});
  rec.add(3, InputEvent::key_down(Key::Q), {1280, 720});
  // A 2:1 output of 2160 x 1080 has bars left and right: the picture starts at x = 120.
  rec.add(5, InputEvent::pointer_move({120, 1080}), {2160, 1080});
  rec.add(6, InputEvent::pointer_up({1, 2}), {1280, 720});
  rec.add(6, InputEvent::key_up(Key::Q), {1280, 720});
  // The frame given here becomes the `end` line: 9, three frames after the last input at 6.
  ASSERT_TRUE(rec.finish(9, error)) << error;

  Replay r;
  std::vector<std::string> errors;
  ASSERT_TRUE(read_replay(dir / "r.txt", r, errors)) << testing::PrintToString(errors);
  EXPECT_EQ(r.seed, 42u);
  EXPECT_EQ(r.step, written_step(1.0f / 60));
  EXPECT_EQ(r.scene, 1);
  EXPECT_EQ(r.panel, "Quiz Panel");
  EXPECT_EQ(r.end_frame, 9u);
  ASSERT_EQ(r.events.size(), 5u);
  // Recorded positions are in the 1920 x 1080 reference picture, whatever the output's size: 640 x
  // 1.5 = 960 and 360 x 1.5 = 540.
  EXPECT_EQ(r.events[0].position, (Vec2{960, 540}));
  EXPECT_EQ(r.events[1].key, Key::Q);
  EXPECT_EQ(r.events[2].frame, 5u);
  // The output is as high as the reference picture, so the scale is 1 and each bar is (2160 -
  // 1920) / 2 = 120 wide: x becomes 120 - 120 = 0 and y stays 1080.
  EXPECT_EQ(r.events[2].position, (Vec2{0, 1080}));
  EXPECT_EQ(r.events[3].position, (Vec2{1.5f, 3}));
  EXPECT_EQ(r.events[4].kind, Kind::KeyUp);
}

// Six significant digits: positions pass through world and screen space in floats.
std::string approx(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", static_cast<double>(v));
  return buf;
}

// A scene with two UI objects and no camera: the default view, 1920 x 1080 around the origin.
class ReplayPlayerTest : public ::testing::Test {
 protected:
  ReplayPlayerTest() : scene(engine.scenes().create_scene("replay")) {
    // With the pivot in a corner, a tap aimed at the position instead of the rect's centre would
    // land at (-600, 200) rather than (-500, 250), and the tests would show it.
    SceneObject& a = scene.create_object("A");
    a.set_rect_size({200, 100});
    a.set_pivot({0, 0});  // the rect's centre is (100, 50) from the position
    a.set_local_position({-600, 200});
    SceneObject& b = scene.create_object("B");
    b.set_local_position({300, -240});  // no rect: its position is its centre
    // Present but inactive: the tests use it for the errors about inactive objects and as the
    // object a wait holds for.
    scene.create_object("Hidden").set_active(false);
  }

  Replay replay(const std::string& events) {
    Replay r;
    std::vector<std::string> errors;
    EXPECT_TRUE(parse_replay("vetrik-replay 1\nseed 1\nstep 0.02\n" + events, r, errors))
        << testing::PrintToString(errors);
    return r;
  }

  // Every frame's input up to the player's last frame, as text, for an output of that size.
  std::vector<std::string> play(ReplayPlayer& p, Vec2 output) {
    std::vector<std::string> out;
    // Not meant for replays with waits: last_frame() leaves out what follows a wait that is not
    // met yet, so the loop would stop too early. play_waiting asks over() instead.
    for (std::uint64_t f = 1; f <= p.last_frame(); ++f) {
      std::vector<InputEvent> events;
      std::string error;
      EXPECT_TRUE(p.input_for(f, &scene, output, events, error)) << error;
      for (const InputEvent& e : events) {
        // Indexed by the number of the event's type, so the order must stay that of
        // InputEvent::Type.
        const char* names[] = {"down", "move", "up", "key_down", "key_up"};
        std::string s = std::to_string(f) + " " + names[static_cast<int>(e.type)];
        s += ' ';
        if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp)
          s += key_name(e.key);
        else
          s += approx(e.position.x) + "," + approx(e.position.y);
        out.push_back(s);
      }
    }
    return out;
  }

  // Must stay declared before `scene`: members are built in this order, and the constructor gets
  // the scene from the engine.
  Engine engine;
  Scene& scene;
};

TEST_F(ReplayPlayerTest, NamedTapsKeysAndDragsBecomePresses) {
  // World (-500, 250) is the reference picture's (460, 290); (300, -240) is (1260, 780).
  ReplayPlayer p(replay("2 tap /A\n"
                        "3 key Space\n"
                        "6 drag A B\n"),
                 "r.txt");
  // The press is on frame 6, the moves take kDragFrames frames after it, and the release comes one
  // frame later, on 17.
  EXPECT_EQ(p.last_frame(), 6u + kDragFrames + 1);
  // A tap is released two frames after its press and a key one frame after, so both end on frame
  // 4. The drag covers (800, 490) in ten equal moves of (80, 49), the last of them on B's centre
  // before the release.
  const std::vector<std::string> expected = {
      "2 down 460,290",  "3 key_down Space", "4 up 460,290",    "4 key_up Space",  "6 down 460,290",
      "7 move 540,339",  "8 move 620,388",   "9 move 700,437",  "10 move 780,486", "11 move 860,535",
      "12 move 940,584", "13 move 1020,633", "14 move 1100,682", "15 move 1180,731", "16 move 1260,780",
      "17 up 1260,780",
  };
  EXPECT_EQ(play(p, kReferencePicture), expected);
}

TEST_F(ReplayPlayerTest, PositionsFollowTheLetterboxOfTheOutput) {
  // A 4:3 output of 1200 x 900 shows the picture at 1200 x 675 from y = 112.5.
  ReplayPlayer p(replay("1 pointer_down 0 0\n1 pointer_up 1920 1080\n2 tap B\n"), "r.txt");
  // The scale is 1200 / 1920 = 0.625 and the bar above is (900 - 675) / 2 = 112.5 high. B at
  // (1260, 780) becomes 1260 x 0.625 = 787.5 and 780 x 0.625 + 112.5 = 600.
  const std::vector<std::string> expected = {"1 down 0,112.5", "1 up 1200,787.5", "2 down 787.5,600",
                                             "4 up 787.5,600"};
  EXPECT_EQ(play(p, {1200, 900}), expected);
}

TEST_F(ReplayPlayerTest, AMissingOrInactiveObjectStopsTheReplayNamingItsLine) {
  struct Case {
    std::string events;
    std::string error;
  };
  // An inactive object named by its path is reported as not active, while a bare name finds none
  // but active objects and so reports that there is none. The drag's target is looked up at the
  // press, hence frame 1 in the last case.
  const Case cases[] = {
      {"1 tap /Nope\n", "r.txt:4: no active object '/Nope' at frame 1"},
      {"1 key A\n2 tap /Hidden\n", "r.txt:5: '/Hidden' is not active at frame 2"},
      {"1 drag A Hidden\n", "r.txt:4: no active object 'Hidden' at frame 1"},
  };
  for (const Case& c : cases) {
    ReplayPlayer p(replay(c.events), "r.txt");
    std::string error;
    bool ok = true;
    // Stops at the first frame that fails, so `error` holds that frame's message.
    for (std::uint64_t f = 1; ok && f <= p.last_frame(); ++f) {
      std::vector<InputEvent> events;
      ok = p.input_for(f, &scene, kReferencePicture, events, error);
    }
    EXPECT_FALSE(ok) << c.events;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(ReplayPlayerTest, TheEndLineOrTheLastInputIsTheLastFrame) {
  // With no events and no end line there is nothing to play, and the last frame is 0, before the
  // first.
  EXPECT_EQ(ReplayPlayer(replay(""), "r").last_frame(), 0u);
  EXPECT_EQ(ReplayPlayer(replay("5 key_down A\n"), "r").last_frame(), 5u);
  EXPECT_EQ(ReplayPlayer(replay("5 tap A\n"), "r").last_frame(), 5u + kTapFrames);
  // The release belongs to the key line, so it counts: pressed on 5, released on 6.
  EXPECT_EQ(ReplayPlayer(replay("5 key A\n"), "r").last_frame(), 6u);
  EXPECT_EQ(ReplayPlayer(replay("5 key A\n90 end\n"), "r").last_frame(), 90u);
}

// Plays the replay frame by frame until it is over (at most max_frames), activating Hidden at the
// start of frame `show` (as if the frame before had); the input as text, or the error.
struct Played {
  std::vector<std::string> input;
  std::uint64_t over_after = 0;  // the frame the run would stop after; 0 if it never ended
  std::string error;
};

class ReplayWaitTest : public ReplayPlayerTest {
 protected:
  // Frames start at 1, so a `show` of 0 means Hidden is not activated at all.
  Played play_waiting(ReplayPlayer& p, std::uint64_t show, std::uint64_t max_frames = 400) {
    Played out;
    for (std::uint64_t f = 1; f <= max_frames; ++f) {
      // Done before input_for, so the player sees the object active on this same frame.
      if (f == show) scene.find_path("/Hidden")->set_active(true);
      std::vector<InputEvent> events;
      // A failure returns the input gathered so far, with over_after still 0.
      if (!p.input_for(f, &scene, kReferencePicture, events, out.error)) return out;
      for (const InputEvent& e : events) {
        const char* names[] = {"down", "move", "up", "key_down", "key_up"};
        std::string s = std::to_string(f) + " " + names[static_cast<int>(e.type)] + " ";
        s += e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp
                 ? std::string(key_name(e.key))
                 : approx(e.position.x) + "," + approx(e.position.y);
        out.input.push_back(s);
      }
      // Asked after the frame's input has been taken, since that call may meet a wait and so place
      // the lines behind it.
      if (p.over(f)) {
        out.over_after = f;
        return out;
      }
    }
    return out;
  }
};

TEST_F(ReplayWaitTest, AWaitHoldsTheLinesAfterItUntilItsObjectIsActiveAndTheyCountFromThere) {
  // Hidden is seen active at the start of frame 8: frame 7 made it so, and +1 is frame 8. A is active
  // already: its wait is met as soon as it is looked at, the frame after the tap's line (10), and
  // counts from that line's frame.
  ReplayPlayer p(replay("2 key A\n"
                        "@ Hidden\n"
                        "+1 key B\n"
                        "+3 tap /A\n"
                        "@ /A\n"
                        "+2 key C\n"
                        "+10 end\n"),
                 "r.txt");
  EXPECT_EQ(p.last_frame(), 3u) << "what follows a wait is placed once it is met";
  const Played played = play_waiting(p, 8);
  ASSERT_EQ(played.error, "");
  // Hidden is met with base frame 7, so +1 is 8 and +3 is 10. The second wait counts from the
  // tap's own frame, 10, not from its release, so key C at +2 goes down on 12, together with that
  // release.
  const std::vector<std::string> expected = {"2 key_down A",     "3 key_up A",    "8 key_down B",    "9 key_up B",
                                             "10 down 460,290", "12 up 460,290", "12 key_down C", "13 key_up C"};
  EXPECT_EQ(played.input, expected);
  EXPECT_EQ(played.over_after, 20u) << "the end line counts from the last wait";

  // Shown later, everything after the wait moves with it.
  scene.find_path("/Hidden")->set_active(false);
  ReplayPlayer later(replay("2 key A\n@ Hidden\n+1 key B\n"), "r.txt");
  const Played moved = play_waiting(later, 50);
  EXPECT_EQ(moved.input, (std::vector<std::string>{"2 key_down A", "3 key_up A", "50 key_down B", "51 key_up B"}));
  // With no end line, the run is over at the last release.
  EXPECT_EQ(moved.over_after, 51u);
}

TEST_F(ReplayWaitTest, AWaitThatNeverComesStopsTheReplayNamingItsLineAfterTheLimit) {
  // At a step of 0.02 s the limit is 6000 frames, counted from frame 2, the first the wait is looked at.
  ReplayPlayer p(replay("1 key A\n@ Hidden\n+1 key B\n"), "r.txt");
  // 7000 frames lie beyond the limit at 6002, so it is the wait's own limit that ends the run and
  // not the cap of this loop.
  const Played played = play_waiting(p, 0, 7000);
  EXPECT_EQ(played.over_after, 0u);
  EXPECT_EQ(played.error,
            "r.txt:5: 'Hidden' was not active by frame 6002, 120 s (6000 frames) after the wait began at frame 2");
  EXPECT_EQ(played.input, (std::vector<std::string>{"1 key_down A", "2 key_up A"}));
  // A wait with nothing after it must come too before the replay is over.
  ReplayPlayer last(replay("1 key A\n@ /Nope\n"), "r.txt");
  // Waiting for an object that does not exist is no error at once, unlike tapping one: it runs to
  // the same limit as an inactive object.
  EXPECT_NE(play_waiting(last, 0, 7000).error.find("r.txt:5: '/Nope' was not active"), std::string::npos);
}

}  // namespace
}  // namespace engine
