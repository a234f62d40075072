#pragma once
// The scene contract: the objects, children, components and clips the game's code finds by name
// and trusts to be there. `vetrik --check` runs these checks on every scene it loads, so a scene that
// would fail while played is found before anyone plays it. Each controller class that looks things up
// has a `static void check_contract(engine::Scene&, ContractReport&)` checking all its instances,
// registered with the type (app/game_types.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace engine {
class Animation;
class Text;
class AnimationClip;
class AnimatorController;
struct AnimatorState;
}  // namespace engine

namespace vetrik {

class ContractReport {
 public:
  explicit ContractReport(std::string file) : file_(std::move(file)) {}

  // "file: /Path/Of/Object [Type]: message"
  void problem(const engine::SceneObject* at, std::string_view type, std::string_view message);

  // The direct child, or nullptr after reporting it missing.
  engine::SceneObject* need_child(engine::SceneObject& parent, std::string_view type, std::string_view child);
  // The object named anywhere in the scene (inactive ones too), or nullptr after reporting it.
  engine::SceneObject* need_object(engine::Scene& scene, const engine::SceneObject* asker, std::string_view type,
                                   std::string_view name);
  // The component on the object, or nullptr after reporting it missing.
  template <class T>
  T* need_component(engine::SceneObject& o, std::string_view type, std::string_view component_name) {
    T* c = o.get_component<T>();
    if (!c) problem(&o, type, "needs a " + std::string(component_name) + " component on " + o.path());
    return c;
  }
  // The object's animation player holds a clip of that name; reported otherwise.
  bool need_clip(engine::SceneObject& o, std::string_view type, std::string_view clip);
  // The clip of that name on the object's animation player that ends, and no later than the code
  // waits for it (seconds); a looping clip never ends, so the wait would never be over.
  void need_clip_within(engine::SceneObject& o, std::string_view type, std::string_view clip, float seconds);
  // The state the object's animator enters on the trigger (from some state or "any"), or nullptr
  // after reporting that the animator or the trigger is missing.
  const engine::AnimatorState* need_trigger(engine::SceneObject& o, std::string_view type, std::string_view trigger);
  // The state's clip ends no later than the code waits for it: not looping, at a speed above zero;
  // reported otherwise.
  void need_state_within(engine::SceneObject& o, std::string_view type, const engine::AnimatorState& state,
                         float seconds, std::string_view waited_by);

  // What a child must tap, or reach with the keyboard focus, can be reached: each item's collider
  // (or, for an item without one, such as a button, its rect) has a size, lies wholly inside the
  // board (when one is given: its rect in the world) and the 16:9 picture, and no two items cover
  // each other beyond a sliver (a tap on the shared part reaches only one of them). `what` names the
  // items in the report ("the heap").
  void need_reachable(const std::vector<engine::SceneObject*>& items, std::string_view type, std::string_view what,
                      const engine::SceneObject* board = nullptr);
  // The same for what is given by its rect in the world rather than a collider: what the code makes
  // at run time (the places of a picture's pieces), a UI button, an area the pointer acts on. Each
  // names itself in the report (`name`, "the list") at the object `at`; `min_side` above 0 also
  // refuses one narrower or lower than that (a button a finger must hit).
  struct Reach {
    const engine::SceneObject* at;
    std::string name;
    engine::Rect world;
  };
  void need_reachable(const std::vector<Reach>& items, std::string_view type, const engine::SceneObject* board = nullptr,
                      float min_side = 0);
  // What a child must tell apart differs: two entries with the same key (a picture's path, or a
  // text as it reads, case, spaces and ё aside) are reported as a guess. `what` names the items and
  // `by` what they are alike in ("the number tile", "picture").
  struct Told {
    const engine::SceneObject* at;
    std::string key;
  };
  void need_distinct(const std::vector<Told>& items, std::string_view type, std::string_view what, std::string_view by);
  // A proof given up at its bound: reported as undecided rather than passed or left running.
  void undecided(const engine::SceneObject* at, std::string_view type, std::string_view what);

  // Lists a game keeps, and what a child reads or taps on the UI's rects.
  //
  // An entry of a list in one object (a question's answers, a puzzle's words, the numbers'
  // pictures), named in the report by `name` ("answer 2").
  struct Entry {
    std::string name;
    std::string key;
  };
  // The entries a child must tell apart differ: two whose keys read the same (as need_distinct
  // reads them) are reported; an empty key is no entry to choose and is left out.
  void need_distinct_entries(const engine::SceneObject* at, std::string_view type, const std::vector<Entry>& entries,
                             std::string_view by);
  // What a child must read each on its own (the labels of a list): each item a different object,
  // its rect of a size, wholly inside the board (when given) and the 16:9 picture, and no two drawn
  // over each other beyond a sliver.
  void need_shown_apart(const std::vector<engine::SceneObject*>& items, std::string_view type, std::string_view what,
                        const engine::SceneObject* board = nullptr);
  // What a child taps on the UI (a plate the UI's raycast hits, with a Button on it or above it):
  // an enabled graphic with _raycastTarget on, a Button, and its rect held to need_reachable's rules.
  void need_tappable(const std::vector<engine::SceneObject*>& items, std::string_view type, std::string_view what,
                     const engine::SceneObject* board = nullptr);
  // An animation the game waits on while it plays anything (games/common/clip_wait.h) comes to rest:
  // a default clip it plays by itself that never ends would use up every wait (`seconds`) and keep
  // the clips queued after it from playing.
  void need_comes_to_rest(engine::SceneObject& o, std::string_view type, float seconds);

