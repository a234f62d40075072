#pragma once
// What the dialogue pieces share about their surroundings: which relay serves the scene (the
// cut-scene canvas in the opening story, the level canvas everywhere else) and whether the player
// has just tapped a given object's box.
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Scene;
class SceneObject;
}  // namespace engine

namespace vetrik {

class ContractReport;
class CutSceneController;
class LevelCanvasController;

// The canvases that relay the dialogue: the cut-scene canvas in the opening story, else the level one.
inline constexpr const char* kCutSceneCanvas = "CutSceneCanvas";
inline constexpr const char* kLevelMainCanvas = "LevelMainCanvas";

bool is_cut_scene(const engine::Scene& scene);

// Fills the relay that fits the scene and leaves the other none (inactive canvases are found too).
void find_dialogue_relay(const engine::Scene& scene, LevelCanvasController*& level, CutSceneController*& cut);

// The primary pointer went down this frame, the input is not blocked, and the top-most collider under
// it is the box collider on the component's own object.
bool tapped_own_box(const engine::Component& self);

// Reports a missing relay for the scene's dialogue pieces. A scene without a build number (one
// checked on its own) is judged by the canvas it holds.
void check_dialogue_relay(engine::Scene& scene, const engine::SceneObject& asker, std::string_view type,
                          ContractReport& report);

// The tap handlers of the dialogue box: each object carrying one needs its own box collider and a
// relay in the scene.
void check_tap_handlers(engine::Scene& scene, const std::vector<engine::SceneObject*>& handlers, std::string_view type,
                        ContractReport& report);

}  // namespace vetrik
