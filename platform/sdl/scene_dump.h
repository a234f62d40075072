#pragma once
// The scene tree as YAML, for tests and bug reports (`vetrik --dump FILE`). Every object, inactive
// ones included, in hierarchy pre-order, flat, each with its path, active flags, world position and
// (for UI objects) world rect, and each component with its registered fields and their values, read
// through the type registry's field tables:
//
//   scene: Menu
//   build_index: 0
//   frame: 120
//   objects:
//     - path: /Canvas/PlayButton
//       active: true                # its own flag
//       active_in_hierarchy: true
//       position: [0, -200]         # world
//       rect: [-150, -250, 300, 100]  # world bounds: x, y, width, height
//       components:
//         - type: Button
//           enabled: true
//           fields:
//             _interactable: true
//             _onClick:
//               - {target: "/Canvas", call: "Menu.Play"}
//
// Strings are always quoted; numbers are written in their shortest exact form. References name their
// object's path ("/A/B", a component's as "/A/B [Type]"), assets their content path; a reference to
// an object that is no longer in the scene reads "<gone>".
#include <string>

namespace engine {

class Scene;

std::string dump_scene(const Scene& scene);

}  // namespace engine
