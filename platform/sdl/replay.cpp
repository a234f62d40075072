/*
 * Reads, writes and plays back text files of input. Reading turns each line into a header value, a
 * wait or an event, and gathers the errors of the whole file rather than stopping at the first bad
 * line. Recording writes live input in the same form, with pointer positions in the reference
 * picture so that they do not depend on the window's size. Playing walks events and waits in file
 * order, once a frame: a due event becomes one or more inputs scheduled by frame, and a wait holds
 * back what follows until its object is active. Frames written after a wait are relative and
 * become absolute only when it is met.
 */
#include "platform/sdl/replay.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/scene.h"
#include "engine/data/whole_file.h"
#include "engine/render/camera.h"
#include "platform/sdl/pointer_mapping.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Splits a line at spaces and tabs; a token in double quotes may hold spaces. False on an open quote.
bool tokenize(std::string_view line, std::vector<std::string>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      const auto close = line.find('"', i + 1);
      if (close == std::string_view::npos) return false;
      // The quotes are dropped, so "" gives an empty token. Callers must therefore check names for
      // emptiness themselves.
      out.emplace_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return true;
}

template <class T>
bool parse_number(std::string_view text, T& out) {
  // The whole text must be the number: "12x" is refused, though out already holds 12 by then, so
  // callers must not use out after a false. from_chars takes no leading space or plus sign, and no
  // minus for unsigned types.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// from_chars also accepts "inf" and "nan" for floats, which are no place on the picture.
bool parse_coordinate(std::string_view text, float& out) { return parse_number(text, out) && std::isfinite(out); }

std::string format_float(float v) {
  if (v == 0) v = 0;  // no "-0"
  char buf[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float, so
  // 0.1f is written as "0.1" and a recorded position loses nothing on the way through the file.
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? ptr : buf);
}

struct KindName {
  std::string_view name;
  ReplayEvent::Kind kind;
  // How many tokens must follow the event's name; the parser relies on it before it reads tok[2]
  // and tok[3].
  int args;
};

constexpr KindName kinds[] = {
    {"pointer_down", ReplayEvent::Kind::PointerDown, 2}, {"pointer_move", ReplayEvent::Kind::PointerMove, 2},
    {"pointer_up", ReplayEvent::Kind::PointerUp, 2},     {"key_down", ReplayEvent::Kind::KeyDown, 1},
    {"key_up", ReplayEvent::Kind::KeyUp, 1},             {"tap", ReplayEvent::Kind::Tap, 1},
    {"key", ReplayEvent::Kind::KeyPress, 1},             {"drag", ReplayEvent::Kind::Drag, 2},
};

// The arguments named in the parser's error message; each text must list as many as args in the
// table above.
std::string_view kind_usage(ReplayEvent::Kind k) {
  switch (k) {
    case ReplayEvent::Kind::PointerDown:
    case ReplayEvent::Kind::PointerMove:
    case ReplayEvent::Kind::PointerUp: return "X Y";
    case ReplayEvent::Kind::KeyDown:
    case ReplayEvent::Kind::KeyUp:
    case ReplayEvent::Kind::KeyPress: return "KEY";
    case ReplayEvent::Kind::Tap: return "OBJECT";
    case ReplayEvent::Kind::Drag: return "OBJECT OBJECT";
  }
  return "";
}

// How many frames after its own an event puts input in.
std::uint64_t extent(ReplayEvent::Kind k) {
  // These must agree with the frames expand() schedules: a tap lifts kTapFrames after its press, a
  // key one frame after, and a drag moves for kDragFrames and lifts in the frame after that. Too
  // small a number here would let the replay count as over before the release.
  switch (k) {
    case ReplayEvent::Kind::Tap: return kTapFrames;
    case ReplayEvent::Kind::KeyPress: return 1;
    case ReplayEvent::Kind::Drag: return kDragFrames + 1;
    default: return 0;
  }
}

}  // namespace

