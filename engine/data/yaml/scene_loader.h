#pragma once
// Scenes and prefabs from YAML files under the content folder.
//
// A scene file:
//
//   scene: Level1                 # the scene's name (default: the file's stem)
//   objects: [ ...objects... ]    # the top-level objects, in order
//
// An object:
//
//   - name: LevelMainCanvas       # required; no '/', not "." or ".."
//     tag: MainCanvas             # optional
//     active: true                # optional, default true
//     position: [0, 0]            # local; optional, default [0, 0]
//     z: 0                        # optional
//     scale: [1, 1]               # optional
//     rotation: 0                 # degrees, optional
//     rect: {size: [1920, 1080], pivot: [0.5, 0.5]}   # optional; makes the object a UI rect
//     components:                 # a list; each item is a one-key map  Type: {field: value...}
//       - Image: {_sprite: pictures/panel.svg, _color: [1, 1, 1, 1]}
//       - Button: {_onClick: [{target: /LevelMainCanvas, call: LevelCanvasController.Pause}]}
//     children: [ ...objects... ]
//
// Components start from TypeInfo::instantiate() (the registered defaults); fields not written keep
// them. How each kind of field is written is in field_writer.h and yaml_values.h. Error lines name a
// component as [Type], the second one of a type on the same object as [Type#2].
//
// A prefab file holds one object tree:  object: {...one object...}. An instance of it:
//
//   - prefab: prefabs/level_shell.yaml
//     name: Shell                 # optional: renames the prefab's root
//     tag, active, position, z, scale, rotation, rect    # optional: override the root's
//     components:                 # optional: a map writes fields of the root's components
//       Text: {_text: "Пауза"}    #   (the first Text; "Text#2" is the second);
//                                 #   a list instead adds components, as for an object
//     set:                        # overrides inside the prefab, by path from its root ("." = root)
//       PausePanel/Title:         #   each takes the keys of an override: name, tag, active,
//         active: false           #   position, z, scale, rotation, rect, components (a map
//         components: {Text: {_text: "Пауза"}}   #   changes fields, a list adds) and children
//     children: [ ...objects... ] # extra children appended to the prefab's root
//
// Order: the prefab's tree is built (with its own nested instances), then the root's overrides,
// then `set:`, then the extra children. Prefabs may instantiate prefabs; a cycle is an error.
//
// A grid generates repeated cells as siblings, never hand-copied:
//
//   - grid:
//       rows: 3                   # required, positive
//       columns: 4                # required, positive; at most 10000 cells in all
//       spacing: [120, 120]       # between cell centres; columns go right, rows go down
//       origin: [0, 0]            # the centre of the whole grid in the parent's space
//       name: "Cell{row}_{col}"   # optional: names each cell (over the template's own name)
//       template: {...}           # one object, or a prefab instance
//       cells:                    # optional overrides per cell, row-major (may be shorter); each
//         - {components: {Text: {_text: "А"}}}   # takes the keys of an override, and `set:`
//
// Placeholders {row} {col} (from 0), {index} (row-major from 0) and {number} (index + 1) are
// replaced in every string of the grid's name, template and cells (not inside prefab files they
// name). The template's own position is an offset from its cell's centre.
//
// References are paths: "/A/B" from the scene root, "A/B" from the object holding the component
// ("." itself, ".." its parent), null or ~ for none. They are resolved after the whole tree is
// built, among all objects, active or not. Asset paths are content paths, confined to the content
// folder like the scene and prefab files themselves.
//
// A colour may name a colour of the content's palette, the file palette.yaml at the top of the
// content folder (palette.h), instead of writing it:
//
//   palette.yaml:     ink: "#2B3A55"
//   a scene:          - Text: {_text: "Пауза", _color: ink}
//
// A name the palette does not have is an error, and so is every problem of the palette file, in
// every load (a folder without the file has no names).
//
// Errors: every problem is collected, one line each (load_errors.h):
//   scenes/level1.yaml:12:9: /LevelMainCanvas/PausePanel [Image]._sprite: missing picture 'pictures/x.svg'
// Lines come in the order found: the building pass first, then the references. A problem inside a
// prefab names the prefab file and the object's path in the scene being built. With any error
// nothing is created.
//
// Numbers no picture can mean are refused too (field_range.h): a position or rect size beyond
// 1000000 units either way, a scale or pivot beyond 10000, and any field's value outside the range
// its table gives it.
//
// Runaway input is refused rather than followed: objects nested deeper than 100 levels (prefab
// levels count), more than 20000 objects in one load, grids of more than 10000 cells, values nested
// deeper than 32 levels or more than 250000 of them (aliases can repeat a node without end).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "engine/data/asset_store.h"

namespace engine {

class Engine;
class Scene;
class SceneObject;

class SceneLoader {
 public:
  explicit SceneLoader(AssetStore& store) : store_(store) {}

  // A new scene, not yet live (the SceneManager makes it live), or nullptr with every problem
  // appended to errors. file is a content path ("scenes/level1.yaml").
  std::unique_ptr<Scene> load_scene(Engine& engine, const std::string& file, std::vector<std::string>& errors);

  // Builds a prefab file's tree under parent (nullptr: the top level) of a scene, live or not, and
  // returns its root; nullptr with every problem appended to errors, leaving the scene as it was. In
  // a live scene the new objects' callbacks run only once the whole tree is built and resolved.
  SceneObject* instantiate_prefab(Scene& scene, SceneObject* parent, const std::string& file,
                                  std::vector<std::string>& errors);

  // Loads build-list entries (content paths of scene files) for the SceneManager. The loader must
  // outlive it.
  SceneManager::Loader as_scene_manager_loader();

 private:
  AssetStore& store_;
};

}  // namespace engine
