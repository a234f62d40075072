// Random play from every scene of the build list, through the headless harness: seeded taps on the
// buttons and colliders the scene shows, taps anywhere (far off the picture too), drags, every key of
// the engine, and bursts of many events in one frame. After each run the game must still offer the
// player something to do, and at every scene load nothing of the scenes before may still be alive.
//
// VETRIK_MONKEY_FRAMES sets the frames played from each scene (the long soak of README.md);
// VETRIK_MONKEY_SEED plays that seed's run alone. A run that fails its checks is written as a replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/application_controller.h"
#include "app/camera_crop.h"
#include "app/level_image_controller.h"
#include "app/main_screen_controller.h"
#include "games/register_game_types.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/input_event.h"
#include "engine/io/key.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_raycast.h"
#include "platform/headless/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::InputEvent;
using engine::Vec2;

// A run is a fresh game from one scene; long enough to leave it and come back.
constexpr int kRunFrames = 2400;
constexpr std::size_t kColliderWeight = 4;
// After a run the player lets go and waits this long at most for a fade or an animation to end.
constexpr int kSettleFrames = 60 * 30;
// The harness's window is the reference picture, so its pixels are the replay file's coordinates.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

int env_int(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

engine::HarnessOptions options(std::uint32_t seed) {
  vetrik::register_game_types();
  engine::HarnessOptions o;
  o.content_root = VETRIK_CONTENT_DIR;
  o.seed = seed;
  o.screen_width = kWidth;
  o.screen_height = kHeight;
  return o;
}

struct SceneEntry {
  int build_index;
  std::string file;
};

void PrintTo(const SceneEntry& entry, std::ostream* out) { *out << entry.build_index << ' ' << entry.file; }

std::vector<SceneEntry> build_list() {
  engine::Harness h(options(1));
  std::vector<std::string> errors;
  std::vector<SceneEntry> out;
  if (!h.host().load_build_list(errors)) return out;
  const auto& entries = h.engine().scenes().build_list();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!entries[i].empty()) out.push_back({static_cast<int>(i), entries[i]});
  return out;
}

