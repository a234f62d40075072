#pragma once
// Writes registered fields from YAML, driven by each field's TypeDesc:
//   bool, int, float, string, Vec2, Color, enum    read at once (yaml_values.h); a number outside the
//                                                   field's range, when it has one, is refused
//   object reference     a path string, or null / ~ for none; resolved in the second pass
//   component reference  a path to an object with a component of the field's type; second pass
//   asset                a content path, loaded through the AssetStore with the field's asset kind
//   call                 {target: path, call: "Type.Op" or "Op", arg: 1 | 1.5 | "text"}; second pass
//   record               a map of the record's registered fields (fields not written keep theirs)
//   list                 a sequence; it replaces the whole list, new records take their defaults
#include <string>

#include "engine/data/asset_store.h"
#include "engine/data/type_registry.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/reference_resolver.h"
#include "engine/data/yaml/yaml_node.h"
#include "engine/data/yaml/yaml_values.h"

namespace engine {

class FieldWriter {
 public:
  // The component being written and where its YAML comes from.
  struct Place {
    const std::string& file;
    SceneObject& holder;
    Component& component;
    const std::string& label;  // "[Quiz]", "[Text#2]"
    const ValueReader& values;
  };

  FieldWriter(AssetStore& store, LoadErrors& errors, ReferenceResolver& refs)
      : store_(store), errors_(errors), refs_(refs) {}

  // Writes the fields of a component from a map {field: value}; null writes nothing.
  void write_component(const Place& place, const TypeInfo& info, const YamlNode& fields, const YamlMark& mark);

 private:
  void write_map(const Place& place, const TypeInfo& info, void* self, const YamlNode& map, const YamlMark& mark,
                 const std::string& prefix, int depth);
  // range: the field's, when its table bounds it (it applies to each element of a list too).
  void write_value(const Place& place, const TypeDesc& type, const FieldRange* range, void* address,
                   const YamlNode& node, const YamlMark& mark, const std::string& rel, int depth);
  void write_call(const Place& place, PersistentCall& call, const YamlNode& node, const YamlMark& mark,
                  const std::string& rel);
  void report(const Place& place, const YamlMark& mark, const std::string& rel, const std::string& message);
  ReferenceResolver::Site site(const Place& place, const YamlMark& mark, const std::string& rel) const;

  AssetStore& store_;
  LoadErrors& errors_;
  ReferenceResolver& refs_;
  // Aliases can repeat a large value many times over; past this many values the input is refused.
  long budget_ = 250'000;
  // Nesting that deep only comes from a value that contains itself: said once.
  bool too_deep_reported_ = false;
};

}  // namespace engine