  const std::vector<std::string>& problems() const { return problems_; }

  // --- What the game places or deals itself, at play ---
  // What a child must reach where the game puts it, not where the loaded scene has it: a slot hit
  // by its rect, the drill on each junction point. The rules of need_reachable, for the areas (world
  // rects) the game's check computes; `apart` false leaves out the covering, for one item at many places.
  struct Placed {
    const engine::SceneObject* at;
    engine::Rect area;
  };
  void need_reachable_areas(const std::vector<Placed>& items, std::string_view type, std::string_view what,
                            const engine::SceneObject* board = nullptr, bool apart = true);
  // Records the game deals onto its items at play (a mineral, an atom), which have no object of
  // their own: reported on `at`, each by its `name` ("_atoms entry 2 «O»"). Two records whose keys
  // read the same are a guess, unless both are on one `side` (>= 0): two wrong atoms need not be told
  // apart, a right one and a wrong one must.
  struct ToldRecord {
    std::string name;
    std::string key;
    int side = -1;
  };
  void need_distinct_records(const engine::SceneObject* at, const std::vector<ToldRecord>& records,
                             std::string_view type, std::string_view by);
  // For a game's own proofs of where things go: the 16:9 picture in world units, a board object's
  // rect in the world (the picture without one), and whether a rect lies wholly inside another (to
  // the half unit need_reachable allows).
  static engine::Rect screen();
  static engine::Rect board_rect(const engine::SceneObject* board);
  static bool lies_inside(const engine::Rect& r, const engine::Rect& outer);
  // How a label lays out a text it will show: whether it fits the label's height, and whether every
  // word stays whole on one line (a word wider than a line is broken in two). `measured` is false
  // without a font to measure with.
  struct TextFit {
    bool measured = false;
    std::size_t lines = 0;
    float height = 0;  // what the text needs
    float room = 0;    // the label's height
    bool word_broken = false;
    bool too_tall() const { return measured && height > room + 0.5f; }
  };
  static TextFit text_fit(const engine::Text& label, std::string_view text);
  // Whether two rects share more than a sliver (a tenth of the smaller), as need_reachable holds them.
  static bool covers(const engine::Rect& a, const engine::Rect& b);
  // --- What clips leave on show ---
  // The object is seen once these clips have played in turn: each leaves its curves on the object
  // itself at their values at the clip's end, and what none of them drives keeps the value it had
  // (its loaded transparency group alpha and scale). Reported when they leave it see-through (group
  // alpha below 1) or flat (a scale of 0): `what` names what is not seen ("the panel") and `when`
  // ends the sentence (" while the game is played", or "").
  struct Played {
    const engine::AnimationClip* clip;
    std::string by;  // the clip as the report names it ("the state \"Shown\" (clips/...)")
  };
  void need_seen_after(engine::SceneObject& o, std::string_view type, const std::vector<Played>& clips,
                       std::string_view what, std::string_view when);
  // The state and the states the animator goes on to by itself as each clip ends, in order, up to
  // the one it rests in (no transition without a trigger, a clip that never ends, or a state seen
  // before): the clips that decide its pose until the next trigger.
  static std::vector<const engine::AnimatorState*> states_from(const engine::AnimatorController& controller,
                                                               const engine::AnimatorState& state);

 private:
  std::string file_;
  std::vector<std::string> problems_;
};

// The objects that carry a T, inactive ones included, in hierarchy order.
template <class T>
std::vector<engine::SceneObject*> objects_with(engine::Scene& scene) {
  std::vector<engine::SceneObject*> out;
  for (T* c : scene.components_of<T>(true)) out.push_back(&c->object());
  return out;
}

using ContractCheck = void (*)(engine::Scene&, ContractReport&);

// Adds a type's check to those check_scene_contract runs, in the order added; a check added before
// is kept once (register_type adds them).
void add_contract_check(ContractCheck check);

// Runs every registered contract check on a loaded (not yet started) scene.
void check_scene_contract(engine::Scene& scene, ContractReport& report);

}  // namespace vetrik
