/*
 * Examines a scene against what the game expects of it and gathers the faults as lines of text in
 * a ContractReport instead of stopping at the first. check_scene_contract is the way in: it tests
 * the animation events, then runs the functions handed to add_contract_check, which must be
 * registered by then. Such a check can put its demands through the report's need_ methods, which
 * word a fault and pass it to problem(). The geometric demands share a few helpers that work in
 * world units against one 16:9 picture, and the demands on texts share as_read, so that texts a
 * child reads alike count as equal.
 */
#include "app/scene_contract.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/curve_sampler.h"
#include "engine/core/number_format.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/render/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/raycast_target.h"
#include "engine/render/transparency_group.h"

namespace vetrik {

// Builds one line from the file, the object's path, the type in brackets and the message, such as
// "a.scene: Menu/Play [Button]: too small". A null object or an empty type simply leaves its part
// out, so callers may pass either.
void ContractReport::problem(const engine::SceneObject* at, std::string_view type, std::string_view message) {
  std::string line = file_ + ":";
  if (at) {
    line += ' ';
    line += at->path();
  }
  if (!type.empty()) {
    line += " [";
    line += type;
    line += ']';
  }
  line += ": ";
  line += message;
  problems_.push_back(std::move(line));
}

// Returns null once the missing child is reported, so the caller tests the result but need not
// report it again.
engine::SceneObject* ContractReport::need_child(engine::SceneObject& parent, std::string_view type,
                                                std::string_view child) {
  engine::SceneObject* c = parent.find_child(child);
  if (!c) problem(&parent, type, "needs a child \"" + std::string(child) + "\"");
  return c;
}

// The fault is filed under the asker, since the object that was looked for has no path to show.
// The asker may be null, as problem() accepts that.
engine::SceneObject* ContractReport::need_object(engine::Scene& scene, const engine::SceneObject* asker,
                                                 std::string_view type, std::string_view name) {
  engine::SceneObject* o = scene.find_any(name);
  if (!o) problem(asker, type, "needs an object \"" + std::string(name) + "\" in the scene");
  return o;
}

// True means that both the Animation and the named clip exist. need_clip_within leans on this and
// uses the component afterwards without a null test.
bool ContractReport::need_clip(engine::SceneObject& o, std::string_view type, std::string_view clip) {
  auto* anim = o.get_component<engine::Animation>();
  if (!anim) {
    problem(&o, type, "needs an Animation with the clip \"" + std::string(clip) + "\" on " + o.path());
    return false;
  }
  if (!anim->get_clip(clip)) {
    problem(&o, type, "the Animation of " + o.path() + " has no clip \"" + std::string(clip) + "\"");
    return false;
  }
  return true;
}

namespace {

// Only a clip played once stops by itself; one that loops, swings or holds its last pose plays on.
bool never_ends(const engine::AnimationClip& clip) { return clip.wrap != engine::WrapMode::Once; }

}  // namespace

void ContractReport::need_clip_within(engine::SceneObject& o, std::string_view type, std::string_view clip,
                                      float seconds) {
  if (!need_clip(o, type, clip)) return;
  const auto* animation = o.get_component<engine::Animation>();
  // Endless clips are caught before lengths are compared: a looping clip of 1 s would pass a limit
  // of 2 s by its length and still never finish.
  if (const auto& c = animation->get_clip(clip); c && never_ends(*c)) {
    problem(&o, type,
            "the clip \"" + std::string(clip) + "\" never ends (it is not played once); the game waits " +
                engine::format_default(seconds) + " s for it");
    return;
  }
  // A clip exactly as long as the wait passes; only a longer one is reported.
  const float length = animation->clip_length(clip);
  if (length > seconds)
    problem(&o, type,
            "the clip \"" + std::string(clip) + "\" lasts " + engine::format_default(length) + " s; the game waits " +
                engine::format_default(seconds) + " s for it");
}

// Finds the state that a trigger leads to, so that the caller can go on to need_state_within or
// states_from. The pointer comes from the controller and is not owned by the caller; null means
// the fault is already reported.
const engine::AnimatorState* ContractReport::need_trigger(engine::SceneObject& o, std::string_view type,
                                                          std::string_view trigger) {
  auto* animator = o.get_component<engine::Animator>();
  if (!animator || !animator->controller()) {
    problem(&o, type, "needs an Animator with a controller that takes the trigger \"" + std::string(trigger) + "\"");
    return nullptr;
  }
  const engine::AnimatorController& controller = *animator->controller();
  // A transition whose target state is unknown is passed over and the search goes on, so a later
  // one with the same trigger can still answer. The state a transition starts from is not
  // compared.
  for (const engine::AnimatorTransition& t : controller.transitions)
    if (t.trigger == trigger)
      if (const engine::AnimatorState* state = controller.state(t.to)) return state;
  problem(&o, type,
          "the animator " + controller.path() + " has no transition on the trigger \"" + std::string(trigger) +
              "\", which the game sets");
  return nullptr;
}

void ContractReport::need_state_within(engine::SceneObject& o, std::string_view type, const engine::AnimatorState& state,
                                       float seconds, std::string_view waited_by) {
  // A state without a clip plays nothing that could outlast the wait, so it passes.
  if (!state.clip) return;
  // Speed is tested here also because it is the divisor below: zero or less must not get that far.
  if (state.speed <= 0 || never_ends(*state.clip)) {
    problem(&o, type,
            "the state \"" + state.name + "\" plays " + state.clip->path() +
                (state.speed <= 0 ? " at speed " + engine::format_default(state.speed) : std::string(", not played once")) +
                ", so it never ends; " + std::string(waited_by) + " waits " + engine::format_default(seconds) +
                " s for it");
    return;
  }
  // Playing time depends on speed: a 3 s clip at speed 1.5 takes 2 s, and at speed 0.5 it takes 6
  // s.
  const float length = state.clip->length / state.speed;
  if (length > seconds)
    problem(&o, type,
            "the state \"" + state.name + "\" plays " + state.clip->path() + " for " + engine::format_default(length) +
                " s; " + std::string(waited_by) + " waits " + engine::format_default(seconds) + " s for it");
}

namespace {

// Two colliders may share a sliver of their edges (a row of tiles drawn edge to edge, a frame's line
// width); beyond this share of the smaller one a tap on the shared part reaches only one of them.
constexpr float kSliver = 0.1f;
// The 16:9 picture in world units: the camera shows 1080 units from top to bottom.
constexpr engine::Rect kPicture{-960, -540, 1920, 1080};
// Slack in world units on each side, so that rounding in a transform is no fault: with the
// picture's right edge at 960, a rect ending at 960.5 still counts as inside and one ending at 961
// does not.
constexpr float kEdgeTolerance = 0.5f;

bool inside(const engine::Rect& r, const engine::Rect& outer) {
  return r.x >= outer.x - kEdgeTolerance && r.y >= outer.y - kEdgeTolerance &&
         r.x + r.w <= outer.x + outer.w + kEdgeTolerance && r.y + r.h <= outer.y + outer.h + kEdgeTolerance;
}

float shared_area(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  // Both sides must be positive before they are multiplied: rects apart in both directions give,
  // say, -2 and -3, whose product would look like an area of 6.
  return w > 0 && h > 0 ? w * h : 0;
}

// Beyond a sliver: a tap on the shared part reaches only one of the two.
bool covering(const engine::Rect& a, const engine::Rect& b) {
  // Measured against the smaller rect, so a small button wholly under a large one always counts.
  // For 100 x 100 beside 300 x 300 the limit is 1000: a shared strip of 9 x 100 passes, one of 11
  // x 100 does not.
  return shared_area(a, b) > kSliver * std::min(a.w * a.h, b.w * b.h);
}

// A text as a child reads it: letters in one case, ё as е, runs of spaces as one, no edge spaces.
std::string as_read(std::string_view text) {
  std::string out;
  bool space = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, because a plain char may be negative for bytes from 0x80 up; these would then pass
    // the ASCII test below and reach tolower with a value it does not accept.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // A space is only remembered here and written when a visible character follows. That drops
      // leading and trailing spaces and joins runs: "  A  B " becomes "a b".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    if (c < 0x80) {
      out += static_cast<char>(std::tolower(c));
      continue;
    }
    // Two-byte Cyrillic: А..Я (D0 90..D0 AF) to а..я, Ё (D0 81) and ё (D1 91) to е.
    if (i + 1 < text.size() && (c == 0xD0 || c == 0xD1)) {
      const auto d = static_cast<unsigned char>(text[i + 1]);
      // The second byte is consumed together with the first, otherwise the next turn would take it
      // for a character of its own.
      ++i;
      if ((c == 0xD0 && d == 0x81) || (c == 0xD1 && d == 0x91)) {
        out += "\xD0\xB5";
      } else if (c == 0xD0 && d >= 0x90 && d <= 0x9F) {
        out += static_cast<char>(0xD0);
        out += static_cast<char>(d + 0x20);
      } else if (c == 0xD0 && d >= 0xA0 && d <= 0xAF) {
        // Lower-case letters are split over two lead bytes, hence two branches: А (D0 90) becomes
        // а (D0 B0) with the same lead, while Р (D0 A0) becomes р (D1 80) with the other.
        out += static_cast<char>(0xD1);
        out += static_cast<char>(d - 0x20);
      } else {
        out += static_cast<char>(c);
        out += static_cast<char>(d);
      }
      continue;
    }
    // Other bytes are copied unchanged, among them a lead byte cut off at the end of the text, so
    // letters of other alphabets keep their case.
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace

// Takes each item's area from its collider if it has one, otherwise from its rect; an item with
// neither is passed over. Items must not be null. Without a board, or with one that has no rect,
// the picture serves as the board.
void ContractReport::need_reachable(const std::vector<engine::SceneObject*>& items, std::string_view type,
                                    std::string_view what, const engine::SceneObject* board) {
  const std::string name(what);
  std::vector<std::pair<engine::SceneObject*, engine::Rect>> placed;
  const engine::Rect board_rect =
      board && board->has_rect() ? engine::transformed_bounds(board->world_matrix(), board->local_rect()) : kPicture;
  for (engine::SceneObject* o : items) {
    const auto* collider = o->get_component<engine::Collider>();
    if (!collider && !o->has_rect()) continue;
    // A button is tapped through its rect, as the UI finds it under the pointer.
    const engine::Rect r =
        collider ? collider->world_bounds() : engine::transformed_bounds(o->world_matrix(), o->local_rect());
    if (!(r.w > 0 && r.h > 0)) {
      problem(o, type, name + (collider ? "'s collider" : "'s rect") + " has no size: no tap reaches it");
      continue;
    }
    if (!inside(r, kPicture))
      problem(o, type, name + " lies beyond the picture's edge: a child cannot reach it");
    else if (board && !inside(r, board_rect))
      problem(o, type, name + " lies beyond the board " + board->path());
    // Each item is compared only with those before it, so a pair is reported once, under the later
    // of the two.
    for (const auto& [other, rect] : placed)
      if (covering(r, rect))
        problem(o, type, name + " covers " + other->path() + ": a tap on the shared part reaches only one of them");
    // Items beyond an edge are still kept for comparison; only those without a size are left out.
    placed.emplace_back(o, r);
  }
}

// Does the same for areas the caller has already worked out in the world, each with its own name
// for the message, and adds a least side length for a finger.
void ContractReport::need_reachable(const std::vector<Reach>& items, std::string_view type,
                                    const engine::SceneObject* board, float min_side) {
  const engine::Rect board_rect =
      board && board->has_rect() ? engine::transformed_bounds(board->world_matrix(), board->local_rect()) : kPicture;
  // Points into the caller's list, which stays unchanged during the call.
  std::vector<const Reach*> placed;
  for (const Reach& item : items) {
    const engine::Rect& r = item.world;
    if (!(r.w > 0 && r.h > 0)) {
      problem(item.at, type, item.name + " has no size: no tap reaches it");
      continue;
    }
    // Both sides count: with a least side of 60, an area of 200 x 50 is reported and one of 60 x
    // 60 passes. A small item still goes through the tests below, so it can earn several lines.
    if (r.w < min_side || r.h < min_side)
      problem(item.at, type,
              item.name + " is " + engine::format_default(r.w) + " x " + engine::format_default(r.h) +
                  " units: smaller than " + engine::format_default(min_side) + " across, too small for a finger");
    if (!inside(r, kPicture))
      problem(item.at, type, item.name + " lies beyond the picture's edge: a child cannot reach it");
    else if (board && !inside(r, board_rect))
      problem(item.at, type, item.name + " lies beyond the board " + board->path());
    for (const Reach* other : placed)
      if (covering(r, other->world))
        problem(item.at, type, item.name + " covers " + other->name + ": a tap on the shared part reaches only one of them");
    placed.push_back(&item);
  }
}

// Compares keys as a child reads them, so "Ёлка" and " елка" clash. Only the first holder of a key
// is kept: three items alike give two lines, both naming the first.
void ContractReport::need_distinct(const std::vector<Told>& items, std::string_view type, std::string_view what,
                                   std::string_view by) {
  std::vector<std::pair<std::string, const engine::SceneObject*>> seen;
  for (const Told& t : items) {
    const std::string key = as_read(t.key);
    const auto same = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key; });
    if (same != seen.end())
      problem(t.at, type,
              std::string(what) + " has the same " + std::string(by) + " as " +
                  (same->second ? same->second->path() : std::string("another")) + " («" + t.key +
                  "»): a child cannot tell them apart");
    else
      seen.emplace_back(key, t.at);
  }
}

