#pragma once
// Replay files: the seed, the fixed step, the starting scene and every input event by frame, so that
// a run can be reproduced exactly. Plain text, one item a line:
//
//   vetrik-replay 1                 the first line, always
//   seed 42                         the random seed
//   step 0.0166667                  the fixed step in seconds (0 < step <= 1)
//   scene 0                         the build number the run starts at (optional, default 0)
//   panel LabirintGame              the level panel it starts at (optional, after scene; the program
//                                     opens the level there, as --panel does)
//   120 pointer_down 960 540        frame, event: pointer events take a position in the 1920 x 1080
//   124 pointer_move 980 540          reference picture (origin top left, y down), mapped through the
//   125 pointer_up 980 540            letterbox to the window
//   300 key_down Space              key events take an engine key name (key_name)
//   301 key_up Space
//   200 tap /Canvas/Panel/Play      press at the centre of an object as it is on screen at that frame,
//                                     release two frames later; a bare name means the first active
//                                     object of that name
//   210 key Return                  press, release in the next frame
//   230 drag /A /B                  press at A's centre, move to B's centre over ten frames (both
//                                     taken at frame 230), release in the frame after
//   @ /Canvas/RulesPanel            wait until that object is active in the hierarchy; the lines after
//   +30 key Return                    it count their frames from the frame in which it was first seen
//                                     active (+1: the first frame that begins with it active)
//   400 end                         the run ends after this frame (written by --record; +N end after
//                                     a wait)
//
// Frames count from 1: the events of frame N reach the input snapshot of the N-th frame run. Frames
// never go back from one line to the next. seed and step (and scene, panel) come before the events.
// A wait is looked at from the frame after the line before it; one that has not come within
// kWaitLimitSeconds stops the run. After a wait, frames are written +N only. Blank lines and lines
// starting with '#' are ignored; an object name with spaces is written in double quotes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/input_event.h"
#include "engine/io/key.h"

namespace engine {

class Scene;

inline constexpr std::string_view kReplayHeader = "vetrik-replay 1";
// A replay is read whole. The whole path of the game takes 7 KB; an hour of dragging without a pause
// would take about 6 MB.
inline constexpr std::uintmax_t kMaxReplayBytes = 64u << 20;
// Frames a tap holds the pointer down, and frames a drag moves over.
inline constexpr std::uint64_t kTapFrames = 2;
inline constexpr std::uint64_t kDragFrames = 10;
// How long a wait line may wait, in seconds at the replay's step: longer than anything in the game
// takes without input (the maze's minute running out is the longest).
inline constexpr float kWaitLimitSeconds = 120;

struct ReplayEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Tap, KeyPress, Drag };

  // The frame; for an event after a wait, the frames after the one in which the wait was met.
  std::uint64_t frame = 0;
  int wait = -1;  // the wait (Replay::waits) the frame counts from, or -1
  Kind kind = Kind::PointerMove;
  Vec2 position{};       // pointer events, in the reference picture
  Key key = Key::Count;  // key events
  std::string object;    // tap, drag: the object pressed
  std::string target;    // drag: the object released on
  int line = 0;          // where it was read, for messages
};

// "@ OBJECT": the object to be active before the events after it, which count from it.
struct ReplayWait {
  std::string object;
  std::size_t first_event = 0;  // the index in Replay::events of the first event after it
  int line = 0;
};

struct Replay {
  std::uint32_t seed = 0;
  float step = 0;
  int scene = 0;
  std::string panel;  // the panel the level opens at; empty: as the scene starts
  int panel_line = 0;
  std::vector<ReplayEvent> events;  // frames never going back
  std::vector<ReplayWait> waits;    // in file order
  std::uint64_t end_frame = 0;      // from the end line; 0 without one
  int end_wait = -1;                // the wait the end line counts from, or -1
};

// Reads a replay's text. False with every problem, each "line N: message", in the order found.
bool parse_replay(std::string_view text, Replay& out, std::vector<std::string>& errors);
// The same from a file; problems read "file:N: message".
bool read_replay(const std::filesystem::path& file, Replay& out, std::vector<std::string>& errors);

// The step as a replay file writes it ("0.0166667"), and the step that text reads back as: a
// recording runs at the latter, so that its replay runs at the very same step.
std::string format_step(float step);
float written_step(float step);

// Writes the input of a run as it happens (flushed every frame, so a crash keeps what came before).
class ReplayRecorder {
 public:
  // panel: the panel the run was opened at, or empty.
  bool open(const std::filesystem::path& file, std::uint32_t seed, float step, int scene, const std::string& panel,
            std::string& error);
  bool is_open() const { return out_.is_open(); }
  // An event of frame `frame`, its position in output pixels of an output of that size.
  void add(std::uint64_t frame, const InputEvent& event, Vec2 output_size);
  void end_frame() { out_.flush(); }
  // Writes the end line after the last frame run; false when the file could not be written.
  bool finish(std::uint64_t last_frame, std::string& error);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
};

// Feeds a replay back frame by frame.
class ReplayPlayer {
 public:
  // label names the replay in messages (its file).
  ReplayPlayer(Replay replay, std::string label);

  // Appends the input of frame `frame` to out, in output pixels of an output of that size. Objects
  // and waits are looked up in the scene as it is now (as the frame before left it). False, with a
  // message naming the line, when a named object is missing or inactive, or a wait has waited too long.
  bool input_for(std::uint64_t frame, Scene* scene, Vec2 output_size, std::vector<InputEvent>& out,
                 std::string& error);
  // The last frame the replay has input for (or its end line's, when later), as far as the waits met
  // so far tell.
  std::uint64_t last_frame() const { return last_frame_; }
  // Every line used and every wait met, and the frame at or past the last frame: the run stops after it.
  bool over(std::uint64_t frame) const {
    return next_ == replay_.events.size() && anchors_.size() == replay_.waits.size() && frame >= last_frame_;
  }
  const Replay& replay() const { return replay_; }

 private:
  bool expand(const ReplayEvent& e, Scene* scene, Vec2 output_size, std::string& error);
  // Meets the wait due before the next event, if its object is active now; false once it has waited
  // too long.
  bool look_for(const ReplayWait& wait, std::uint64_t frame, Scene* scene, bool& met, std::string& error);

  Replay replay_;
  std::string label_;
  std::size_t next_ = 0;
  std::uint64_t last_frame_ = 0;
  // The frame in which each wait met so far was met.
  std::vector<std::uint64_t> anchors_;
  // The frame of the last line used (a met wait's own frame counts): a wait is looked at after it.
  std::uint64_t last_line_frame_ = 0;
  // The first frame the pending wait was looked at in; 0 before.
  std::uint64_t waiting_since_ = 0;
  // What named events put in later frames (releases, drag moves), pointer positions in the
  // reference picture; equal frames keep the order they were added in.
  std::multimap<std::uint64_t, InputEvent> scheduled_;
};

}  // namespace engine
