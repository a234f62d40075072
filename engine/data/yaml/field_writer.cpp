/*
 * Turns a component's YAML map into writes through raw field addresses, using the registered type
 * tables to choose how each node is read. write_map matches keys to fields and hands each value to
 * write_value, which goes back to write_map for records and calls itself for list elements, so
 * nested data takes the same path as top-level fields. Object, component and call targets are only
 * queued in the ReferenceResolver, which fills them in later. The queue holds addresses inside the
 * component, so the component must stay in place until resolve runs. Problems go to LoadErrors and
 * writing continues with the next field.
 */
#include "engine/data/yaml/field_writer.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/data/yaml/key_map.h"

namespace engine {

namespace {

// Records may hold lists of themselves; real content never nests this deep.
constexpr int kMaxValueDepth = 32;

// A number read for a field: false, saying why, when the field's range leaves it out.
bool within(const FieldRange* range, double v, std::string& error) {
  // No range means any number passes.
  if (!range || range->contains(v)) return true;
  error = range->refusal(v);
  return false;
}

std::string field_list(const TypeInfo& info) {
  std::string out;
  for (const auto& f : info.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "no fields" : out;
}

}  // namespace

// An empty rel means the component as a whole; otherwise the field reads like
// "[Quiz].items[2].title".
void FieldWriter::report(const Place& place, const YamlMark& mark, const std::string& rel,
                         const std::string& message) {
  errors_.add(place.file, mark, place.holder.path(), rel.empty() ? place.label : place.label + "." + rel, message);
}

ReferenceResolver::Site FieldWriter::site(const Place& place, const YamlMark& mark, const std::string& rel) const {
  return {place.file, mark, &place.holder, &place.component, place.label, rel};
}

void FieldWriter::write_component(const Place& place, const TypeInfo& info, const YamlNode& fields,
                                  const YamlMark& mark) {
  // The null test sits here and not in write_map, so a component may be written with no fields,
  // while a nested record written as null is told that a map was expected.
  if (ValueReader::is_null(fields)) return;
  write_map(place, info, info.self(&place.component), fields, mark, "", 0);
}

// Fields absent from the map are not touched. prefix is the path of this map within the component,
// empty at the top, and a bad key costs only its own entry.
void FieldWriter::write_map(const Place& place, const TypeInfo& info, void* self, const YamlNode& map,
                            const YamlMark& mark, const std::string& prefix, int depth) {
  if (!map.is_map()) {
    report(place, mark, prefix, "expected a map of " + info.name + " fields, got " + ValueReader::describe(map));
    return;
  }
  std::vector<const FieldInfo*> seen;
  for (auto it = map.begin(); it != map.end(); ++it) {
    const YamlNode& key = it->first;
    if (!key.is_scalar()) {
      report(place, key.mark(), prefix, "field names are plain names, got " + ValueReader::describe(key));
      continue;
    }
    const std::string rel = prefix.empty() ? key.scalar() : prefix + "." + key.scalar();
    const FieldInfo* f = info.field(key.scalar());
    if (!f) {
      report(place, key.mark(), rel, "unknown field (" + info.name + " has " + field_list(info) + ")");
      continue;
    }
    // The first entry wins, even when its value was then refused, because the field is marked as
    // seen before it is written.
    if (std::find(seen.begin(), seen.end(), f) != seen.end()) {
      report(place, key.mark(), rel, "field written twice");
      continue;
    }
    seen.push_back(f);
    // The mark falls back to the key when the value is written as nothing, so the error still has
    // a position.
    write_value(place, *f->type, f->range ? &*f->range : nullptr, f->address(self), it->second,
                ValueReader::mark_of(it->second, key), rel, depth);
  }
}

// In the switch, break leads to the shared report at the end when ok is false, while return means
// the value is finished or its problem is already reported. Scalars are read into a local first,
// so a refused value leaves the field as it was.
void FieldWriter::write_value(const Place& place, const TypeDesc& type, const FieldRange* range, void* address,
                              const YamlNode& node, const YamlMark& mark, const std::string& rel, int depth) {
  // The budget is shared by everything this writer writes. The value that brings it to 0 is
  // reported and not written; later ones are dropped silently, which also ends the walk through
  // repeated aliases quickly.
  if (budget_ <= 0) return;
  if (--budget_ == 0) {
    report(place, mark, rel, "too many values (aliases repeated too often?)");
    return;
  }
  // Each record or list adds one level, so depth 32 is still written and 33 is refused. This stops
  // the recursion when a value contains itself.
  if (depth > kMaxValueDepth) {
    if (!too_deep_reported_)
      report(place, mark, rel, "values nested deeper than " + std::to_string(kMaxValueDepth) + " levels");
    too_deep_reported_ = true;
    return;
  }
  const ValueReader& v = place.values;
  std::string error;
  bool ok = true;
  switch (type.kind) {
    case FieldKind::Bool: {
      bool b = false;
      if ((ok = v.boolean(node, b, error))) *static_cast<bool*>(address) = b;
      break;
    }
    case FieldKind::Int: {
      int i = 0;
      if ((ok = v.integer(node, i, error) && within(range, i, error))) *static_cast<int*>(address) = i;
      break;
    }
    case FieldKind::Float: {
      float f = 0;
      if ((ok = v.number(node, f, error) && within(range, f, error))) *static_cast<float*>(address) = f;
      break;
    }
    case FieldKind::String: {
      std::string s;
      if ((ok = v.text(node, s, error))) *static_cast<std::string*>(address) = std::move(s);
      break;
    }
    case FieldKind::Vec2: {
      Vec2 p;
      // Both axes are checked against the same range, and one bad axis refuses the whole vector.
      if ((ok = v.vec2(node, p, error) && within(range, p.x, error) && within(range, p.y, error)))
        *static_cast<Vec2*>(address) = p;
      break;
    }
    case FieldKind::Color: {
      Color c;
      if ((ok = v.color(node, c, error))) *static_cast<Color*>(address) = c;
      break;
    }
    case FieldKind::Enum: {
      int e = 0;
      if ((ok = v.enumeration(node, type.enum_names, e, error))) type.set_enum(address, e);
      break;
    }
    case FieldKind::ObjectRef:
    case FieldKind::ComponentRef: {
      // The same field may have been written before, with its path still queued. Dropping that
      // entry comes first, even for null, or the old path would overwrite this value when
      // references are resolved.
      refs_.forget(&place.component, rel);
      const bool object = type.kind == FieldKind::ObjectRef;
      if (ValueReader::is_null(node)) {
        if (object)
          *static_cast<SceneObject**>(address) = nullptr;
        else
          type.set_component(address, nullptr);
        return;
      }
      std::string path;
      if (!(ok = v.text(node, path, error))) {
        error = "expected an object path or null, got " + ValueReader::describe(node);
        break;
      }
      if (path.empty()) {
        report(place, mark, rel, "empty object path (write null for none)");
        return;
      }
      // The slot keeps its present value until resolve finds the target.
      if (object)
        refs_.add_object(site(place, mark, rel), std::move(path), static_cast<SceneObject**>(address));
      else
        refs_.add_component(site(place, mark, rel), std::move(path), &type, address);
      return;
    }
    case FieldKind::Asset: {
      if (ValueReader::is_null(node)) {
        type.set_asset(address, nullptr);
        return;
      }
      std::string path;
      if (!(ok = v.text(node, path, error))) {
        error = "expected a content path or null, got " + ValueReader::describe(node);
        break;
      }
      std::string load_error;
      auto asset = store_.load(type.asset_kind, path, load_error);
      if (!asset) {
        // load_error may hold several lines, so it goes to add_asset_error, which splits them, and
        // not through report.
        errors_.add_asset_error(place.file, mark, place.holder.path(), place.label + "." + rel, load_error);
        return;
      }
      // The asset loaded, but set_asset refuses one that does not fit the field's type.
      if (!type.set_asset(address, asset)) {
        ok = false;
        error = "'" + path + "' is not a " + type.asset_kind;
      }
      break;
    }
    case FieldKind::Call:
      write_call(place, *static_cast<PersistentCall*>(address), node, mark, rel);
      return;
    case FieldKind::Record: {
      const TypeInfo* info = TypeRegistry::global().find(type.type);
      if (!info) {
        report(place, mark, rel, "the record type of this field is not registered");
        return;
      }
      // A record lives inside its owner, so its address becomes self for the nested map, and rel
      // becomes the prefix of its field names.
      write_map(place, *info, address, node, mark, rel, depth + 1);
      return;
    }
    case FieldKind::List: {
      if (!node.is_sequence()) {
        ok = false;
        error = "expected a list, got " + ValueReader::describe(node);
        break;
      }
      // Queued references into the old elements hold addresses that the resize below makes stale,
      // so they must be dropped before it.
      refs_.forget(&place.component, rel);
      const TypeDesc& element = *type.element;
      const TypeInfo* record = element.kind == FieldKind::Record ? TypeRegistry::global().find(element.type) : nullptr;
      // Shrinking to 0 first discards the old elements, so none of their values show through in
      // the new ones. The full size is set before any element is written, because elements may
      // queue their own addresses and the list must not grow afterwards.
      type.resize(address, 0);
      type.resize(address, node.size());
      std::size_t i = 0;
      for (auto it = node.begin(); it != node.end(); ++it, ++i) {
        // A record element gets its registered defaults before its map is written, so fields
        // missing from the map end up with the defaults.
        void* item = type.at(address, i);
        if (record)
          for (const auto& f : record->fields)
            if (f.apply_default) f.apply_default(item);
        write_value(place, element, range, item, *it, it->mark(), rel + "[" + std::to_string(i) + "]", depth + 1);
      }
      return;
    }
  }
  if (!ok) report(place, mark, rel, error);
}

// All the parts are checked before anything is stored, so one pass reports every problem and a
// faulty call leaves the existing one unchanged, apart from its queued target, which is dropped at
// the start.
void FieldWriter::write_call(const Place& place, PersistentCall& call, const YamlNode& node, const YamlMark& mark,
                             const std::string& rel) {
  refs_.forget(&place.component, rel);
  if (!node.is_map()) {
    report(place, mark, rel,
           "expected a call {target: path, call: Type.Operation, arg: value}, got " + ValueReader::describe(node));
    return;
  }
  const KeyMap keys(node, {"target", "call", "arg"}, "a call");
  bool ok = keys.problems().empty();
  for (const auto& p : keys.problems()) report(place, p.mark, rel, p.message);
  std::string error, target_path, op_name;
  CallArg value;
  if (!keys.has("target")) {
    report(place, mark, rel, "a call needs a target");
    ok = false;
  } else if (!place.values.text(keys.value("target"), target_path, error) || target_path.empty()) {
    report(place, keys.mark("target"), rel,
           "a call's target is an object path, got " + ValueReader::describe(keys.value("target")));
    ok = false;
  }
  if (!keys.has("call")) {
    report(place, mark, rel, "a call needs 'call: Type.Operation' or 'call: Operation'");
    // A trailing dot, as in "Quiz.", names a type without an operation.
    ok = false;
  } else if (!place.values.text(keys.value("call"), op_name, error) || op_name.empty() || op_name.back() == '.') {
    report(place, keys.mark("call"), rel,
           "expected an operation name, got " + ValueReader::describe(keys.value("call")));
    ok = false;
  }
  if (keys.has("arg") && !place.values.call_arg(keys.value("arg"), value, error)) {
    report(place, keys.mark("arg"), rel, error);
    ok = false;
  }
  if (!ok) return;
  // The target stays null unless resolve finds the object and accepts the operation. The name and
  // argument must be stored now, since resolve reads them from the call itself. Two marks are
  // passed so that a missing object and a refused operation each point at their own value.
  call.target = nullptr;
  call.call = std::move(op_name);
  call.arg = std::move(value);
  refs_.add_call(site(place, keys.mark("target"), rel), std::move(target_path), keys.mark("call"), &call);
}

}  // namespace engine
