#include "engine/anim/clip_playback.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/number_format.h"
#include "engine/core/scene_object.h"
#include "engine/data/type_registry.h"

namespace engine {

void ClipPlayback::play(AssetRef<AnimationClip> clip, float speed) {
  ++serial_;
  clip_ = std::move(clip);
  speed_ = speed;
  time_ = 0;
  forward_ = true;
  fresh_ = true;
  playing_ = clip_ != nullptr;
}

void ClipPlayback::stop() {
  ++serial_;
  playing_ = false;
}

bool ClipPlayback::at_end() const {
  return clip_ && (clip_->wrap == WrapMode::Once || clip_->wrap == WrapMode::ClampForever) &&
         time_ >= clip_->length;
}

bool ClipPlayback::fire(Component& owner, const AnimationClip& clip, const Segment& s,
                        std::uint64_t serial) const {
  const auto& events = clip.events;
  const auto gone = [&] { return serial_ != serial || !owner.is_active_and_enabled(); };
  if (s.from <= s.to) {
    auto it = std::partition_point(events.begin(), events.end(), [&](const AnimationEvent& e) {
      return s.include_from ? e.time < s.from : e.time <= s.from;
    });
    for (; it != events.end() && it->time <= s.to; ++it) {
      if (gone()) return false;
      send(owner, clip, *it);
    }
  } else {
    // Backwards: from the last event before `from` down to `to`.
    auto it = std::partition_point(events.begin(), events.end(), [&](const AnimationEvent& e) {
      return s.include_from ? e.time <= s.from : e.time < s.from;
    });
    while (it != events.begin() && (it - 1)->time >= s.to) {
      --it;
      if (gone()) return false;
      send(owner, clip, *it);
    }
  }
  return !gone();
}

// A content fault the check names; played, the clip goes on without the call, and the freeze it may
// cause (a logo waiting for its call) has a word on stderr.
void ClipPlayback::send(Component& owner, const AnimationClip& clip, const AnimationEvent& e) const {
  if (send_operation(owner.object(), e.call, e.arg) > 0) return;
  std::string what = clip.path() + ": the event at " + format_default(e.time) + " s calls " + e.call +
                     ", which nothing on " + owner.object().path() + " answers; it is skipped";
  if (std::find(unanswered_.begin(), unanswered_.end(), what) != unanswered_.end()) return;
  owner.engine().scenes().warn(what);
  unanswered_.push_back(std::move(what));
}

bool ClipPlayback::advance(Component& owner, float dt) {
  if (!playing_ || !clip_) return false;
  // Our own reference: an event may replace this playback's clip while its events are being read.
  const AssetRef<AnimationClip> clip = clip_;
  const double length = clip->length;
  const bool fresh = fresh_;
  fresh_ = false;
  double rem = std::max(0.0f, dt * speed_);

  std::array<Segment, kMaxPassesPerStep + 4> segs;
  std::size_t n = 0;
  const auto push = [&](double from, double to, bool incl) {
    segs[n++] = {static_cast<float>(from), static_cast<float>(to), incl};
  };
  bool ends = false;
  if (length <= 0) {
    // Nothing to travel: the start is the end.
    if (fresh) push(0, 0, true);
    time_ = 0;
    ends = clip->wrap == WrapMode::Once;
  } else if (clip->wrap == WrapMode::Once || clip->wrap == WrapMode::ClampForever) {
    const double to = std::min(time_ + rem, length);
    push(time_, to, fresh);
    time_ = static_cast<float>(to);
    ends = clip->wrap == WrapMode::Once && to >= length;
  } else if (clip->wrap == WrapMode::Loop) {
    double pos = time_;
    bool incl = fresh;
    for (int passes = 0;;) {
      const double room = length - pos;
      if (rem <= room) {
        push(pos, pos + rem, incl);
        pos += rem;
        break;
      }
      push(pos, length, incl);
      rem -= room;
      pos = 0;
      incl = true;  // the new pass starts at 0, and its events at 0 fire
      // Too many passes in one step: skip whole ones; landing exactly on a wrap stays at the end.
      if (++passes == kMaxPassesPerStep && rem > length) {
        rem = std::fmod(rem, length);
        if (rem == 0) rem = length;
      }
    }
    time_ = static_cast<float>(pos);
  } else {
    double pos = time_;
    bool fwd = forward_;
    bool incl = fresh;
    for (int passes = 0;;) {
      const double room = fwd ? length - pos : pos;
      if (rem <= room) {
        const double to = fwd ? pos + rem : pos - rem;
        push(pos, to, incl);
        pos = to;
        break;
      }
      const double end = fwd ? length : 0;
      push(pos, end, incl);
      rem -= room;
      pos = end;
      fwd = !fwd;
      incl = false;  // the turning point's events fired at the end of the pass
      // Skipping whole there-and-back trips leaves both position and direction as they are.
      if (++passes == kMaxPassesPerStep && rem > 2 * length) rem = std::fmod(rem, 2 * length);
    }
    time_ = static_cast<float>(pos);
    forward_ = fwd;
  }

  const std::uint64_t serial = serial_;
  pose_.apply(owner.object(), clip, time_);
  for (std::size_t i = 0; i < n; ++i)
    if (!fire(owner, *clip, segs[i], serial)) break;
  // A Once clip stops at its end even when its owner went away meanwhile, unless it was restarted.
  if (!ends || serial_ != serial) return false;
  playing_ = false;
  return true;
}

}  // namespace engine
