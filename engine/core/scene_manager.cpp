/*
 * Turns load requests into scene changes. While a frame runs, load_now and set_current only record
 * what is wanted, and perform_pending carries it out later; outside a frame they act at once. Both
 * ways end in replace, which unloads and frees the old scene before the new one goes live. A
 * loader failure is reported before that point, so a failed load leaves the current scene alone.
 */
#include "engine/core/scene_manager.h"

#include <iostream>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  error_sink_ = [](const std::string& m) { std::cerr << m << '\n'; };
}

SceneManager::~SceneManager() {
  // Scene's destructor makes no on_disable or on_destroy calls itself, so the scene is unloaded
  // first.
  if (current_) current_->unload();
}

void SceneManager::report(const std::string& message) {
  last_errors_.push_back(message);
  if (error_sink_) error_sink_(message);
}

bool SceneManager::has_scene(int build_index) const {
  return build_index >= 0 && build_index < static_cast<int>(build_list_.size()) &&
         !build_list_[static_cast<std::size_t>(build_index)].empty();
}

bool SceneManager::check_listed(int build_index) {
  if (has_scene(build_index)) return true;
  if (build_index < 0 || build_index >= static_cast<int>(build_list_.size())) {
    report("scene " + std::to_string(build_index) + " is not in the build list (" +
           std::to_string(build_list_.size()) + " scenes)");
    return false;
  }
  report("scene " + std::to_string(build_index) + " has no scene file in the build list yet");
  return false;
}

bool SceneManager::request_load(int build_index) {
  pending_scene_.reset();
  if (!check_listed(build_index)) return false;
  pending_ = build_index;
  for (auto& l : request_listeners_) l(build_index);
  return true;
}

void SceneManager::prepare(int build_index) {
  if (prepared_index_ == build_index || !has_scene(build_index) || !loader_) return;
  std::vector<std::string> errors;
  prepared_ = loader_(engine_, build_list_[static_cast<std::size_t>(build_index)], errors);
  // A failed build leaves no index behind and its errors are dropped; load_now then builds again
  // and reports them.
  prepared_index_ = prepared_ ? build_index : -1;
  if (prepared_)
    for (auto& l : prepare_listeners_) l(*prepared_);
}

bool SceneManager::load_now(int build_index) {
  if (in_frame_) return request_load(build_index);
  last_errors_.clear();
  if (!check_listed(build_index)) return false;
  if (!loader_) {
    report("no scene loader is set");
    return false;
  }
  std::vector<std::string> errors;
  // With scene 3 prepared, loading 3 takes it over, while loading 4 frees it below and builds
  // afresh.
  std::unique_ptr<Scene> scene = prepared_index_ == build_index ? std::move(prepared_) : nullptr;
  prepared_.reset();
  prepared_index_ = -1;
  if (!scene) scene = loader_(engine_, build_list_[static_cast<std::size_t>(build_index)], errors);
  if (!scene) {
    report("scene " + std::to_string(build_index) + " (" + build_list_[static_cast<std::size_t>(build_index)] +
           ") was not loaded:");
    for (const auto& e : errors) report(e);
    return false;
  }
  replace(std::move(scene), build_index);
  return true;
}

void SceneManager::replace(std::unique_ptr<Scene> scene, int build_index) {
  if (current_) current_->unload();
  // Cleared separately, so current() returns null, not the new scene, while the old one's
  // destructors run.
  current_.reset();
  current_ = std::move(scene);
  current_->set_build_index(build_index);
  current_->go_live();
  for (auto& l : listeners_) l(build_index);
}

Scene& SceneManager::set_current(std::unique_ptr<Scene> scene) {
  if (in_frame_) {
    pending_scene_ = std::move(scene);
    // The later request wins: a number asked for earlier in the frame is forgotten.
    pending_ = -1;
    return *pending_scene_;
  }
  const int index = scene->build_index();
  replace(std::move(scene), index);
  return *current_;
}

Scene& SceneManager::create_scene(std::string name) {
  return set_current(std::make_unique<Scene>(engine_, std::move(name)));
}

int SceneManager::current_index() const { return current_ ? current_->build_index() : -1; }

void SceneManager::perform_pending() {
  if (pending_scene_) {
    auto scene = std::move(pending_scene_);
    const int index = scene->build_index();
    replace(std::move(scene), index);
    return;
  }
  if (pending_ < 0) return;
  const int index = pending_;
  // Cleared first, so that a request made by callbacks during the load survives. The in-frame flag
  // must be off by now, or load_now would only queue the number again.
  pending_ = -1;
  load_now(index);
}

}  // namespace engine
