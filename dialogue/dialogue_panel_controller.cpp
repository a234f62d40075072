/*
 * Settles what one panel will play and passes the panel to the scene's relay. `start` fills in the
 * dialogue and the stage list from the scene's speakers, then calls the relay's `InitDialogue`;
 * the dialogue player later reads both from the panel and calls back `StartGameObjectAnim` for
 * each stage entry. The contract check builds its content with the same two `played_` methods, so
 * it judges what will be played and not just what was written.
 */
#include "dialogue/dialogue_panel_controller.h"

#include <string>
#include <vector>

#include "app/scene_contract.h"
#include "dialogue/cut_scene_controller.h"
#include "dialogue/dialogue_controller.h"
#include "dialogue/dialogue_relay.h"
#include "dialogue/dialogue_speakers.h"
#include "engine/anim/animation.h"
#include "engine/core/scene.h"
#include "engine/core/number_format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/text.h"
#include "level/level_canvas_controller.h"

namespace vetrik {

// A component starts once, so the written content is replaced a single time; without a speaker
// list it stays as it is.
void DialoguePanelController::start() {
  // Before the relay is called: the player reads the first sentence's side as it initialises.
  if (const DialogueSpeakers* speakers = DialogueSpeakers::of(scene())) {
    // The player keeps pointers into these two members while the dialogue runs, so they have to be
    // final before the panel is handed over.
    _dialogue = played_dialogue(speakers);
    _listGameObjectAnim = played_on_stage(speakers);
  }
  find_dialogue_relay(scene(), _levelCanvasCtrl, _cutSceneCtrl);
  // The cut-scene relay is tried first, and just one relay receives the panel. With neither found,
  // the panel stays silent.
  if (_cutSceneCtrl)
    _cutSceneCtrl->InitDialogue(this);
  else if (_levelCanvasCtrl)
    _levelCanvasCtrl->InitDialogue(this);
}

void DialoguePanelController::StartGameObjectAnim(const StartAnimationDialogue& g) {
  engine::Animation* player = g.Anim();
  if (!player) return;
  engine::SceneObject& o = player->object();
  // The object may have been switched off at the end of an earlier dialogue, so it is activated
  // before it is moved or animated.
  o.set_active(true);
  const Vec3& p = g.Position();
  // All zero means "leave it where it stands", so an entry cannot send its object to the exact
  // origin: {0, 0, 0} moves nothing, while {0, 0, 1} sets x and y to 0 and z to 1.
  if (p.x != 0.0f || p.y != 0.0f || p.z != 0.0f) {
    o.set_local_position({p.x, p.y});
    o.set_local_z(p.z);
  }
  if (g.SrazuStart()) player->play("StartAnim");
}

vetrik::Dialogue DialoguePanelController::played_dialogue(const DialogueSpeakers* speakers) const {
  return speakers ? speakers->with_defaults(_dialogue) : _dialogue;
}

// It is all or nothing: a panel that lists even one object of its own gets none of the listed
// speakers added.
std::vector<StartAnimationDialogue> DialoguePanelController::played_on_stage(const DialogueSpeakers* speakers) const {
  return speakers && _listGameObjectAnim.empty() ? speakers->on_stage() : _listGameObjectAnim;
}

void DialoguePanelController::reflect(engine::TypeBuilder<DialoguePanelController>& t) {
  t.field("_dialogue", &DialoguePanelController::_dialogue)
      .field("_nextPanel", &DialoguePanelController::_nextPanel)
      .field("_listGameObjectAnim", &DialoguePanelController::_listGameObjectAnim);
}

namespace {

// A sentence too long for the box runs past its lower edge, and a word wider than a line is broken
// in two: a child reads neither.
void check_fits(const engine::Text& label, const std::string& text, const engine::SceneObject& at, const char* type,
                const std::string& where, ContractReport& report) {
  // Height is judged first and only one problem is reported, so a broken word in a sentence that
  // is also too tall shows up once the sentence has been shortened.
  const ContractReport::TextFit fit = ContractReport::text_fit(label, text);
  if (fit.too_tall())
    report.problem(&at, type,
                   where + "does not fit the dialogue box " + label.object().path() + ": it takes " +
                       std::to_string(fit.lines) + " lines, " + engine::format_default(fit.height) + " high where " +
                       engine::format_default(fit.room) + " fit; say it in two sentences");
  else if (fit.word_broken)
    report.problem(&at, type, where + "has a word too wide for a line of the dialogue box: it is broken in two");
}

}  // namespace

void DialoguePanelController::check_contract(engine::Scene& scene, ContractReport& report) {
  constexpr const char* type = "DialoguePanelController";
  const std::vector<engine::SceneObject*> panels = objects_with<DialoguePanelController>(scene);
  // A scene without panels needs no dialogue player, so nothing is asked of it.
  if (panels.empty()) return;

  // Asked once, on behalf of the first panel, so that a missing player is not reported again for
  // every panel.
  if (auto* player = report.need_object(scene, panels.front(), type, "DialogueController"))
    report.need_component<DialogueController>(*player, type, "DialogueController");

  const DialogueSpeakers* speakers = DialogueSpeakers::of(scene);
  // The box the sentences are typed into: each must fit it whole, every word on one line.
  const engine::Text* box_text = nullptr;
  // The box may be inactive here, as only its measurements are needed. If the box or its label is
  // absent, `box_text` stays null and the fit checks are passed over.
  if (engine::SceneObject* box = scene.find_any("ImageDialogue"))
    if (engine::SceneObject* label = box->find_child("DialogueText")) box_text = label->get_component<engine::Text>();
  for (engine::SceneObject* o : panels) {
    const DialoguePanelController& panel = *o->get_component<DialoguePanelController>();
    check_dialogue_relay(scene, *o, type, report);

    bool has_text = false;
    // A local copy that must live through the loop, since `sentences` refers into it. Index `i` is
    // also used on the panel's written dialogue, so `with_defaults` has to keep the number and
    // order of the sentences.
    const vetrik::Dialogue played = panel.played_dialogue(speakers);
    const auto& sentences = played.Sentences();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      const Sentence& s = sentences[i];
      if (!s.Text().empty()) has_text = true;
      // Counted from 0, as in the data: the first sentence is reported as "sentence 0".
      const std::string where = "sentence " + std::to_string(i) + " ";
      // Written out, a sentence lists its clips itself; short, it needs a listed speaker to play on.
      const bool written_out = !panel._dialogue.Sentences()[i].Anim().empty();
      // Whether clips were written out is read from the panel's own dialogue, because the played
      // copy may have had them filled in. The three cases exclude each other, so a sentence gets
      // at most one of these reports.
      if (!s.NameClip().empty() && written_out)
        report.problem(o, type, where + "lists its clips and gives _nameClip \"" + s.NameClip() +
                                    "\" too, which nothing plays");
      else if (!s.NameClip().empty() && (!speakers || !speakers->find(s.Name())))
        report.problem(o, type, where + "gives _nameClip \"" + s.NameClip() + "\", but \"" + s.Name() +
                                    "\" is not a listed speaker (DialogueSpeakers) to play it on");
      else if (speakers && !written_out && !s.Text().empty() && !speakers->find(s.Name()))
        report.problem(o, type, where + "is spoken by \"" + s.Name() + "\", who is not among the speakers of " +
                                    speakers->object().path() + ": it would play no clip");
      if (box_text && !s.Text().empty()) check_fits(*box_text, s.Text(), *o, type, where, report);
      // These are the clips of the played copy, so those filled in from the speaker list are
      // checked as well.
      for (const AnimationDialogue& a : s.Anim()) {
        if (!a.Anim())
          report.problem(o, type, where + "plays \"" + a.NameClip() + "\" on no animation player");
        else if (!a.GetClip())
          report.problem(o, type, where + "plays \"" + a.NameClip() + "\", which " + a.Anim()->object().path() +
                                      "'s Animation does not hold");
      }
    }
    // `StartDialogue` drops sentences without text, so the first `DisplayNextSentence` would
    // already find index 0 past the end.
    if (!has_text)
      report.problem(o, type, "the dialogue has no sentence with text: it would end at once, showing nothing");

    for (const StartAnimationDialogue& g : panel.played_on_stage(speakers)) {
      if (!g.Anim()) {
        report.problem(o, type, "an entry of _listGameObjectAnim names no animation player");
        continue;
      }
      engine::SceneObject& stage = g.Anim()->object();
      // Each object on stage is sent off with "EndAnim" when the dialogue ends, and that clip's
      // length sets the wait; "StartAnim" is needed only by entries that play it on arrival.
      report.need_clip(stage, type, "EndAnim");
      if (g.SrazuStart()) report.need_clip(stage, type, "StartAnim");
    }
  }
}

}  // namespace vetrik
