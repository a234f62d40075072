#pragma once
// Builds object trees from scene and prefab YAML into a scene (the format is in scene_loader.h). One
// builder serves one load: it reads the content's palette, caches the prefab files it reads, keeps
// the references for the second pass, and collects every problem instead of stopping at the first.
#include <map>
#include <string>
#include <vector>

#include "engine/data/asset_store.h"
#include "engine/data/yaml/field_writer.h"
#include "engine/data/yaml/key_map.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/palette.h"
#include "engine/data/yaml/reference_resolver.h"
#include "engine/data/yaml/yaml_node.h"
#include "engine/data/yaml/yaml_values.h"

namespace engine {

class Scene;
class SceneObject;
struct TypeInfo;

class SceneBuilder {
 public:
  SceneBuilder(AssetStore& store, Scene& scene, LoadErrors& errors);

  // The `objects:` list of a scene file, built at the top level.
  void build_objects(const YamlNode& objects, const YamlMark& mark, const std::string& file);
  // The tree of a prefab file under parent (nullptr: the top level). The new root stays inactive
  // until release(), so that a live scene sees no callbacks from a half-built tree.
  SceneObject* build_prefab_held(const std::string& file, SceneObject* parent);
  // The second pass: references and calls.
  void resolve();
  // Gives the held root its own active flag back.
  void release();

 private:
  // Where the YAML being read comes from: the file errors name, and the reader (with a grid cell's
  // placeholders inside a grid template).
  struct Source {
    const std::string& file;
    const ValueReader& values;
  };
  // A reference to a prefab file, for messages about it.
  struct Named {
    const std::string& file;
    YamlMark mark;
    std::string object;
  };
  struct Prefab {
    bool ok = false;
    std::string label;  // the content path it was first named by
    YamlNode object;
    YamlMark mark;
  };

  // A problem on an object, named by its path (or by the object, whose path is only worked out when
  // there is something to report; nullptr: the top level).
  void report(const Source& src, const YamlMark& mark, const std::string& object, const std::string& message);
  void report(const Source& src, const YamlMark& mark, const SceneObject* object, const std::string& message);
  void report_problems(const Source& src, const KeyMap& keys, const std::string& object);
  void report_problems(const Source& src, const KeyMap& keys, const SceneObject* object);

  void build_items(const YamlNode& list, const YamlMark& mark, SceneObject* parent, const Source& src, int depth);
  SceneObject* build_object(const YamlNode& node, const YamlMark& mark, SceneObject* parent, const Source& src,
                            int depth, const std::string* name_override);
  SceneObject* build_instance(const KeyMap& keys, SceneObject* parent, const Source& src, int depth,
                              const std::string* name_override);
  SceneObject* instantiate(const std::string& path, const Named& named, SceneObject* parent, int depth,
                           const std::string* name_override);
  const Prefab* prefab(const std::string& path, const std::string& key, const std::filesystem::path& file,
                       const Named& named);
  void build_grid(const YamlNode& grid, const YamlMark& mark, SceneObject* parent, const Source& src, int depth);

  SceneObject* create(const std::string& name, SceneObject* parent, const YamlMark& mark, const Source& src);
  bool read_name(const KeyMap& keys, const Source& src, const SceneObject* where, std::string& name);
  void set_active(SceneObject& object, bool active);

  // tag, active, position, z, scale, rotation, rect
  void apply_common(const KeyMap& keys, SceneObject& object, const Source& src);
  // A list adds components; a map (where allowed) writes fields of existing ones.
  void apply_components(const KeyMap& keys, SceneObject& object, const Source& src, bool overrides_allowed);
  void add_components(const YamlNode& list, SceneObject& object, const Source& src);
  void override_components(const YamlNode& map, SceneObject& object, const Source& src);
  void write_fields(const TypeInfo& info, Component& component, const std::string& label, const YamlNode& fields,
                    const YamlMark& mark, SceneObject& object, const Source& src);
  // An entry of `set:` or `cells:`: name, the common keys, components and extra children.
  void apply_override(const KeyMap& keys, SceneObject& object, const Source& src, int depth);
  void apply_set(const YamlNode& set, const YamlMark& mark, SceneObject& root, const Source& src, int depth,
                 const char* inside);

  AssetStore& store_;
  Scene& scene_;
  LoadErrors& errors_;
  ReferenceResolver refs_;
  FieldWriter writer_;
  Palette palette_;
  ValueReader plain_;
  std::map<std::string, Prefab> prefabs_;
  std::vector<std::string> prefab_stack_;  // canonical files being instantiated, outermost first
  std::vector<std::string> prefab_labels_;
  int objects_ = 0;
  bool too_many_reported_ = false;
  SceneObject* held_ = nullptr;
  bool held_active_ = true;
  bool hold_next_ = false;
};

}  // namespace engine
