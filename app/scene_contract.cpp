#include "app/scene_contract.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/number_format.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider.h"

namespace vetrik {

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

engine::SceneObject* ContractReport::need_child(engine::SceneObject& parent, std::string_view type,
                                                std::string_view child) {
  engine::SceneObject* c = parent.find_child(child);
  if (!c) problem(&parent, type, "needs a child \"" + std::string(child) + "\"");
  return c;
}

engine::SceneObject* ContractReport::need_object(engine::Scene& scene, const engine::SceneObject* asker,
                                                 std::string_view type, std::string_view name) {
  engine::SceneObject* o = scene.find_any(name);
  if (!o) problem(asker, type, "needs an object \"" + std::string(name) + "\" in the scene");
  return o;
}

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
  if (const auto& c = animation->get_clip(clip); c && never_ends(*c)) {
    problem(&o, type,
            "the clip \"" + std::string(clip) + "\" never ends (it is not played once); the game waits " +
                engine::format_default(seconds) + " s for it");
    return;
  }
  const float length = animation->clip_length(clip);
  if (length > seconds)
    problem(&o, type,
            "the clip \"" + std::string(clip) + "\" lasts " + engine::format_default(length) + " s; the game waits " +
                engine::format_default(seconds) + " s for it");
}

const engine::AnimatorState* ContractReport::need_trigger(engine::SceneObject& o, std::string_view type,
                                                          std::string_view trigger) {
  auto* animator = o.get_component<engine::Animator>();
  if (!animator || !animator->controller()) {
    problem(&o, type, "needs an Animator with a controller that takes the trigger \"" + std::string(trigger) + "\"");
    return nullptr;
  }
  const engine::AnimatorController& controller = *animator->controller();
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
  if (!state.clip) return;
  if (state.speed <= 0 || never_ends(*state.clip)) {
    problem(&o, type,
            "the state \"" + state.name + "\" plays " + state.clip->path() +
                (state.speed <= 0 ? " at speed " + engine::format_default(state.speed) : std::string(", not played once")) +
                ", so it never ends; " + std::string(waited_by) + " waits " + engine::format_default(seconds) +
                " s for it");
    return;
  }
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
constexpr float kEdgeTolerance = 0.5f;

bool inside(const engine::Rect& r, const engine::Rect& outer) {
  return r.x >= outer.x - kEdgeTolerance && r.y >= outer.y - kEdgeTolerance &&
         r.x + r.w <= outer.x + outer.w + kEdgeTolerance && r.y + r.h <= outer.y + outer.h + kEdgeTolerance;
}

float shared_area(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? w * h : 0;
}

// A text as a child reads it: letters in one case, ё as е, runs of spaces as one, no edge spaces.
std::string as_read(std::string_view text) {
  std::string out;
  bool space = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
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
      ++i;
      if ((c == 0xD0 && d == 0x81) || (c == 0xD1 && d == 0x91)) {
        out += "\xD0\xB5";
      } else if (c == 0xD0 && d >= 0x90 && d <= 0x9F) {
        out += static_cast<char>(0xD0);
        out += static_cast<char>(d + 0x20);
      } else if (c == 0xD0 && d >= 0xA0 && d <= 0xAF) {
        out += static_cast<char>(0xD1);
        out += static_cast<char>(d - 0x20);
      } else {
        out += static_cast<char>(c);
        out += static_cast<char>(d);
      }
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

}  // namespace

void ContractReport::need_reachable(const std::vector<engine::SceneObject*>& items, std::string_view type,
                                    std::string_view what, const engine::SceneObject* board) {
  const std::string name(what);
  std::vector<std::pair<engine::SceneObject*, engine::Rect>> placed;
  const engine::Rect board_rect =
      board && board->has_rect() ? engine::transformed_bounds(board->world_matrix(), board->local_rect()) : kPicture;
  for (engine::SceneObject* o : items) {
    const auto* collider = o->get_component<engine::Collider>();
    if (!collider) continue;
    const engine::Rect r = collider->world_bounds();
    if (!(r.w > 0 && r.h > 0)) {
      problem(o, type, name + "'s collider has no size: no tap reaches it");
      continue;
    }
    if (!inside(r, kPicture))
      problem(o, type, name + " lies beyond the picture's edge: a child cannot reach it");
    else if (board && !inside(r, board_rect))
      problem(o, type, name + " lies beyond the board " + board->path());
    for (const auto& [other, rect] : placed)
      if (shared_area(r, rect) > kSliver * std::min(r.w * r.h, rect.w * rect.h))
        problem(o, type, name + " covers " + other->path() + ": a tap on the shared part reaches only one of them");
    placed.emplace_back(o, r);
  }
}

void ContractReport::need_reachable(const std::vector<Reach>& items, std::string_view type,
                                    const engine::SceneObject* board, float min_side) {
  const engine::Rect board_rect =
      board && board->has_rect() ? engine::transformed_bounds(board->world_matrix(), board->local_rect()) : kPicture;
  std::vector<const Reach*> placed;
  for (const Reach& item : items) {
    const engine::Rect& r = item.world;
    if (!(r.w > 0 && r.h > 0)) {
      problem(item.at, type, item.name + " has no size: no tap reaches it");
      continue;
    }
    if (r.w < min_side || r.h < min_side)
      problem(item.at, type,
              item.name + " is " + engine::format_default(r.w) + " x " + engine::format_default(r.h) +
                  " units: smaller than " + engine::format_default(min_side) + " across, too small for a finger");
    if (!inside(r, kPicture))
      problem(item.at, type, item.name + " lies beyond the picture's edge: a child cannot reach it");
    else if (board && !inside(r, board_rect))
      problem(item.at, type, item.name + " lies beyond the board " + board->path());
    for (const Reach* other : placed)
      if (shared_area(r, other->world) > kSliver * std::min(r.w * r.h, other->world.w * other->world.h))
        problem(item.at, type, item.name + " covers " + other->name + ": a tap on the shared part reaches only one of them");
    placed.push_back(&item);
  }
}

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
  static std::vector<ContractCheck> checks;
  return checks;
}

}  // namespace

void add_contract_check(ContractCheck check) {
  auto& checks = contract_checks();
  if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

void check_scene_contract(engine::Scene& scene, ContractReport& report) {
  check_animation_events(scene, report);
  for (ContractCheck check : contract_checks()) check(scene, report);
}

}  // namespace vetrik