// Fills out from the text and returns true if this call added no error. Most bad lines are
// reported and skipped so that one pass shows them all; an empty file or a wrong first line ends
// the parse at once. After a false, out may be half filled.
bool parse_replay(std::string_view text, Replay& out, std::vector<std::string>& errors) {
  out = Replay{};
  // The caller's list may already hold errors, so success is judged by growth, not by emptiness.
  const std::size_t errors_before = errors.size();
  auto fail = [&](int line, const std::string& message) {
    errors.push_back("line " + std::to_string(line) + ": " + message);
  };
  bool has_seed = false, has_step = false, has_scene = false, has_panel = false, missing_reported = false;
  bool ended = false;
  // The last frame written: absolute before the first wait, counted from the last wait after it.
  std::uint64_t last_frame = 0;
  int line_no = 0;
  std::vector<std::string> tok;
  std::size_t pos = 0;
  if (text.empty()) {
    fail(1, "the file is empty");
    return false;
  }
  while (pos < text.size()) {
    const auto nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // A last line without a newline still counts, and a newline at the very end starts no further
    // line.
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++line_no;
    // Files saved with CRLF line ends read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (line_no == 1) {
      std::string_view trimmed = line;
      while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
      if (trimmed == kReplayHeader) continue;
      // 14 is the length of "vetrik-replay " with its space, so "vetrik-replay 2" is reported as
      // version '2' instead of as some other kind of file.
      if (trimmed.substr(0, 14) == "vetrik-replay ")
        fail(1, "replay version '" + std::string(trimmed.substr(14)) + "' is not one this program reads (1)");
      else
        fail(1, "not a replay file: the first line must be '" + std::string(kReplayHeader) + "'");
      return false;
    }
    if (!tokenize(line, tok)) {
      fail(line_no, "a double quote is not closed");
      continue;
    }
    // A '#' makes a comment only at the start of the line's first token. Indexing an empty first
    // token (a quoted "") is fine, since a std::string ends in a null character; such a line fails
    // further down as a bad frame number.
    if (tok.empty() || tok[0][0] == '#') continue;

    // Header lines.
    if (tok[0] == "seed" || tok[0] == "step" || tok[0] == "scene" || tok[0] == "panel") {
      // Header values hold for the whole replay, so the first event, wait or end line closes the
      // header.
      if (!out.events.empty() || !out.waits.empty() || ended) {
        fail(line_no, "'" + tok[0] + "' must come before the events");
        continue;
      }
      // A reference to the flag of this key, set at the bottom of the block only once the value is
      // accepted. A rejected line thus does not count as given, and a later good one is not called
      // a second.
      bool& seen = tok[0] == "seed"    ? has_seed
                   : tok[0] == "step"  ? has_step
                   : tok[0] == "scene" ? has_scene
                                       : has_panel;
      if (seen) {
        fail(line_no, "a second '" + tok[0] + "' line");
        continue;
      }
      if (tok.size() != 2) {
        fail(line_no, "'" + tok[0] + "' takes one value");
        continue;
      }
      if (tok[0] == "seed") {
        if (!parse_number(tok[1], out.seed)) {
          fail(line_no, "the seed must be a number from 0 to 4294967295, not '" + tok[1] + "'");
          continue;
        }
      } else if (tok[0] == "step") {
        // Written as a negated range so that NaN, which fails every comparison, is refused too.
        // Being above 0 also matters to look_for(), which divides by the step.
        if (!parse_number(tok[1], out.step) || !(out.step > 0 && out.step <= 1)) {
          fail(line_no, "the step must be a number of seconds above 0 and at most 1, not '" + tok[1] + "'");
          continue;
        }
      } else if (tok[0] == "scene") {
        if (!parse_number(tok[1], out.scene) || out.scene < 0) {
          fail(line_no, "the scene must be a build number (0, 1, ...), not '" + tok[1] + "'");
          continue;
        }
      } else {
        if (!has_scene) {
          fail(line_no, "'panel' names a panel of the scene: the 'scene' line comes before it");
          continue;
        }
        if (tok[1].empty()) {
          fail(line_no, "the panel's name is empty");
          continue;
        }
        out.panel = tok[1];
        out.panel_line = line_no;
      }
      seen = true;
      continue;
    }

    // Said once, at the first line past the header, and without skipping that line, so that its
    // own mistakes are still reported.
    if (!missing_reported && (!has_seed || !has_step)) {
      fail(line_no, std::string("the ") + (!has_seed ? "seed" : "step") + " must be given before the first event");
      missing_reported = true;
    }
    if (ended) {
      fail(line_no, "nothing may follow the end line");
      continue;
    }

    // Waits: "@ OBJECT".
    if (tok[0] == "@") {
      if (tok.size() != 2) {
        fail(line_no, "'@' takes OBJECT, the object to wait for");
        continue;
      }
      if (tok[1].empty()) {
        fail(line_no, "an object name is empty");
        continue;
      }
      // The wait keeps the index of the first event after it. For "10 tap A", "@ B", "+1 tap C"
      // that index is 1, and C's event carries wait 0. Two waits in a row share the same index.
      out.waits.push_back({tok[1], out.events.size(), line_no});
      // Frames start over after a wait, so +1 may follow frame 500.
      last_frame = 0;
      continue;
    }

    // Events: frame (or +frames after the wait before), kind, arguments.
    const bool counted = tok[0][0] == '+';
    std::uint64_t frame = 0;
    // The plus is cut off first because from_chars would refuse it.
    if (!parse_number(std::string_view(tok[0]).substr(counted ? 1 : 0), frame)) {
      fail(line_no, "expected a frame number, '+N', '@' or 'seed', 'step', 'scene' or 'panel', not '" + tok[0] + "'");
      continue;
    }
    if (counted && out.waits.empty()) {
      fail(line_no, "'" + tok[0] + "' counts frames from a wait: an '@ OBJECT' line comes before it");
      continue;
    }
    // The frame in which a wait is met is known only while playing, so an absolute number after
    // one could not be ordered against it.
    if (!counted && !out.waits.empty()) {
      fail(line_no, "after the wait of line " + std::to_string(out.waits.back().line) +
                        ", frames count from it: write +N, not '" + tok[0] + "'");
      continue;
    }
    if (frame == 0) {
      fail(line_no, counted ? "frames after a wait count from +1" : "frames count from 1");
      continue;
    }
    // Equal frames are allowed, for several inputs in one frame: 12, 12, 15 passes, and a 14 after
    // that is refused.
    if (frame < last_frame) {
      const std::string plus = counted ? "+" : "";
      fail(line_no,
           "frame " + plus + std::to_string(frame) + " comes after frame " + plus + std::to_string(last_frame));
      continue;
    }
    if (tok.size() < 2) {
      fail(line_no, "the event is missing after the frame number");
      continue;
    }
    last_frame = frame;
    // Index of the wait this line counts from, or -1 when its frame is absolute.
    const int wait = counted ? static_cast<int>(out.waits.size()) - 1 : -1;
    if (tok[1] == "end") {
      if (tok.size() != 2) {
        fail(line_no, "'end' takes nothing after it");
        continue;
      }
      // Relative to the wait when end_wait is not -1; the player then adds the anchor in
      // look_for().
      out.end_frame = frame;
      out.end_wait = wait;
      ended = true;
      continue;
    }
    const KindName* kind = nullptr;
    for (const KindName& k : kinds)
      if (k.name == tok[1]) kind = &k;
    if (!kind) {
      fail(line_no, "unknown event '" + tok[1] +
                        "' (pointer_down, pointer_move, pointer_up, key_down, key_up, tap, key, drag, end)");
      continue;
    }
    // From here on the tokens the kind needs are known to exist.
    if (static_cast<int>(tok.size()) - 2 != kind->args) {
      fail(line_no, "'" + tok[1] + "' takes " + std::string(kind_usage(kind->kind)));
      continue;
    }
    ReplayEvent e;
    e.frame = frame;
    e.wait = wait;
    e.kind = kind->kind;
    e.line = line_no;
    const bool pointer = e.kind == ReplayEvent::Kind::PointerDown || e.kind == ReplayEvent::Kind::PointerMove ||
                         e.kind == ReplayEvent::Kind::PointerUp;
    const bool named = e.kind == ReplayEvent::Kind::Tap || e.kind == ReplayEvent::Kind::Drag;
    if (pointer) {
      if (!parse_coordinate(tok[2], e.position.x) || !parse_coordinate(tok[3], e.position.y)) {
        fail(line_no, "a position is two numbers, not '" + tok[2] + " " + tok[3] + "'");
        continue;
      }
    } else if (named) {
      e.object = tok[2];
      if (e.kind == ReplayEvent::Kind::Drag) e.target = tok[3];
      if (e.object.empty() || (e.kind == ReplayEvent::Kind::Drag && e.target.empty())) {
        fail(line_no, "an object name is empty");
        continue;
      }
    } else if (auto k = key_from_name(tok[2])) {
      e.key = *k;
    } else {
      fail(line_no, "unknown key '" + tok[2] + "'");
      continue;
    }
    out.events.push_back(std::move(e));
  }
  // Catches a file with no line past its header, which never reaches the check in the loop. It is
  // held back when something else was wrong, so that a missing value is not reported twice.
  if (errors.size() == errors_before && (!has_seed || !has_step))
    fail(line_no, std::string("the replay has no '") + (!has_seed ? "seed" : "step") + "' line");
  return errors.size() == errors_before;
}

