/*
 * Builds scenes and prefab instances from YAML content files. load_scene reads the file, checks
 * the root's keys, then has a SceneBuilder create the objects and afterwards resolve their
 * references; instantiate_prefab runs the same two passes on an existing scene. Both gather
 * problems in a local LoadErrors and hand them to the caller when the call fails.
 */
#include "engine/data/yaml/scene_loader.h"

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/data/yaml/key_map.h"
#include "engine/data/yaml/load_errors.h"
#include "engine/data/yaml/scene_builder.h"
#include "engine/data/yaml/yaml_file.h"

namespace engine {

std::unique_ptr<Scene> SceneLoader::load_scene(Engine& engine, const std::string& file,
                                               std::vector<std::string>& errors) {
  LoadErrors problems;
  YamlNode root;
  std::filesystem::path path;
  std::string reason;
  const YamlFile::Result read = YamlFile::read(store_, file, root, path, reason, problems);
  if (read == YamlFile::Result::Missing) problems.add(file, "scene file not found");
  if (read == YamlFile::Result::Unreachable) problems.add(file, reason);
  // A Malformed file has already put its own line in problems, so nothing is added for it here.
  if (read != YamlFile::Result::Ok) {
    problems.append_to(errors);
    return nullptr;
  }
  if (!root.is_map()) {
    problems.add(file, root.mark(),
                 "a scene file is a map with 'scene' and 'objects', got " + ValueReader::describe(root));
    problems.append_to(errors);
    return nullptr;
  }
  const KeyMap keys(root, {"scene", "objects"}, "a scene file");
  // Key problems do not stop the load, so the objects' problems are reported in the same run.
  for (const auto& p : keys.problems()) problems.add(file, p.mark, p.message);
  // The default name: "scenes/level1.yaml" gives "level1".
  std::string name = std::filesystem::path(file).stem().string();
  if (keys.has("scene")) {
    std::string error;
    if (!ValueReader().text(keys.value("scene"), name, error))
      problems.add(file, keys.mark("scene"), "scene: " + error);
  }
  auto scene = std::make_unique<Scene>(engine, name);
  {
    // The block ends the builder's life before the scene is handed over.
    SceneBuilder builder(store_, *scene, problems);
    builder.build_objects(keys.value("objects"), keys.mark("objects"), file);
    builder.resolve();
  }
  if (!problems.empty()) {
    problems.append_to(errors);
    return nullptr;
  }
  return scene;
}

SceneObject* SceneLoader::instantiate_prefab(Scene& scene, SceneObject* parent, const std::string& file,
                                             std::vector<std::string>& errors) {
  LoadErrors problems;
  SceneBuilder builder(store_, scene, problems);
  SceneObject* root = builder.build_prefab_held(file, parent);
  builder.resolve();
  if (!problems.empty() || !root) {
    // The scene was there before the call, so a half-good tree has to be taken out again.
    if (root) root->destroy();
    problems.append_to(errors);
    return nullptr;
  }
  // Only a tree without problems gets this far; a failed one is destroyed while still held.
  builder.release();
  return root;
}

SceneManager::Loader SceneLoader::as_scene_manager_loader() {
  return [this](Engine& engine, const std::string& entry, std::vector<std::string>& errors) {
    return load_scene(engine, entry, errors);
  };
}

}  // namespace engine
