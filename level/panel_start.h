#pragma once
// A level opened at one of its panels, as if the panels before it had been played and the games
// before it won: tests, benchmarks, replays and the program's --panel reach a game without playing
// through the dialogues and games before it, so that a change to those leaves them alone.
//
// The panels are found generically: a panel is an object with a component whose registered fields
// include an object reference named "_nextPanel" (the dialogues) or "_nextPanelGO" (the mini-games).
// The chain starts at the panels active when the scene is loaded and follows those references to
// the last panel, which names none (the end-of-level panel).
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace vetrik {

// The level's panels in the order it plays them, from those active now; empty when none is.
std::vector<engine::SceneObject*> level_panels(const engine::Scene& scene);

// Puts away the panels active at the scene's start and activates the one named (its object name,
// "LabirintGame", or its path, "/LevelMainCanvas/EndGamePanel"), so that the first frame starts
// there. Called once the scene is loaded and before its first frame. False, saying why, on a scene
// that is not a level, one that has run a frame already, or one with no panel of that name (the
// message lists the panels it has).
bool open_level_at_panel(engine::Scene& scene, std::string_view panel, std::string& error);

}  // namespace vetrik
