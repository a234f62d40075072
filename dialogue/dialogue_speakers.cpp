/*
 * Fills in short sentences from the scene's speaker list and checks that list. A sentence's name
 * is looked up in the list, and the speaker found supplies side, player and clips to a copy of the
 * dialogue, so the authored one stays unchanged. Lookups return pointers into the list, which hold
 * only until it is replaced or resized.
 */
#include "dialogue/dialogue_speakers.h"

#include <set>
#include <string>

#include "app/scene_contract.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace vetrik {

namespace {

constexpr const char* kType = "DialogueSpeakers";
constexpr const char* kTalk = "Talk";
constexpr const char* kRest = "Rest";

AnimationDialogue clip_on(engine::Animation* player, std::string clip) {
  AnimationDialogue a;
  a.Anim(player);
  a.NameClip(std::move(clip));
  return a;
}

}  // namespace

// Linear search with an exact match; on a duplicate name the earlier entry wins.
const Speaker* DialogueSpeakers::find(std::string_view name) const {
  for (const Speaker& s : _speakers)
    if (s.Name() == name) return &s;
  return nullptr;
}

Dialogue DialogueSpeakers::with_defaults(const Dialogue& dialogue) const {
  std::vector<Sentence> sentences = dialogue.Sentences();
  // The speaker of the sentence shown before, whether that one was short or written out.
  const Speaker* before = nullptr;
  for (Sentence& s : sentences) {
    // Never shown, so it neither plays nor counts as the one before.
    if (s.Text().empty()) continue;
    const Speaker* speaker = find(s.Name());
    // A sentence with clips of its own, or whose speaker has no player, keeps its authored side
    // too.
    if (speaker && speaker->Anim() && s.Anim().empty()) {
      s.EstRight(speaker->EstRight());
      std::vector<AnimationDialogue> anim{clip_on(speaker->Anim(), s.NameClip().empty() ? kTalk : s.NameClip())};
      // Compares list entries by address. If A speaks, then B, both short and with players, B gets
      // its own clip plus "Rest" on A; if A speaks again, only A's clip is listed.
      if (before && before != speaker && before->Anim() && before->Anim()->get_clip(kRest))
        anim.push_back(clip_on(before->Anim(), kRest));
      s.Anim(std::move(anim));
    }
    // Set for written-out sentences too. An unlisted name stores null, so the next sentence puts
    // nobody to rest.
    before = speaker;
  }
  Dialogue out;
  out.Sentences(std::move(sentences));
  return out;
}

std::vector<StartAnimationDialogue> DialogueSpeakers::on_stage() const {
  std::vector<StartAnimationDialogue> out;
  for (const Speaker& s : _speakers) {
    StartAnimationDialogue g;
    // The position is left at zero, so these objects are shown where they stand.
    g.Anim(s.Anim());
    g.SrazuStart(true);
    out.push_back(g);
  }
  return out;
}

const DialogueSpeakers* DialogueSpeakers::of(const engine::Scene& scene) {
  return scene.component_of<DialogueSpeakers>(true);
}

void DialogueSpeakers::reflect(engine::TypeBuilder<DialogueSpeakers>& t) {
  t.field("_speakers", &DialogueSpeakers::_speakers);
}

void DialogueSpeakers::check_contract(engine::Scene& scene, ContractReport& report) {
  const std::vector<engine::SceneObject*> lists = objects_with<DialogueSpeakers>(scene);
  // Starting at 1 means front() is read only when at least two lists exist.
  for (std::size_t i = 1; i < lists.size(); ++i)
    report.problem(lists[i], kType, "a second speaker list: the dialogues read only the first, on " +
                                        lists.front()->path());
  for (engine::SceneObject* o : lists) {
    std::set<std::string> names;
    for (const Speaker& s : o->get_component<DialogueSpeakers>()->_speakers) {
      // Empty names never enter the set, so two unnamed speakers are not also reported as
      // duplicates.
      if (s.Name().empty()) report.problem(o, kType, "a speaker has no name: no sentence can name it");
      else if (!names.insert(s.Name()).second)
        report.problem(o, kType, "\"" + s.Name() + "\" is listed twice: its sentences would take the first");
      if (!s.Anim()) report.problem(o, kType, "\"" + s.Name() + "\" names no animation player");
    }
  }
}

}  // namespace vetrik
