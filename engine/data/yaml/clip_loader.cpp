/*
 * Turns a clip YAML file into an AnimationClip, or into a list of errors. Curves are read first,
 * then events, and both push forward one shared latest time, which becomes the clip's length
 * unless the file gives one. Sprite keys load their pictures through the store; other keys become
 * numbers. Most problems are recorded and passed over so that later ones are reported too, and the
 * clip is returned only if there were none.
 */
#include "engine/data/yaml/clip_loader.h"

#include <algorithm>
#include <optional>

#include "engine/core/number_format.h"
#include "engine/data/field_range.h"
#include "engine/data/yaml/key_map.h"
#include "engine/data/yaml/listed_maps.h"
#include "engine/data/yaml/yaml_file.h"
#include "engine/data/yaml/yaml_values.h"

namespace engine {

namespace {

// Positions and scales a clip moves an object through, within what a picture can mean.
std::optional<FieldRange> range_of(CurveProperty property) {
  switch (property) {
    case CurveProperty::PositionX:
    case CurveProperty::PositionY: return FieldRange::units();
    case CurveProperty::ScaleX:
    case CurveProperty::ScaleY: return FieldRange::scale();
    // No range means the key values of these properties are not limited by the check in build.
    default: return std::nullopt;
  }
}

}  // namespace

// Only parses and passes the root on; build works on the node alone and uses label for error lines
// and the default name.
std::shared_ptr<AnimationClip> ClipLoader::load_file(const std::filesystem::path& file, const std::string& label,
                                                     LoadErrors& errors) {
  YamlNode root;
  if (!YamlFile::parse_reported(file, label, root, errors)) return nullptr;
  return build(root, label, errors);
}

std::shared_ptr<AnimationClip> ClipLoader::build(const YamlNode& root, const std::string& label, LoadErrors& errors) {
  const ValueReader v;
  std::string error;
  bool bad = false;
  // Records a problem and marks the load as failed, but does not leave the caller; each use
  // decides whether to return, continue or go on checking.
  auto fail = [&](const YamlMark& mark, const std::string& message) {
    bad = true;
    errors.add(label, mark, message);
  };
  if (!root.is_map()) {
    fail(root.mark(),
         "a clip file is a map with clip, length, wrap, curves and events, got " + ValueReader::describe(root));
    return nullptr;
  }
  const KeyMap keys(root, {"clip", "length", "wrap", "curves", "events"}, "a clip file");
  for (const auto& p : keys.problems()) fail(p.mark, p.message);

  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::filesystem::path(label).stem().string();
  if (keys.has("clip") && !v.text(keys.value("clip"), clip->name, error)) fail(keys.mark("clip"), "clip: " + error);
  if (keys.has("wrap")) {
    // The reader fills in an int, which is cast to the enum, so the numbers enum_names stands for
    // must match the enumerators' values. The same holds for property and interpolation below.
    int wrap = 0;
    if (v.enumeration(keys.value("wrap"), enum_names(WrapMode{}), wrap, error))
      clip->wrap = static_cast<WrapMode>(wrap);
    else
      fail(keys.mark("wrap"), "wrap: " + error);
  }
  // Latest time seen in any curve or event; both callbacks below raise it, and it is the clip's
  // default length.
  float last_time = 0;

  for_each_listed_map(keys, "curves", {"path", "property", "interpolation", "keys"}, "a curve",
                      "a curve is a map with path, property, interpolation and keys", fail,
                      [&](const YamlNode& node, const KeyMap& ck) {
    AnimationCurve curve;
    if (ck.has("path") && !ValueReader::is_null(ck.value("path")) && !v.text(ck.value("path"), curve.path, error))
      fail(ck.mark("path"), "path: " + error);
    int property = 0;
    // The property decides how key values are read, so without a valid one the keys cannot be
    // checked. The return skips only this curve.
    if (!ck.has("property")) {
      fail(node.mark(), "a curve needs a property");
      return;
    }
    if (!v.enumeration(ck.value("property"), enum_names(CurveProperty{}), property, error)) {
      fail(ck.mark("property"), "property: " + error);
      return;
    }
    curve.property = static_cast<CurveProperty>(property);
    if (ck.has("interpolation")) {
      int interpolation = 0;
      if (v.enumeration(ck.value("interpolation"), enum_names(Interpolation{}), interpolation, error))
        curve.interpolation = static_cast<Interpolation>(interpolation);
      else
        fail(ck.mark("interpolation"), "interpolation: " + error);
    }
    const YamlNode& key_list = ck.value("keys");
    if (!ck.has("keys") || !key_list.is_sequence() || key_list.size() == 0) {
      fail(ck.has("keys") ? ck.mark("keys") : node.mark(), "a curve needs keys: [[time, value], ...]");
      return;
    }
    // Lets the first key sit at time 0, which the test against previous, itself starting at 0,
    // would otherwise refuse.
    bool first = true;
    float previous = 0;
    for (auto k = key_list.begin(); k != key_list.end(); ++k) {
      const YamlNode& key = *k;
      if (!key.is_sequence() || key.size() != 2) {
        fail(key.mark(), "a key is [time, value], got " + ValueReader::describe(key));
        continue;
      }
      float time = 0;
      if (!v.number(key[0], time, error)) {
        fail(key[0].mark(), "key time: " + error);
        continue;
      }
      if (time < 0) {
        fail(key[0].mark(), "key time " + format_default(time) + " is negative");
        continue;
      }
      // Times must strictly ascend: after 0 and 0.5, another 0.5 is refused. A refused time does
      // not move previous, so in 0, 2, 1, 1.5 both 1 and 1.5 are compared with 2.
      if (!first && time <= previous) {
        fail(key[0].mark(), "key times must ascend: " + format_default(time) + " after " + format_default(previous));
        continue;
      }
      // The time counts from here even if the value turns out bad, so a wrong value does not
      // change how later key times are judged.
      first = false;
      previous = time;
      last_time = std::max(last_time, time);
      const YamlNode value = key[1];
      // Sprite keys go to sprite_keys rather than keys, and the continue at the end of this block
      // keeps a path from being read as a number.
      if (curve.property == CurveProperty::Sprite) {
        std::string path;
        if (!v.text(value, path, error)) {
          fail(value.mark(), "a sprite key's value is a picture path, got " + ValueReader::describe(value));
          continue;
        }
        std::string load_error;
        auto asset = store_.load(Sprite::asset_kind, path, load_error);
        auto sprite = std::dynamic_pointer_cast<const Sprite>(asset);
        // A failed load has its own error text, passed on by add_asset_error, so bad is set here
        // directly. A null sprite with a non-null asset means the path names another kind of
        // asset.
        if (!asset) {
          bad = true;
          errors.add_asset_error(label, value.mark(), {}, {}, load_error);
        } else if (!sprite) {
          fail(value.mark(), "'" + path + "' is not a picture");
        } else {
          curve.sprite_keys.push_back({time, std::move(sprite)});
        }
        continue;
      }
      float number = 0;
      bool flag = false;
      // An Active key may be a boolean, stored as 1 or 0. If it does not read as one, it is tried
      // as a plain number like other properties, and only a failure there is reported.
      if (curve.property == CurveProperty::Active && v.boolean(value, flag, error))
        number = flag ? 1.0f : 0.0f;
      else if (!v.number(value, number, error)) {
        fail(value.mark(), "key value: " + error);
        continue;
      }
      // Applies to positions and scales only; range is empty for the rest, and their numbers pass
      // as read.
      if (const std::optional<FieldRange> range = range_of(curve.property); range && !range->contains(number)) {
        fail(value.mark(), "key value: " + range->refusal(number));
        continue;
      }
      curve.keys.push_back({time, number});
    }
    // A curve whose keys had errors is still added, since bad already prevents the clip from being
    // returned.
    clip->curves.push_back(std::move(curve));
                      });

  // Time of the last accepted event. Unlike curve keys, events may share a time: 1 followed by 1
  // passes, 1 followed by 0.5 is refused.
  float previous_event = 0;
  for_each_listed_map(keys, "events", {"time", "call", "arg"}, "an event",
                      "an event is {time: t, call: Operation, arg: value}", fail,
                      [&](const YamlNode& node, const KeyMap& ek) {
    AnimationEvent event;
    // Collects the outcome of the time, call and arg checks, so an event with several faults has
    // them all reported before it is dropped.
    bool ok = true;
    if (!ek.has("time")) {
      fail(node.mark(), "an event needs a time");
      ok = false;
    } else if (!v.number(ek.value("time"), event.time, error)) {
      fail(ek.mark("time"), "time: " + error);
      ok = false;
    } else if (event.time < 0) {
      fail(ek.mark("time"), "event time " + format_default(event.time) + " is negative");
      ok = false;
    } else if (event.time < previous_event) {
      fail(ek.mark("time"),
           "event times must not go back: " + format_default(event.time) + " after " + format_default(previous_event));
      ok = false;
    }
    if (!ek.has("call")) {
      fail(node.mark(), "an event needs 'call: Operation'");
      ok = false;
    } else if (!v.text(ek.value("call"), event.call, error) || event.call.empty()) {
      fail(ek.mark("call"), "call: expected an operation name, got " + ValueReader::describe(ek.value("call")));
      ok = false;
    }
    if (ek.has("arg") && !v.call_arg(ek.value("arg"), event.arg, error)) {
      fail(ek.mark("arg"), "arg: " + error);
      ok = false;
    }
    // Leaving here keeps a refused event from moving previous_event, so later events are compared
    // with the last good one.
    if (!ok) return;
    previous_event = event.time;
    last_time = std::max(last_time, event.time);
    clip->events.push_back(std::move(event));
                      });

  // With a last key at 1.5 and an event at 2, the length defaults to 2; with neither curves nor
  // events it is 0. This must follow both lists, and a valid 'length' key then replaces it.
  clip->length = last_time;
  if (keys.has("length")) {
    float length = 0;
    if (!v.number(keys.value("length"), length, error))
      fail(keys.mark("length"), "length: " + error);
    else if (length < 0)
      fail(keys.mark("length"), "length " + format_default(length) + " is negative");
    else
      clip->length = length;
  }
  if (bad) return nullptr;
  return clip;
}

}  // namespace engine