std::string read_file(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool on_picture(Vec2 screen) { return screen.x >= 0 && screen.x < kWidth && screen.y >= 0 && screen.y < kHeight; }

// Every scene object and component alive in the scene's tree, its hidden root and the destroyed ones
// not yet freed included.
void count_tree(const engine::SceneObject& o, std::size_t& objects, std::size_t& components) {
  ++objects;
  components += o.raw_components().size();
  for (const auto& child : o.raw_children()) count_tree(*child, objects, components);
}

// One seeded run: the events it sent, by frame, kept as replay lines for a run that fails.
class Monkey {
 public:
  Monkey(engine::Harness& h, std::uint32_t seed) : h_(h), rng_(seed) {}

  // Sends this frame's events (those planned before and any new action), then runs the frame.
  void frame() {
    ++frame_;
    if (frame_ >= next_action_) {
      act();
      next_action_ = frame_ + pick(0, 24);
    }
    if (auto it = planned_.find(frame_); it != planned_.end()) {
      for (const InputEvent& e : it->second) send(e);
      planned_.erase(it);
    }
    h_.step();
  }

  // The player lets go of the pointer and of every key.
  void let_go() {
    planned_.clear();
    ++frame_;
    if (pointer_held_) send(InputEvent::pointer_up(pointer_));
    for (std::size_t k = 0; k < engine::key_count; ++k)
      if (keys_held_[k]) send(InputEvent::key_up(static_cast<engine::Key>(k)));
    h_.step();
  }

  int frames() const { return frame_; }

  std::string replay(std::uint32_t seed, int scene) const {
    std::ostringstream out;
    out << "vetrik-replay 1\nseed " << seed << "\nstep 0.0166667\nscene " << scene << '\n' << lines_.str();
    return out.str();
  }

 private:
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float pickf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  void plan(int in_frames, const InputEvent& e) { planned_[frame_ + in_frames].push_back(e); }

  void send(const InputEvent& e) {
    h_.host().input().push(e);
    lines_ << frame_ << ' ';
    switch (e.type) {
      case InputEvent::Type::PointerDown: lines_ << "pointer_down " << e.position.x << ' ' << e.position.y; break;
      case InputEvent::Type::PointerMove: lines_ << "pointer_move " << e.position.x << ' ' << e.position.y; break;
      case InputEvent::Type::PointerUp: lines_ << "pointer_up " << e.position.x << ' ' << e.position.y; break;
      case InputEvent::Type::KeyDown: lines_ << "key_down " << engine::key_name(e.key); break;
      case InputEvent::Type::KeyUp: lines_ << "key_up " << engine::key_name(e.key); break;
    }
    lines_ << '\n';
    const bool down = e.type == InputEvent::Type::PointerDown || e.type == InputEvent::Type::KeyDown;
    if (e.type == InputEvent::Type::KeyDown || e.type == InputEvent::Type::KeyUp) {
      keys_held_[static_cast<std::size_t>(e.key)] = down;
    } else {
      pointer_ = e.position;
      if (e.type != InputEvent::Type::PointerMove) pointer_held_ = down;
    }
  }

  // The screen centres of the active buttons and colliders of the scene as it is now. Colliders come
  // several times over: they are what a scene plays with (the dialogue box, a game's pieces), while
  // buttons often leave it.
  std::vector<Vec2> targets() {
    std::vector<Vec2> out;
    engine::Scene* s = h_.engine().scene();
    if (!s) return out;
    for (engine::Button* b : s->components_of<engine::Button>())
      out.push_back(h_.world_to_screen(engine::Harness::centre_of(b->object())));
    for (engine::Collider* c : s->components_of<engine::Collider>())
      out.insert(out.end(), kColliderWeight, h_.world_to_screen(c->world_bounds().center()));
    return out;
  }

  Vec2 anywhere() {
    switch (pick(0, 5)) {
      case 0: return {pickf(-20000, 20000), pickf(-20000, 20000)};
      case 1: return {pickf(-1e7f, 1e7f), pickf(-1e7f, 1e7f)};
      default: return {pickf(0, kWidth), pickf(0, kHeight)};
    }
  }

  Vec2 somewhere() {
    const std::vector<Vec2> t = targets();
    if (t.empty() || pick(0, 3) == 0) return anywhere();
    return t[static_cast<std::size_t>(pick(0, static_cast<int>(t.size()) - 1))];
  }

  // Any key of the engine; a third of the time Space or Return, which move a dialogue on.
  engine::Key any_key() {
    if (pick(0, 2) == 0) return pick(0, 1) ? engine::Key::Space : engine::Key::Return;
    return static_cast<engine::Key>(pick(0, static_cast<int>(engine::key_count) - 1));
  }

  InputEvent any_event() {
    switch (pick(0, 4)) {
      case 0: return InputEvent::pointer_down(somewhere());
      case 1: return InputEvent::pointer_move(anywhere());
      case 2: return InputEvent::pointer_up(somewhere());
      case 3: return InputEvent::key_down(any_key());
      default: return InputEvent::key_up(any_key());
    }
  }

  void act() {
    const int what = pick(0, 99);
    if (what < 45) {
      // A tap on something of the scene (or, now and then, anywhere), let go after a few frames.
      const Vec2 at = somewhere();
      plan(0, InputEvent::pointer_down(at));
      plan(pick(0, 4), InputEvent::pointer_up(at));
    } else if (what < 60) {
      const Vec2 at = anywhere();
      plan(0, InputEvent::pointer_down(at));
      plan(pick(1, 3), InputEvent::pointer_up(at));
    } else if (what < 72) {
      // A drag from one place to another over several frames, sometimes never let go.
      const Vec2 from = somewhere();
      const Vec2 to = somewhere();
      const int steps = pick(2, 20);
      plan(0, InputEvent::pointer_down(from));
      for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        plan(i, InputEvent::pointer_move(from + (to - from) * t));
      }
      if (pick(0, 7) != 0) plan(steps + 1, InputEvent::pointer_up(to));
    } else if (what < 92) {
      // A key, released in the same frame or later; held long, it repeats as a keyboard does.
      const engine::Key k = any_key();
      const int held = pick(0, 2) == 0 ? pick(20, 60) : pick(0, 3);
      plan(0, InputEvent::key_down(k));
      for (int f = 30; f < held; f += 3) plan(f, InputEvent::key_down(k));
      plan(held, InputEvent::key_up(k));
    } else {
      const int count = pick(10, 80);
      for (int i = 0; i < count; ++i) plan(0, any_event());
    }
  }

  engine::Harness& h_;
  std::mt19937 rng_;
  int frame_ = 0;
  int next_action_ = 0;
  std::map<int, std::vector<InputEvent>> planned_;
  bool pointer_held_ = false;
  Vec2 pointer_{};
  bool keys_held_[engine::key_count] = {};
  std::ostringstream lines_;
};

// Whether a tap on the button's centre, on the picture, reaches it.
bool reachable(engine::Harness& h, engine::Button& b) {
  const Vec2 centre = engine::Harness::centre_of(b.object());
  return b.is_interactable() && on_picture(h.world_to_screen(centre)) &&
         engine::nearest_button(engine::ui_raycast(h.scene(), centre).object) == &b;
}

bool reachable(engine::Harness& h, engine::Collider& c) {
  const engine::Rect bounds = c.world_bounds();
  const Vec2 centre = bounds.center();
  return c.enabled() && bounds.w > 0 && bounds.h > 0 && on_picture(h.world_to_screen(centre)) &&
         engine::collider_under_point(h.scene(), centre) == &c;
}