// Filed as a problem like the others, so a check that gave up at its limit cannot be mistaken for
// one that passed.
void ContractReport::undecided(const engine::SceneObject* at, std::string_view type, std::string_view what) {
  problem(at, type, "could not decide within the check's bound whether " + std::string(what));
}

namespace {

// Every event of every clip an object's animation player or animator can play must reach an
// operation of that object: an event no component answers is lost without a word, and the game
// waits for it for ever (a logo that never moves on, a fade that never loads the next scene).
void check_animation_events(engine::Scene& scene, ContractReport& report) {
  auto check_clip = [&report](engine::SceneObject& o, std::string_view type, const engine::AnimationClip& clip) {
    for (const engine::AnimationEvent& e : clip.events) {
      std::string why;
      if (!engine::can_call(o, e.call, e.arg, &why))
        report.problem(&o, type,
                       "the clip " + clip.path() + " calls " + e.call + " at " + engine::format_default(e.time) +
                           " s, which nothing here answers: " + why);
    }
  };
  for (engine::Animation* anim : scene.components_of<engine::Animation>(true)) {
    // The default clip is checked on its own first and skipped in the list below, which keeps its
    // faults from being reported twice when it appears in both.
    if (const auto& clip = anim->default_clip()) check_clip(anim->object(), "Animation", *clip);
    for (const auto& clip : anim->clips())
      if (clip && clip != anim->default_clip()) check_clip(anim->object(), "Animation", *clip);
  }
  for (engine::Animator* animator : scene.components_of<engine::Animator>(true))
    if (const auto& controller = animator->controller())
      for (const engine::AnimatorState& state : controller->states)
        if (state.clip) check_clip(animator->object(), "Animator", *state.clip);
}

std::vector<ContractCheck>& contract_checks() {
  // A local static is built on first use, so checks can be added even while other files' globals
  // are still being initialised.
  static std::vector<ContractCheck> checks;
  return checks;
}

}  // namespace

