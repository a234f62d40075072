/*
 * Tests a loaded scene for what the game code will look up or wait for, and collects the failures
 * as lines of text. The animation events are checked first, then the checks that types have added
 * to one shared list, all writing to the same report. Those checks call the need_ methods, which
 * record a problem and, where they return something, give null or false so the caller can skip
 * what depends on it. A problem does not end the run.
 */
#include "app/scene_contract.h"

#include <algorithm>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/number_format.h"
#include "engine/data/type_registry.h"

namespace vetrik {

// A null object or an empty type drops its part of the line: for the file "menu" and the type
// "Scroller" with no object, the line begins "menu: [Scroller]: ".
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

void ContractReport::need_clip_within(engine::SceneObject& o, std::string_view type, std::string_view clip,
                                      float seconds) {
  // A missing clip is reported once, by need_clip; past this line the Animation is known to exist,
  // so it is used without a null test.
  if (!need_clip(o, type, clip)) return;
  const float length = o.get_component<engine::Animation>()->clip_length(clip);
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
  // The first transition on the trigger whose target state exists wins. One that leads to an
  // unknown state is passed over, and if no other fits, the trigger is reported as missing.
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
  // Without a clip or with a speed of zero or less there is no playing time to compare, and this
  // also keeps the division below from dividing by zero.
  if (!state.clip || state.speed <= 0) return;
  // Speed scales the playing time: a 3 s clip at speed 2 takes 1.5 s and fits a wait of 2 s, but
  // at speed 0.5 it takes 6 s and is reported.
  const float length = state.clip->length / state.speed;
  if (length > seconds)
    problem(&o, type,
            "the state \"" + state.name + "\" plays " + state.clip->path() + " for " + engine::format_default(length) +
                " s; " + std::string(waited_by) + " waits " + engine::format_default(seconds) + " s for it");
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
    // The default clip may also be in the list; skipping it here keeps its events from being
    // reported twice.
    for (const auto& clip : anim->clips())
      if (clip && clip != anim->default_clip()) check_clip(anim->object(), "Animation", *clip);
  }
  for (engine::Animator* animator : scene.components_of<engine::Animator>(true))
    if (const auto& controller = animator->controller())
      for (const engine::AnimatorState& state : controller->states)
        if (state.clip) check_clip(animator->object(), "Animator", *state.clip);
}

std::vector<ContractCheck>& contract_checks() {
  // Created on the first call, so a check can be added at any point of program start without
  // depending on the order in which globals are built.
  static std::vector<ContractCheck> checks;
  return checks;
}

}  // namespace

void add_contract_check(ContractCheck check) {
  auto& checks = contract_checks();
  // Checks are compared by function address, so registering a type again neither runs its check
  // twice nor moves it.
  if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

void check_scene_contract(engine::Scene& scene, ContractReport& report) {
  check_animation_events(scene, report);
  for (ContractCheck check : contract_checks()) check(scene, report);
}

}  // namespace vetrik