bool read_replay(const fs::path& file, Replay& out, std::vector<std::string>& errors) {
  std::string text;
  std::string why;
  if (!read_whole_file(file, kMaxReplayBytes, text, why)) {
    errors.push_back(file.string() + ": cannot read the replay file: " + why);
    return false;
  }
  std::vector<std::string> problems;
  // Parsed into a list of its own: the rewriting below cuts the first five characters, "line ",
  // off each message, which holds only for those parse_replay wrote.
  const bool ok = parse_replay(text, out, problems);
  // "line N: message" -> "file:N: message"
  for (const std::string& p : problems) errors.push_back(file.string() + ":" + p.substr(5));
  return ok;
}

std::string format_step(float step) {
  char buf[32];
  // %g keeps six significant digits, so 1/60 is written as 0.0166667, which is not quite the float
  // it came from.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(step));
  return buf;
}

// The step as a replay will read it back. A recording must run on this value and not on 1/60
// itself, or the run and its replay would advance by slightly different times and drift apart.
float written_step(float step) {
  float back = step;
  parse_number(format_step(step), back);
  return back;
}

// --- recording ---

bool ReplayRecorder::open(const fs::path& file, std::uint32_t seed, float step, int scene, const std::string& panel,
                          std::string& error) {
  file_ = file;
  out_.open(file, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = file.string() + ": cannot write the replay file";
    return false;
  }
  // Scene comes before panel because the parser refuses a panel line without a scene line above
  // it.
  out_ << kReplayHeader << "\nseed " << seed << "\nstep " << format_step(step) << "\nscene " << scene << '\n';
  if (!panel.empty()) {
    // The parser splits at spaces and tabs, so a name holding one must be quoted to stay one
    // token.
    const bool spaced = panel.find_first_of(" \t") != std::string::npos;
    out_ << "panel " << (spaced ? "\"" + panel + "\"" : panel) << '\n';
  }
  out_.flush();
  return true;
}