void add_contract_check(ContractCheck check) {
  auto& checks = contract_checks();
  // Adding the same check again has no effect, so its faults are not doubled.
  if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

void check_scene_contract(engine::Scene& scene, ContractReport& report) {
  check_animation_events(scene, report);
  // Checks run in the order they were added. A check must not add another while running: the loop
  // walks the very vector that would grow.
  for (ContractCheck check : contract_checks()) check(scene, report);
}

// Lists a game keeps, and what a child reads or taps on the UI's rects.

void ContractReport::need_distinct_entries(const engine::SceneObject* at, std::string_view type,
                                           const std::vector<Entry>& entries, std::string_view by) {
  // Keeps pointers to the entries, so that the message can name both by their own names; all
  // faults are filed under the single object that holds the list.
  std::vector<std::pair<std::string, const Entry*>> seen;
  for (const Entry& e : entries) {
    // An empty key is no clash, however many entries have one. A key of spaces alone is not empty
    // here, yet it reads as empty, so two such keys do clash.
    if (e.key.empty()) continue;
    const std::string key = as_read(e.key);
    const auto same = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == key; });
    if (same != seen.end())
      problem(at, type,
              e.name + " has the same " + std::string(by) + " as " + same->second->name + " («" + e.key +
                  "»): a child cannot tell them apart");
    else
      seen.emplace_back(key, &e);
  }
}