// Something the player can act on now: a button a tap reaches, or, while the game takes input, a
// collider (the dialogue box, the pieces of a game) or the title screen, which takes any tap.
bool something_to_act_on(engine::Harness& h) {
  engine::Scene& s = h.scene();
  for (engine::Button* b : s.components_of<engine::Button>())
    if (reachable(h, *b)) return true;
  if (vetrik::ApplicationController::DoNot()) return false;
  for (engine::Collider* c : s.components_of<engine::Collider>())
    if (reachable(h, *c)) return true;
  return s.component_of<vetrik::MainScreenController>() != nullptr;
}

// Progress as a player may have it: none, some levels with stars, now and then a value edited by hand.
void seed_store(engine::KeyValueStore& store, std::mt19937& rng) {
  const int levels = std::uniform_int_distribution<int>(0, 5)(rng);
  for (int level = 1; level <= levels; ++level) {
    const int stars = std::uniform_int_distribution<int>(-1, 4)(rng);
    store.set(vetrik::LevelImageController::level_key(level), stars);
  }
}

class MonkeyTest : public ::testing::TestWithParam<SceneEntry> {};

TEST_P(MonkeyTest, RandomPlayLeavesTheGamePlayableAndFreesEveryScene) {
  const SceneEntry& entry = GetParam();
  const int total = env_int("VETRIK_MONKEY_FRAMES", 20000);
  const int only_seed = env_int("VETRIK_MONKEY_SEED", 0);
  const int runs = only_seed > 0 ? 1 : std::max(1, (total + kRunFrames - 1) / kRunFrames);
  std::map<int, int> reached;
  int frames = 0;
  for (int run = 0; run < runs; ++run) {
    const auto seed = static_cast<std::uint32_t>(only_seed > 0 ? only_seed : run + 1);
    std::cerr << "monkey: scene " << entry.build_index << " (" << entry.file << ") seed " << seed << '\n';
    std::vector<std::string> problems;
    {
      vetrik::ApplicationController::Reset();
      vetrik::CameraCrop::Reset();
      engine::Harness h(options(seed));
      std::mt19937 store_rng(seed);
      seed_store(h.store(), store_rng);
      const std::string stored = read_file(h.store().path());
      // Every load frees the scenes before it: only the new scene's tree is alive.
      h.engine().scenes().add_listener([&](int index) {
        std::size_t objects = 0;
        std::size_t components = 0;
        count_tree(h.scene().root(), objects, components);
        if (engine::SceneObject::live_count() != objects || engine::Component::live_count() != components)
          problems.push_back("at the load of scene " + std::to_string(index) + ": " +
                             std::to_string(engine::SceneObject::live_count()) + " scene objects and " +
                             std::to_string(engine::Component::live_count()) + " components alive, the scene holds " +
                             std::to_string(objects) + " and " + std::to_string(components));
      });
      ASSERT_TRUE(h.load_scene(entry.build_index)) << (h.errors().empty() ? "" : h.errors().front());
      Monkey monkey(h, seed);
      for (int f = 0; f < kRunFrames; ++f) monkey.frame();
      monkey.let_go();
      int settle = 0;
      while (!something_to_act_on(h) && settle < kSettleFrames) {
        h.step();
        ++settle;
      }
      if (!something_to_act_on(h))
        problems.push_back("scene " + std::to_string(h.scene().build_index()) + " offers nothing to act on " +
                           std::to_string(settle) + " frames after the player let go");
      reached[h.scene().build_index()]++;
      for (int index : h.scene_loads()) reached.try_emplace(index, 0);
      frames += monkey.frames() + settle;
      if (!problems.empty()) {
        // The run to play again: `vetrik --headless --replay <dir>/replay.txt --data-dir <dir>`.
        const fs::path dir = fs::temp_directory_path() / ("vetrik-monkey-scene" + std::to_string(entry.build_index) +
                                                          "-seed" + std::to_string(seed));
        fs::create_directories(dir);
        std::ofstream(dir / "replay.txt") << monkey.replay(seed, entry.build_index);
        if (!stored.empty()) std::ofstream(dir / "store.txt") << stored;
        for (const std::string& p : problems)
          ADD_FAILURE() << "scene " << entry.build_index << " seed " << seed << ": " << p << " (the run and its store: "
                        << dir << ")";
      }
    }
    if (HasFatalFailure()) return;
  }
  std::cerr << "monkey: scene " << entry.build_index << ": " << runs << " runs, " << frames << " frames; scenes reached:";
  for (const auto& [index, ended] : reached) std::cerr << ' ' << index << (ended ? "*" : "");
  std::cerr << " (* a run ended there)\n";
}

std::string test_name(const ::testing::TestParamInfo<SceneEntry>& param) {
  std::string name =
      "Scene" + std::to_string(param.param.build_index) + "_" + fs::path(param.param.file).stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(BuildList, MonkeyTest, ::testing::ValuesIn(build_list()), test_name);

}  // namespace