// Does nothing when no file is open, so the main loop can call it for each event. Frames are
// written as absolute numbers and must not go down from call to call, or parse_replay would refuse
// the file.
void ReplayRecorder::add(std::uint64_t frame, const InputEvent& event, Vec2 output_size) {
  if (!out_.is_open()) return;
  out_ << frame << ' ';
  switch (event.type) {
    case InputEvent::Type::PointerDown:
    case InputEvent::Type::PointerMove:
    case InputEvent::Type::PointerUp: {
      // Stored in reference units, so the replay hits the same spot of the picture at another
      // output size.
      const Vec2 r = output_to_reference(event.position, output_size);
      out_ << (event.type == InputEvent::Type::PointerDown ? "pointer_down "
               : event.type == InputEvent::Type::PointerUp ? "pointer_up "
                                                           : "pointer_move ")
           << format_float(r.x) << ' ' << format_float(r.y) << '\n';
      break;
    }
    case InputEvent::Type::KeyDown:
    case InputEvent::Type::KeyUp:
      out_ << (event.type == InputEvent::Type::KeyDown ? "key_down " : "key_up ") << key_name(event.key) << '\n';
      break;
  }
}

bool ReplayRecorder::finish(std::uint64_t last_frame, std::string& error) {
  if (!out_.is_open()) return true;
  // Keeps the quiet frames after the last input: with the last event at 200 and the run ending at
  // 500, "500 end" makes the replay last until 500. If no frame ran there is no such line, since
  // frame 0 would not parse.
  if (last_frame > 0) out_ << last_frame << " end\n";
  out_.close();
  // Checked after the close, which writes out what is still buffered and can fail itself; an
  // earlier failed write still shows here too.
  if (out_.fail()) {
    error = file_.string() + ": the replay file could not be written completely";
    return false;
  }
  return true;
}

