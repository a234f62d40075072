/*
 * Walks the argument list once, left to right, sorting each argument into a flag, a name with a
 * value, or an error that ends the walk. Flags are set through a pointer to their bool, while
 * values pass through small strict number readers or are stored as text. Rules that involve two
 * options wait until the walk is over, so the order of arguments does not matter to them. The help
 * text is written out by hand beside the parser, so an option added to one has to be added to the
 * other.
 */
#include "platform/sdl/options.h"

#include <charconv>
#include <limits>
#include <vector>

namespace engine {

namespace {

template <class T>
bool parse_number(std::string_view text, T& out) {
  // from_chars stops at the first character it cannot use, so the end pointer must be compared
  // too: "12x" reads 12 but leaves the x and is refused. Leading spaces and a plus sign are
  // refused, as is a number too large for T.
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

bool parse_size(std::string_view text, int& w, int& h) {
  // Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
  // is not wholly a number. Both sides must lie in 1..16384. w and h may already be overwritten
  // when this returns false.
  const auto x = text.find('x');
  if (x == std::string_view::npos) return false;
  constexpr int max_side = 16384;
  return parse_number(text.substr(0, x), w) && parse_number(text.substr(x + 1), h) && w >= 1 && h >= 1 &&
         w <= max_side && h <= max_side;
}

// One option's name and, for those that take one, its value.
struct Arg {
  std::string_view name;
  std::optional<std::string_view> value;
};

}  // namespace

// Starts from the defaults, so nothing set in out beforehand survives. On failure out keeps
// whatever was read before the error. A repeated valued option keeps its last value, and --help
// does not end the parsing, so a bad argument after it still fails.
bool parse_options(int argc, const char* const* argv, ProgramOptions& out, std::string& error) {
  out = ProgramOptions{};
  bool windowed = false;
  bool fullscreen = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view raw = argv[i];
    if (raw.size() < 3 || raw.substr(0, 2) != "--") {
      error = "unexpected argument '" + std::string(raw) + "'";
      return false;
    }
    Arg arg{raw, std::nullopt};
    // Only the first = separates, so "--font=a=b.ttf" gives the value "a=b.ttf".
    if (const auto eq = raw.find('='); eq != std::string_view::npos) arg = {raw.substr(0, eq), raw.substr(eq + 1)};
    const std::string name(arg.name);

    // Flags take no value.
    bool* flag = nullptr;
    if (name == "--windowed") flag = &windowed;
    else if (name == "--fullscreen") flag = &fullscreen;
    else if (name == "--software") flag = &out.software;
    else if (name == "--headless") flag = &out.headless;
    else if (name == "--realtime") flag = &out.realtime;
    else if (name == "--check") flag = &out.check;
    else if (name == "--help") flag = &out.help;
    else if (name == "--version") flag = &out.version;
    if (flag) {
      // Tests that a value is present, not that it has text: "--headless=" is refused as well.
      if (arg.value) {
        error = name + " takes no value";
        return false;
      }
      *flag = true;
      continue;
    }

    // Must agree with the chain of branches below: a name only in this list would have its value
    // read and ignored, and a name only in the chain would be reported as unknown.
    static const std::vector<std::string_view> valued = {"--scene",  "--panel",      "--size",   "--seed",
                                                         "--data-dir", "--content", "--font",   "--frames",
                                                         "--screenshot", "--record", "--replay", "--dump",
                                                         "--timings"};
    bool known = false;
    for (auto v : valued) known = known || v == name;
    if (!known) {
      error = "unknown option '" + name + "'";
      return false;
    }
    std::string_view value;
    if (arg.value) {
      value = *arg.value;
    } else if (i + 1 < argc) {
      // Steps i past the value so the loop does not read it as an option. The next argument is
      // taken even if it begins with a dash, so "--scene -1" reaches the range check and gets its
      // message.
      value = argv[++i];
    } else {
      error = name + " needs a value";
      return false;
    }
    if (value.empty()) {
      error = name + " needs a value";
      return false;
    }
    const std::string v(value);
    if (name == "--scene") {
      if (!parse_number(value, out.scene) || out.scene < 0) {
        error = "--scene takes a build number (0, 1, ...), not '" + v + "'";
        return false;
      }
      // Tells an explicit "--scene 0" from the default 0.
      out.scene_given = true;
    } else if (name == "--panel") {
      out.panel = v;
    } else if (name == "--size") {
      if (!parse_size(value, out.width, out.height)) {
        error = "--size takes WIDTHxHEIGHT (for example 1280x720), not '" + v + "'";
        return false;
      }
    } else if (name == "--seed") {
      // Read into a plain number because out.seed is optional and stays empty when no seed is
      // given. Being unsigned, it refuses "-1".
      std::uint32_t seed = 0;
      if (!parse_number(value, seed)) {
        error = "--seed takes a number from 0 to " + std::to_string(std::numeric_limits<std::uint32_t>::max()) +
                ", not '" + v + "'";
        return false;
      }
      out.seed = seed;
    } else if (name == "--frames") {
      // Zero is refused because in out.frames it means no limit.
      if (!parse_number(value, out.frames) || out.frames == 0) {
        error = "--frames takes a number of frames above 0, not '" + v + "'";
        return false;
      }
    } else if (name == "--data-dir") {
      out.data_dir = v;
    } else if (name == "--content") {
      out.content = v;
    } else if (name == "--font") {
      out.font = v;
    } else if (name == "--screenshot") {
      out.screenshot = v;
    } else if (name == "--record") {
      out.record = v;
    } else if (name == "--replay") {
      out.replay = v;
    } else if (name == "--dump") {
      out.dump = v;
    } else if (name == "--timings") {
      out.timings = v;
    }
  }
  if (windowed && fullscreen) {
    error = "--windowed and --fullscreen exclude each other";
    return false;
  }
  if (fullscreen) out.window_mode = WindowMode::Fullscreen;
  // Tests whether a seed was given, not its value, so "--seed 0" conflicts too.
  if (out.seed && !out.replay.empty()) {
    error = "--seed does not go with --replay: the replay file gives the seed";
    return false;
  }
  return true;
}

std::string usage_text(std::string_view program) {
  std::string p(program);
  return "Usage: " + p + " [options]\n"
         "Starts the game at the first scene of the build list.\n"
         "\n"
         "Window:\n"
         "  --windowed            in a window (the default), 1280x720 unless --size says otherwise\n"
         "  --fullscreen          full screen on the desktop (F11 switches at any time)\n"
         "  --size WxH            the window's size, for example 1600x900 (also after leaving full screen)\n"
         "  --software            draw with the software renderer (and load no GL library)\n"
         "  --headless            no display: offscreen and software-rendered, at a fixed step of 1/60 s\n"
         "\n"
         "Game:\n"
         "  --scene N             start at scene N of the build list (default 0)\n"
         "  --panel NAME          open that scene (a level) at its panel NAME, as if the panels before\n"
         "                        it had been played: LabirintGame, MazeDialoguePanel, EndGamePanel\n"
         "  --seed N              the random seed (default: a new one each run; 1 when headless)\n"
         "  --content DIR         the content folder (default: the one beside the program or the build's)\n"
         "  --font FILE           the font of texts that name none (default: the build's setting\n"
         "                        VETRIK_DEFAULT_FONT)\n"
         "  --data-dir DIR        where the stored progress lives (default: the user's data folder)\n"
         "\n"
         "Runs for tests and bug reports:\n"
         "  --frames N            quit after N frames\n"
         "  --screenshot FILE     save the last frame as a PNG file\n"
         "  --dump FILE           at exit, write the scene tree with every component's fields as YAML\n"
         "  --record FILE         write the seed, the fixed step and every input event to a replay file\n"
         "  --replay FILE         play a replay file back (as fast as possible; quits when it ends)\n"
         "  --realtime            play replays and headless runs at the pace of their fixed step\n"
         "  --timings FILE        write when each frame ended, its length and scene, and every scene\n"
         "                        load request, for benchmarks\n"
         "  --check               load and validate every scene, prefab, clip, animator and picture of\n"
         "                        the content folder; print every problem; exit 1 on any\n"
         "\n"
         "  --help                this text\n"
         "  --version             the program's version\n";
}

}  // namespace engine