namespace {

// The items' rects in the world laid as need_reachable lays colliders: each with a size, inside
// the picture and the board, none covering another beyond a sliver, with the faults worded by `said`.
struct RectFaults {
  // Endings for the messages about size, the picture's edge and covering. They let one geometric
  // test speak of seeing for need_shown_apart and of tapping for need_tappable.
  const char* no_size;
  const char* beyond;
  const char* covers;
};

void check_rects(ContractReport& report, const std::vector<engine::SceneObject*>& items, std::string_view type,
                 const std::string& what, const engine::SceneObject* board, const RectFaults& said) {
  const bool has_board = board && board->has_rect();
  const engine::Rect board_rect =
      has_board ? engine::transformed_bounds(board->world_matrix(), board->local_rect()) : kPicture;
  std::vector<std::pair<const engine::SceneObject*, engine::Rect>> placed;
  for (const engine::SceneObject* o : items) {
    const engine::Rect r = engine::transformed_bounds(o->world_matrix(), o->local_rect());
    // An object without a rect is reported as having no size, where need_reachable would pass over
    // it.
    if (!o->has_rect() || !(r.w > 0 && r.h > 0)) {
      report.problem(o, type, what + "'s rect has no size: " + said.no_size);
      continue;
    }
    if (!inside(r, kPicture))
      report.problem(o, type, what + " lies beyond the picture's edge: " + said.beyond);
    else if (has_board && !inside(r, board_rect))
      report.problem(o, type, what + " lies beyond the board " + board->path());
    for (const auto& [other, rect] : placed)
      if (covering(r, rect))
        report.problem(o, type, what + " covers " + other->path() + ": " + said.covers);
    placed.emplace_back(o, r);
  }
}

}  // namespace