// --- playing ---

ReplayPlayer::ReplayPlayer(Replay replay, std::string label) : replay_(std::move(replay)), label_(std::move(label)) {
  // What comes after a wait is placed once the wait is met.
  if (replay_.end_wait < 0) last_frame_ = replay_.end_frame;
  for (const ReplayEvent& e : replay_.events)
    if (e.wait < 0) last_frame_ = std::max(last_frame_, e.frame + extent(e.kind));
}

namespace {

// A name starting with '/' is looked up as a path, others by name alone. The name must not be
// empty, which the parser guarantees.
SceneObject* find_object(Scene& scene, const std::string& name) {
  return name.front() == '/' ? scene.find_path(name) : scene.find(name);
}

}  // namespace

// Schedules the inputs of one event, whose frame must already be absolute. It is called when the
// event is due, not at the start, because a tap or drag needs its objects where they are at that
// time. False, with nothing scheduled, when a named object is missing or inactive.
bool ReplayPlayer::expand(const ReplayEvent& e, Scene* scene, Vec2 output_size, std::string& error) {
  auto push_at = [&](std::uint64_t frame, InputEvent ev) { scheduled_.emplace(frame, ev); };
  switch (e.kind) {
    case ReplayEvent::Kind::PointerDown: push_at(e.frame, InputEvent::pointer_down(e.position)); return true;
    case ReplayEvent::Kind::PointerMove: push_at(e.frame, InputEvent::pointer_move(e.position)); return true;
    case ReplayEvent::Kind::PointerUp: push_at(e.frame, InputEvent::pointer_up(e.position)); return true;
    case ReplayEvent::Kind::KeyDown: push_at(e.frame, InputEvent::key_down(e.key)); return true;
    case ReplayEvent::Kind::KeyUp: push_at(e.frame, InputEvent::key_up(e.key)); return true;
    case ReplayEvent::Kind::KeyPress:
      push_at(e.frame, InputEvent::key_down(e.key));
      push_at(e.frame + 1, InputEvent::key_up(e.key));
      return true;
    case ReplayEvent::Kind::Tap:
    case ReplayEvent::Kind::Drag: break;
  }
  // Named objects: their centres as they are on screen now, kept in the reference picture so that a
  // resize in between still lands on the same spot of the picture.
  Vec2 ends[2];
  const std::string* names[2] = {&e.object, &e.target};
  // A tap has no target, so only the first name is looked up.
  const int count = e.kind == ReplayEvent::Kind::Drag ? 2 : 1;
  for (int i = 0; i < count; ++i) {
    SceneObject* o = scene ? find_object(*scene, *names[i]) : nullptr;
    if (!o || !o->active_in_hierarchy()) {
      error = label_ + ":" + std::to_string(e.line) + ": " +
              (o ? "'" + *names[i] + "' is not active" : "no active object '" + *names[i] + "'") + " at frame " +
              std::to_string(e.frame);
      return false;
    }
    const Vec2 world = o->has_rect() ? o->transform_point(o->local_rect().center()) : o->world_position();
    ends[i] = output_to_reference(Camera::main_world_to_screen(*scene, world, output_size), output_size);
  }
  if (e.kind == ReplayEvent::Kind::Tap) {
    push_at(e.frame, InputEvent::pointer_down(ends[0]));
    push_at(e.frame + kTapFrames, InputEvent::pointer_up(ends[0]));
    return true;
  }
  push_at(e.frame, InputEvent::pointer_down(ends[0]));
  // If kDragFrames were 10, a drag at frame 100 would press at 100, move at 101 to 110 in tenths
  // of the way, and lift at 111. The last move has factor 1, so the pointer is already on the
  // target a frame before the release.
  for (std::uint64_t i = 1; i <= kDragFrames; ++i)
    push_at(e.frame + i, InputEvent::pointer_move(lerp(ends[0], ends[1], static_cast<float>(i) / kDragFrames)));
  push_at(e.frame + kDragFrames + 1, InputEvent::pointer_up(ends[1]));
  return true;
}

