// The vetrik program end to end, headless: a recorded run replays to the same outcome, hand-written
// replays tap and drag named objects, the game's services reach the window, and what cannot be
// started is named with its setting.
#include "platform/sdl/program.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/data/type_registry.h"
#include "engine/io/app_services.h"
#include "engine/io/display.h"
#include "engine/io/key_value_store.h"
#include "engine/render/camera.h"
#include "platform/host/engine_host.h"
#include "platform/sdl/replay.h"
#include "platform/sdl/sdl_window.h"
#include "platform_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The "position: [x, y]" line of an object in a dump.
std::string position_in_dump(const std::string& dump, const std::string& path) {
  // The closing quote and the line end belong to the search, so that "/Canvas/List" does not match
  // the longer "/Canvas/List/Content".
  const auto at = dump.find("- path: \"" + path + "\"\n");
  if (at == std::string::npos) return "(no " + path + ")";
  // Takes the first position after the path and skips the 10 characters of "position: ". From
  // "position: [3, 0]" that leaves "[3, 0]". The object must have such a line of its own, or the
  // position of a later one is returned.
  const auto p = dump.find("position: ", at);
  return dump.substr(p + 10, dump.find('\n', p) - p - 10);
}

// The options shared by the tests that run a Program inside the test process. Two runs made from
// one dir also share its data directory, and with it whatever the first has stored.
ProgramOptions headless_run(const test::TempDir& dir) {
  ProgramOptions o;
  o.headless = true;
  o.content = test::counter_content();
  o.data_dir = dir / "data";
  return o;
}

