/*
 * Plays a list of animations together once and then hands over to the next panel. start() shows
 * and plays each entry that has a player and collects the longest clip length in _lengthAnim, then
 * launches the StartAnim() routine, which waits that long before it hides and shows objects.
 * check_contract() looks for the entries that start() would quietly skip.
 */
#include "app/anim_controller.h"

#include <algorithm>

#include "app/scene_contract.h"
#include "app/scroller.h"
#include "engine/anim/animation.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

void AnimController::start() {
  for (const AnimationDialogue& entry : _listAnim) {
    engine::Animation* anim = entry.Anim();
    if (!anim) continue;
    anim->object().set_active(true);
    const engine::AssetRef<engine::AnimationClip> clip = entry.NameClip().empty() ? anim->default_clip() : entry.GetClip();
    if (!clip) continue;
    // Clips of 1.5, 3 and 2 seconds leave 3 here; with no clip at all it stays 0.
    _lengthAnim = std::max(_lengthAnim, clip->length);
    if (entry.NameClip().empty())
      anim->play();
    else
      anim->play(entry.NameClip());
  }
  // Comes after the loop because the routine's wait reads the finished _lengthAnim.
  start_routine(StartAnim());
}

engine::Routine AnimController::StartAnim() {
  if (_scroller) _scroller->estStop = true;
  co_await engine::wait_seconds(_lengthAnim);
  // Entries that had no clip to play were shown too, so they are hidden here as well.
  for (const AnimationDialogue& entry : _listAnim)
    if (!entry.OstavitActive() && entry.Anim()) entry.Anim()->object().set_active(false);
  if (_nextPanel) _nextPanel->set_active(true);
}

void AnimController::reflect(engine::TypeBuilder<AnimController>& t) {
  t.field("_listAnim", &AnimController::_listAnim);
  t.field("_nextPanel", &AnimController::_nextPanel);
  t.field("_scroller", &AnimController::_scroller);
}

void AnimController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "AnimController";
  for (AnimController* c : scene.components_of<AnimController>(true)) {
    engine::SceneObject& o = c->object();
    int index = 0;
    for (const AnimationDialogue& entry : c->_listAnim) {
      // The index moves on for every entry, so the report gives the entry's real place in the
      // list.
      const std::string at = "_listAnim[" + std::to_string(index++) + "]";
      if (!entry.Anim())
        report.problem(&o, type, at + " names no Animation");
      else if (!entry.NameClip().empty())
        report.need_clip(entry.Anim()->object(), type, entry.NameClip());
      else if (!entry.Anim()->default_clip())
        report.problem(&o, type, at + " names no clip and " + entry.Anim()->object().path() + " has no default clip");
    }
  }
}

}  // namespace vetrik