// Looks once for the wait's object. An unmet wait still returns true, with met false; only running
// past the time limit returns false.
bool ReplayPlayer::look_for(const ReplayWait& wait, std::uint64_t frame, Scene* scene, bool& met,
                            std::string& error) {
  // 0 stands for no wait under way, which works because frames count from 1.
  if (waiting_since_ == 0) waiting_since_ = frame;
  SceneObject* o = scene ? find_object(*scene, wait.object) : nullptr;
  met = o && o->active_in_hierarchy();
  if (met) {
    // The frame before this one made it active (or it was already, after the line before).
    const std::uint64_t anchor = frame - 1;
    // One anchor is added for each wait met, so the list's size is also the index of the next
    // wait. With the object found active in frame 41 the anchor is 40, and a "+1" line plays in
    // 41, the very frame that found it.
    anchors_.push_back(anchor);
    last_line_frame_ = anchor;
    // Cleared so that the next wait gets its full time limit.
    waiting_since_ = 0;
    if (replay_.end_wait == static_cast<int>(anchors_.size()) - 1)
      last_frame_ = std::max(last_frame_, anchor + replay_.end_frame);
    return true;
  }
  // Counted in steps of game time, not on the real clock, so a slow machine does not make a wait
  // fail. If the limit were 10 s, a step of 0.0166667 would give just under 600, rounded up to 600
  // frames; a wait begun at frame 41 would then fail at 641.
  const auto limit = static_cast<std::uint64_t>(std::ceil(kWaitLimitSeconds / replay_.step));
  if (frame - waiting_since_ < limit) return true;
  error = label_ + ":" + std::to_string(wait.line) + ": '" + wait.object + "' was not active by frame " +
          std::to_string(frame) + ", " + format_float(kWaitLimitSeconds) + " s (" + std::to_string(limit) +
          " frames) after the wait began at frame " + std::to_string(waiting_since_);
  return false;
}

// Appends this frame's input to out. Must be called for each frame in rising order, since lines
// are taken up and scheduled input is dropped as frames pass. False means the replay cannot go on,
// with the reason in error.
bool ReplayPlayer::input_for(std::uint64_t frame, Scene* scene, Vec2 output_size, std::vector<InputEvent>& out,
                             std::string& error) {
  // What earlier lines put in this frame goes first, then this frame's own lines in file order. A
  // wait holds back every line after it; it is looked at from the frame after the line before it,
  // which then has had its frame.
  for (;;) {
    // A wait is due once all events before it have been taken, that is when next_ reaches its
    // first_event.
    if (anchors_.size() < replay_.waits.size() && replay_.waits[anchors_.size()].first_event == next_) {
      if (frame <= last_line_frame_) break;
      bool met = false;
      if (!look_for(replay_.waits[anchors_.size()], frame, scene, met, error)) return false;
      if (!met) break;
      // Goes round again in the same frame: a met wait sets last_line_frame_ to the frame before,
      // so a second wait right after it, or a "+1" event, is handled at once.
      continue;
    }
    if (next_ >= replay_.events.size()) break;
    // A copy, because the anchor is added to its frame and replay_ must keep the frame as written.
    ReplayEvent e = replay_.events[next_];
    if (e.wait >= 0) e.frame += anchors_[static_cast<std::size_t>(e.wait)];
    // Frames never go down between waits, so nothing later can be due either.
    if (e.frame > frame) break;
    if (!expand(e, scene, output_size, error)) return false;
    last_line_frame_ = e.frame;
    // Only now is the end of an event after a wait known. For events before the first wait the
    // constructor has counted this already, and the maximum leaves it unchanged.
    last_frame_ = std::max(last_frame_, e.frame + extent(e.kind));
    ++next_;
  }
  auto [first, last] = scheduled_.equal_range(frame);
  for (auto it = first; it != last; ++it) {
    // A copy again, turned from reference units into pixels at this frame's output size, so a
    // resize between a press and its release is followed.
    InputEvent ev = it->second;
    if (ev.type == InputEvent::Type::PointerDown || ev.type == InputEvent::Type::PointerMove ||
        ev.type == InputEvent::Type::PointerUp)
      ev.position = reference_to_output(ev.position, output_size);
    out.push_back(ev);
  }
  // Input handed out is dropped, so the schedule holds only what is still to come, such as the
  // release of a tap.
  scheduled_.erase(scheduled_.begin(), scheduled_.upper_bound(frame));
  return true;
}

}  // namespace engine