// Pushes a left-button event at an object's centre, as the window would deliver it.
void click_event(Program& program, const std::string& path, Uint32 type) {
  // Reaches through the host to the live scene, so this may be called only while the program runs,
  // as from a frame hook.
  Scene& scene = *program.host()->engine().scene();
  SceneObject* o = scene.find_path(path);
  ASSERT_NE(o, nullptr) << path;
  // The object is looked up and projected anew at each call: centre of its local rectangle, then
  // world, then screen pixels. The event therefore hits the object where it is at that frame, even
  // if it has moved since the last one.
  const Vec2 world = o->transform_point(o->local_rect().center());
  const Vec2 px = Camera::main_world_to_screen(scene, world, program.window()->screen_size());
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(px.x);
  e.button.y = static_cast<int>(px.y);
  // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. A failed
  // ASSERT leaves this helper, not the test that called it.
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Fills in the scancode alone; the key symbol stays zero, so only input read by scancode can see
// this key.
void push_key(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Carries no button state. It becomes a drag only because a button was pushed down before and not
// yet released.
void push_motion(Vec2 px) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<int>(px.x);
  e.motion.y = static_cast<int>(px.y);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Plays the same run twice, first from SDL events and then from the file the first run wrote, and
// demands the same dump from both.
TEST(PlatformProgram, ARecordedRunReplaysToTheSameFramesAndTheSameOutcome) {
  test::TempDir dir("roundtrip");
  std::ostringstream err;
  ProgramOptions rec = headless_run(dir);
  rec.frames = 40;
  rec.seed = 42;
  rec.record = dir / "run.txt";
  rec.dump = dir / "recorded.yaml";
  Program recording(rec, err);
  // Three clicks on the button through SDL's event queue, a key, and the list dragged up.
  recording.set_frame_hook([&](std::uint64_t frame) {
    // Each press is held for two frames before its release: 5 to 7, 15 to 17 and 25 to 27. Those
    // are the three clicks the counter must show.
    if (frame == 5 || frame == 15 || frame == 25) click_event(recording, "/Canvas/PlusButton", SDL_MOUSEBUTTONDOWN);
    if (frame == 7 || frame == 17 || frame == 27) click_event(recording, "/Canvas/PlusButton", SDL_MOUSEBUTTONUP);
    if (frame == 28) push_key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    if (frame == 29) push_key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    // The list is pressed but no release is ever pushed, so the recording ends with the drag still
    // in hand and the replay has to end in the same state.
    if (frame == 30) click_event(recording, "/Canvas/List", SDL_MOUSEBUTTONDOWN);
    if (frame > 30 && frame < 36) {
      // From the list's centre (world (400, 0)), 20 pixels up each frame.
      const Vec2 centre = Camera::main_world_to_screen(*recording.host()->engine().scene(), {400, 0},
                                                       recording.window()->screen_size());
      // Screen y grows downwards, so moving up subtracts: 20 pixels at frame 31, up to 100 at
      // frame 35. Counting from the centre each time avoids adding up rounding.
      push_motion({centre.x, centre.y - 20.0f * static_cast<float>(frame - 30)});
    }
  });
  ASSERT_EQ(recording.run(), 0) << err.str();
  EXPECT_EQ(recording.frames_run(), 40u);

  // The recording Program is still alive here, so the file must be complete when run() returns and
  // may not wait for the destructor.
  const std::string file = test::read_text(dir / "run.txt");
  // rfind with position 0 can match only at the start, which makes this a test of the header. The
  // step is one sixtieth of a second.
  EXPECT_EQ(file.rfind("vetrik-replay 1\nseed 42\nstep 0.0166667\nscene 0\n", 0), 0u) << file;
  // The leading line end ties the 5 to the start of a line; without it the press at frame 15 would
  // match too.
  EXPECT_NE(file.find("\n5 pointer_down "), std::string::npos) << file;
  EXPECT_NE(file.find("\n28 key_down Space\n"), std::string::npos) << file;
  // The last input falls at frame 35. The end line is what carries the five idle frames after it
  // into the replay.
  EXPECT_NE(file.find("\n40 end\n"), std::string::npos) << file;

  // Neither a seed nor a frame count is set here: both have to come from the file, or the checks
  // below fail.
  ProgramOptions play = headless_run(dir);
  play.replay = dir / "run.txt";
  play.dump = dir / "replayed.yaml";
  Program replaying(play, err);
  ASSERT_EQ(replaying.run(), 0) << err.str();
  EXPECT_EQ(replaying.frames_run(), 40u);

  const std::string recorded = test::read_text(dir / "recorded.yaml");
  EXPECT_EQ(position_in_dump(recorded, "/Counter"), "[3, 0]");  // three clicks counted
  EXPECT_NE(position_in_dump(recorded, "/Canvas/List/Content"), "[400, 300]");  // the list was dragged
  // Compares the complete dumps as text, so any object or field that differs between the two runs
  // fails, not only the counter and the list.
  EXPECT_EQ(test::read_text(dir / "replayed.yaml"), recorded);
}

TEST(PlatformProgram, AHandWrittenReplayTapsAndDragsNamedObjects) {
  test::TempDir dir("named");
  // A tap may name its object by full path or by bare name. This file has no end line, so its
  // length follows from its last command.
  const fs::path replay = dir.write("taps.txt",
                                    "vetrik-replay 1\n"
                                    "seed 7\n"
                                    "step 0.0166667\n"
                                    "# two clicks on the button, by path and by name, then the list dragged up\n"
                                    "5 tap /Canvas/PlusButton\n"
                                    "10 tap PlusButton\n"
                                    "20 drag /Canvas/List DragTarget\n"
                                    "40 key Space\n");
  const auto r = test::run_program({"--headless", "--content", test::counter_content().string(), "--data-dir",
                                    (dir / "data").string(), "--replay", replay.string(), "--dump",
                                    (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  // The key line stands at frame 40 and its release falls in the next one, which makes 41 the last
  // frame.
  EXPECT_NE(dump.find("\nframe: 41\n"), std::string::npos);  // ends with the key's release
  EXPECT_EQ(position_in_dump(dump, "/Counter"), "[2, 0]");
  // Dragged from the list's centre up to the target, 300 units: the content follows all the way.
  EXPECT_EQ(position_in_dump(dump, "/Canvas/List/Content"), "[400, 600]");
}

TEST(PlatformProgram, AReplayThatCannotBeFollowedNamesItsLineAndStops) {
  test::TempDir dir("badreplay");
  const fs::path missing = dir.write("missing.txt", "vetrik-replay 1\nseed 1\nstep 0.02\n3 tap /Canvas/Nope\n");
  const fs::path bad = dir.write("bad.txt", "vetrik-replay 1\nseed 1\nstep 0.02\n3 tap\n");
  auto run_with = [&](const fs::path& file) {
    return test::run_program({"--headless", "--content", test::counter_content().string(), "--data-dir",
                              (dir / "data").string(), "--replay", file.string()});
  };
  const auto r1 = run_with(missing);
  EXPECT_EQ(r1.exit_code, 1);
  EXPECT_NE(r1.err.find(missing.string() + ":4: no active object '/Canvas/Nope' at frame 3"), std::string::npos)
      << r1.err;
  const auto r2 = run_with(bad);
  EXPECT_EQ(r2.exit_code, 1);
  EXPECT_NE(r2.err.find(bad.string() + ":4: 'tap' takes OBJECT"), std::string::npos) << r2.err;
}

// A replay is read whole: a device that never ends, or a file far larger than any run, is refused at
// the replay's limit instead of filling the memory.
TEST(PlatformProgram, AReplayBeyondItsLimitIsRefusedNamingTheFileAndTheLimit) {
  test::TempDir dir("hugereplay");
  const fs::path huge = dir.write("huge.txt", "");
  // One byte above the limit, 67108865 in all, is the smallest file that must be refused. Resizing
  // fills the file with zeros without the test having to write them.
  fs::resize_file(huge, kMaxReplayBytes + 1);
  // The device has no length to ask for, so it can be refused only by counting bytes while
  // reading; the large file would be caught by its size as well.
  for (const fs::path& file : {fs::path("/dev/zero"), huge}) {
    const auto r = test::run_program({"--headless", "--content", test::counter_content().string(), "--data-dir",
                                      (dir / "data").string(), "--replay", file.string()});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("vetrik: " + file.string() +
                         ": cannot read the replay file: larger than the limit of 64 MiB (67108864 bytes)"),
              std::string::npos)
        << r.err;
  }
}

// Re-recording a replay over itself would replace a hand-written file with plain events: the program
// refuses whatever spelling, link or second name leads --record to the replay's own file.
TEST(PlatformProgram, RecordingOverTheReplayBeingPlayedIsRefused) {
  test::TempDir dir("sameplay");
  const std::string text = "vetrik-replay 1\nseed 7\nstep 0.0166667\n5 tap /Canvas/PlusButton\n";
  const fs::path replay = dir.write("taps.txt", text);
  // Puts the directory "sub" in place, since the spelling "sub/../taps.txt" below can be resolved
  // only if it exists.
  dir.write("sub/keep.txt", "");
  fs::create_symlink(replay, dir / "link.txt");
  // A hard link is a second name with no path leading back to the first, so comparing resolved
  // paths is not enough; the files themselves must be compared.
  fs::create_hard_link(replay, dir / "hard.txt");
  const fs::path spellings[] = {replay,
                                dir.path() / "." / "taps.txt",
                                dir / "sub" / ".." / "taps.txt",
                                fs::relative(replay, fs::current_path()),
                                dir / "link.txt",
                                dir / "hard.txt"};
  for (const fs::path& record : spellings) {
    SCOPED_TRACE(record.string());
    std::ostringstream err;
    ProgramOptions o = headless_run(dir);
    o.replay = replay;
    o.record = record;
    Program program(o, err);
    EXPECT_EQ(program.run(), 1);
    EXPECT_NE(err.str().find("--record " + record.string() + ": that is the replay being played"),
              std::string::npos)
        << err.str();
    // No frame run and the text unchanged show that the refusal comes before the record file is
    // opened for writing, which would already have emptied the replay.
    EXPECT_EQ(program.frames_run(), 0u);
    EXPECT_EQ(test::read_text(replay), text);
  }
  // The counterpart to the loop: with a record path of its own the same replay runs, and its tap
  // is written out as plain pointer events.
  std::ostringstream err;
  ProgramOptions o = headless_run(dir);
  o.replay = replay;
  o.record = dir / "again.txt";
  ASSERT_EQ(Program(o, err).run(), 0) << err.str();
  EXPECT_NE(test::read_text(dir / "again.txt").find("\n5 pointer_down "), std::string::npos);
  EXPECT_EQ(test::read_text(replay), text);
}

// Asks the game's services for what a game would: a screenshot, the screen size, a stored value,
// an address, and quitting.
class ServiceProbe : public Component {
 public:
  // Everything is asked for at frame 2 and quitting only at frame 4, so the results must come from
  // a run that went on after the requests.
  void update() override {
    const auto frame = engine().time().frame_count();
    if (frame == 2) {
      engine().service<Display>().screenshot("shot.png");
      engine().service<KeyValueStore>().set("probe", 5);
      engine().service<AppServices>().open_url("https://example.org/");
      _width = static_cast<int>(engine().service<Display>().screen_size().x);
    }
    if (frame == 4) engine().service<AppServices>().quit();
  }
  // Reflecting the field puts it into the dump, which is how the test reads the width without
  // holding the component.
  static void reflect(TypeBuilder<ServiceProbe>& t) { t.field("_width", &ServiceProbe::_width); }
  int _width = 0;
};

TEST(PlatformProgram, TheGamesServicesReachTheWindowTheStoreAndTheApp) {
  // The scene file names the component by this string, so the type must be registered before the
  // program loads its content. The registry is global and keeps the entry for later tests in the
  // process.
  TypeRegistry::global().add<ServiceProbe>("ServiceProbe");
  test::TempDir dir("services");
  dir.write("content/build.yaml", "scenes: [scenes/probe.yaml]\n");
  dir.write("content/scenes/probe.yaml",
            "objects:\n"
            "  - name: Probe\n"
            "    rect: {size: [1920, 1080]}\n"
            "    components:\n"
            "      - Image: {_color: [0, 0.5, 1, 1]}\n"
            "      - ServiceProbe:\n");
  ProgramOptions o;
  o.headless = true;
  o.content = dir / "content";
  o.data_dir = dir / "data";
  // The image of 1920 by 1080 units fills the picture at this size, so any pixel, the centre
  // included, must show its colour.
  o.width = 640;
  o.height = 360;
  o.dump = dir / "dump.yaml";
  o.screenshot = dir / "last.png";
  std::ostringstream err;
  Program program(o, err);
  ASSERT_EQ(program.run(), 0) << err.str();
  // No frame count is set, so the call to quit at frame 4 is the only thing that ends this run.
  EXPECT_EQ(program.frames_run(), 4u);  // quitting ends the run after its frame
  EXPECT_NE(test::read_text(dir / "dump.yaml").find("_width: 640"), std::string::npos);
  EXPECT_EQ(KeyValueStore(dir / "data" / "store.txt").get("probe"), 5);
  // The first picture was asked for by the game under a bare name and lands in the data directory;
  // the second comes from the program's own option and keeps the path given.
  for (const fs::path& shot : {dir / "data" / "shot.png", dir / "last.png"}) {
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr) << shot << ": " << IMG_GetError();
    EXPECT_EQ(image->w, 640);
    EXPECT_EQ(image->h, 360);
    // Fixes the byte order to red, green, blue, alpha, whatever format the loader chose for the
    // file.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    // The pixel at (320, 180), the centre. Rows are stepped by pitch because a surface may pad
    // them beyond width times four bytes.
    const auto* px = static_cast<const Uint8*>(rgba->pixels) + 180 * rgba->pitch + 320 * 4;
    EXPECT_EQ(px[0], 0) << shot;
    // Half of 255 is 127.5, which may be rounded either way, hence the tolerance of one.
    EXPECT_NEAR(px[1], 128, 1) << shot;
    EXPECT_EQ(px[2], 255) << shot;
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
  }
}

// Every scene the run builds is looked at by the program's checker before it goes live, the one
// built ahead included (and not again at its load), and what the checker names is said once
// however often the scene comes back; the run goes on.
TEST(PlatformProgram, EveryBuiltSceneIsCheckedBeforeItGoesLiveAndEachProblemSaidOnce) {
  test::TempDir dir("checked");
  ProgramOptions o = headless_run(dir);
  o.frames = 14;
  std::ostringstream err;
  Program program(o, err);
  struct Seen {
    std::string file;
    int build_index;
    bool live;
  };
  std::vector<Seen> seen;
  program.set_scene_checker([&](const std::string& file, Scene& scene, std::vector<std::string>& problems) {
    seen.push_back({file, scene.build_index(), scene.live()});
    problems.push_back(file + ": /Canvas [Probe]: a fault of the probe");
  });
  program.set_frame_hook([&](std::uint64_t frame) {
    SceneManager& scenes = program.host()->engine().scenes();
    if (frame == 3) scenes.prepare(1);
    if (frame == 5) scenes.request_load(1);
    if (frame == 8) scenes.request_load(0);
    if (frame == 11) scenes.request_load(1);
  });
  ASSERT_EQ(program.run(), 0) << err.str();
  EXPECT_EQ(program.frames_run(), 14u);
  ASSERT_EQ(seen.size(), 4u);
  const std::pair<std::string, int> built[] = {
      {"scenes/counter.yaml", 0}, {"scenes/second.yaml", 1}, {"scenes/counter.yaml", 0}, {"scenes/second.yaml", 1}};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].file, built[i].first) << i;
    EXPECT_EQ(seen[i].build_index, built[i].second) << i;
    EXPECT_FALSE(seen[i].live) << i;
  }
  EXPECT_EQ(err.str(),
            "vetrik: scenes/counter.yaml: /Canvas [Probe]: a fault of the probe\n"
            "vetrik: scenes/second.yaml: /Canvas [Probe]: a fault of the probe\n");
  EXPECT_EQ(program.host(), nullptr);
}

