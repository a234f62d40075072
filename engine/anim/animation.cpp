/*
 * Plays one clip at a time through a playback object and holds a queue of clips to follow it.
 * Names are resolved by one shared lookup, and an unknown name fails before the playback or queue
 * is touched. The animation system drives advance, where the end of a clip hands over to the front
 * of the queue. Enabling and disabling only mark the system's list of players as stale.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/anim/animation_system.h"

namespace engine {

void Animation::reflect(TypeBuilder<Animation>& t) {
  t.field("_clips", &Animation::_clips)
      .field("_clip", &Animation::_clip)
      .field("_playAutomatically", &Animation::_playAutomatically, true)
      .op("Play", &Animation::op_play)
      .op("Stop", static_cast<void (Animation::*)()>(&Animation::stop));
}

void Animation::add_clip(AssetRef<AnimationClip> clip) {
  if (!clip) return;
  for (auto& c : _clips)
    if (c && c->name == clip->name) {
      // Replacing in place keeps the list order and avoids a second entry of this name. The
      // default clip is a separate reference and stays as it was.
      c = std::move(clip);
      return;
    }
  _clips.push_back(std::move(clip));
}

// The list wins over the default clip when both carry the name. The result points into this
// component's own members, so use it before either changes.
const AssetRef<AnimationClip>* Animation::find(std::string_view name) const {
  for (const auto& c : _clips)
    if (c && c->name == name) return &c;
  if (_clip && _clip->name == name) return &_clip;
  return nullptr;
}

AssetRef<AnimationClip> Animation::get_clip(std::string_view name) const {
  const auto* c = find(name);
  return c ? *c : nullptr;
}

bool Animation::play() {
  if (!_clip) return false;
  queue_.clear();
  playback_.play(_clip);
  return true;
}

bool Animation::play(std::string_view name) {
  const auto* c = find(name);
  if (!c) return false;
  queue_.clear();
  playback_.play(*c);
  return true;
}

bool Animation::play_queued(std::string_view name) {
  const auto* c = find(name);
  if (!c) return false;
  if (playback_.playing())
    queue_.push_back(*c);
  else
    playback_.play(*c);
  return true;
}

void Animation::stop() {
  queue_.clear();
  playback_.stop();
}

void Animation::stop(std::string_view name) {
  if (is_playing(name)) {
    stop();
    return;
  }
  // Every queued copy goes: while A plays with B, C, B waiting, stopping B leaves only C.
  std::erase_if(queue_, [&](const auto& c) { return c->name == name; });
}

bool Animation::is_playing(std::string_view name) const {
  return playback_.playing() && playback_.clip()->name == name;
}

std::string_view Animation::playing_clip() const {
  return playback_.playing() ? std::string_view(playback_.clip()->name) : std::string_view();
}

float Animation::clip_length(std::string_view name) const {
  const auto* c = find(name);
  return c ? (*c)->length : 0.0f;
}

bool Animation::sample(std::string_view name, float time) {
  const auto* c = find(name);
  if (!c) return false;
  sample_pose_.apply(object(), *c, time);
  return true;
}

void Animation::advance(float dt) {
  // Playback must move even with an empty queue, so its call comes first in the condition.
  if (!playback_.advance(*this, dt) || queue_.empty()) return;
  // The clip came to its end: the next queued one takes over, from 0 on the next advance.
  AssetRef<AnimationClip> next = std::move(queue_.front());
  queue_.erase(queue_.begin());
  playback_.play(std::move(next));
}

void Animation::start() {
  if (_playAutomatically && !playback_.playing()) play();
}

void Animation::on_enable() { AnimationSystem::players_changed(); }

void Animation::on_disable() { AnimationSystem::players_changed(); }

}  // namespace engine