void ContractReport::need_shown_apart(const std::vector<engine::SceneObject*>& items, std::string_view type,
                                      std::string_view what, const engine::SceneObject* board) {
  const std::string name(what);
  std::vector<engine::SceneObject*> distinct;
  for (engine::SceneObject* o : items) {
    if (!o) continue;
    // A repeated object is reported as such and then left out, because check_rects would otherwise
    // find it covering itself. Null items are dropped before this.
    if (std::find(distinct.begin(), distinct.end(), o) != distinct.end()) {
      problem(o, type, name + " is given twice: what the two should show is shown in one place, and one is missing");
      continue;
    }
    distinct.push_back(o);
  }
  check_rects(*this, distinct, type, name, board,
              {"it shows nothing", "a child cannot see it", "the two are drawn over each other and cannot be read"});
}

// Three things must hold for a tap to work: something on the object catches it, an enabled Button
// on the object or an ancestor answers it, and the rect can be reached. They are tested
// independently, so one item may be reported for each.
void ContractReport::need_tappable(const std::vector<engine::SceneObject*>& items, std::string_view type,
                                   std::string_view what, const engine::SceneObject* board) {
  const std::string name(what);
  for (engine::SceneObject* o : items) {
    bool hit = false;
    for (engine::Component* c : o->components()) {
      auto* g = engine::component_cast<engine::Graphic>(c);
      const auto* target = dynamic_cast<const engine::RaycastTarget*>(c);
      // One and the same component must be an enabled graphic and have the raycast flag on; two
      // components with half of this each do not add up to a hit.
      hit = hit || (g && target && g->enabled() && target->raycast_target());
    }
    if (!hit) problem(o, type, name + " has no graphic with _raycastTarget on: no tap reaches it");
    bool button = false;
    // Climbs from the object itself through its parents and stops at the first level with an
    // enabled Button.
    for (const engine::SceneObject* up = o; up && !button; up = up->parent())
      for (const engine::Button* b : up->get_components<engine::Button>()) button = button || b->enabled();
    if (!button) problem(o, type, name + " has no Button on it or above it: a tap on it does nothing");
  }
  check_rects(*this, items, type, name, board,
              {"no tap reaches it", "a child cannot reach it", "a tap on the shared part reaches only one of them"});
}