// The real game with a fault the check names (two pairs of memory cards with one picture): played,
// the program says it once on stderr, as `--check` words it, and the game plays on to its win.
TEST(PlatformProgram, AContentFaultTheCheckNamesIsSaidOnceAndTheGamePlaysOn) {
  test::TempDir dir("fault");
  fs::copy(fs::path(VETRIK_SOURCE_DIR) / "content", dir / "content", fs::copy_options::recursive);
  const fs::path level = dir / "content" / "scenes" / "level2.yaml";
  std::string text = test::read_text(level);
  const std::string pipe = "_sprite: pictures/games/memory/pipe.svg";
  ASSERT_NE(text.find(pipe), std::string::npos);
  text.replace(text.find(pipe), pipe.size(), "_sprite: pictures/games/memory/flame.svg");
  dir.write("content/scenes/level2.yaml", text);
  const std::string fault =
      "scenes/level2.yaml: /MemoryGame [MemoryGameController]: one of the _cards has the same picture as "
      "/MemoryGame («pictures/games/memory/flame.svg»): a child cannot tell them apart";
  const auto check = test::run_program({"--check", "--content", (dir / "content").string()});
  EXPECT_EQ(check.exit_code, 1);
  EXPECT_NE(check.err.find(fault), std::string::npos) << check.err;

  const auto r = test::run_program({"--headless", "--content", (dir / "content").string(), "--replay",
                                    VETRIK_TEST_DATA "/sdl/replays/memory.txt", "--data-dir",
                                    (dir / "data").string(), "--dump", (dir / "dump.yaml").string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  const auto at = r.err.find("vetrik: " + fault + "\n");
  EXPECT_NE(at, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(fault, at + fault.size()), std::string::npos) << "said more than once:\n" << r.err;
  const std::string dump = test::read_text(dir / "dump.yaml");
  EXPECT_TRUE(test::shown(dump, "/MemoryGame", false)) << "the memory cards did not end";
  EXPECT_TRUE(test::shown(dump, "/WordsDialoguePanel")) << "the dialogue after the cards did not come";
}

// Sizes that pass the check one by one but multiply far past what pixels in ints can hold: the run
// draws what shows, cut to the screen, and the sanitizer build finds no overflow in it.
TEST(PlatformProgram, ScalesMultipliedFarBeyondThePictureAreDrawnCutToTheScreen) {
  const std::string nested = (fs::path(VETRIK_TEST_DATA) / "sdl" / "nested").string();
  // The content must pass the check first, or the run after it would test a refusal and not the
  // drawing.
  const auto check = test::run_program({"--check", "--content", nested});
  EXPECT_EQ(check.exit_code, 0) << check.err;
  test::TempDir dir("nested");
  const fs::path shot = dir / "last.png";
  const auto r = test::run_program({"--headless", "--content", nested, "--data-dir", (dir / "data").string(),
                                    "--frames", "2", "--size", "640x360", "--screenshot", shot.string()});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  SDL_Surface* image = IMG_Load(shot.c_str());
  ASSERT_NE(image, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
  auto at = [&](int x, int y) {
    const auto* px = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::vector<int>{px[0], px[1], px[2]};
  };
  // The points (10, 350) and (319, 180) lie near opposite corners of the lower left quarter. The
  // second, with (321, 179) below, sits right beside the centre, so an edge cut a few pixels off
  // shows.
  EXPECT_EQ(at(10, 350), (std::vector<int>{0, 0, 255}));  // the lower left quarter, from its far corner
  EXPECT_EQ(at(319, 180), (std::vector<int>{0, 0, 255}));
  EXPECT_EQ(at(630, 10), (std::vector<int>{255, 0, 0}));  // the turned picture around the whole screen
  EXPECT_EQ(at(321, 179), (std::vector<int>{255, 0, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(image);
}

// One kind of line of a --timings file, split into its fields.
std::vector<std::vector<std::string>> timing_lines(const std::string& text, const std::string& kind) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::vector<std::string> fields;
    for (std::string w; words >> w;) fields.push_back(w);
    // The kind stays in the list as field 0, so the values begin at index 1. Blank lines are
    // skipped, and the order of the file is kept.
    if (!fields.empty() && fields[0] == kind) lines.push_back(fields);
  }
  return lines;
}

TEST(PlatformProgram, TimingsListEveryFrameTheLoadRequestsAndTheFirstFrameOfEachScene) {
  test::TempDir dir("timings");
  std::ostringstream err;
  ProgramOptions o = headless_run(dir);
  o.frames = 12;
  o.timings = dir / "timings.txt";
  Program program(o, err);
  // Asked for before a frame, a load is made at its step 8 and the frame draws the new scene.
  program.set_frame_hook([&](std::uint64_t frame) {
    // Two switches, to the second scene and back, give frames 5 to 8 to "Second" and all others to
    // "Counter".
    if (frame == 5) program.host()->engine().scenes().request_load(1);
    if (frame == 9) program.host()->engine().scenes().request_load(0);
  });
  ASSERT_EQ(program.run(), 0) << err.str();
  const std::string text = test::read_text(dir / "timings.txt");
  EXPECT_EQ(text.rfind("vetrik-timings 1\n", 0), 0u) << text;

  const auto frames = timing_lines(text, "frame");
  ASSERT_EQ(frames.size(), 12u) << text;
  double last_end = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The fields are the word frame, the number from 1, the time the frame ended, a value never
    // below zero, and the name of the scene drawn.
    ASSERT_EQ(frames[i].size(), 5u) << text;
    EXPECT_EQ(frames[i][1], std::to_string(i + 1));
    const double end = std::stod(frames[i][2]);
    EXPECT_GE(end, last_end) << "frame " << i + 1;
    EXPECT_GE(std::stod(frames[i][3]), 0.0);
    last_end = end;
    // i counts from 0 and frames from 1, so i = 4 is frame 5, the first of the second scene, and i
    // = 8 is frame 9, already back in the first.
    const bool second = i + 1 >= 5 && i + 1 < 9;
    EXPECT_EQ(frames[i][4], second ? "Second" : "Counter") << "frame " << i + 1;
  }

  const auto loads = timing_lines(text, "load");
  // Only requested loads are listed; the scene the program starts with has no load line, though it
  // does have a first line below.
  ASSERT_EQ(loads.size(), 2u) << text;
  EXPECT_EQ(loads[0][1], "5");
  EXPECT_EQ(loads[0][3], "1");
  EXPECT_EQ(loads[1][1], "9");
  EXPECT_EQ(loads[1][3], "0");
  const auto firsts = timing_lines(text, "first");
  ASSERT_EQ(firsts.size(), 3u) << text;  // the scene of the start, then one per switch
  const std::vector<std::vector<std::string>> expected_first = {{"1", "Counter"}, {"5", "Second"}, {"9", "Counter"}};
  // The end times are compared as text, so both lines must print the same value in the same way.
  // Frame "5" is found at index 4.
  for (std::size_t i = 0; i < firsts.size(); ++i) {
    EXPECT_EQ(firsts[i][1], expected_first[i][0]);
    EXPECT_EQ(firsts[i][3], expected_first[i][1]);
    // A first frame ends when its frame line says it did.
    EXPECT_EQ(firsts[i][2], frames[std::stoul(firsts[i][1]) - 1][2]);
  }
  // Both belong to frame 5: the request is timed before that frame ends, so the difference between
  // the two is the wait for the new scene.
  EXPECT_LE(std::stod(loads[0][2]), std::stod(firsts[1][2]));
}

TEST(PlatformProgram, WhatCannotBeStartedIsNamedWithItsSetting) {
  test::TempDir dir("startup");
  dir.write("empty/readme.txt", "no build list here\n");
  // Only the first of the two listed scenes is written, and its picture is not. Starting at scene
  // 0 therefore fails on the picture, and starting at scene 1 on the scene file.
  dir.write("broken/build.yaml", "scenes: [scenes/menu.yaml, scenes/gone.yaml]\n");
  dir.write("broken/scenes/menu.yaml",
            "objects:\n  - name: Logo\n    components:\n      - Image: {_sprite: pictures/logo.svg}\n");
  // The tilde is YAML's null, so the list has two entries but no scene. The expected place 1:9 is
  // the opening bracket after "scenes: ".
  dir.write("unmade/build.yaml", "scenes: [~, ~]\n");
  // A font's signature, and nothing after it that the font library can read.
  const std::string junk(std::string("\0\1\0\0", 4) + "junk");
  // The same bytes serve as the default font given by --font and, below, as a font named by a
  // scene, because the two failures are reported differently.
  const std::string junk_font = dir.write("junk.ttf", junk).string();
  dir.write("junk/build.yaml", "scenes: [scenes/title.yaml]\n");
  dir.write("junk/fonts/title.ttf", junk);
  // The expected 4:38 is where the font's value begins on the fourth line. It counts characters
  // and not bytes: the six Cyrillic letters take two bytes each in UTF-8, so a count of bytes
  // would give 44.
  dir.write("junk/scenes/title.yaml",
            "objects:\n  - name: Title\n    components:\n      - Text: {_text: Ветрик, _font: fonts/title.ttf}\n");
  const std::string data = (dir / "data").string();
  const std::string counter = test::counter_content().string();
  struct Case {
    std::vector<std::string> args;
    // Every fragment must be in the error output, so a message has to name both what failed and,
    // where listed, the option that chose it.
    std::vector<std::string> said;
  };
  const Case cases[] = {
      {{"--content", (dir / "empty").string()},
       {(dir / "empty" / "build.yaml").string() + ": the build list is missing", "--content"}},
      {{"--content", counter, "--font", (dir / "nofont.ttf").string()},
       {(dir / "nofont.ttf").string() + ": the default font is missing", "--font"}},
      {{"--content", counter, "--scene", "9"}, {"--scene 9: the build list", "has 2 scenes"}},
      {{"--content", (dir / "broken").string()}, {"scenes/menu.yaml", "pictures/logo.svg"}},
      {{"--content", (dir / "broken").string(), "--scene", "1"}, {"scenes/gone.yaml"}},
      {{"--content", (dir / "unmade").string()},
       {(dir / "unmade" / "build.yaml").string() + ":1:9: the build list names no scene"}},
      {{"--content", counter, "--font", junk_font}, {"cannot open font '" + junk_font + "'", "--font"}},
      {{"--content", counter, "--timings", (dir / "gone" / "t.txt").string()},
       {"--timings " + (dir / "gone" / "t.txt").string() + ": the file cannot be written"}},
      {{"--content", (dir / "junk").string()},
       {"scenes/title.yaml:4:38: /Title [Text]._font: font 'fonts/title.ttf' cannot be opened"}},
  };
  // Each case is a process of its own, so one failed start cannot affect the next; only the data
  // directory is shared.
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--data-dir", data};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = test::run_program(args);
    EXPECT_EQ(r.exit_code, 1) << c.args.back();
    for (const std::string& s : c.said) EXPECT_NE(r.err.find(s), std::string::npos) << s << " in:\n" << r.err;
  }
}

}  // namespace
}  // namespace engine
