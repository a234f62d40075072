#pragma once
// The second pass of loading: object references, component references and call targets are paths
// that may name objects built later, so they are written down while building and resolved when the
// whole tree stands.
//
// Paths: "/A/B" from the scene root; "A/B" from the object that holds the field ("." is that object,
// ".." its parent). Objects are found active or not. A component reference takes the first component
// of the field's type on the object found; a call's target must answer the call (can_call).
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/persistent_call.h"
#include "engine/data/type_registry.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/yaml_node.h"

namespace engine {

class Scene;
class SceneObject;

class ReferenceResolver {
 public:
  // Where a reference was written, and the field it fills.
  struct Site {
    std::string file;
    YamlMark mark;
    SceneObject* holder = nullptr;
    Component* component = nullptr;
    std::string label;     // "[Quiz]"
    std::string rel_path;  // "_answers[2]._target", relative to the component
  };

  void add_object(Site site, std::string path, SceneObject** slot);
  void add_component(Site site, std::string path, const TypeDesc* type, void* slot);
  // The call's operation and argument are already in the slot; its target is resolved here. The
  // site's mark is the target's; call_mark is where the operation is named.
  void add_call(Site site, std::string target, const YamlMark& call_mark, PersistentCall* slot);

  // A field written again drops what was pending at it or inside it (a list written anew, a
  // prefab's reference overridden by the scene).
  void forget(Component* component, std::string_view rel_path);

  // Fills every pending slot, reporting what cannot be resolved.
  void resolve(Scene& scene, LoadErrors& errors);

  // The object a path names from holder, or nullptr (the hidden scene root is never named).
  static SceneObject* find(Scene& scene, SceneObject& holder, std::string_view path);

 private:
  enum class Kind { Object, ComponentRef, Call };
  struct Pending {
    Kind kind;
    Site site;
    std::string path;
    void* slot = nullptr;
    const TypeDesc* type = nullptr;
    YamlMark call_mark;
    bool dropped = false;
  };

  void add(Pending p);

  std::vector<Pending> pending_;
  std::unordered_map<Component*, std::vector<std::size_t>> by_component_;
};

}  // namespace engine