// Concerns only a default clip that starts by itself. One that is played once passes whatever its
// length; the seconds serve the message alone.
void ContractReport::need_comes_to_rest(engine::SceneObject& o, std::string_view type, float seconds) {
  const auto* animation = o.get_component<engine::Animation>();
  if (!animation || !animation->play_automatically()) return;
  if (const auto& clip = animation->default_clip(); clip && never_ends(*clip))
    problem(&o, type,
            "the Animation of " + o.path() + " plays \"" + clip->name +
                "\" by itself and it never ends: every wait of the game for its clips lasts the full " +
                engine::format_default(seconds) + " s, and the clips queued after it never play");
}

// --- What the game places or deals itself, at play ---

namespace {

// The covering of items placed at play is compared pair by pair: past this many items (a board holds
// a few dozen) the check says it could not decide rather than take minutes.
constexpr std::size_t kMaxPlacedApart = 2000;

}  // namespace

engine::Rect ContractReport::screen() { return kPicture; }

// Falls back to the whole picture when there is no board or it has no rect, so callers need no
// separate case.
engine::Rect ContractReport::board_rect(const engine::SceneObject* board) {
  return board && board->has_rect() ? engine::transformed_bounds(board->world_matrix(), board->local_rect()) : kPicture;
}

// Gives callers the same half-unit slack as the need_ methods.
bool ContractReport::lies_inside(const engine::Rect& r, const engine::Rect& outer) { return inside(r, outer); }

bool ContractReport::covers(const engine::Rect& a, const engine::Rect& b) { return covering(a, b); }

