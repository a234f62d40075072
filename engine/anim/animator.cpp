/*
 * Runs a controller's states, playing the clip of the current one. Binding resolves the
 * transitions' state names to indices, and is repeated when the assigned controller differs from
 * the bound one. Each step then tries the triggers, advances the clip and, at its end, follows a
 * link without a trigger. Both binding and entering a state bump a counter, which lets a step
 * notice that an event has moved the machine meanwhile.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/animation_system.h"

namespace engine {

namespace {

int state_index(const AnimatorController& c, std::string_view name) {
  for (std::size_t i = 0; i < c.states.size(); ++i)
    if (c.states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

void Animator::reflect(TypeBuilder<Animator>& t) {
  t.field("_controller", &Animator::_controller).op("SetTrigger", &Animator::op_set_trigger);
}

bool Animator::bind() {
  if (_controller == bound_) return bound_ != nullptr;
  bound_ = _controller;
  links_.clear();
  state_ = -1;
  ++entered_;
  playback_.stop();
  if (!bound_) return false;
  for (const AnimatorTransition& tr : bound_->transitions) {
    const int to = state_index(*bound_, tr.to);
    const int from = tr.from == "any" ? kAny : state_index(*bound_, tr.from);
    // Transitions naming unknown states are the content checker's to report; they are never taken.
    if (to < 0 || from == -1) continue;
    // The link points at the trigger text inside the asset, which bound_ keeps alive, so links
    // must be rebuilt whenever bound_ changes.
    links_.push_back({from, to, tr.trigger.empty() ? nullptr : &tr.trigger});
  }
  // A controller that arrives after the start begins where one that was there at the start would.
  if (started()) enter(state_index(*bound_, bound_->default_state));
  return true;
}

void Animator::set_controller(AssetRef<AnimatorController> controller) {
  _controller = std::move(controller);
  bind();
}

void Animator::set_trigger(std::string_view name) {
  // Setting a trigger again before it is consumed has no effect, so one transition uses it up.
  if (!is_trigger_set(name)) triggers_.emplace_back(name);
}

void Animator::reset_trigger(std::string_view name) {
  std::erase_if(triggers_, [&](const std::string& t) { return t == name; });
}

bool Animator::is_trigger_set(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const std::string& Animator::current_state() const {
  static const std::string none;
  return bound_ && state_ >= 0 ? bound_->states[static_cast<std::size_t>(state_)].name : none;
}

bool Animator::is_in_state(std::string_view name) const { return state_ >= 0 && current_state() == name; }

bool Animator::play(std::string_view state) {
  if (!bind()) return false;
  const int i = state_index(*bound_, state);
  if (i < 0) return false;
  enter(i);
  return true;
}

void Animator::enter(int state) {
  ++entered_;
  state_ = state;
  if (state < 0) {
    playback_.stop();
    return;
  }
  const AnimatorState& s = bound_->states[static_cast<std::size_t>(state)];
  if (s.clip)
    playback_.play(s.clip, s.speed);
  else
    playback_.stop();
}

bool Animator::take_trigger_transition() {
  for (const Link& l : links_) {
    // Skipped links do not consume anything: in state 2, an "any" link to state 2 is passed over
    // and its trigger stays set for a later link or step.
    if (!l.trigger || (l.from != kAny && l.from != state_) || (l.from == kAny && l.to == state_)) continue;
    const auto it = std::find(triggers_.begin(), triggers_.end(), *l.trigger);
    if (it == triggers_.end()) continue;
    triggers_.erase(it);
    enter(l.to);
    return true;
  }
  return false;
}

void Animator::advance(float dt) {
  if (!bind()) return;
  // Our own reference: an event may swap the controller while its transitions are being read.
  const AssetRef<AnimatorController> controller = bound_;
  // At most one trigger is taken per step; with two set, the other waits at least until the next
  // one.
  if (!triggers_.empty()) take_trigger_transition();
  if (state_ < 0) return;
  // Read after the trigger transition, so only changes made by events count. Comparing state_
  // alone would miss an event that re-enters the same state.
  const std::uint64_t entered = entered_;
  const bool has_clip = controller->states[static_cast<std::size_t>(state_)].clip != nullptr;
  if (has_clip) playback_.advance(*this, dt);
  // An event may have changed the state, the controller or the player itself.
  if (entered_ != entered || bound_ != controller || !is_active_and_enabled()) return;
  if (has_clip && !playback_.at_end()) return;
  // Following a single link per step means a ring of states without clips moves on by one each
  // step instead of looping forever here.
  for (const Link& l : links_)
    if (!l.trigger && l.from == state_) {
      enter(l.to);
      return;
    }
}

void Animator::start() {
  // A state chosen through play before the start is kept, since state_ is then no longer negative.
  if (bind() && state_ < 0) enter(state_index(*bound_, bound_->default_state));
}

void Animator::on_enable() { AnimationSystem::players_changed(); }

void Animator::on_disable() { AnimationSystem::players_changed(); }

}  // namespace engine
