#pragma once
// The speakers of a scene's dialogues, listed once (on the level's stage): each one's name as shown,
// its object's animation player and its side. A sentence that names a listed speaker and lists no
// clips of its own then plays as if written out in full: from the speaker's side, with the speaker's
// clip (its NameClip, "Talk" when it gives none), and with "Rest" on the speaker of the sentence
// shown before it when that was another one whose player holds a "Rest" clip. A dialogue panel that
// brings no objects on stage brings on every listed speaker at once. A scene holds one list at most;
// without one, every sentence and panel plays as it is written.
#include <string_view>
#include <vector>

#include "dialogue/dialogue.h"
#include "dialogue/speaker.h"
#include "dialogue/start_animation_dialogue.h"
#include "engine/core/component.h"
#include "engine/data/type_registry.h"

namespace engine {
class Scene;
}

namespace vetrik {

class ContractReport;

class DialogueSpeakers : public engine::Component {
 public:
  const std::vector<Speaker>& Speakers() const { return _speakers; }
  void Speakers(std::vector<Speaker> value) { _speakers = std::move(value); }

  // The listed speaker of that name, or none.
  const Speaker* find(std::string_view name) const;
  // The dialogue as it plays: its short sentences written out in full, the others as they are.
  Dialogue with_defaults(const Dialogue& dialogue) const;
  // Every listed speaker, in list order, brought on with its "StartAnim".
  std::vector<StartAnimationDialogue> on_stage() const;

  // The scene's list, inactive objects included; none when it has none.
  static const DialogueSpeakers* of(const engine::Scene& scene);

  static void reflect(engine::TypeBuilder<DialogueSpeakers>& t);
  // One list a scene, and every speaker named once, with a player.
  static void check_contract(engine::Scene& scene, ContractReport& report);

 private:
  std::vector<Speaker> _speakers;
};

}  // namespace vetrik