namespace {

std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> out;
  std::string word;
  for (const char c : text) {
    if (c == ' ' || c == '\n' || c == '\t') {
      if (!word.empty()) out.push_back(std::move(word));
      // The word has been moved from, which leaves its content unspecified, so it is cleared
      // before the next one is gathered.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
  return out;
}

}  // namespace

// Lays the text out with the label's own settings and returns measurements only; whether a height
// greater than the room matters is left to the caller.
ContractReport::TextFit ContractReport::text_fit(const engine::Text& label, std::string_view text) {
  engine::TextLayoutSettings settings;
  label.settings_into(settings);
  const engine::TextLayoutResult layout = label.layout_of(text, settings);
  TextFit fit;
  // With no lines laid out there is nothing to measure, and the result goes back with measured not
  // set.
  if (layout.lines.empty()) return fit;
  fit.measured = true;
  fit.lines = layout.lines.size();
  fit.height = layout.preferred_height;
  fit.room = label.object().rect_size().y;
  std::vector<std::string> drawn;
  for (const engine::TextLine& line : layout.lines)
    for (std::string& w : words_of(line.text)) drawn.push_back(std::move(w));
  // Splitting lines between words leaves the word list as it was; splitting inside one changes it.
  // "big house" drawn as "big" and "house" matches, while "big ho" and "use" gives three words
  // against two.
  fit.word_broken = drawn != words_of(text);
  return fit;
}

void ContractReport::need_reachable_areas(const std::vector<Placed>& items, std::string_view type,
                                          std::string_view what, const engine::SceneObject* board, bool apart) {
  const std::string name(what);
  const bool has_board = board && board->has_rect();
  const engine::Rect on_board = board_rect(board);
  // The number of pairs grows with the square of the items: 2000 items already make 1,999,000
  // comparisons. Past the limit only the comparison is given up; size and edges are still tested
  // for every item.
  if (apart && items.size() > kMaxPlacedApart) {
    undecided(items.front().at, type,
              "any two of the " + std::to_string(items.size()) + " items (" + name + ") cover each other: more than " +
                  std::to_string(kMaxPlacedApart) + " to compare");
    apart = false;
  }
  for (std::size_t k = 0; k < items.size(); ++k) {
    const auto& [o, r] = items[k];
    if (!(r.w > 0 && r.h > 0)) {
      problem(o, type, name + " has no size: no tap reaches it");
      continue;
    }
    if (!inside(r, kPicture))
      problem(o, type, name + " lies beyond the picture's edge: a child cannot reach it");
    else if (has_board && !inside(r, on_board))
      problem(o, type, name + " lies beyond the board " + board->path());
    if (!apart) continue;
    for (std::size_t j = 0; j < k; ++j) {
      const engine::Rect& other = items[j].area;
      // Earlier items are read straight from the input, so those without a size, reported in their
      // own turn, have to be left out again here.
      if (other.w > 0 && other.h > 0 && covering(r, other))
        problem(o, type,
                name + " covers " + (items[j].at ? items[j].at->path() : std::string("another")) +
                    ": a tap on the shared part reaches only one of them");
    }
  }
}

// Equal keys are a fault only between records on different sides. Unlike need_distinct_entries,
// this does not skip empty keys.
void ContractReport::need_distinct_records(const engine::SceneObject* at, const std::vector<ToldRecord>& records,
                                           std::string_view type, std::string_view by) {
  // For each key as read, the first record and the first after it on another side: a record alike
  // to either is on another side than one of them, unless all three share a side. One pass.
  struct Seen {
    std::size_t first;
    std::size_t other = SIZE_MAX;
  };
  std::map<std::string, Seen> seen;
  const auto apart_sides = [&](std::size_t a, std::size_t b) {
    // A negative side belongs to no group: such a record is apart from all others, even from
    // another with a negative side.
    return records[a].side < 0 || records[b].side < 0 || records[a].side != records[b].side;
  };
  for (std::size_t k = 0; k < records.size(); ++k) {
    const auto [it, fresh] = seen.try_emplace(as_read(records[k].key), Seen{k});
    if (fresh) continue;
    Seen& s = it->second;
    // Traced for one key with sides 0, 0, 1, 0: the second record shares the first's side and
    // passes, the third clashes with the first and is kept as other, and the fourth matches the
    // first but clashes with the third.
    std::size_t alike = SIZE_MAX;
    if (apart_sides(k, s.first))
      alike = s.first;
    else if (s.other != SIZE_MAX)
      alike = s.other;
    if (alike == SIZE_MAX) continue;
    if (s.other == SIZE_MAX && alike == s.first) s.other = k;
    problem(at, type,
            records[k].name + " has the same " + std::string(by) + " as " + records[alike].name + " («" +
                records[k].key + "»): a child cannot tell them apart");
  }
}

// --- What clips leave on show ---

namespace {

// A scale this near 0 draws the object as a line at most.
constexpr float kFlat = 0.01f;

}  // namespace

// Works out the pose left behind when the clips have played in the given order. Alpha and both
// scales start from their loaded values, and a later clip that sets one overrides an earlier one,
// taking the blame in the message with it.
void ContractReport::need_seen_after(engine::SceneObject& o, std::string_view type, const std::vector<Played>& clips,
                                     std::string_view what, std::string_view when) {
  struct Held {
    float value;
    const Played* by;  // nullptr: the loaded value
  };
  // A group alpha curve acts only on a transparency group.
  const auto* group = o.get_component<engine::TransparencyGroup>();
  Held alpha{group ? group->alpha() : 1.0f, nullptr};
  Held scale_x{o.local_scale().x, nullptr};
  Held scale_y{o.local_scale().y, nullptr};
  for (const Played& p : clips) {
    if (!p.clip) continue;
    for (const engine::AnimationCurve& c : p.clip->curves) {
      // An empty path means the object itself; curves for its children say nothing about its own
      // pose. A curve without keys has no value to sample.
      if (!c.path.empty() || c.keys.empty()) continue;
      Held* held = c.property == engine::CurveProperty::GroupAlpha ? (group ? &alpha : nullptr)
                   : c.property == engine::CurveProperty::ScaleX   ? &scale_x
                   : c.property == engine::CurveProperty::ScaleY   ? &scale_y
                                                                   : nullptr;
      // Sampled at the clip's end, since only the final value stays on show: a fade from 0 to 1
      // leaves 1, however dark it began.
      if (held) *held = {engine::sample_curve(c, p.clip->length), &p};
    }
  }
  const auto source = [](const Held& h, const char* field) {
    return h.by ? h.by->by : "no clip sets its " + std::string(field) + ", and its loaded one";
  };
  // The small margin forgives rounding in the sampled value: 0.99995 counts as opaque, 0.999 is
  // reported.
  if (alpha.value < 1.0f - 1e-4f)
    problem(&o, type,
            source(alpha, "group alpha") + " leaves " + std::string(what) + " see-through (group alpha " +
                engine::format_default(alpha.value) + ")" + std::string(when));
  // The absolute value is compared, so a mirrored object with scale -1 counts as seen, while 0.005
  // or -0.005 is flat.
  for (const auto& [held, field] : {std::pair{&scale_x, "scale.x"}, std::pair{&scale_y, "scale.y"}})
    if (std::abs(held->value) < kFlat)
      problem(&o, type,
              source(*held, field) + " leaves " + std::string(what) + " flat (" + field + " " +
                  engine::format_default(held->value) + "), so it is not seen" + std::string(when));
}

// Lists the states an animator passes through by itself from the given one, which always comes
// first. A circle ends the walk: A to B and back to A gives A, B.
std::vector<const engine::AnimatorState*> ContractReport::states_from(const engine::AnimatorController& controller,
                                                                      const engine::AnimatorState& state) {
  std::vector<const engine::AnimatorState*> out;
  // Each state once: the walk ends within as many steps as the controller has states.
  for (const engine::AnimatorState* s = &state; s && std::find(out.begin(), out.end(), s) == out.end();) {
    out.push_back(s);
    // A clip that never ends holds the animator here, so this state is the last one listed. A
    // state without a clip does not hold it, and the walk goes on.
    if (s->clip && (s->speed <= 0 || never_ends(*s->clip))) break;
    // Null again for each state: if no transition leads on, or only to unknown states, it stays
    // null and ends the loop.
    const engine::AnimatorState* next = nullptr;
    // As the animator takes them: the first transition without a trigger from this state to a known one.
    for (const engine::AnimatorTransition& t : controller.transitions)
      if (t.trigger.empty() && t.from == s->name && (next = controller.state(t.to))) break;
    s = next;
  }
  return out;
}

}  // namespace vetrik
