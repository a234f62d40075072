/*
 * Turns an animator YAML file into an AnimatorController, or into a list of errors. Building
 * carries on past most problems so that one load reports as many as it can, and a single flag
 * decides at the end whether the result is handed out. States are read first, because the default
 * state and the transitions are checked against the names gathered there. Clips named by states
 * are loaded through the store along the way.
 */
#include "engine/data/yaml/animator_loader.h"

#include <set>

#include "engine/data/yaml/key_map.h"
#include "engine/data/yaml/listed_maps.h"
#include "engine/data/yaml/yaml_file.h"
#include "engine/data/yaml/yaml_values.h"

namespace engine {

// Only parses and passes the root on; a file that does not parse never reaches build.
std::shared_ptr<AnimatorController> AnimatorLoader::load_file(const std::filesystem::path& file,
                                                              const std::string& label, LoadErrors& errors) {
  YamlNode root;
  if (!YamlFile::parse_reported(file, label, root, errors)) return nullptr;
  return build(root, label, errors);
}

std::shared_ptr<AnimatorController> AnimatorLoader::build(const YamlNode& root, const std::string& label,
                                                          LoadErrors& errors) {
  const ValueReader v;
  std::string error;
  bool bad = false;
  // Records a problem and marks the load as failed without leaving build. Code that writes to
  // errors directly has to set bad itself, or a broken animator would be returned.
  auto fail = [&](const YamlMark& mark, const std::string& message) {
    bad = true;
    errors.add(label, mark, message);
  };
  if (!root.is_map()) {
    fail(root.mark(), "an animator file is a map with animator, default, states and transitions, got " +
                          ValueReader::describe(root));
    return nullptr;
  }
  const KeyMap keys(root, {"animator", "default", "states", "transitions"}, "an animator file");
  for (const auto& p : keys.problems()) fail(p.mark, p.message);

  auto animator = std::make_shared<AnimatorController>();
  // The name starts as the file's stem, so a label "content/animators/door.yaml" gives "door"; an
  // 'animator' key then overwrites it.
  animator->name = std::filesystem::path(label).stem().string();
  if (keys.has("animator") && !v.text(keys.value("animator"), animator->name, error))
    fail(keys.mark("animator"), "animator: " + error);

  // Names of every state written, even ones with other problems, so that they raise no second error.
  std::set<std::string> names;
  const YamlNode& states = keys.value("states");
  // A missing key, a value that is not a list and an empty list share one message. With no key to
  // point at, the error is placed at the root.
  if (!keys.has("states") || !states.is_sequence() || states.size() == 0) {
    fail(keys.has("states") ? keys.mark("states") : root.mark(), "an animator needs states: [{name: ...}, ...]");
  } else {
    for (auto it = states.begin(); it != states.end(); ++it) {
      const YamlNode& node = *it;
      if (!node.is_map()) {
        fail(node.mark(), "a state is {name: N, clip: path, speed: s}, got " + ValueReader::describe(node));
        continue;
      }
      const KeyMap sk(node, {"name", "clip", "speed"}, "a state");
      for (const auto& p : sk.problems()) fail(p.mark, p.message);
      AnimatorState state;
      if (!sk.has("name")) {
        fail(node.mark(), "a state needs a name");
        continue;
      }
      if (!v.text(sk.value("name"), state.name, error) || state.name.empty()) {
        fail(sk.mark("name"), "name: expected a state name, got " + ValueReader::describe(sk.value("name")));
        continue;
      }
      // Refused before the name is recorded, so names never contains "any". The checks of
      // 'default' and 'to' below rely on this to turn it down as an unknown state.
      if (state.name == "any") {
        fail(sk.mark("name"), "'any' is reserved for transitions from any state");
        continue;
      }
      // insert reports whether the name was new, so the second of two equal names is refused,
      // before its clip is loaded.
      if (!names.insert(state.name).second) {
        fail(sk.mark("name"), "duplicate state name '" + state.name + "'");
        continue;
      }
      // A clip written as null counts the same as no clip: state.clip stays empty and nothing is
      // loaded.
      if (sk.has("clip") && !ValueReader::is_null(sk.value("clip"))) {
        std::string path;
        if (!v.text(sk.value("clip"), path, error)) {
          fail(sk.mark("clip"), "clip: expected a clip path, got " + ValueReader::describe(sk.value("clip")));
        } else {
          std::string load_error;
          auto asset = store_.load(AnimationClip::asset_kind, path, load_error);
          state.clip = std::dynamic_pointer_cast<const AnimationClip>(asset);
          // A failed load brings its own error text, which may span several lines, so it goes
          // through add_asset_error instead of fail, and bad is set by hand. An asset that loaded
          // but is of another type leaves only state.clip null, which is the next case.
          if (!asset) {
            bad = true;
            errors.add_asset_error(label, sk.mark("clip"), {}, {}, load_error);
          } else if (!state.clip) {
            fail(sk.mark("clip"), "'" + path + "' is not a clip");
          }
        }
      }
      if (sk.has("speed")) {
        if (!v.number(sk.value("speed"), state.speed, error))
          fail(sk.mark("speed"), "speed: " + error);
        else if (state.speed < 0)
          fail(sk.mark("speed"), "speed must not be negative");
      }
      // A state with a bad clip or speed is still added; that does no harm, as bad keeps the whole
      // animator from being returned.
      animator->states.push_back(std::move(state));
    }
  }

  // Needs the complete set of names, so it must come after the states loop. The default may
  // therefore name a state anywhere in the list.
  if (!keys.has("default")) {
    fail(root.mark(), "an animator needs a 'default' state");
  } else if (!v.text(keys.value("default"), animator->default_state, error)) {
    fail(keys.mark("default"), "default: expected a state name, got " + ValueReader::describe(keys.value("default")));
  } else if (!names.count(animator->default_state)) {
    fail(keys.mark("default"), "default state '" + animator->default_state + "' is not one of the states");
  }

  for_each_listed_map(keys, "transitions", {"from", "to", "trigger"}, "a transition",
                      "a transition is {from: state, to: state, trigger: name}", fail,
                      [&](const YamlNode& node, const KeyMap& tk) {
    AnimatorTransition t;
    bool ok = true;
    // Checks one end of a transition and clears ok on failure. "any" passes without a lookup only
    // where any_allowed is true: 'from: any' is accepted, while 'to: any' is looked up in names
    // and refused.
    auto state_name = [&](const char* key, std::string& out, bool any_allowed) {
      if (!tk.has(key)) {
        fail(node.mark(), std::string("a transition needs '") + key + "'");
        ok = false;
      } else if (!v.text(tk.value(key), out, error)) {
        fail(tk.mark(key), std::string(key) + ": expected a state name, got " + ValueReader::describe(tk.value(key)));
        ok = false;
      } else if (!(any_allowed && out == "any") && !names.count(out)) {
        fail(tk.mark(key), std::string("transition ") + key + " unknown state '" + out + "'");
        ok = false;
      }
    };
    state_name("from", t.from, true);
    state_name("to", t.to, false);
    // A missing trigger is allowed and leaves t.trigger empty, but a trigger that is written must
    // not be empty.
    if (tk.has("trigger") && (!v.text(tk.value("trigger"), t.trigger, error) || t.trigger.empty())) {
      fail(tk.mark("trigger"), "trigger: expected a trigger name, got " + ValueReader::describe(tk.value("trigger")));
      ok = false;
    }
    // Asked only while ok holds; otherwise a trigger already refused above, and so still empty,
    // could raise a second error for the same transition.
    if (ok && t.from == "any" && t.trigger.empty()) {
      fail(node.mark(), "a transition from any state needs a trigger");
      ok = false;
    }
    if (ok) animator->transitions.push_back(std::move(t));
                      });
  // Problems do not stop the work above, so this is where a partly built animator is dropped.
  if (bad) return nullptr;
  return animator;
}

}  // namespace engine
